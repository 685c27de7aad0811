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

// A 0.3 s tone of 660 Hz followed by 0.5 s of silence, 44.1 kHz stereo, as `wav` and, through
// lame, as `mp3`: each pass of a loop is a burst of its own in a recording.
bool makeTone(const QString& wav, const QString& mp3) {
    const QStringList sox = {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                             QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"), wav,
                             QStringLiteral("synth"), QStringLiteral("0.3"), QStringLiteral("sine"), QStringLiteral("660"),
                             QStringLiteral("vol"), QStringLiteral("0.5"), QStringLiteral("pad"), QStringLiteral("0"),
                             QStringLiteral("0.5")};
    return runTool(QStringLiteral("sox"), sox) && runTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3});
}

// The real music preview player on the pinned backend, playing to a private sound server.
class MusicPreviewLoop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_sink.ok())
            GTEST_SKIP() << m_sink.why();
        pinMediaBackend();
        ASSERT_TRUE(mediaBackendStatus().usable) << mediaBackendStatus().message().toStdString();
    }
    QString path(const char* name) const { return QString::fromStdString((m_dir.path() / name).string()); }

    NullSinkServer m_sink;
    TempDir m_dir;
};

// Both formats are heard in every pass of the loop, a pass begins again at each end, and stopping
// silences them.
TEST_F(MusicPreviewLoop, EveryPassIsHeard) {
    const QString wav = path("tone.wav");
    const QString mp3 = path("tone.mp3");
    ASSERT_TRUE(makeTone(wav, mp3));

    for (const QString& file : {wav, mp3}) {
        SCOPED_TRACE(file.toStdString());
        QStringList said;
        MusicPreviewPlayer player(mediaBackendStatus(), [&](const QString& text) { said << text; }, nullptr);
        QString error;
        int passesStarted = 0;
        QObject::connect(&player, &MusicPreviewPlayer::errorOccurred, [&](const QString& text) { error = text; });
        QObject::connect(&player, &MusicPreviewPlayer::passStarted, [&] { ++passesStarted; });
        ASSERT_TRUE(m_sink.startRecording());
        QElapsedTimer recording;
        recording.start();
        ASSERT_TRUE(player.play(file));
        ASSERT_NE(player.player(), nullptr);
        const std::optional<size_t> first = m_sink.waitForSound(0, 10000);
        ASSERT_TRUE(first) << "nothing heard; " << error.toStdString();
        // Five passes begun: three whole ones lie between the first and the one the stop cuts. A
        // loaded machine may take its time.
        EXPECT_TRUE(waitFor([&] { return passesStarted >= 5; }, 30000)) << "passes begun: " << passesStarted;
        const int passesBefore = passesStarted;
        player.stop();
        EXPECT_EQ(player.player(), nullptr);
        const double stoppedAfter = recording.nsecsElapsed() / 1e9;
        // The recording reaches the file late on a busy machine: wait until it holds the moment
        // of the stop and the quiet after it.
        auto recordedSeconds = [&] { return static_cast<double>(m_sink.recorded().size()) / kSinkRate; };
        const bool caughtUp = waitFor([&] { return recordedSeconds() > stoppedAfter + 0.6; }, 10000);
        const double seconds = recording.nsecsElapsed() / 1e9;
        const std::vector<int16_t> heard = m_sink.stopRecording();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(said.isEmpty());
        EXPECT_EQ(passesStarted, passesBefore) << "a pass began after the stop";
        if (!caughtUp)
            GTEST_SKIP() << "the recording of the sound server's monitor fell behind on this machine ("
                         << static_cast<double>(heard.size()) / kSinkRate << " s recorded in " << seconds
                         << " s), so the passes cannot be told apart";
        EXPECT_LT(NullSinkServer::peakRms(heard, heard.size() - at(0.3), at(0.3)), kFloor) << "still playing";
        const auto passes = bursts(heard, *first, at(0.1));
        std::string heardAt;
        for (const auto& [from, to] : passes)
            heardAt += " " + std::to_string(double(from) / kSinkRate) + "+" + std::to_string(double(to - from) / kSinkRate) +
                       " s";
        // Every pass begun is heard, but the last may be cut by the stop before it sounds.
        EXPECT_GE(static_cast<int>(passes.size()), passesBefore - 1)
            << "passes heard " << passes.size() << " of " << passesBefore << " begun before the stop at "
            << stoppedAfter << " s; sound at" << heardAt;
        // Each pass between the first (whose start the recording may miss) and the last (cut by
        // the stop) is the whole tone, neither cut short nor run into the next.
        for (size_t k = 1; k + 1 < passes.size(); ++k) {
            const double length = static_cast<double>(passes[k].second - passes[k].first) / kSinkRate;
            EXPECT_TRUE(length > 0.2 && length < 0.45) << "pass " << k << " lasts " << length << " s; sound at" << heardAt;
        }
    }
}

// A clip that ends as soon as it begins is not begun again and again.
TEST_F(MusicPreviewLoop, AClipWithoutLengthIsNotBegunAgain) {
    const QString empty = path("empty.wav");
    ASSERT_TRUE(runTool(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                                QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                                QStringLiteral("16"), empty, QStringLiteral("trim"), QStringLiteral("0"),
                                                QStringLiteral("0")}));
    MusicPreviewPlayer player(mediaBackendStatus(), nullptr, nullptr);
    int passesStarted = 0;
    QObject::connect(&player, &MusicPreviewPlayer::passStarted, [&] { ++passesStarted; });
    ASSERT_TRUE(player.play(empty));
    QMediaPlayer* first = player.player();
    ASSERT_NE(first, nullptr);
    QMediaPlayer::MediaStatus reached = QMediaPlayer::NoMedia;
    QObject::connect(first, &QMediaPlayer::mediaStatusChanged, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            reached = status;
    });
    ASSERT_TRUE(waitFor([&] { return reached != QMediaPlayer::NoMedia; }, 20000));
    // The next pass would be queued behind the end: let it run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reached, QMediaPlayer::EndOfMedia);
    EXPECT_EQ(passesStarted, 1);
    EXPECT_EQ(player.player(), first);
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
