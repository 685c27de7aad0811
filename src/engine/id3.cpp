#include "engine/id3.h"

#include "engine/id3_frames.h"

#include "core/codec.h"
#include "core/text.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace qv {

// --- Tag records ------------------------------------------------------------------------------

std::array<std::string, 9> Id3v1Tag::texts() const {
    return {marker, title, artist, album, year, comment, zeroByte, track, genre};
}

Id3v1Tag Id3v1Tag::fromTexts(const std::array<std::string, 9>& t) {
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]};
}

std::string& Id3v2Tag::slot(int n) {
    std::string* const fields[kTagSlotCount] = {&title, &artist,       &originArtist, &composer, &album,
                                                &year,  &comment,      &lyrics,       &track,    &genre,
                                                &link,  &rightsNotice, &encodedBy};
    return *fields[n - 1];
}

const std::string& Id3v2Tag::slot(int n) const {
    return const_cast<Id3v2Tag*>(this)->slot(n);
}

std::array<std::string, 14> Id3v2Tag::texts() const {
    std::array<std::string, 14> t;
    t[0] = marker;
    for (int n = 1; n <= kTagSlotCount; ++n)
        t[n] = slot(n);
    return t;
}

Id3v2Tag Id3v2Tag::fromTexts(const std::array<std::string, 14>& t) {
    Id3v2Tag tag;
    tag.marker = t[0];
    for (int n = 1; n <= kTagSlotCount; ++n)
        tag.slot(n) = t[n];
    return tag;
}

