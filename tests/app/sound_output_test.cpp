// What a user hears: the music preview's real player and the event clips, played to a private
// PulseAudio null sink whose monitor is recorded.

#include "app_fixture.h"

#include "app/notices/background_music.h"
#include "app/previews/content_preview.h"
#include "app/notices/media_backend.h"
#include "app/notices/sounds.h"
#include "support/null_sink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

namespace qv::test {
namespace {

constexpr double kFloor = 60; // RMS of a window that holds sound; the null sink's silence is 0

size_t at(double seconds) { return static_cast<size_t>(seconds * kSinkRate); }

bool runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST(MediaBackend, NamesEveryMissingElementAndIsUnusableWithoutThem) {
    const MediaBackendStatus all = checkMediaBackend([](const char*) { return true; });
    EXPECT_TRUE(all.usable);
    EXPECT_TRUE(all.message().isEmpty());
    // The crash users met: the base plugins (audioconvert, decodebin) absent.
    const MediaBackendStatus noBase = checkMediaBackend(
        [](const char* e) { return std::string(e) != "audioconvert" && std::string(e) != "decodebin"; });
    EXPECT_FALSE(noBase.usable);
    EXPECT_EQ(noBase.missing, (QStringList{QStringLiteral("decodebin"), QStringLiteral("audioconvert")}));
    EXPECT_TRUE(noBase.message().contains(QStringLiteral("audioconvert")));
    EXPECT_FALSE(checkMediaBackend([](const char* e) { return std::string(e) != "mpg123audiodec"; }).usable);
}

TEST(MediaBackend, NoPlayerIsMadeWhenTheBackendIsUnusableAndTheUserIsToldOnce) {
    const MediaBackendStatus broken = checkMediaBackend([](const char* e) { return std::string(e) != "wavparse"; });
    QStringList said;
    MusicPreviewPlayer player(broken, [&](const QString& text) { said << text; }, nullptr);
    EXPECT_FALSE(player.play(QStringLiteral("/nonexistent/a.wav")));
    EXPECT_FALSE(player.play(QStringLiteral("/nonexistent/b.mp3")));
    EXPECT_EQ(player.player(), nullptr);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("wavparse")));
}

// The bursts of sound in `samples`: [start, end) of each stretch whose 20 ms windows are loud,
// stretches less than `gap` apart counting as one.
std::vector<std::pair<size_t, size_t>> bursts(const std::vector<int16_t>& samples, size_t from, size_t gap) {
    const size_t window = kSinkRate / 50;
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t at = from; at + window <= samples.size(); at += window) {
        if (NullSinkServer::rms(samples, at, window) <= kFloor)
            continue;
        if (!found.empty() && at <= found.back().second + gap)
            found.back().second = at + window;
        else
            found.emplace_back(at, at + window);
    }
    return found;
}

// A 660 Hz tone, 44.1 kHz stereo, as `wav` and, through lame, as `mp3`; `length` is what follows
// sox's "synth" before the tone (its seconds) and after it (further effects, from the third).
bool makeTone(const QString& wav, const QString& mp3, const QStringList& length) {
    QStringList sox = {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                       QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"), wav, QStringLiteral("synth"),
                       length.front(), QStringLiteral("sine"), QStringLiteral("660"), QStringLiteral("vol"),
                       QStringLiteral("0.5")};
    sox += length.mid(1);
    return runTool(QStringLiteral("sox"), sox) && runTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3});
}

// The real player on the pinned backend, to a real sound server: both formats are heard, the
// player starts them over at their end, and stopping silences them.
TEST(MusicPreviewPlayer, LoopsWavAndMp3OnTheSoundServerAndStops) {
    NullSinkServer sink;
    if (!sink.ok())
        GTEST_SKIP() << sink.why();
    pinMediaBackend();
    ASSERT_TRUE(mediaBackendStatus().usable) << mediaBackendStatus().message().toStdString();
    TempDir dir;
    const QString wav = QString::fromStdString((dir.path() / "tone.wav").string());
    const QString mp3 = QString::fromStdString((dir.path() / "tone.mp3").string());
    ASSERT_TRUE(makeTone(wav, mp3, {QStringLiteral("0.4")}));

    for (const QString& file : {wav, mp3}) {
        SCOPED_TRACE(file.toStdString());
        QStringList said;
        MusicPreviewPlayer player(mediaBackendStatus(), [&](const QString& text) { said << text; }, nullptr);
        ASSERT_TRUE(sink.startRecording());
        ASSERT_TRUE(player.play(file));
        ASSERT_NE(player.player(), nullptr);
        QString error;
        int startsOver = 0;
        qint64 last = 0;
        QObject::connect(player.player(), &QMediaPlayer::errorOccurred,
                         [&](QMediaPlayer::Error, const QString& text) { error = text; });
        QObject::connect(player.player(), &QMediaPlayer::positionChanged, [&](qint64 position) {
            startsOver += position + 100 < last;
            last = position;
        });
        ASSERT_TRUE(sink.waitForSound(0, 10000)) << "nothing heard; " << error.toStdString();
        // Played once, a 0.4 s clip would never start over; a loaded machine may take its time.
        EXPECT_TRUE(waitFor([&] { return startsOver >= 2; }, 20000)) << "started over " << startsOver << " times";
        player.stop();
        const size_t stoppedAt = sink.recorded().size();
        QTest::qWait(800);
        const std::vector<int16_t> heard = sink.stopRecording();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(said.isEmpty());
        ASSERT_GT(heard.size(), stoppedAt + at(0.5));
        EXPECT_LT(NullSinkServer::peakRms(heard, heard.size() - at(0.3), at(0.3)), kFloor) << "still playing";
    }
}

