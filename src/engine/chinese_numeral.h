#pragma once
// Chinese numerals for the numbering counter and the convert panel's digit runs.

#include <string>
#include <string_view>

namespace qv {

// A whole number in Chinese numerals (engine text): regular style (一百零五, 十二) or money style
// (壹佰零伍, 壹拾贰), simplified or traditional characters (万/萬, 亿/億, 贰/貳). Negative numbers
// get 负 (負). Groups of four digits take 万 and 亿 (万亿, 亿亿 beyond), zeros inside collapse to
// one 零, and the regular style writes 10-19 as 十, 十一, ... .
std::string chineseNumeral(long long value, bool moneyStyle, bool simplified);

// The same for a run of ASCII digits of any length (leading zeros vanish; no digits or only
// zeros give 零), so long digit runs in names need not fit a machine integer.
std::string chineseNumeralOfDigits(std::string_view digits, bool moneyStyle, bool simplified);

} // namespace qv
