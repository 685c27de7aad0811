#pragma once
// Photos made on the spot for tests and benchmarks: a minimal baseline JPEG of a given pixel size
// with EXIF tags written through exiv2 itself.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

using ExifTags = std::vector<std::pair<std::string, std::string>>; // key ("Exif.Image.Make"), value text

// The bytes of a JPEG that declares width x height pixels (headers and an empty scan only).
std::string minimalJpeg(int width, int height);
// Writes such a JPEG to `path` and adds the tags with exiv2 (none: a JPEG without EXIF).
void writePhoto(const std::filesystem::path& path, int width, int height, const ExifTags& tags);

} // namespace qv::test