namespace {

using namespace id3;

constexpr size_t kV1Size = 128;
constexpr size_t kV2Padding = 126;
constexpr uint32_t kSynchsafeMax = 0x0FFFFFFF;

std::string synchsafeBytes(uint32_t v) {
    return {char((v >> 21) & 0x7F), char((v >> 14) & 0x7F), char((v >> 7) & 0x7F), char(v & 0x7F)};
}

// --- Text of frame contents -------------------------------------------------------------------

// Encoding byte, then the text.
std::string textFrameText(std::string_view content) {
    if (content.empty())
        return {};
    const uint8_t enc = byteAt(content, 0);
    if (enc > utf8) // not an encoding byte: read the bytes as they stand
        return decodeString(latin, content);
    return decodeString(enc, content.substr(1));
}

// Encoding byte, `skip` bytes (the language of COMM and USLT), a descriptor, then the text.
// `textEncoding` overrides the encoding of the text (WXXX's link is always plain bytes).
std::string describedFrameText(std::string_view content, size_t skip, std::optional<uint8_t> textEncoding) {
    if (content.empty())
        return {};
    uint8_t enc = byteAt(content, 0);
    if (enc > utf8)
        enc = latin;
    const std::string_view rest = content.substr(std::min(content.size(), 1 + skip));
    const std::optional<size_t> after = afterTerminator(enc, rest);
    const std::string_view text = after ? rest.substr(*after) : rest;
    return decodeString(textEncoding.value_or(enc), text);
}

// "(17)" gives "17"; a genre without a leading non-zero number gives "0".
std::string genreNumber(std::string text) {
    for (int n = charCount(text); n > 0 && integerValue(text) == 0; --n)
        text.erase(0, charBytesAt(text, 0));
    return std::to_string(integerValue(text));
}

// --- Frames -----------------------------------------------------------------------------------

// The content of the first readable frame with `id`. When the frame list broke off, the tag is
// searched for the id as bytes instead, so a tag another tool damaged still gives what it can.
std::optional<std::string> frameContent(const FrameWalk& walk, std::string_view tag, std::string_view id) {
    for (const Frame& f : walk.frames)
        if (f.id == id && f.readable)
            return f.content;
    if (walk.clean)
        return std::nullopt;
    const size_t at = tag.find(id);
    if (at == std::string_view::npos || at + 8 > tag.size())
        return std::nullopt;
    const size_t start = std::min(tag.size(), at + 10);
    return std::string(tag.substr(start, bigEndian(tag, at + 4, 4)));
}

// The frame ids this program writes, in the order it writes them, with the slot each stands for.
constexpr std::pair<const char*, int> kWrittenFrames[] = {
    {"TENC", 13}, {"WXXX", 11}, {"TCOP", 12}, {"COMM", 7}, {"USLT", 8}, {"TDRC", 6}, {"TYER", 6},
    {"TOPE", 3},  {"TCOM", 4},  {"TALB", 5},  {"TPE1", 2}, {"TCON", 10}, {"TRCK", 9}, {"TIT2", 1}};

// True when the engine text comes back unchanged through UTF-16.
bool survivesUtf16(const std::string& text) {
    return utf16ToGb(gbToUtf16(text)) == text;
}

// A string of the frame's encoding: GB bytes as they are, or UTF-16 with BOM.
std::string encodedText(const std::string& text, bool utf16, bool terminated) {
    if (!utf16)
        return terminated ? text + '\0' : text;
    std::string out = "\xFF\xFE";
    for (char16_t u : gbToUtf16(text)) {
        out += char(u & 0xFF);
        out += char(u >> 8);
    }
    if (terminated)
        out.append(2, '\0');
    return out;
}

// The frame this program writes for a non-empty field.
V23Frame newFrame(std::string_view id, const std::string& text, bool utf16) {
    // WXXX holds a link, which is plain bytes whatever the encoding byte says.
    utf16 = utf16 && id != "WXXX" && survivesUtf16(text);
    std::string data(1, char(utf16 ? utf16Bom : latin));
    if (id == "TCON") {
        data += encodedText("(" + text + ")", utf16, false);
    } else if (id == "COMM" || id == "USLT") {
        data += "chi" + encodedText({}, utf16, true) + encodedText(text, utf16, false);
    } else if (id == "WXXX") {
        data += '\0' + text;
    } else {
        data += encodedText(text, utf16, false);
    }
    return {std::string(id), 0, 0, std::move(data)};
}

// ID3v2.3 allows one frame per id for text frames; a later one (a duplicate another tool wrote,
// or the ID3v2.3 form of an ID3v2.4 frame that a kept frame already stands for) goes.
bool isSingleFrame(std::string_view id) {
    return (id[0] == 'T' && id != "TXXX") || id == "IPLS";
}

// The frames of the tag to write: the thirteen fields in this program's order, where a field the
// run left as it was keeps its old frame; then every other frame of the old tag, in its order,
// made legal for ID3v2.3.
std::string composeFrames(const Id3v2Tag& tag, std::string_view oldTag, bool utf16) {
    FrameWalk walk;
    std::optional<Id3v2Tag> old;
    uint32_t walkSize = 0;
    if (const std::optional<uint32_t> size = tagHeaderSize(oldTag); size && oldTag.size() >= 10 + *size) {
        walkSize = *size;
        walk = walkFrames(oldTag.substr(0, 10 + *size), *size);
        old = parseId3v2(oldTag);
    }
    const auto primary = [&](std::string_view id) -> std::optional<size_t> {
        for (size_t i = 0; i < walk.frames.size(); ++i)
            if (walk.frames[i].id == id && walk.frames[i].readable)
                return i;
        return std::nullopt;
    };
    const bool tyerRead = old && frameContent(walk, oldTag.substr(0, std::min(oldTag.size(), size_t(10) + walkSize)), "TYER");
    std::vector<bool> used(walk.frames.size(), false);
    std::vector<V23Frame> frames;
    for (const auto& [id, slot] : kWrittenFrames) {
        const std::string& text = tag.slot(slot);
        const bool changed = !old || old->slot(slot) != text;
        const std::optional<size_t> p = primary(id);
        if (p)
            used[*p] = true; // kept here or replaced
        // A frame that cannot be kept (one that asks to be dropped when the tag changes, or has no
        // ID3v2.3 form) gives way to a new frame of the same text.
        const auto keepable = [&](std::optional<size_t> i) { return i && !walk.frames[*i].kept.empty(); };
        if (!changed) {
            if (keepable(p)) {
                frames.insert(frames.end(), walk.frames[*p].kept.begin(), walk.frames[*p].kept.end());
                continue;
            }
            // An unchanged year is carried by the frame it was read from: TYER when the tag has one,
            // else TDRC.
            if (std::string_view(id) == "TDRC" && keepable(primary("TYER")))
                continue;
            if (std::string_view(id) == "TYER" && !tyerRead && keepable(primary("TDRC")))
                continue;
        }
        if (!text.empty())
            frames.push_back(newFrame(id, text, utf16));
    }
    for (size_t i = 0; i < walk.frames.size(); ++i)
        if (!used[i])
            frames.insert(frames.end(), walk.frames[i].kept.begin(), walk.frames[i].kept.end());

    std::string out;
    std::vector<std::string> seen;
    for (const V23Frame& f : frames) {
        if (isSingleFrame(f.id)) {
            if (std::find(seen.begin(), seen.end(), f.id) != seen.end())
                continue;
            seen.push_back(f.id);
        }
        out += frameBytes(f);
    }
    return out;
}

// --- File changes -----------------------------------------------------------------------------

void setError(std::string* error, const char* utf8) {
    if (error)
        *error = utf8ToGb(utf8);
}

// The file's ID3v2 tag as bytes (empty without one). Fails when the file cannot be read or the
// tag header is damaged (it announces more bytes than the file has).
bool readV2Region(const std::string& path, std::string& region, std::string* error) {
    region.clear();
    std::string head;
    if (!fileSystem().readRange(path, 0, 10, head)) {
        setError(error, "无法读取文件");
        return false;
    }
    if (head.substr(0, 3) != "ID3")
        return true;
    const std::optional<int64_t> length = id3v2TagLength(head);
    if (!length || *length > fileSystem().fileSize(path)) {
        setError(error, "文件原有的ID3v2标签头已损坏");
        return false;
    }
    if (!fileSystem().readRange(path, 0, *length, region) || int64_t(region.size()) != *length) {
        region.clear();
        setError(error, "无法读取文件");
        return false;
    }
    return true;
}

// The file's size and its last 128 bytes when they are an ID3v1 record (else empty).
bool readV1Record(const std::string& path, int64_t& size, std::string& record, std::string* error) {
    record.clear();
    size = fileSystem().fileSize(path);
    if (size < 0) {
        setError(error, "无法读取文件");
        return false;
    }
    if (size >= int64_t(kV1Size)) {
        if (!fileSystem().readRange(path, size - int64_t(kV1Size), kV1Size, record)) {
            setError(error, "无法读取文件");
            return false;
        }
        if (record.size() != kV1Size || record.compare(0, 3, "TAG") != 0)
            record.clear();
    }
    return true;
}

// --- Summaries and the shared fields ----------------------------------------------------------

template <typename Tag> auto sharedFields(Tag& t) {
    using Field = std::conditional_t<std::is_const_v<Tag>, const std::string*, std::string*>;
    return std::array<Field, 7>{&t.title, &t.artist, &t.album, &t.year, &t.comment, &t.track, &t.genre};
}

template <typename Target, typename Source> void complement(Target& target, const Source& source) {
    const auto to = sharedFields(target);
    const auto from = sharedFields(source);
    for (size_t i = 0; i < to.size(); ++i)
        if (to[i]->empty())
            *to[i] = *from[i];
}

// The summary label of slot 1..13 (lyrics have none), converted once.
const std::string& summaryLabel(int slot) {
    static const std::array<std::string, kTagSlotCount> labels = [] {
        const char* const utf8[kTagSlotCount] = {
            "歌曲:", "歌手:", "原创:", "作曲:", "专辑:", "年代:", "注释:",
            "",      "音轨:", "流派:", "网址:", "版权:", "编码:"};
        std::array<std::string, kTagSlotCount> a;
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = utf8ToGb(utf8[i]);
        return a;
    }();
    return labels[slot - 1];
}

} // namespace

