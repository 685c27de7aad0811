#pragma once
// The audio of a small MP3 for tag tests: two MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz,
// 417 bytes each).

#include <string>

namespace qv::test {

inline std::string mp3Audio() {
    std::string frame("\xFF\xFB\x90\x64", 4);
    frame.resize(417, '\x55');
    return frame + frame;
}

} // namespace qv::test
