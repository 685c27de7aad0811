// What the background music costs while it plays, in one run, played to a private PulseAudio
// null sink: the share of one core this process uses and how often its threads wake, for the
// piece synthesised live and for the piece looped from its rendered PCM, beside the same PCM
// played by `pacat` (PulseAudio's own player, the yardstick), and what the sound server spends
// meanwhile. QV_BENCH_SECONDS sets the time measured (default 10).

#include "app/notices/background_music.h"
#include "support/null_sink.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

struct Usage {
    double cpuSeconds = 0;
    long switches = 0; // context switches: each is a wake-up or a preemption
};

Usage selfUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

// CPU time of another process (utime + stime in /proc/PID/stat); 0 when it is gone.
double processCpuSeconds(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(stat, line))
        return 0;
    std::istringstream fields(line.substr(line.rfind(')') + 2)); // past the command's name
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Share {
    double cpu = 0;        // % of one core: this process, or the player measured
    double wakeups = 0;    // context switches a second of this process
    double server = 0;     // % of one core: the sound server
};

// Measures `seconds` of wall time once `start` has run and the playing has settled; `player`
// gives the CPU seconds of the player when it is another process.
Share measure(const qv::test::NullSinkServer& sink, const std::function<void()>& start, const std::function<void()>& stop,
              int seconds, const std::function<double()>& player = {}) {
    start();
    QThread::msleep(1500); // past the start: sound font loaded, cache read, stream running
    const Usage self = selfUsage();
    const double other = player ? player() : 0, server = processCpuSeconds(sink.daemonPid());
    const auto wall = std::chrono::steady_clock::now();
    QThread::msleep(static_cast<unsigned long>(seconds) * 1000);
    const Usage selfAfter = selfUsage();
    const double otherAfter = player ? player() : 0, serverAfter = processCpuSeconds(sink.daemonPid());
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    stop();
    Share s;
    s.cpu = 100.0 * (player ? otherAfter - other : selfAfter.cpuSeconds - self.cpuSeconds) / elapsed;
    s.wakeups = static_cast<double>(selfAfter.switches - self.switches) / elapsed;
    s.server = 100.0 * (serverAfter - server) / elapsed;
    return s;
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

    // The first start renders the piece into the cache; measured from the cache after that, so the
    // render is not counted as playing.
    music.setPlaying(true);
    const std::string rendered = qv::renderedMusicPath();
    const auto full = static_cast<std::uintmax_t>(qv::backgroundMusicFrames(44100)) * 4;
    auto cached = [&] {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(rendered, ec);
        return !ec && size > full;
    };
    for (int i = 0; i < 2400 && !cached(); ++i)
        QThread::msleep(50);
    music.setPlaying(false);
    if (!cached()) {
        std::fprintf(stderr, "music_cpu_bench: the piece was not rendered into %s\n", rendered.c_str());
        return 1;
    }

    const Share live = measure(sink, [&] { music.playMidi(qv::backgroundMusicMidi()); }, [&] { music.setPlaying(false); }, seconds);
    double stopMs = 0; // how long switching the loop off takes: the stream is gone when it returns
    const Share looped = measure(sink, [&] { music.setPlaying(true); },
                                 [&] {
                                     const auto start = std::chrono::steady_clock::now();
                                     music.setPlaying(false);
                                     stopMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                                 },
                                 seconds);
    QProcess pacat;
    const Share yardstick = measure(
        sink,
        [&] {
            pacat.start(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                                  QStringLiteral("--channels=2"), QStringLiteral("--rate=44100"),
                                                  QString::fromStdString(rendered)});
            pacat.waitForStarted();
        },
        [&] {
            pacat.kill();
            pacat.waitForFinished();
        },
        seconds, [&] { return processCpuSeconds(pacat.processId()); });

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("background music over %d s each (load average %.2f %.2f %.2f):\n", seconds, load[0], load[1], load[2]);
    // The sound server's part counts too: a stream that makes it wake often costs the user as much.
    auto total = [](const Share& x) { return x.cpu + x.server; };
    std::printf("                              share of a core   wake-ups/s   sound server   together\n");
    std::printf("  synthesised live              %6.2f %%        %7.0f      %6.2f %%     %6.2f %%\n", live.cpu, live.wakeups, live.server, total(live));
    std::printf("  looped from rendered          %6.2f %%        %7.0f      %6.2f %%     %6.2f %%\n", looped.cpu, looped.wakeups, looped.server, total(looped));
    std::printf("  pacat playing the same PCM    %6.2f %%              -      %6.2f %%     %6.2f %%\n", yardstick.cpu, yardstick.server, total(yardstick));
    std::printf("  together, looped / pacat      %6.2f x\n", total(yardstick) > 0 ? total(looped) / total(yardstick) : 0.0);
    std::printf("  together, live / looped       %6.2f x\n", total(looped) > 0 ? total(live) / total(looped) : 0.0);
    std::printf("  switching the loop off took %.1f ms\n", stopMs);
    std::printf("(CPU times are counted in 10 ms ticks: over %d s a share below %.2f %% reads as 0)\n", seconds, 1.0 / seconds);
    return 0;
}
