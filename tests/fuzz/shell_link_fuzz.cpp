// libFuzzer target for the Windows .lnk reader: random bytes as a whole shortcut file. Besides not
// crashing or reading outside the bytes (the sanitizers see that), it gives the same target for
// the same bytes, and the same when bytes follow them in memory that are not part of the file.

#include "tasks/shell_link.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string target = qv::parseShellLinkTarget(bytes);
    check(qv::parseShellLinkTarget(bytes) == target);
    // Room after the file's bytes must not be read as part of it.
    const std::string padded = bytes + std::string(64, '\xff');
    check(qv::parseShellLinkTarget(std::string_view(padded).substr(0, size)) == target);
    return 0;
}
