#pragma once
// ID3 tags of MP3 files: ID3v1 (the 128-byte ID3v1.1 record at the end of the file) and ID3v2
// (written as ID3v2.3.0 at the start of the file). Texts are engine text; this program writes them
// with text encoding byte 0 as they are (or as UTF-16 when asked), and reads frames written by
// other tools in UTF-16 (with BOM or big-endian) or UTF-8 as well. A rewritten ID3v2 tag keeps
// every frame of the old one that the change did not touch. Every file change is an atomic
// rewrite that streams the audio, and hands back the bytes it replaced so undo is exact.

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
// field is empty. `utf16`: texts as UTF-16 with BOM (encoding byte 1) instead of GB bytes.
std::string buildId3v2Frames(const Id3v2Tag& tag, bool utf16 = false);
// Header + `frames` + 126 padding bytes; empty when the size does not fit the 28-bit header field.
std::string buildId3v2Tag(std::string_view frames);

// --- On files ---------------------------------------------------------------------------------

std::optional<Id3v1Tag> readId3v1(const std::string& path);
std::optional<Id3v2Tag> readId3v2(const std::string& path);

struct Id3v2WriteOptions {
    bool utf16Text = false; // new texts as UTF-16 with BOM, for players that read no GB text
};

// What a write would replace, for the journal: the file's ID3v1 record (empty: none) and its
// whole ID3v2 tag (empty: none). Fail when the file cannot be read or its ID3v2 header is damaged.
bool readId3v1Record(const std::string& path, std::string& record, std::string* error = nullptr);
bool readId3v2Region(const std::string& path, std::string& region, std::string* error = nullptr);

// Overwrites the file's ID3v1 record or appends one. Fails (nothing changed) when the file cannot
// be read or written, a text does not fit, or the record would be empty. With `expectedOld` the
// write also fails unless the record it replaces is exactly that (what the journal holds).
bool writeId3v1(const std::string& path, const Id3v1Tag& tag, const std::string* expectedOld = nullptr,
                std::string* error = nullptr);
// Replaces the file's ID3v2 tag or puts one in front of the audio. The fields the change leaves as
// they were keep their old frames, and every other frame of the old tag is kept, made legal for
// ID3v2.3. Fails (nothing changed) when the tag would hold none of the thirteen fields, the file
// cannot be read or written, or its old tag header announces more bytes than the file has; with
// `expectedOld`, also unless the tag it replaces is exactly that.
bool writeId3v2(const std::string& path, const Id3v2Tag& tag, const Id3v2WriteOptions& options = {},
                const std::string* expectedOld = nullptr, std::string* error = nullptr);

// Undo: put back what a write replaced, byte for byte. The file must still end with an ID3v1 record
// (start with an ID3v2 tag), as the write left it; an empty record (region) removes the tag.
bool restoreId3v1Record(const std::string& path, std::string_view oldRecord, std::string* error = nullptr);
bool restoreId3v2Region(const std::string& path, std::string_view oldRegion, std::string* error = nullptr);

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