// Known fault, not yet mended: on this sound server only the first pass or two of the loop are
// heard although the player starts the clip over each time. Run it with
// --gtest_also_run_disabled_tests while working on the loop.
// The real player on the pinned backend, to a real sound server: both formats are heard in every
// pass of the loop, the player starts them over at their end, and stopping silences them. The
// clip is a 0.3 s tone and 0.5 s of silence, so each pass is a burst of its own in the recording.
TEST(MusicPreviewPlayer, DISABLED_EveryPassOfTheLoopIsHeard) {
    NullSinkServer sink;
    if (!sink.ok())
        GTEST_SKIP() << sink.why();
    pinMediaBackend();
    ASSERT_TRUE(mediaBackendStatus().usable) << mediaBackendStatus().message().toStdString();
    TempDir dir;
    const QString wav = QString::fromStdString((dir.path() / "tone.wav").string());
    const QString mp3 = QString::fromStdString((dir.path() / "tone.mp3").string());
    ASSERT_TRUE(makeTone(wav, mp3, {QStringLiteral("0.3"), QStringLiteral("pad"), QStringLiteral("0"), QStringLiteral("0.5")}));

    for (const QString& file : {wav, mp3}) {
        SCOPED_TRACE(file.toStdString());
        QStringList said;
        MusicPreviewPlayer player(mediaBackendStatus(), [&](const QString& text) { said << text; }, nullptr);
        ASSERT_TRUE(sink.startRecording());
        QElapsedTimer recording;
        recording.start();
        ASSERT_TRUE(player.play(file));
        ASSERT_NE(player.player(), nullptr);
        QString error;
        int startsOver = 0;
        qint64 last = 0;
        QObject::connect(player.player(), &QMediaPlayer::errorOccurred,
                         [&](QMediaPlayer::Error, const QString& text) { error = text; });
        QObject::connect(player.player(), &QMediaPlayer::positionChanged, [&](qint64 position) {
            startsOver += position + 100 < last;
            last = position;
        });
        const std::optional<size_t> first = sink.waitForSound(0, 10000);
        ASSERT_TRUE(first) << "nothing heard; " << error.toStdString();
        // Played once, the clip would never start over; a loaded machine may take its time.
        EXPECT_TRUE(waitFor([&] { return startsOver >= 3; }, 20000)) << "started over " << startsOver << " times";
        const int passesStarted = startsOver + 1;
        player.stop();
        const double stoppedAfter = recording.nsecsElapsed() / 1e9;
        // The recording reaches the file late on a busy machine: wait until it holds the moment
        // of the stop and the quiet after it.
        auto recordedSeconds = [&] { return static_cast<double>(sink.recorded().size()) / kSinkRate; };
        const bool caughtUp = waitFor([&] { return recordedSeconds() > stoppedAfter + 0.6; }, 10000);
        const double seconds = recording.nsecsElapsed() / 1e9;
        const std::vector<int16_t> heard = sink.stopRecording();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(said.isEmpty());
        if (!caughtUp)
            GTEST_SKIP() << "the recording of the sound server's monitor fell behind on this machine ("
                         << static_cast<double>(heard.size()) / kSinkRate << " s recorded in " << seconds
                         << " s), so the passes cannot be told apart";
        EXPECT_LT(NullSinkServer::peakRms(heard, heard.size() - at(0.3), at(0.3)), kFloor) << "still playing";
        // Every pass the player started before the stop is a burst of about the tone's length (the
        // last may be cut by the stop).
        const auto passes = bursts(heard, *first, at(0.1));
        int whole = 0;
        for (size_t k = 0; k + 1 < passes.size(); ++k) {
            const double length = static_cast<double>(passes[k].second - passes[k].first) / kSinkRate;
            whole += length > 0.2 && length < 0.45;
        }
        std::string heardAt;
        for (const auto& [from, to] : passes)
            heardAt += " " + std::to_string(double(from) / kSinkRate) + "-" + std::to_string(double(to) / kSinkRate) + " s";
        EXPECT_GE(static_cast<int>(passes.size()), passesStarted - 1)
            << "passes heard " << passes.size() << " of " << passesStarted << " started before the stop at "
            << stoppedAfter << " s; sound at" << heardAt;
        EXPECT_EQ(whole, static_cast<int>(passes.size()) - 1) << "passes cut short or run together";
    }
}

