#pragma once
// The frames of an ID3v2 tag of version 2.2, 2.3 or 2.4, each with its legal ID3v2.3 form, so a
// rewritten tag keeps every frame it did not change: ID3v2.2 ids and pictures are converted,
// ID3v2.4-only frames mapped or dropped, and texts in UTF-8 or UTF-16BE re-encoded as UTF-16 with
// a byte order mark, the encodings ID3v2.3 knows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::id3 {

enum TextEncoding : uint8_t { latin = 0, utf16Bom = 1, utf16Be = 2, utf8 = 3 };

struct V23Frame {
    std::string id;
    uint8_t status = 0, format = 0;
    std::string data; // everything after the 10-byte frame header
};

struct Frame {
    std::string id;      // four characters (ID3v2.2 ids mapped where they can be)
    std::string content; // for reading: group byte and length indicator taken off, unsynchronised
    bool readable = true;
    std::vector<V23Frame> kept; // the frame as legal ID3v2.3 frames; empty: dropped on a rewrite
};

struct FrameWalk {
    std::vector<Frame> frames;
    bool clean = true; // false: the frame list broke off (readers fall back to searching the ids)
};

uint8_t byteAt(std::string_view b, size_t i);
uint32_t bigEndian(std::string_view b, size_t i, int count);
std::string bigEndianBytes(uint32_t v);
// The size field S of a tag header; none when `header` is no ID3v2 header.
std::optional<uint32_t> tagHeaderSize(std::string_view header);

// Walks the frames of a whole tag (header included, `size` = the header's S).
FrameWalk walkFrames(std::string_view tag, uint32_t size);

// Header and data of a frame of an ID3v2.3 tag.
std::string frameBytes(const V23Frame& frame);

// A string of `encoding` up to its terminator, as engine text; leading terminators are skipped.
std::string decodeString(uint8_t encoding, std::string_view b);
// Position just after the terminator of the string that starts `b`; none without one.
std::optional<size_t> afterTerminator(uint8_t encoding, std::string_view b);

} // namespace qv::id3
