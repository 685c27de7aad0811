#pragma once
// The program's version, as both programs and the About window show it.

namespace qv {

inline constexpr const char* kProgramVersion = "2.2.2.0125";

} // namespace qv
