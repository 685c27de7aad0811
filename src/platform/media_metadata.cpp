#include "platform/media_metadata.h"

#include "core/codec.h"

// exiv2 0.27 still hands out std::auto_ptr, which C++20 keeps only as deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <taglib/audioproperties.h>
#include <taglib/fileref.h>

#include <cctype>
#include <mutex>

#include <sys/stat.h>

namespace qv {
namespace {

void initExiv2Once() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Damaged files are ordinary input here: no warnings on the terminal for them.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // The XMP toolkit must be set up once before threads parse in parallel.
        Exiv2::XmpParser::initialize();
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true); // HEIF, AVIF and CR3
#endif
    });
}

// EXIF ASCII values are padded with NULs or spaces and sometimes hold control bytes; a name
// must get none of them. UTF-8 text is taken as such, anything else as Latin-1.
std::string cleanText(const std::string& raw) {
    std::string s;
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            s += c;
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    if (isValidUtf8(s))
        return utf8ToGb(s);
    std::u32string cps;
    for (char c : s)
        cps += static_cast<unsigned char>(c);
    return codePointsToGb(cps);
}

std::string textOf(const Exiv2::ExifData& exif, const char* key) {
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it == exif.end() ? std::string() : cleanText(it->toString());
}

PhotoMetadata fromImage(Exiv2::Image& image) {
    PhotoMetadata m;
    image.readMetadata();
    const Exiv2::ExifData& exif = image.exifData();
    for (const char* key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"}) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it != exif.end() && (m.taken = parseExifDateTime(it->toString())))
            break;
    }
    m.make = textOf(exif, "Exif.Image.Make");
    m.model = textOf(exif, "Exif.Image.Model");

    m.width = image.pixelWidth();
    m.height = image.pixelHeight();
    if (m.width <= 0 || m.height <= 0) {
        const auto w = exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension"));
        const auto h = exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension"));
        m.width = w != exif.end() && w->count() > 0 ? w->toLong() : 0;
        m.height = h != exif.end() && h->count() > 0 ? h->toLong() : 0;
    }
    if (m.width <= 0 || m.height <= 0)
        m.width = m.height = 0;
    const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (orientation != exif.end() && orientation->count() > 0) {
        const long o = orientation->toLong();
        if (o >= 5 && o <= 8) // transposed, turned 90° either way, transversed
            std::swap(m.width, m.height);
    }
    return m;
}

PhotoMetadata readFrom(Exiv2::BasicIo::AutoPtr io) {
    initExiv2Once();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        if (image.get())
            return fromImage(*image);
    } catch (...) {
        // exiv2 throws for unknown formats and damaged structures alike: no data.
    }
    return {};
}

// Only regular files: opening a named pipe for reading would wait for a writer forever.
bool isRegularFile(const std::string& diskPath) {
    struct stat st {};
    return !diskPath.empty() && ::stat(diskPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool digitsAt(const std::string& s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size())
        return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

std::optional<CalendarTime> parseExifDateTime(const std::string& text) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!digitsAt(text, 0, 4, y) || !digitsAt(text, 5, 2, mo) || !digitsAt(text, 8, 2, d))
        return std::nullopt;
    for (size_t sep : {4, 7})
        if (text[sep] != ':' && text[sep] != '-')
            return std::nullopt;
    if (!isValidDate(y, mo, d) || y == 0)
        return std::nullopt;
    // The time of day may be missing or blank; then the day alone is known.
    if (text.size() >= 19 && digitsAt(text, 11, 2, h)) {
        if (!digitsAt(text, 14, 2, mi) || !digitsAt(text, 17, 2, sec) || h > 23 || mi > 59 || sec > 59)
            return std::nullopt;
    }
    return calendarAt(y, mo, d, h, mi, sec);
}

PhotoMetadata readPhotoMetadata(const std::string& path) {
    const std::string disk = gbToDisk(path);
    if (!isRegularFile(disk))
        return {};
    // A plain file reader, never the factory's guess from the path: an entry named like a URL
    // must not make the library go to the network.
    return readFrom(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(disk)));
}

PhotoMetadata parsePhotoMetadata(const unsigned char* data, size_t size) {
    return readFrom(Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(data, static_cast<long>(size))));
}

std::optional<double> audioDurationSeconds(const std::string& path) {
    const std::string disk = gbToDisk(path);
    if (!isRegularFile(disk))
        return std::nullopt;
    const TagLib::FileRef file(disk.c_str(), true, TagLib::AudioProperties::Average);
    if (file.isNull() || !file.audioProperties() || file.audioProperties()->lengthInMilliseconds() <= 0)
        return std::nullopt;
    return file.audioProperties()->lengthInMilliseconds() / 1000.0;
}

} // namespace qv
#pragma GCC diagnostic pop