// --- Bytes ------------------------------------------------------------------------------------

std::optional<Id3v1Tag> parseId3v1(std::string_view b) {
    if (b.size() < kV1Size)
        return std::nullopt;
    b = b.substr(b.size() - kV1Size);
    if (b.substr(0, 3) != "TAG")
        return std::nullopt;
    const auto field = [&](size_t offset, size_t width) {
        const std::string_view f = b.substr(offset, width);
        return std::string(f.substr(0, f.find('\0')));
    };
    Id3v1Tag tag;
    tag.marker = "TAG";
    tag.title = field(3, 30);
    tag.artist = field(33, 30);
    tag.album = field(63, 30);
    tag.year = field(93, 4);
    tag.comment = field(97, 28);
    tag.zeroByte = field(125, 1);
    tag.track = std::to_string(byteAt(b, 126));
    if (byteAt(b, 127) <= 146)
        tag.genre = std::to_string(byteAt(b, 127));
    return tag;
}

bool buildId3v1(const Id3v1Tag& tag, std::string& out, bool allowEmpty) {
    std::string r = "TAG";
    const auto put = [&](const std::string& text, size_t width) {
        if (text.size() > width)
            return false;
        r += text;
        r.append(width - text.size(), '\0');
        return true;
    };
    // The number a text starts with, as one byte.
    const auto putNumber = [&](const std::string& text, long long whenEmpty) {
        const long long v = text.empty() ? whenEmpty : integerValue(text);
        if (v < 0 || v > 255)
            return false;
        r += char(v);
        return true;
    };
    // zeroByte holds the byte as the reader found it, so a record read from a file is written
    // back byte for byte; an empty genre is 255, "no genre", as the reader reads it.
    if (!put(tag.title, 30) || !put(tag.artist, 30) || !put(tag.album, 30) || !put(tag.year, 4) ||
        !put(tag.comment, 28) || !put(tag.zeroByte.substr(0, 1), 1) || !putNumber(tag.track, 0) ||
        !putNumber(tag.genre, 255))
        return false;
    if (!allowEmpty && r.find_first_not_of('\0', 3) >= 124)
        return false;
    out = std::move(r);
    return true;
}

