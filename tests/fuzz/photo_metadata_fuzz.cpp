// libFuzzer target for the photo and MP3 duration readers: random bytes as a whole file. Neither
// may crash, hang or read outside the bytes; whatever they find must be a sane value.

#include "engine/media_duration.h"
#include "platform/media_metadata.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    const PhotoMetadata m = parsePhotoMetadata(data, size);
    if ((m.width < 0 || m.height < 0) || (m.taken && (m.taken->month < 1 || m.taken->month > 12)))
        std::abort();
    (void)parseExifDateTime(std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 32)));

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto seconds = mpegDurationSeconds(bytes, int64_t(size), false);
    if (seconds && (!std::isfinite(*seconds) || *seconds < 0))
        std::abort();
    return 0;
}
