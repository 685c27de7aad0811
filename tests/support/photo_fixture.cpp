#include "support/photo_fixture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <fstream>

namespace qv::test {

std::string minimalJpeg(int width, int height) {
    std::string j = "\xFF\xD8"; // SOI
    // SOF0: length 11, 8-bit precision, height, width, one component (id 1, 1x1, table 0).
    j += std::string("\xFF\xC0\x00\x0B\x08", 5);
    j += {char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)};
    j += std::string("\x01\x01\x11\x00", 4);
    // SOS: length 8, one component with tables 0, spectral 0-63, then a few scan bytes and EOI.
    j += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    j += std::string("\x12\x34\x56\x78\xFF\xD9", 6);
    return j;
}

void writePhoto(const std::filesystem::path& path, int width, int height, const ExifTags& tags) {
    std::ofstream(path, std::ios::binary) << minimalJpeg(width, height);
    if (tags.empty())
        return;
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    for (const auto& [key, value] : tags)
        exif[key] = value;
    image->setExifData(exif);
    image->writeMetadata();
}

} // namespace qv::test
#pragma GCC diagnostic pop