std::optional<int64_t> id3v2TagLength(std::string_view header) {
    const std::optional<uint32_t> size = tagHeaderSize(header);
    if (!size)
        return std::nullopt;
    const bool footer = byteAt(header, 3) == 4 && (byteAt(header, 5) & 0x10);
    return int64_t(10) + *size + (footer ? 10 : 0);
}

std::optional<Id3v2Tag> parseId3v2(std::string_view bytes) {
    const std::optional<uint32_t> size = tagHeaderSize(bytes);
    if (!size || bytes.size() - 10 < *size)
        return std::nullopt;
    const std::string_view tag = bytes.substr(0, 10 + *size);
    const FrameWalk walk = walkFrames(tag, *size);
    const auto text = [&](const char* id) {
        const std::optional<std::string> c = frameContent(walk, tag, id);
        return c ? textFrameText(*c) : std::string();
    };
    const auto described = [&](const char* id, size_t skip, std::optional<uint8_t> enc) {
        const std::optional<std::string> c = frameContent(walk, tag, id);
        return c ? describedFrameText(*c, skip, enc) : std::string();
    };
    Id3v2Tag t;
    t.marker = "ID3";
    t.title = text("TIT2");
    t.artist = text("TPE1");
    t.album = text("TALB");
    t.year = frameContent(walk, tag, "TYER") ? text("TYER") : text("TDRC");
    t.comment = described("COMM", 3, std::nullopt);
    t.lyrics = described("USLT", 3, std::nullopt);
    t.track = text("TRCK");
    if (frameContent(walk, tag, "TCON"))
        t.genre = genreNumber(text("TCON"));
    t.link = described("WXXX", 0, latin);
    t.rightsNotice = text("TCOP");
    t.encodedBy = text("TENC");
    t.originArtist = text("TOPE");
    t.composer = text("TCOM");
    return t;
}

std::string buildId3v2Frames(const Id3v2Tag& tag, bool utf16) {
    return composeFrames(tag, {}, utf16);
}

namespace {

// Header, frames and `padding` zero bytes; empty when the size does not fit the header field.
std::string tagWithPadding(std::string_view frames, size_t padding) {
    if (padding > kSynchsafeMax || frames.size() > kSynchsafeMax - padding)
        return {};
    std::string out("ID3\x03\x00\x00", 6);
    out += synchsafeBytes(static_cast<uint32_t>(frames.size() + padding));
    out += frames;
    out.append(padding, '\0');
    return out;
}

} // namespace

std::string buildId3v2Tag(std::string_view frames) { return tagWithPadding(frames, kV2Padding); }

// --- Files ------------------------------------------------------------------------------------

std::optional<Id3v1Tag> readId3v1(const std::string& path) {
    const int64_t size = fileSystem().fileSize(path);
    std::string bytes;
    if (size < int64_t(kV1Size) || !fileSystem().readRange(path, size - int64_t(kV1Size), kV1Size, bytes))
        return std::nullopt;
    return parseId3v1(bytes);
}

std::optional<Id3v2Tag> readId3v2(const std::string& path) {
    std::string bytes;
    if (!fileSystem().readRange(path, 0, 10, bytes))
        return std::nullopt;
    const std::optional<uint32_t> size = tagHeaderSize(bytes);
    if (!size || fileSystem().fileSize(path) < int64_t(10) + *size ||
        !fileSystem().readRange(path, 0, int64_t(10) + *size, bytes))
        return std::nullopt;
    return parseId3v2(bytes);
}

bool writeId3v1(const std::string& path, const Id3v1Tag& tag, const std::string* expectedOld, std::string* error) {
    std::string record;
    if (!buildId3v1(tag, record)) {
        setError(error, "ID3v1标签的文本超出字段长度或标签为空");
        return false;
    }
    int64_t size = 0;
    std::string old;
    if (!readV1Record(path, size, old, error))
        return false;
    if (expectedOld && old != *expectedOld) {
        setError(error, "文件在读取标签之后被改动了");
        return false;
    }
    if (old.empty())
        return fileSystem().appendFile(path, record, error);
    return fileSystem().overwriteRange(path, size - int64_t(kV1Size), old, record, error);
}

