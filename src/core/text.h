#pragma once
// Engine text: GB18030 byte strings (a superset of GBK). Positions are 1-based characters.
// A byte <= 0x80 is a one-byte character; a lead byte 0x81-0xFE followed by 0x30-0x39 starts a
// four-byte character; any other lead byte starts a two-byte character.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

using GbText = std::string;

// Length in bytes of the character that starts at byte i (1, 2 or 4; cut short at the end of text).
size_t charBytesAt(std::string_view text, size_t i);
// The same length before the cut: more than the bytes left when the text ends inside the character.
size_t charBytesNeeded(std::string_view text, size_t i);

int charCount(std::string_view text);
std::string leftChars(std::string_view text, long long k);
std::string midChars(std::string_view text, long long start, long long k);
std::string rightChars(std::string_view text, long long k);
std::string leftBytes(std::string_view text, long long k);
std::string rightBytes(std::string_view text, long long k);

// Byte offset of character number `index` (1-based); text.size() when past the end.
size_t byteOffsetOfChar(std::string_view text, long long index);

enum class NameScope { wholeName = 0, baseOnly = 1, extensionOnly = 2 };

// The scope of a panel with the three radio boxes "文件名", "仅主名", "仅扩展名".
NameScope scopeFromBoxes(bool wholeNameChecked, bool baseOnlyChecked);

std::pair<std::string, std::string> splitBaseExtension(std::string_view name);
std::string cutScope(std::string_view name, NameScope scope);
std::string joinScope(std::string_view name, NameScope scope, std::string_view part);

// "500 毫秒", "1.5 秒", "1.5 分", "2 时" (GB18030 text).
std::string formatDuration(double ms);

// Numbers typed into edit boxes: leading number, truncated toward zero; non-numeric gives 0.
double numberValue(std::string_view text);
long long integerValue(std::string_view text);

// Decimal text of a number without trailing zeros, at most `decimals` places.
std::string formatNumber(double value, int decimals = 2);

// Replace every occurrence of `from` by `to` (no-op for an empty `from`).
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// Replace occurrences of `from` left to right, never searching the replacement again; at most
// maxCount of them when it is 1 or more. Unless caseSensitive, A-Z match either case.
std::string replaceChars(std::string_view text, std::string_view from, std::string_view to, bool caseSensitive,
                         long long maxCount = 0);

// The value of a hexadecimal digit of either case, -1 for any other character.
int hexDigitValue(char c);

// The pieces between the occurrences of `separator` (the whole text for an empty one); n
// occurrences give n + 1 pieces. The views point into `text`.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator);

// Byte-wise searches that never stop inside a multi-byte character.
size_t findChars(std::string_view text, std::string_view what, size_t fromByte = 0);
// As findChars; unless caseSensitive, the Latin letters A-Z match either case.
size_t findChars(std::string_view text, std::string_view what, size_t fromByte, bool caseSensitive);
// The last occurrence that starts on a character, or npos.
size_t findLastChars(std::string_view text, std::string_view what, bool caseSensitive = true);

inline bool floatLess(double a, double b) { return a < b - 0.0000001; }
inline bool floatEqual(double a, double b) { return (a - b) <= 0.0000001 && (b - a) <= 0.0000001; }

} // namespace qv
