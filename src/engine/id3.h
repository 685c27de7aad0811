#pragma once
// ID3 tags of MP3 files: ID3v1 (the 128-byte ID3v1.1 record at the end of the file) and ID3v2
// (written as ID3v2.3.0 at the start of the file). Texts are engine text; this program writes them
// with text encoding byte 0 as they are, and reads frames written by other tools in UTF-16 (with
// BOM or big-endian) or UTF-8 as well. Every file change is a whole-file atomic rewrite.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Nine texts; `marker` is "TAG" when the tag was read from a file.
struct Id3v1Tag {
    std::string marker, title, artist, album, year, comment, zeroByte, track, genre;

    // In the order above, for the journal.
    std::array<std::string, 9> texts() const;
    static Id3v1Tag fromTexts(const std::array<std::string, 9>& texts);
    bool operator==(const Id3v1Tag&) const = default;
};

constexpr int kTagSlotCount = 13;

// Fourteen texts: `marker` ("ID3" when read from a file) and the thirteen slot fields.
struct Id3v2Tag {
    std::string marker;
    std::string title, artist, originArtist, composer, album, year, comment, lyrics, track, genre, link,
        rightsNotice, encodedBy;

    // Slot 1 (title) to 13 (encodedBy).
    std::string& slot(int n);
    const std::string& slot(int n) const;
    std::array<std::string, 14> texts() const;
    static Id3v2Tag fromTexts(const std::array<std::string, 14>& texts);
    bool operator==(const Id3v2Tag&) const = default;
};

// --- On bytes (the file functions below are built on these) ---------------------------------

// The tag in the last 128 bytes of a file; none when `last128` is shorter or lacks "TAG".
std::optional<Id3v1Tag> parseId3v1(std::string_view last128);
// The 128 bytes of `tag`; false when a text is longer than its field or a number does not fit
// its byte. `allowEmpty` = false also refuses a record whose bytes 3 to 123 are all zero.
bool buildId3v1(const Id3v1Tag& tag, std::string& out, bool allowEmpty = false);

// Length of the ID3v2 tag that `header` (at least the first 10 bytes of a file) announces:
// 10 + the synchsafe size (+ 10 for an ID3v2.4 footer). None when it is no valid tag header.
std::optional<int64_t> id3v2TagLength(std::string_view header);
// The tag at the start of `bytes` (the file's first bytes, at least the whole tag region).
std::optional<Id3v2Tag> parseId3v2(std::string_view bytes);
// The frames this program writes for `tag`, in its fixed order (TENC ... TIT2); empty when every
// field is empty.
std::string buildId3v2Frames(const Id3v2Tag& tag);
// Header + `frames` + 126 padding bytes; empty when the size does not fit the 28-bit header field.
std::string buildId3v2Tag(std::string_view frames);

// --- On files ---------------------------------------------------------------------------------

std::optional<Id3v1Tag> readId3v1(const std::string& path);
std::optional<Id3v2Tag> readId3v2(const std::string& path);

// Overwrites the file's ID3v1 record or appends one. Fails (nothing changed) when the file cannot
// be read or written, a text does not fit, or the record would be empty.
bool writeId3v1(const std::string& path, const Id3v1Tag& tag, std::string* error = nullptr);
// Replaces the file's ID3v2 tag or puts one in front of the audio. Frames of the old tag that
// this program does not write itself (pictures, other texts) are kept after the new frames.
// Fails (nothing changed) when the tag would hold none of the thirteen fields, the file cannot
// be read or written, or its old tag header announces more bytes than the file has.
bool writeId3v2(const std::string& path, const Id3v2Tag& tag, std::string* error = nullptr);

// For undo: the same writers without the refusal of an empty record, so a tag that held only a
// track number or only foreign frames is given back as it was.
bool restoreId3v1(const std::string& path, const Id3v1Tag& tag, std::string* error = nullptr);
bool restoreId3v2(const std::string& path, const Id3v2Tag& tag, std::string* error = nullptr);
// Removes the tag again (undo of a tag that a run created). A file without one succeeds unchanged.
bool removeId3v1(const std::string& path, std::string* error = nullptr);
bool removeId3v2(const std::string& path, std::string* error = nullptr);

// --- Summaries --------------------------------------------------------------------------------

// The non-empty fields, each after its label ("歌曲:", "歌手:", ...), joined by `separator`.
std::string tagSummary(const Id3v1Tag& tag, std::string_view separator);
std::string tagSummary(const Id3v2Tag& tag, std::string_view separator); // lyrics never summarised
// Either tag may be missing. With both, the two-tag form: the summary of the ID3v2 tag whose empty
// shared fields are filled from the ID3v1 tag. Neither gives the empty text.
std::string tagSummary(const std::optional<Id3v1Tag>& v1, const std::optional<Id3v2Tag>& v2,
                       std::string_view separator);

// Each of title, artist, album, year, comment, track and genre that is empty in `target` receives
// the field of `source`.
void complementFromOther(Id3v1Tag& target, const Id3v2Tag& source);
void complementFromOther(Id3v2Tag& target, const Id3v1Tag& source);

} // namespace qv