bool writeId3v2(const std::string& path, const Id3v2Tag& tag, const Id3v2WriteOptions& options,
                const std::string* expectedOld, std::string* error) {
    bool anyField = false;
    for (int n = 1; n <= kTagSlotCount; ++n)
        anyField = anyField || !tag.slot(n).empty();
    if (!anyField) {
        setError(error, "ID3v2标签没有任何内容");
        return false;
    }
    std::string region;
    if (!readV2Region(path, region, error))
        return false;
    if (expectedOld && region != *expectedOld) {
        setError(error, "文件在读取标签之后被改动了");
        return false;
    }
    const std::string frames = composeFrames(tag, region, options.utf16Text);
    // A tag that fits the old one's room (frames and padding) is written where it lies, so the
    // audio after it is never moved or copied.
    if (!region.empty() && frames.size() + 10 <= region.size()) {
        const std::string inRoom = tagWithPadding(frames, region.size() - 10 - frames.size());
        if (inRoom.size() == region.size())
            return fileSystem().overwriteRange(path, 0, region, inRoom, error);
    }
    const std::string newTag = buildId3v2Tag(frames);
    if (newTag.empty()) {
        setError(error, "ID3v2标签过大");
        return false;
    }
    return fileSystem().spliceFile(path, 0, int64_t(region.size()), newTag, error);
}

bool readId3v1Record(const std::string& path, std::string& record, std::string* error) {
    int64_t size = 0;
    return readV1Record(path, size, record, error);
}

bool readId3v2Region(const std::string& path, std::string& region, std::string* error) {
    return readV2Region(path, region, error);
}

bool restoreId3v1Record(const std::string& path, std::string_view oldRecord, std::string* error) {
    if (!oldRecord.empty() && (oldRecord.size() != kV1Size || oldRecord.substr(0, 3) != "TAG")) {
        setError(error, "记录中的ID3v1标签无效");
        return false;
    }
    int64_t size = 0;
    std::string current;
    if (!readV1Record(path, size, current, error))
        return false;
    if (current.empty()) {
        setError(error, "文件末尾已没有ID3v1标签，文件已被改动");
        return false;
    }
    if (!oldRecord.empty())
        return fileSystem().overwriteRange(path, size - int64_t(kV1Size), current, oldRecord, error);
    return fileSystem().spliceFile(path, size - int64_t(kV1Size), int64_t(kV1Size), oldRecord, error);
}

bool restoreId3v2Region(const std::string& path, std::string_view oldRegion, std::string* error) {
    if (!oldRegion.empty()) {
        const std::optional<int64_t> length = id3v2TagLength(oldRegion);
        if (!length || *length != int64_t(oldRegion.size())) {
            setError(error, "记录中的ID3v2标签无效");
            return false;
        }
    }
    std::string current;
    if (!readV2Region(path, current, error))
        return false;
    if (current.empty()) {
        setError(error, "文件开头已没有ID3v2标签，文件已被改动");
        return false;
    }
    if (oldRegion.size() == current.size())
        return fileSystem().overwriteRange(path, 0, current, oldRegion, error);
    return fileSystem().spliceFile(path, 0, int64_t(current.size()), oldRegion, error);
}

// --- Summaries --------------------------------------------------------------------------------

std::string tagSummary(const Id3v1Tag& t, std::string_view separator) {
    // The ID3v1 fields, labels and order are those of the ID3v2 summary.
    Id3v2Tag shared;
    complementFromOther(shared, t);
    return tagSummary(shared, separator);
}

std::string tagSummary(const Id3v2Tag& t, std::string_view separator) {
    std::string out;
    for (int n = 1; n <= kTagSlotCount; ++n) {
        if (t.slot(n).empty() || summaryLabel(n).empty())
            continue;
        if (!out.empty())
            out += separator;
        out += summaryLabel(n);
        out += t.slot(n);
    }
    return out;
}

std::string tagSummary(const std::optional<Id3v1Tag>& v1, const std::optional<Id3v2Tag>& v2,
                       std::string_view separator) {
    if (!v2)
        return v1 ? tagSummary(*v1, separator) : std::string();
    if (!v1)
        return tagSummary(*v2, separator);
    Id3v2Tag completed = *v2;
    complementFromOther(completed, *v1);
    return tagSummary(completed, separator);
}

void complementFromOther(Id3v1Tag& target, const Id3v2Tag& source) {
    complement(target, source);
}
void complementFromOther(Id3v2Tag& target, const Id3v1Tag& source) {
    complement(target, source);
}

} // namespace qv
