#include "engine/id3_frames.h"

#include "core/codec.h"

#include <QString>

#include <algorithm>
#include <cctype>

namespace qv::id3 {

uint8_t byteAt(std::string_view b, size_t i) {
    return static_cast<uint8_t>(b[i]);
}

uint32_t bigEndian(std::string_view b, size_t i, int count) {
    uint32_t v = 0;
    for (int k = 0; k < count; ++k)
        v = (v << 8) | byteAt(b, i + k);
    return v;
}

std::string bigEndianBytes(uint32_t v) {
    return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

namespace {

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

bool isWide(uint8_t encoding) {
    return encoding == utf16Bom || encoding == utf16Be;
}

bool isFrameIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// UTF-16 code units of one string (terminator excluded) of a wide or UTF-8 encoding.
std::u16string unitsOf(uint8_t encoding, std::string_view raw) {
    if (!isWide(encoding)) {
        const QString s = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
        return s.toStdU16String();
    }
    size_t i = 0;
    bool little = encoding == utf16Bom; // a missing BOM is most often little-endian
    if (raw.size() >= 2 && byteAt(raw, 0) == 0xFF && byteAt(raw, 1) == 0xFE) {
        little = true;
        i = 2;
    } else if (raw.size() >= 2 && byteAt(raw, 0) == 0xFE && byteAt(raw, 1) == 0xFF) {
        little = false;
        i = 2;
    }
    std::u16string units;
    for (; i + 1 < raw.size(); i += 2)
        units += little ? char16_t(byteAt(raw, i) | (byteAt(raw, i + 1) << 8))
                        : char16_t((byteAt(raw, i) << 8) | byteAt(raw, i + 1));
    return units;
}

void appendUtf16Bom(std::string& out, std::u16string_view units) {
    out += "\xFF\xFE";
    for (char16_t u : units) {
        out += char(u & 0xFF);
        out += char(u >> 8);
    }
}

// What follows the encoding byte of the frames that carry one: digits are fixed byte counts,
// L a Latin-1 string with its terminator, S an encoded string with its terminator, T encoded
// text to the end (values joined), M encoded strings to the end (a list), R pairs of an encoded
// string and a 4-byte time stamp to the end, B binary data to the end.
const char* encodedLayout(std::string_view id) {
    static const std::pair<const char*, const char*> layouts[] = {
        {"TXXX", "ST"}, {"COMM", "3ST"},  {"USLT", "3ST"}, {"USER", "3T"},         {"APIC", "L1SB"},
        {"WXXX", "SB"}, {"GEOB", "LSSB"}, {"SYLT", "311SR"}, {"OWNE", "L8T"},      {"COMR", "L8L1SSLB"},
        {"IPLS", "M"},  {"TIPL", "M"},    {"TMCL", "M"}};
    for (const auto& [frame, layout] : layouts)
        if (id == frame)
            return layout;
    return id.size() == 4 && id[0] == 'T' ? "T" : nullptr;
}

// The frame re-encoded as UTF-16 with BOM; none when its content does not follow its layout.
// `joinValues`: the several values of an ID3v2.4 text frame become one, joined by "/".
std::optional<std::string> reencodeAsUtf16(const char* layout, std::string_view data, bool joinValues) {
    const uint8_t enc = byteAt(data, 0);
    const size_t terminatorLength = isWide(enc) ? 2 : 1;
    std::string out(1, char(utf16Bom));
    size_t pos = 1;
    const auto readString = [&] {
        const std::string_view rest = data.substr(pos);
        const std::optional<size_t> after = afterTerminator(enc, rest);
        pos += after ? *after : rest.size();
        return unitsOf(enc, after ? rest.substr(0, *after - terminatorLength) : rest);
    };
    const auto putString = [&](std::u16string_view units) {
        appendUtf16Bom(out, units);
        out.append(2, '\0');
    };
    for (const char* t = layout; *t; ++t) {
        switch (*t) {
        case 'L': {
            const size_t z = data.find('\0', pos);
            if (z == std::string_view::npos)
                return std::nullopt;
            out.append(data.substr(pos, z + 1 - pos));
            pos = z + 1;
            break;
        }
        case 'S':
            if (pos >= data.size())
                return std::nullopt;
            // A description without its terminator: readers take what follows as the text.
            if (!afterTerminator(enc, data.substr(pos))) {
                if (t[1] != 'T')
                    return std::nullopt;
                putString(u"");
                break;
            }
            putString(readString());
            break;
        case 'T':
        case 'M': {
            std::vector<std::u16string> values;
            while (pos < data.size())
                values.push_back(readString());
            while (!values.empty() && values.back().empty())
                values.pop_back();
            // Readers skip leading terminators before a text; so does the converted text.
            if (*t == 'T')
                while (!values.empty() && values.front().empty())
                    values.erase(values.begin());
            if (*t == 'M') {
                for (const auto& v : values)
                    putString(v);
                break;
            }
            std::u16string joined;
            for (size_t i = 0; i < values.size(); ++i) {
                if (i > 0)
                    joined += joinValues ? u"/" : std::u16string(1, u'\0');
                joined += values[i];
            }
            // One string; the zero units between values of a 2.3 frame stay as they were.
            if (joinValues || values.size() <= 1) {
                appendUtf16Bom(out, joined);
            } else {
                for (size_t i = 0; i < values.size(); ++i) {
                    if (i > 0)
                        out.append(2, '\0');
                    appendUtf16Bom(out, values[i]);
                }
            }
            break;
        }
        case 'R':
            while (pos < data.size()) {
                putString(readString());
                if (pos + 4 > data.size())
                    return std::nullopt;
                out.append(data.substr(pos, 4));
                pos += 4;
            }
            break;
        case 'B':
            out.append(data.substr(pos));
            pos = data.size();
            break;
        default: {
            const size_t n = static_cast<size_t>(*t - '0');
            if (pos + n > data.size())
                return std::nullopt;
            out.append(data.substr(pos, n));
            pos += n;
            break;
        }
        }
    }
    return out;
}

// Frame data legal in ID3v2.3: texts in UTF-8 or UTF-16BE (encodings 3 and 2, which ID3v2.3
// lacks) become UTF-16 with BOM. None when such a frame is malformed (it is then dropped).
std::optional<std::string> legalData(std::string_view layoutId, std::string_view data, bool joinValues) {
    const char* layout = encodedLayout(layoutId);
    if (!layout || data.empty() || byteAt(data, 0) < utf16Be)
        return std::string(data);
    if (byteAt(data, 0) > utf8) // not an encoding byte: nothing to convert
        return std::string(data);
    return reencodeAsUtf16(layout, data, joinValues);
}

// ID3v2.2 ids and their ID3v2.3 counterparts; an id not listed (CRM, LNK, ...) has none.
std::string mapV22Id(std::string_view id) {
    static const std::pair<const char*, const char*> ids[] = {
        {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"ETC", "ETCO"}, {"EQU", "EQUA"},
        {"GEO", "GEOB"}, {"IPL", "IPLS"}, {"MCI", "MCDI"}, {"MLL", "MLLT"}, {"PIC", "APIC"}, {"POP", "POPM"},
        {"REV", "RVRB"}, {"RVA", "RVAD"}, {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"},
        {"TCM", "TCOM"}, {"TCO", "TCON"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"},
        {"TFT", "TFLT"}, {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"}, {"TMT", "TMED"},
        {"TOA", "TOPE"}, {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP1", "TPE1"},
        {"TP2", "TPE2"}, {"TP3", "TPE3"}, {"TP4", "TPE4"}, {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"},
        {"TRD", "TRDA"}, {"TRK", "TRCK"}, {"TSI", "TSIZ"}, {"TSS", "TSSE"}, {"TT1", "TIT1"}, {"TT2", "TIT2"},
        {"TT3", "TIT3"}, {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"},
        {"WAF", "WOAF"}, {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"}, {"WPB", "WPUB"},
        {"WXX", "WXXX"}};
    for (const auto& [from, to] : ids)
        if (id == from)
            return to;
    return {};
}

// PIC (image format "JPG", "PNG", ...) to APIC (a MIME type).
std::optional<std::string> pictureOfV22(std::string_view data) {
    if (data.size() < 5)
        return std::nullopt;
    std::string format(data.substr(1, 3));
    for (char& c : format)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string mime = format == "jpg" ? "image/jpeg" : "image/" + format;
    return std::string(data.substr(0, 1)) + mime + '\0' + std::string(data.substr(4));
}

// An ID3v2.4 time stamp ("2004-05-06T07:08") as the ID3v2.3 frames TYER (or TORY for the
// original release time), TDAT ("0605") and TIME ("0708").
std::vector<V23Frame> timestampFrames(std::string_view id, std::string_view data) {
    const std::string stamp = data.empty() ? std::string() : decodeString(byteAt(data, 0), data.substr(1));
    const auto digits = [&](size_t at, size_t n) {
        return stamp.size() >= at + n &&
               std::all_of(stamp.begin() + at, stamp.begin() + at + n, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::vector<V23Frame> out;
    if (!digits(0, 4))
        return out;
    const std::string zero(1, '\0');
    out.push_back({id == "TDOR" ? "TORY" : "TYER", 0, 0, zero + stamp.substr(0, 4)});
    if (id == "TDRC" && digits(5, 2) && digits(8, 2)) {
        out.push_back({"TDAT", 0, 0, zero + stamp.substr(8, 2) + stamp.substr(5, 2)});
        if (digits(11, 2) && digits(14, 2))
            out.push_back({"TIME", 0, 0, zero + stamp.substr(11, 2) + stamp.substr(14, 2)});
    }
    return out;
}

// The ID3v2.3 form of an ID3v2.4 frame (content already without its 2.4-only extra bytes).
std::vector<V23Frame> downgradeV24(const std::string& id, std::string_view group, std::string_view content,
                                   uint8_t status) {
    static const char* const dropped[] = {"ASPI", "EQU2", "RVA2", "SEEK", "SIGN", "TDEN",
                                          "TDRL", "TDTG", "TMOO", "TPRO", "TSST"};
    for (const char* d : dropped)
        if (id == d)
            return {};
    if (id == "TDRC" || id == "TDOR")
        return timestampFrames(id, content);
    static const std::pair<const char*, const char*> renamed[] = {
        {"TSOA", "XSOA"}, {"TSOP", "XSOP"}, {"TSOT", "XSOT"}, {"TIPL", "IPLS"}, {"TMCL", "IPLS"}};
    std::string newId = id;
    for (const auto& [from, to] : renamed)
        if (id == from)
            newId = to;
    const std::optional<std::string> data = legalData(id, content, true);
    if (!data)
        return {};
    return {V23Frame{newId, status, uint8_t(group.empty() ? 0 : 0x20), std::string(group) + *data}};
}

} // namespace

std::optional<uint32_t> tagHeaderSize(std::string_view header) {
    if (header.size() < 10 || header.substr(0, 3) != "ID3" || byteAt(header, 3) == 0xFF ||
        byteAt(header, 4) == 0xFF)
        return std::nullopt;
    return synchsafe(header, 6);
}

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
    const std::string_view rest = b.substr(i);
    const std::optional<size_t> after = afterTerminator(encoding, rest);
    return utf16ToGb(unitsOf(encoding, after ? rest.substr(0, *after - 2) : rest));
}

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
        std::string data = body.substr(pos + headLen, *frameSize);
        if (major == 2) {
            f.id = mapV22Id(rawId);
            if (!f.id.empty()) {
                const std::optional<std::string> picture =
                    f.id == "APIC" ? pictureOfV22(data) : std::optional<std::string>(data);
                if (picture)
                    if (const std::optional<std::string> legal = legalData(f.id, *picture, false))
                        f.kept.push_back({f.id, 0, 0, *legal});
            } else {
                f.id = std::string(rawId) + ' '; // no counterpart: read by no field, not kept
            }
            f.content = std::move(data);
        } else if (major == 3) {
            f.id = std::string(rawId);
            const uint8_t status = byteAt(body, pos + 8), format = byteAt(body, pos + 9);
            f.readable = !(format & 0xC0); // compressed or encrypted
            const size_t group = (format & 0x20) && !data.empty() ? 1 : 0;
            f.content = data.substr(group);
            if (!(status & 0x80)) { // "discard when the tag is altered"
                if (!f.readable) {
                    f.kept.push_back({f.id, status, format, data});
                } else if (const std::optional<std::string> legal = legalData(f.id, f.content, false)) {
                    f.kept.push_back({f.id, status, format, data.substr(0, group) + *legal});
                }
            }
        } else {
            f.id = std::string(rawId);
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
            // Compressed or encrypted frames cannot be carried over; nor may frames that ask to be
            // discarded when the tag changes.
            if (f.readable && !(status & 0x40))
                f.kept = downgradeV24(f.id, group, f.content,
                                      uint8_t(((status & 0x20) << 1) | ((status & 0x10) << 1)));
        }
        walk.frames.push_back(std::move(f));
        pos += headLen + *frameSize;
    }
    return walk;
}

std::string frameBytes(const V23Frame& frame) {
    std::string out = frame.id;
    out += bigEndianBytes(static_cast<uint32_t>(frame.data.size()));
    out += char(frame.status);
    out += char(frame.format);
    out += frame.data;
    return out;
}

} // namespace qv::id3
