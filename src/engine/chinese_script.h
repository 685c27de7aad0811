#pragma once
// Simplified and traditional Chinese script, through OpenCC's s2t and t2s conversions (phrases
// first, then single characters). A character keeps its original form where the converted one
// would take another number of bytes, so the byte length of a text never changes.

#include <string>
#include <string_view>

namespace qv {

std::string toTraditionalScript(std::string_view text);
std::string toSimplifiedScript(std::string_view text);

// Empty when both conversions are available on this thread, else the reason (engine text).
// Without them the two functions return their input unchanged.
std::string chineseScriptError();

} // namespace qv
