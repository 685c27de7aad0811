// Playing time of MP3 files from their frame headers, and the [时长] variables.
#include "core/codec.h"
#include "engine/media_duration.h"
#include "engine/meta_variables.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qv;
using qv::test::gb;

namespace {

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, stereo: 417-byte frames.
const std::string cbrHeader("\xFF\xFB\x90\x00", 4);

// Each frame is the header followed by zero bytes up to length, and count frames are laid end to
// end, so frames(cbrHeader, 417, 7866) gives 7866 × 417 = 3 280 122 bytes.
std::string frames(const std::string& header, int length, int count) {
    std::string frame = header + std::string(size_t(length) - header.size(), '\0');
    std::string out;
    for (int i = 0; i < count; ++i)
        out += frame;
    return out;
}

// A first frame that carries a frame count at `offset` (Xing/Info/VBRI), then plain frames.
std::string vbr(const std::string& header, int length, size_t offset, const std::string& tag, uint32_t count) {
    std::string first = header + std::string(size_t(length) - header.size(), '\0');
    // The tag is followed by four flag bytes whose last bit marks the frame count as present, or
    // for VBRI by ten zero bytes, and then the count itself.
    std::string fields = tag;
    if (tag == "VBRI")
        fields += std::string(10, '\0');
    else
        fields += std::string("\0\0\0\x01", 4); // flags: frame count present
    // The frame count is written big-endian, most significant byte first.
    fields += {char(count >> 24), char(count >> 16), char(count >> 8), char(count)};
    // Replacing fields.size() bytes with as many bytes keeps the first frame at its full length.
    first.replace(offset, fields.size(), fields);
    // Three plain frames follow, but the expected durations come from the stored count alone, e.g.
    // 1000 × 1152 / 44100 ≈ 26.12 s.
    return first + frames(header, length, 3);
}

// The last four header bytes are an ID3v2 syncsafe size with seven bits per byte, so 0x01 in the
// third of them gives 128, matching the 128 zero bytes of tag body that follow.
const std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + std::string(128, '\0');

TEST(MpegDuration, FromFrameHeaders) {
    // 128 kbit/s is 16 000 bytes/s, and 3 280 122 / 16 000 = 205.0076 s.
    const std::string cbr = frames(cbrHeader, 417, 7866); // 3 280 122 bytes at 16 000 bytes/s
    const std::string mpeg2Mono("\xFF\xF3\x80\xC0", 4);   // MPEG-2 Layer III, 64 kbit/s, 22.05 kHz
    const struct {
        const char* name;
        std::string bytes;
        bool hasId3v1;
        double want; // seconds; < 0: none
    } cases[] = {
        {"constant bit rate", cbr, false, 205.0076},
        {"after an ID3v2 tag and before an ID3v1 tag", id3v2 + cbr + "TAG" + std::string(125, 'x'), true, 205.0076},
        {"Xing frame count", vbr(cbrHeader, 417, 36, "Xing", 1000), false, 1000 * 1152 / 44100.0},
        {"Info frame count", vbr(cbrHeader, 417, 36, "Info", 1000), false, 1000 * 1152 / 44100.0},
        {"VBRI frame count", vbr(cbrHeader, 417, 36, "VBRI", 5000), false, 5000 * 1152 / 44100.0},
        {"MPEG-2 mono Xing", vbr(mpeg2Mono, 208, 13, "Xing", 100), false, 100 * 576 / 22050.0},
        {"junk before the first frame", std::string("\xFF\xFB junk", 7) + cbr, false, (cbr.size() + 7 - 7) / 16000.0},
        {"no frames", std::string(4096, 'a'), false, -1},
        {"lone sync bytes", std::string("\xFF\xFB\x90\x00", 4) + std::string(100, 'z'), false, -1},
        {"reserved sample rate", frames(std::string("\xFF\xFB\x9C\x00", 4), 417, 4), false, -1},
        {"empty", "", false, -1},
    };
    // Each case passes at most the first 20 000 bytes together with the full size, so for the junk
    // case the expected value is the full size less the 7 junk bytes, over 16 000 bytes/s.
    for (const auto& c : cases) {
        const auto got = mpegDurationSeconds(std::string_view(c.bytes).substr(0, 20000),
                                             int64_t(c.bytes.size()), c.hasId3v1);
        // A negative want means no duration may be returned at all.
        if (c.want < 0) {
            EXPECT_FALSE(got) << c.name;
        } else {
            // ASSERT stops the case before *got is read when no value came back.
            ASSERT_TRUE(got) << c.name;
            EXPECT_NEAR(*got, c.want, 0.01) << c.name;
        }
    }
}

TEST(MpegDuration, Text) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0秒"}, {25, "25秒"}, {60, "1分0秒"}, {205, "3分25秒"}, {3600, "1小时0分0秒"}, {3723, "1小时2分3秒"},
    };
    for (const auto& [seconds, want] : cases)
        EXPECT_EQ(gbToUtf8(durationText(seconds)), want) << seconds;
}

TEST(MpegDuration, MetaVariablesOnFiles) {
    test::TempDir dir;
    // The song has the same frames as the plain constant-bit-rate case behind an ID3v2 tag, so its
    // duration is 205 s.
    const auto song = dir.write("song.mp3", id3v2 + frames(cbrHeader, 417, 7866));
    const auto fake = dir.write("fake.mp3", "not audio");
    const auto notWav = dir.write("noise.wav", frames(cbrHeader, 417, 100)); // MPEG frames, no RIFF
    // RIFF/WAVE, PCM 8 kHz mono 8-bit, 20 000 sample bytes: 2.5 s, rounded half away from zero.
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The format chunk holds PCM, one channel, 8000 samples/s, 8000 bytes/s, one-byte blocks and 8
    // bits per sample, so 20 000 bytes last 20 000 / 8000 = 2.5 s.
    const std::string fmt = std::string("fmt ", 4) + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(8000) +
                            le32(8000) + std::string("\x01\x00\x08\x00", 4);
    const std::string data = "data" + le32(20000) + std::string(20000, '\x80');
    // The RIFF size counts the four "WAVE" bytes and both chunks, but not the eight bytes of the
    // RIFF header itself.
    const auto wav = dir.write("voice.wav", "RIFF" + le32(uint32_t(4 + fmt.size() + data.size())) + "WAVE" + fmt + data);
    auto expand = [](const std::filesystem::path& p) {
        return gbToUtf8(expandMetaVariables(gb("[主名]_[时长]_[时长(转)]"), diskToGb(p.string())));
    };
    EXPECT_EQ(expand(song), "song_205_3分25秒");
    // A file without frames, or one that does not exist, keeps its main name but gets empty text
    // for both duration variables.
    EXPECT_EQ(expand(fake), "fake__");
    EXPECT_EQ(expand(notWav), "noise__");
    // 2.5 s rounds half away from zero to 3, shown in words as 3秒.
    EXPECT_EQ(expand(wav), "voice_3_3秒");
    EXPECT_EQ(expand(dir.path() / "missing.mp3"), "missing__");
}

} // namespace
