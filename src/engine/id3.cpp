#include "engine/id3.h"

#include "core/codec.h"
#include "core/text.h"
#include "platform/filesystem.h"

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

constexpr size_t kV1Size = 128;
constexpr size_t kV2Padding = 126;
constexpr uint32_t kSynchsafeMax = 0x0FFFFFFF;

uint8_t byteAt(std::string_view b, size_t i) {
    return static_cast<uint8_t>(b[i]);
}

uint32_t bigEndian(std::string_view b, size_t i, int count) {
    uint32_t v = 0;
    for (int k = 0; k < count; ++k)
        v = (v << 8) | byteAt(b, i + k);
    return v;
}

// Four bytes of seven bits; none when a high bit is set.
std::optional<uint32_t> synchsafe(std::string_view b, size_t i) {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        const uint8_t c = byteAt(b, i + k);
        if (c & 0x80)
            return std::nullopt;
        v = (v << 7) | c;
    }
    return v;
}

std::string bigEndianBytes(uint32_t v) {
    return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

std::string synchsafeBytes(uint32_t v) {
    return {char((v >> 21) & 0x7F), char((v >> 14) & 0x7F), char((v >> 7) & 0x7F), char(v & 0x7F)};
}

// Unsynchronisation inserts a zero after every 0xFF; this takes them out again.
std::string removeUnsync(std::string_view b) {
    std::string out;
    out.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        out += b[i];
        if (byteAt(b, i) == 0xFF && i + 1 < b.size() && b[i + 1] == 0)
            ++i;
    }
    return out;
}

// The size field S of a tag header; none when `header` is no ID3v2 header.
std::optional<uint32_t> headerSize(std::string_view header) {
    if (header.size() < 10 || header.substr(0, 3) != "ID3" || byteAt(header, 3) == 0xFF ||
        byteAt(header, 4) == 0xFF)
        return std::nullopt;
    return synchsafe(header, 6);
}

// --- Text of frame contents -------------------------------------------------------------------

enum TextEncoding : uint8_t { latin = 0, utf16Bom = 1, utf16Be = 2, utf8 = 3 };

bool isWide(uint8_t encoding) {
    return encoding == utf16Bom || encoding == utf16Be;
}

// A string of `encoding` up to its terminator; leading terminators are skipped first.
std::string decodeString(uint8_t encoding, std::string_view b) {
    if (!isWide(encoding)) {
        size_t i = 0;
        while (i < b.size() && b[i] == 0)
            ++i;
        const size_t end = b.find('\0', i);
        const std::string_view raw = b.substr(i, end == std::string_view::npos ? b.size() - i : end - i);
        return encoding == utf8 ? utf8ToGb(raw) : std::string(raw);
    }
    size_t i = 0;
    while (i + 1 < b.size() && b[i] == 0 && b[i + 1] == 0)
        i += 2;
    bool little = encoding == utf16Bom; // a missing BOM is most often little-endian
    if (i + 1 < b.size()) {
        if (byteAt(b, i) == 0xFF && byteAt(b, i + 1) == 0xFE) {
            little = true;
            i += 2;
        } else if (byteAt(b, i) == 0xFE && byteAt(b, i + 1) == 0xFF) {
            little = false;
            i += 2;
        }
    }
    std::u16string units;
    for (; i + 1 < b.size(); i += 2) {
        const char16_t u = little ? char16_t(byteAt(b, i) | (byteAt(b, i + 1) << 8))
                                  : char16_t((byteAt(b, i) << 8) | byteAt(b, i + 1));
        if (u == 0)
            break;
        units += u;
    }
    return utf16ToGb(units);
}

// Position just after the terminator of the string that starts `b`; none without one.
std::optional<size_t> afterTerminator(uint8_t encoding, std::string_view b) {
    if (!isWide(encoding)) {
        const size_t z = b.find('\0');
        return z == std::string_view::npos ? std::nullopt : std::optional<size_t>(z + 1);
    }
    for (size_t i = 0; i + 1 < b.size(); i += 2)
        if (b[i] == 0 && b[i + 1] == 0)
            return i + 2;
    return std::nullopt;
}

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