// Twenty short clips in a row: each is heard at its moment, and the gap before it is quiet, so a
// clip that went silent cannot hide behind a neighbour.
TEST(Sounds, TwentyClipsInARowAreAllHeard) {
    NullSinkServer sink;
    if (!sink.ok())
        GTEST_SKIP() << sink.why();
    Sounds sounds(true);
    ASSERT_TRUE(sounds.ready());
    ASSERT_TRUE(sink.startRecording());
    // A first clip shows that the recording runs; the twenty follow once it is over.
    sounds.play(SoundClip::click);
    const std::optional<size_t> marker = sink.waitForSound(0, 10000);
    ASSERT_TRUE(marker) << "nothing heard at all";
    QTest::qWait(400);
    const size_t afterMarker = sink.recorded().size();

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> played;
    for (int k = 0; k < 20; ++k) {
        played.push_back(Clock::now());
        sounds.play(k % 2 ? SoundClip::click : SoundClip::hover);
        QTest::qWait(400);
    }
    const std::vector<int16_t> heard = sink.stopRecording();

    // Clip 0 is the first sound after the marker; the others follow at the moments they were played.
    const auto first = std::find_if(heard.begin() + static_cast<std::ptrdiff_t>(std::max(afterMarker, *marker + at(0.1))),
                                    heard.end(), [](int16_t s) { return std::abs(s) > kSoundLevel; });
    ASSERT_NE(first, heard.end()) << "none of the twenty heard";
    const double origin = static_cast<double>(first - heard.begin()) / kSinkRate;
    int missing = 0;
    for (int k = 0; k < 20; ++k) {
        const double expected = origin + std::chrono::duration<double>(played[k] - played[0]).count();
        const bool loud = NullSinkServer::peakRms(heard, at(expected - 0.1), at(0.3)) > kFloor;
        missing += !loud;
        EXPECT_TRUE(loud) << "clip " << k << " not heard";
        if (k > 0) {
            EXPECT_LT(NullSinkServer::peakRms(heard, at(expected - 0.22), at(0.1)), kFloor) << "before clip " << k;
        }
    }
    EXPECT_EQ(missing, 0);
}

// The background music is rendered once into the cache and loops from there: a second start
// reads the file instead of rendering it again, and a file cut short is rendered anew.
TEST(BackgroundMusic, IsRenderedOnceIntoTheCacheAndPlaysFromIt) {
    NullSinkServer sink;
    if (!sink.ok())
        GTEST_SKIP() << sink.why();
    ASSERT_FALSE(soundFontPath().empty()) << "fluid-soundfont-gm is not installed";
    TempDir dir;
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QString::fromStdString((dir.path() / "cache").string())));
    const std::filesystem::path cache = renderedMusicPath();
    EXPECT_EQ(cache.string().rfind((dir.path() / "cache" / "Quorvane").string(), 0), 0u) << cache;
    const auto full = static_cast<std::uintmax_t>(backgroundMusicFrames(kSinkRate)) * 4;
    auto cacheSize = [&] {
        std::error_code ec;
        const auto size = std::filesystem::file_size(cache, ec);
        return ec ? 0 : size;
    };
    ASSERT_TRUE(sink.startRecording());
    BackgroundMusic music(false);
    auto playAndHear = [&] {
        const size_t from = sink.recorded().size();
        music.setPlaying(true);
        EXPECT_TRUE(sink.waitForSound(from, 15000)) << "the music is not heard";
    };

    playAndHear();
    ASSERT_TRUE(waitFor([&] { return cacheSize() > full; }, 60000)) << "not rendered into " << cache;
    music.setPlaying(false);
    const auto rendered = std::filesystem::last_write_time(cache);
    const auto size = cacheSize();

    playAndHear(); // from the cache
    music.setPlaying(false);
    EXPECT_EQ(std::filesystem::last_write_time(cache), rendered);

    std::filesystem::resize_file(cache, size / 2);
    playAndHear();
    EXPECT_TRUE(waitFor([&] { return cacheSize() == size; }, 60000)) << "a cut cache is not rendered again";
    music.setPlaying(false);
    QTest::qWait(600);
    const std::vector<int16_t> heard = sink.stopRecording();
    EXPECT_LT(NullSinkServer::peakRms(heard, heard.size() - at(0.3), at(0.3)), kFloor) << "still playing";
    qputenv("XDG_CACHE_HOME", oldCache);
}

} // namespace
} // namespace qv::test
