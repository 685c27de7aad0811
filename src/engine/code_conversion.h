#pragma once
// The code conversions of the convert panel between GB text ("ANSI"), UTF-16 code units
// ("UNICODE", "USC2") and UTF-8, item by item of the combo box 组合框内码转换.
//
// Malformed input never gives a guessed character: the decoding items (5 to 10) return the empty
// text for hexadecimal groups that are not four hexadecimal digits (5), a dangling odd byte (6, 8),
// malformed UTF-8 (9, 10), a value above 0x10FFFF (7) and a UTF-16 surrogate without its partner
// (5 to 8). Decoding ends at the first zero code unit; what follows it is not looked at. The
// encoding items (1 to 4) return the empty text for a part that is not well-formed GB text.
// Item 7 reads values above 0xFFFF as code points (as HTML does), and with an empty tail text each
// reference runs from its head text to the next one.

#include <string>
#include <string_view>

namespace qv {

enum CodeConversion : int {
    noCodeConversion = 0,
    ansiToUnicode = 1,
    ansiToUnicodeWeb = 2,
    ansiToUtf8 = 3,
    ansiToUcs2 = 4,
    ucs2ToAnsi = 5,
    unicodeToAnsi = 6,
    unicodeWebToAnsi = 7,
    unicodeToUtf8 = 8,
    utf8ToAnsi = 9,
    utf8ToUnicode = 10,
    // The bytes of a garbled name or text read in the encoding they were written in (name_repair.h).
    repairGarbled = 11,
};
constexpr int kCodeConversionCount = 12;

// The part after conversion `item`; `refHead` and `refTail` serve item 7 only. An unknown item
// changes nothing.
std::string convertCode(std::string_view part, int item, std::string_view refHead, std::string_view refTail);

} // namespace qv