struct Frame {
    std::string id;      // four characters (ID3v2.2 ids mapped)
    std::string content; // after the frame's own extra bytes, unsynchronisation removed
    bool readable = true;
    // For keeping the frame in a rewritten tag: its ID3v2.3 flags and content.
    bool keepable = false;
    uint8_t status = 0, format = 0;
    std::string keptContent;
};

struct FrameWalk {
    std::vector<Frame> frames;
    bool clean = true; // false: the frame list broke off (fall back to searching the ids)
};

std::string mapV22Id(std::string_view id) {
    static const std::pair<const char*, const char*> ids[] = {
        {"TT2", "TIT2"}, {"TP1", "TPE1"}, {"TAL", "TALB"}, {"TYE", "TYER"}, {"COM", "COMM"},
        {"ULT", "USLT"}, {"TRK", "TRCK"}, {"TCO", "TCON"}, {"WXX", "WXXX"}, {"TCR", "TCOP"},
        {"TEN", "TENC"}, {"TOA", "TOPE"}, {"TCM", "TCOM"}};
    for (const auto& [from, to] : ids)
        if (id == from)
            return to;
    return std::string(id) + ' ';
}

bool isFrameIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Walks the frames of a whole tag (header included, `size` = the header's S).
FrameWalk walkFrames(std::string_view tag, uint32_t size) {
    FrameWalk walk;
    const uint8_t major = byteAt(tag, 3);
    const uint8_t flags = byteAt(tag, 5);
    if (major < 2 || major > 4) {
        walk.clean = false;
        return walk;
    }
    if (major == 2 && (flags & 0x40)) // a compressed ID3v2.2 tag: nothing can be read
        return walk;
    std::string body(tag.substr(10, size));
    if (major < 4 && (flags & 0x80))
        body = removeUnsync(body);
    size_t pos = 0;
    if (major >= 3 && (flags & 0x40)) { // extended header
        if (body.size() < 4) {
            walk.clean = false;
            return walk;
        }
        std::optional<uint64_t> ext = synchsafe(body, 0);
        if (major == 3)
            ext = uint64_t(4) + bigEndian(body, 0, 4);
        if (!ext || *ext > body.size()) {
            walk.clean = false;
            return walk;
        }
        pos = *ext;
    }
    const size_t idLen = major == 2 ? 3 : 4;
    const size_t headLen = major == 2 ? 6 : 10;
    while (pos + headLen <= body.size() && body[pos] != 0) {
        const std::string_view rawId = std::string_view(body).substr(pos, idLen);
        for (char c : rawId)
            if (!isFrameIdChar(c)) {
                walk.clean = false;
                return walk;
            }
        std::optional<uint32_t> frameSize;
        if (major == 2)
            frameSize = bigEndian(body, pos + 3, 3);
        else if (major == 3)
            frameSize = bigEndian(body, pos + 4, 4);
        else
            frameSize = synchsafe(body, pos + 4);
        if (!frameSize || *frameSize > body.size() - pos - headLen) {
            walk.clean = false;
            return walk;
        }
        Frame f;
        f.id = major == 2 ? mapV22Id(rawId) : std::string(rawId);
        std::string data = body.substr(pos + headLen, *frameSize);
        if (major == 3) {
            const uint8_t status = byteAt(body, pos + 8), format = byteAt(body, pos + 9);
            f.readable = !(format & 0xC0); // compressed or encrypted
            f.content = (format & 0x20) && !data.empty() ? data.substr(1) : data;
            f.keepable = !(status & 0x80); // "discard when the tag is altered"
            f.status = status;
            f.format = format;
            f.keptContent = std::move(data);
        } else if (major == 4) {
            const uint8_t status = byteAt(body, pos + 8), format = byteAt(body, pos + 9);
            const bool grouped = format & 0x40;
            f.readable = !(format & 0x0C);
            std::string group;
            if (grouped && !data.empty()) {
                group = data.substr(0, 1);
                data.erase(0, 1);
            }
            if (f.readable && (format & 0x01)) // data length indicator
                data.erase(0, std::min<size_t>(4, data.size()));
            if (f.readable && ((format & 0x02) || (flags & 0x80)))
                data = removeUnsync(data);
            f.content = data;
            f.keepable = f.readable && !(status & 0x40);
            f.status = uint8_t(((status & 0x20) << 1) | ((status & 0x10) << 1));
            f.format = grouped ? 0x20 : 0;
            f.keptContent = group + data;
        } else {
            f.content = std::move(data);
        }
        walk.frames.push_back(std::move(f));
        pos += headLen + *frameSize;
    }
    return walk;
}

// The frame ids this program writes, in the order it writes them.
constexpr const char* kWrittenIds[] = {"TENC", "WXXX", "TCOP", "COMM", "USLT", "TDRC", "TYER",
                                       "TOPE", "TCOM", "TALB", "TPE1", "TCON", "TRCK", "TIT2"};

bool isWrittenId(std::string_view id) {
    for (const char* w : kWrittenIds)
        if (id == w)
            return true;
    return false;
}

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

std::string frameBytes(std::string_view id, uint8_t status, uint8_t format, std::string_view content) {
    std::string out(id);
    out += bigEndianBytes(static_cast<uint32_t>(content.size()));
    out += char(status);
    out += char(format);
    out += content;
    return out;
}

// Frames of the old tag that this program does not write, as ID3v2.3 frames.
std::string foreignFrames(std::string_view tag) {
    const std::optional<uint32_t> size = headerSize(tag);
    if (!size || tag.size() < 10 + *size)
        return {};
    std::string out;
    for (const Frame& f : walkFrames(tag, *size).frames)
        if (f.keepable && !isWrittenId(f.id))
            out += frameBytes(f.id, f.status, f.format, f.keptContent);
    return out;
}

// --- Whole-file rewrites ----------------------------------------------------------------------

void setError(std::string* error, const char* utf8) {
    if (error)
        *error = utf8ToGb(utf8);
}

// A read-only file keeps its content, as it would where read-only files cannot be opened for
// writing (the atomic replacement alone would not notice the missing write permission).
bool writeBack(const std::string& path, const std::string& bytes, std::string* error) {
    if (fileSystem().attributes(path) & attrReadOnly) {
        setError(error, "文件是只读的");
        return false;
    }
    return fileSystem().writeFileAtomic(path, bytes, error);
}

bool readWhole(const std::string& path, std::string& bytes, std::string* error) {
    if (fileSystem().readFile(path, bytes, error))
        return true;
    if (error && error->empty())
        setError(error, "无法读取文件");
    return false;
}

bool hasV1(std::string_view bytes) {
    return bytes.size() >= kV1Size && bytes.substr(bytes.size() - kV1Size, 3) == "TAG";
}

bool rewriteV1(const std::string& path, const Id3v1Tag& tag, bool allowEmpty, std::string* error) {
    std::string record;
    if (!buildId3v1(tag, record, allowEmpty)) {
        setError(error, "ID3v1标签的文本超出字段长度或标签为空");
        return false;
    }
    std::string bytes;
    if (!readWhole(path, bytes, error))
        return false;
    if (hasV1(bytes))
        bytes.resize(bytes.size() - kV1Size);
    bytes += record;
    return writeBack(path, bytes, error);
}

// Reads the file; where its audio starts after its old ID3v2 tag (0 without one). None when the
// file cannot be read or the old tag's header is damaged (it says more bytes than the file has).
std::optional<size_t> readBeforeV2Change(const std::string& path, std::string& bytes, std::string* error) {
    if (!readWhole(path, bytes, error))
        return std::nullopt;
    if (bytes.substr(0, 3) != "ID3")
        return 0;
    const std::optional<int64_t> length = id3v2TagLength(bytes);
    if (!length || static_cast<uint64_t>(*length) > bytes.size()) {
        setError(error, "文件原有的ID3v2标签头已损坏");
        return std::nullopt;
    }
    return static_cast<size_t>(*length);
}

bool rewriteV2(const std::string& path, const Id3v2Tag& tag, bool allowEmpty, std::string* error) {
    const std::string frames = buildId3v2Frames(tag);
    if (frames.empty() && !allowEmpty) {
        setError(error, "ID3v2标签没有任何内容");
        return false;
    }
    std::string bytes;
    const std::optional<size_t> audio = readBeforeV2Change(path, bytes, error);
    if (!audio)
        return false;
    const std::string newTag =
        buildId3v2Tag(frames + foreignFrames(std::string_view(bytes).substr(0, *audio)));
    if (newTag.empty()) {
        setError(error, "ID3v2标签过大");
        return false;
    }
    bytes.replace(0, *audio, newTag); // in place: an MP3 may be large
    return writeBack(path, bytes, error);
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
    const std::optional<uint32_t> size = headerSize(header);
    if (!size)
        return std::nullopt;
    const bool footer = byteAt(header, 3) == 4 && (byteAt(header, 5) & 0x10);
    return int64_t(10) + *size + (footer ? 10 : 0);
}

std::optional<Id3v2Tag> parseId3v2(std::string_view bytes) {
    const std::optional<uint32_t> size = headerSize(bytes);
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

std::string buildId3v2Frames(const Id3v2Tag& tag) {
    const std::string zero(1, '\0');
    const std::pair<const char*, std::string> frames[] = {
        {"TENC", tag.encodedBy.empty() ? "" : zero + tag.encodedBy},
        {"WXXX", tag.link.empty() ? "" : zero + zero + tag.link},
        {"TCOP", tag.rightsNotice.empty() ? "" : zero + tag.rightsNotice},
        {"COMM", tag.comment.empty() ? "" : zero + "chi" + zero + tag.comment},
        {"USLT", tag.lyrics.empty() ? "" : zero + "chi" + zero + tag.lyrics},
        {"TDRC", tag.year.empty() ? "" : zero + tag.year},
        {"TYER", tag.year.empty() ? "" : zero + tag.year},
        {"TOPE", tag.originArtist.empty() ? "" : zero + tag.originArtist},
        {"TCOM", tag.composer.empty() ? "" : zero + tag.composer},
        {"TALB", tag.album.empty() ? "" : zero + tag.album},
        {"TPE1", tag.artist.empty() ? "" : zero + tag.artist},
        {"TCON", tag.genre.empty() ? "" : zero + "(" + tag.genre + ")"},
        {"TRCK", tag.track.empty() ? "" : zero + tag.track},
        {"TIT2", tag.title.empty() ? "" : zero + tag.title},
    };
    std::string out;
    for (const auto& [id, content] : frames)
        if (!content.empty())
            out += frameBytes(id, 0, 0, content);
    return out;
}

std::string buildId3v2Tag(std::string_view frames) {
    if (frames.size() > kSynchsafeMax - kV2Padding)
        return {};
    std::string out("ID3\x03\x00\x00", 6);
    out += synchsafeBytes(static_cast<uint32_t>(frames.size() + kV2Padding));
    out += frames;
    out.append(kV2Padding, '\0');
    return out;
}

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
    const std::optional<uint32_t> size = headerSize(bytes);
    if (!size || fileSystem().fileSize(path) < int64_t(10) + *size ||
        !fileSystem().readRange(path, 0, int64_t(10) + *size, bytes))
        return std::nullopt;
    return parseId3v2(bytes);
}

bool writeId3v1(const std::string& path, const Id3v1Tag& tag, std::string* error) {
    return rewriteV1(path, tag, false, error);
}

bool writeId3v2(const std::string& path, const Id3v2Tag& tag, std::string* error) {
    return rewriteV2(path, tag, false, error);
}

bool restoreId3v1(const std::string& path, const Id3v1Tag& tag, std::string* error) {
    return rewriteV1(path, tag, true, error);
}

bool restoreId3v2(const std::string& path, const Id3v2Tag& tag, std::string* error) {
    return rewriteV2(path, tag, true, error);
}

bool removeId3v1(const std::string& path, std::string* error) {
    std::string bytes;
    if (!readWhole(path, bytes, error))
        return false;
    if (!hasV1(bytes))
        return true;
    bytes.resize(bytes.size() - kV1Size);
    return writeBack(path, bytes, error);
}

bool removeId3v2(const std::string& path, std::string* error) {
    std::string bytes;
    const std::optional<size_t> audio = readBeforeV2Change(path, bytes, error);
    if (!audio)
        return false;
    if (*audio == 0)
        return true;
    bytes.erase(0, *audio);
    return writeBack(path, bytes, error);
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
