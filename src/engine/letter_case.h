#pragma once
// Letter case of engine text. Besides the ASCII letters the full-width Latin letters and the
// other cased letters (accented Latin, Greek, Cyrillic, Roman numerals) change too, one
// character for one character; every other character stays.

#include <string>
#include <string_view>

namespace qv {

std::string toUpperLatin(std::string_view text);
std::string toLowerLatin(std::string_view text);

} // namespace qv
