#pragma once
// Data inside media files: shooting data of photos (EXIF in JPEG, TIFF, PNG, WebP, HEIF and camera
// raw files, read with exiv2: when the photo was taken, the camera, the size the picture is shown
// at) and the playing time of audio files (read with TagLib).

#include "core/formats.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qv {

struct PhotoMetadata {
    // DateTimeOriginal, else DateTimeDigitized, else DateTime; the weekday is filled in.
    std::optional<CalendarTime> taken;
    std::string make, model; // engine text, without padding; empty when absent
    // Upright size: width and height are swapped when the orientation tag turns the picture by a
    // quarter, so a portrait photo is taller than wide. 0 when unknown.
    long width = 0, height = 0;
};

// The data of the file at `path` (engine text). A file that is no photo, has no EXIF, cannot be
// read or is damaged gives an empty record (or as much as could be read); it never throws.
PhotoMetadata readPhotoMetadata(const std::string& path);
// The same from the bytes of a whole file in memory.
PhotoMetadata parsePhotoMetadata(const unsigned char* data, size_t size);

// "YYYY:MM:DD HH:MM:SS" (EXIF's form; "-" between the date parts is accepted too) as a calendar
// time; none for an impossible or blank date such as "0000:00:00 00:00:00".
std::optional<CalendarTime> parseExifDateTime(const std::string& text);

// Playing time in seconds of an audio file TagLib reads (FLAC, Ogg Vorbis and Opus, MP4/M4A with
// a sound track, WAV, AIFF, APE, WavPack, Musepack, WMA, ...), chosen by the file's extension.
// None for other files, unreadable ones and an unknown length.
std::optional<double> audioDurationSeconds(const std::string& path);

} // namespace qv
