// What the background music costs while it plays: the share of one core this process uses, for
// the piece synthesised live and for the piece looped from its rendered PCM, in one run, played
// to a private PulseAudio null sink. QV_BENCH_SECONDS sets the time measured (default 10).

#include "app/notices/background_music.h"
#include "support/null_sink.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of one core used over `seconds` of wall time while `music` plays.
template <typename Start>
double share(qv::BackgroundMusic& music, Start start, int seconds) {
    start();
    QThread::msleep(1500); // past the start: sound font loaded, cache read, stream running
    const double cpu = cpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    const double used = cpuSeconds() - cpu;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    music.setPlaying(false);
    return 100.0 * used / elapsed;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = qEnvironmentVariableIntValue("QV_BENCH_SECONDS") > 0 ? qEnvironmentVariableIntValue("QV_BENCH_SECONDS") : 10;
    qv::test::NullSinkServer sink;
    if (!sink.ok()) {
        std::fprintf(stderr, "music_cpu_bench: no sound server: %s\n", sink.why().c_str());
        return 1;
    }
    if (qv::soundFontPath().empty()) {
        std::fprintf(stderr, "music_cpu_bench: no General MIDI sound font\n");
        return 1;
    }
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    qv::BackgroundMusic music(false);

    // The first start renders the piece into the cache; measured from the cache after that.
    music.setPlaying(true);
    std::error_code ec;
    const auto full = static_cast<std::uintmax_t>(qv::backgroundMusicFrames(44100)) * 4;
    for (int i = 0; i < 1200 && std::filesystem::file_size(qv::renderedMusicPath(), ec) <= full; ++i)
        QThread::msleep(50);
    music.setPlaying(false);

    const double live = share(music, [&] { music.playMidi(qv::backgroundMusicMidi()); }, seconds);
    const double looped = share(music, [&] { music.setPlaying(true); }, seconds);
    std::printf("background music, share of one core over %d s:\n", seconds);
    std::printf("  synthesised live       %6.2f %%\n", live);
    std::printf("  looped from rendered   %6.2f %%\n", looped);
    std::printf("  live / looped          %6.1f x\n", looped > 0 ? live / looped : 0.0);
    return 0;
}
