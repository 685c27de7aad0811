/*
 * Estimates the playing time of an MPEG audio file from its first bytes, and formats seconds as
 * text. The code skips any ID3v2 tag and finds the first frame header whose successor is also a
 * header. It then takes a frame count from a Xing/Info or VBRI header, or else divides the audio
 * bytes by the first frame's bit rate. Files with other extensions go to audioDurationSeconds.
 */
#include "engine/media_duration.h"

#include "core/codec.h"
#include "core/paths.h"
#include "engine/id3.h"
#include "platform/filesystem.h"
#include "platform/media_metadata.h"

#include <cmath>

namespace qv {
namespace {

// A read past the end gives 0, so checks on truncated data fail instead of reading out of range.
uint8_t byteAt(std::string_view b, size_t i) { return i < b.size() ? static_cast<uint8_t>(b[i]) : 0; }

uint32_t bigEndian32(std::string_view b, size_t i) {
    return uint32_t(byteAt(b, i)) << 24 | uint32_t(byteAt(b, i + 1)) << 16 | uint32_t(byteAt(b, i + 2)) << 8 |
           byteAt(b, i + 3);
}

struct FrameHeader {
    int version = 0; // 1 = MPEG-1, 2 = MPEG-2, 25 = MPEG-2.5
    int layer = 0;   // 1 to 3
    int bitrate = 0; // bits per second
    int sampleRate = 0;
    bool mono = false;
    int length = 0;           // bytes of the whole frame
    int samplesPerFrame = 0;
};

std::optional<FrameHeader> frameHeaderAt(std::string_view b, size_t i) {
    // A header needs 0xFF followed by a byte whose top three bits are set.
    if (i + 4 > b.size() || byteAt(b, i) != 0xFF || (byteAt(b, i + 1) & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (byteAt(b, i + 1) >> 3) & 3, layerBits = (byteAt(b, i + 1) >> 1) & 3;
    const int bitrateIndex = byteAt(b, i + 2) >> 4, rateIndex = (byteAt(b, i + 2) >> 2) & 3;
    const int padding = (byteAt(b, i + 2) >> 1) & 1;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt; // reserved values, or free format, whose length cannot be known
    static const int kbps[2][3][16] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    };
    static const int rates[3] = {44100, 48000, 32000};
    FrameHeader h;
    // Version bits 3, 2 and 0 give MPEG-1, 2 and 2.5; layer bits 3, 2 and 1 give layers 1, 2 and
    // 3.
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    h.layer = 4 - layerBits;
    h.bitrate = kbps[h.version == 1 ? 0 : 1][h.layer - 1][bitrateIndex] * 1000;
    // Rate index 0 gives 44100 Hz for MPEG-1, 22050 for MPEG-2 and 11025 for MPEG-2.5.
    h.sampleRate = rates[rateIndex] / (h.version == 1 ? 1 : h.version == 2 ? 2 : 4);
    h.mono = (byteAt(b, i + 3) >> 6) == 3;
    if (h.layer == 1) {
        h.samplesPerFrame = 384;
        // For example 32000 bit/s at 32000 Hz without padding: (12 + 0) * 4 = 48 bytes.
        h.length = (12 * h.bitrate / h.sampleRate + padding) * 4;
    } else {
        h.samplesPerFrame = h.layer == 3 && h.version != 1 ? 576 : 1152;
        // For example MPEG-1 layer 3 at 128000 bit/s, 44100 Hz, no padding: 144 * 128000 / 44100 =
        // 417 bytes.
        h.length = h.samplesPerFrame / 8 * h.bitrate / h.sampleRate + padding;
    }
    return h;
}

} // namespace

std::optional<double> mpegDurationSeconds(std::string_view head, int64_t fileSize, bool hasId3v1) {
    size_t start = 0;
    if (const auto tagLength = id3v2TagLength(head))
        start = static_cast<size_t>(*tagLength);
    // The first frame is the first header whose next frame starts with a header too (or that
    // ends the file exactly), so a stray 0xFF byte in leading junk is not taken for audio.
    const int64_t audioEnd = fileSize - (hasId3v1 ? 128 : 0);
    for (size_t i = start; i + 4 <= head.size(); ++i) {
        const auto h = frameHeaderAt(head, i);
        if (!h)
            continue;
        const int64_t next = static_cast<int64_t>(i) + h->length;
        // A next frame beyond `head` but before audioEnd also fails, because frameHeaderAt rejects
        // a position without four bytes left.
        if (next > audioEnd || (next < audioEnd && !frameHeaderAt(head, static_cast<size_t>(next))))
            continue;

        // A Xing/Info or VBRI header in the first frame counts the frames of a variable bit rate.
        const size_t sideInfo = h->version == 1 ? (h->mono ? 17 : 32) : (h->mono ? 9 : 17);
        const size_t xing = i + 4 + sideInfo;
        const std::string_view tagAt = head.substr(std::min(xing, head.size()), 4);
        // Bit 0 of the flags word says a frame count follows at xing + 8.
        if ((tagAt == "Xing" || tagAt == "Info") && (bigEndian32(head, xing + 4) & 1)) {
            const uint32_t frames = bigEndian32(head, xing + 8);
            return double(frames) * h->samplesPerFrame / h->sampleRate;
        }
        // A VBRI header sits 36 bytes into the frame, with its frame count 14 bytes into it.
        if (head.substr(std::min(i + 36, head.size()), 4) == "VBRI")
            return double(bigEndian32(head, i + 36 + 14)) * h->samplesPerFrame / h->sampleRate;
        const int64_t audioBytes = audioEnd - static_cast<int64_t>(i);
        if (audioBytes <= 0)
            return std::nullopt;
        // A constant bit rate is assumed: 4,000,000 audio bytes at 128000 bit/s give 250 seconds.
        return double(audioBytes) * 8 / h->bitrate;
    }
    return std::nullopt;
}

std::optional<double> mediaDurationSeconds(const std::string& path) {
    const std::string ext = asciiLower(extensionOf(path));
    if (ext != "mp3" && ext != "mp2" && ext != "mpga")
        return audioDurationSeconds(path);
    const int64_t size = fileSystem().fileSize(path);
    std::string head, tail;
    // The first 10 bytes are enough to learn the tag length.
    if (size <= 0 || !fileSystem().readRange(path, 0, 10, head))
        return std::nullopt;
    // The ID3v2 tag (pictures can make it large) and then enough for two frames and their headers.
    const int64_t tagLength = id3v2TagLength(head).value_or(0);
    // Reads again from the start, covering the tag plus 16384 bytes.
    if (!fileSystem().readRange(path, 0, tagLength + 16384, head))
        return std::nullopt;
    // An ID3v1 tag is detected by "TAG" at 128 bytes from the end.
    const bool hasId3v1 = size >= 128 && fileSystem().readRange(path, size - 128, 3, tail) && tail == "TAG";
    return mpegDurationSeconds(head, size, hasId3v1);
}

// 3725 gives 1小时2分5秒, 65 gives 1分5秒 and 5 gives 5秒; the text is converted from UTF-8 with
// utf8ToGb.
std::string durationText(int64_t seconds) {
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    std::string text;
    if (h > 0)
        text = std::to_string(h) + "小时" + std::to_string(m) + "分";
    else if (m > 0)
        text = std::to_string(m) + "分";
    return utf8ToGb(text + std::to_string(s) + "秒");
}

} // namespace qv
