#pragma once
// Full-width and half-width forms, and the character classes of the clear panel built on them.
// The mapping pairs the printable ASCII characters 0x21-0x7E with U+FF01-U+FF5E and the space
// with the ideographic space U+3000; every other character keeps its form.

#include <string>
#include <string_view>

namespace qv {

std::string toFullWidth(std::string_view text);
std::string toHalfWidth(std::string_view text);

// The first byte of the half-width form of `ch`, one character's bytes: the ASCII byte for a
// full-width form, the byte itself for a one-byte character, the lead byte otherwise.
unsigned char halfWidthLead(std::string_view ch);

// Classes of one character of either width (the space is no symbol).
inline bool isDigitForm(std::string_view ch) {
    const unsigned char h = halfWidthLead(ch);
    return h >= '0' && h <= '9';
}
inline bool isCapitalForm(std::string_view ch) {
    const unsigned char h = halfWidthLead(ch);
    return h >= 'A' && h <= 'Z';
}
inline bool isSmallForm(std::string_view ch) {
    const unsigned char h = halfWidthLead(ch);
    return h >= 'a' && h <= 'z';
}
inline bool isLetterForm(std::string_view ch) {
    return isCapitalForm(ch) || isSmallForm(ch);
}
bool isSymbolForm(std::string_view ch);

} // namespace qv
