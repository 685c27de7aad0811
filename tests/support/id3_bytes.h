#pragma once
// ID3v2 tags as bytes, laid out by hand the way tag tools write them, for tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace qv::test {

inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += char(v);
    return out;
}

inline std::string be32(uint32_t v) {
    return bytes({int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)});
}

inline std::string synchsafe(uint32_t v) {
    return bytes({int((v >> 21) & 0x7F), int((v >> 14) & 0x7F), int((v >> 7) & 0x7F), int(v & 0x7F)});
}

inline std::string frame22(const std::string& id, const std::string& content) {
    const auto n = uint32_t(content.size());
    return id + bytes({int(n >> 16), int((n >> 8) & 0xFF), int(n & 0xFF)}) + content;
}

inline std::string frame23(const std::string& id, const std::string& content, int status = 0, int format = 0) {
    return id + be32(uint32_t(content.size())) + bytes({status, format}) + content;
}

inline std::string frame24(const std::string& id, const std::string& content, int status = 0, int format = 0) {
    return id + synchsafe(uint32_t(content.size())) + bytes({status, format}) + content;
}

// A tag of `major` version with header `flags`, holding `body` (frames, and an extended header
// when the flags say so) and `padding` zero bytes.
inline std::string tag(int major, const std::string& body, size_t padding = 20, int flags = 0) {
    return "ID3" + bytes({major, 0, flags}) + synchsafe(uint32_t(body.size() + padding)) + body +
           std::string(padding, '\0');
}

inline std::string utf16le(const std::u16string& s) {
    std::string out;
    for (char16_t c : s)
        out += bytes({c & 0xFF, c >> 8});
    return out;
}

inline std::string utf16be(const std::u16string& s) {
    std::string out;
    for (char16_t c : s)
        out += bytes({c >> 8, c & 0xFF});
    return out;
}

inline const std::string kBomLe = bytes({0xFF, 0xFE}), kBomBe = bytes({0xFE, 0xFF}), kZero(1, '\0'),
                         kWideZero(2, '\0');

// Text with encoding byte 1 as most tools write it: BOM, UTF-16LE.
inline std::string wide(const std::u16string& s) {
    return kBomLe + utf16le(s);
}

} // namespace qv::test
