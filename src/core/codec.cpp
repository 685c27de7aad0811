/*
 * Converts between engine text (GB18030 bytes) and UTF-8, UTF-16, QString, on-disk file names and
 * text-file contents. Most paths go through a UTF-32 code-point string. GB18030 is turned to and
 * from little-endian UTF-32 by one iconv descriptor per direction and thread, while UTF-8 is
 * decoded and encoded by hand. Wherever the input is checked for ASCII, ASCII is returned
 * unchanged, since its bytes are the same in every form. File names map bytes that are not UTF-8
 * to code points U+10FF80..U+10FFFF, so diskToGb and gbToDisk give back the exact bytes.
 */
#include "core/codec.h"

#include "core/text.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace qv {

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// These are the top 128 code points of plane 16. A real one found on disk is escaped as well (see
// diskToGb), so the escape for byte 0xB0, U+10FFB0, never collides with a character.
constexpr char32_t kEscapeBase = 0x10FF00; // escaped byte b (0x80..0xFF) is U+10FF00 + b

// One iconv descriptor per direction and thread.
class Iconv {
public:
    // iconv_open reports failure as (iconv_t)-1. The throw means no object exists whose destructor
    // would close that value.
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between GB18030 and UTF-32");
    }
    ~Iconv() { iconv_close(m_cd); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts as much as possible; on a bad sequence returns the count of bytes consumed so far
    // and sets `bad` to true.
    size_t run(const char* in, size_t inLen, std::string& out, bool& bad) {
        // Resets the descriptor's conversion state, so a call that failed earlier leaves nothing
        // behind.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        size_t left = inLen;
        bad = false;
        char buf[4096];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            // Converts into the 4096-byte buffer. Whatever was filled is appended even when the
            // call fails.
            const size_t r = iconv(m_cd, &src, &left, &dst, &room);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                // E2BIG only means the buffer was full. It was flushed above, so conversion goes
                // on. Any other error (an invalid or incomplete sequence) stops with src at the
                // bad byte.
                if (errno == E2BIG)
                    continue;
                bad = true;
                break;
            }
        }
        // The number of bytes consumed, so the caller can resume or skip from that point.
        return inLen - left;
    }

private:
    iconv_t m_cd;
};

// thread_local means each thread opens its own descriptor on first use, because a descriptor holds
// conversion state between calls.
Iconv& gbDecoder() {
    thread_local Iconv cd("UTF-32LE", "GB18030");
    return cd;
}
Iconv& gbEncoder() {
    thread_local Iconv cd("GB18030", "UTF-32LE");
    return cd;
}

// Decodes one UTF-8 sequence at i. Returns its length, or 0 when it is malformed.
std::u32string utf8ToCodePoints(std::string_view utf8) {
    // Each malformed byte becomes one U+FFFD and decoding resumes at the next byte, so C3 28 gives
    // U+FFFD then '('.
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp;
        const size_t len = decodeUtf8At(utf8, i, cp);
        if (len == 0) {
            out += kReplacement;
            ++i;
        } else {
            out += cp;
            i += len;
        }
    }
    return out;
}

std::string codePointsToUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps)
        appendUtf8(out, cp);
    return out;
}

} // namespace

size_t decodeUtf8At(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t len;
    char32_t min;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5..0xFF only values above
    // U+10FFFF, so they fall to the final else. For E4 B8 AD, cp goes 0x4, then 0x138, then
    // 0x4E2D.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as malformed.
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Picks 1 to 4 bytes by the size of cp: U+4E2D is at least 0x800 and below 0x10000, so it gives E4
// B8 AD.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp;
        const size_t len = decodeUtf8At(bytes, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::u32string gbToCodePoints(std::string_view gb) {
    std::u32string out;
    if (isAscii(gb)) {
        out.assign(gb.begin(), gb.end());
        return out;
    }
    std::string raw;
    size_t pos = 0;
    while (pos < gb.size()) {
        bool bad = false;
        // run appends to raw and returns how far it got. On failure, pos stops at the bad byte.
        pos += gbDecoder().run(gb.data() + pos, gb.size() - pos, raw, bad);
        if (bad) {
            // Skip the malformed lead byte; what follows is decoded afresh.
            raw.append(reinterpret_cast<const char*>(&kReplacement), 4);
            ++pos;
        }
    }
    // raw holds little-endian UTF-32, four bytes per code point: 2D 4E 00 00 becomes 0x4E2D.
    out.resize(raw.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(raw.data() + 4 * i);
        out[i] = char32_t(p[0]) | char32_t(p[1]) << 8 | char32_t(p[2]) << 16 | char32_t(p[3]) << 24;
    }
    return out;
}

std::string codePointsToGb(std::u32string_view cps) {
    std::string raw;
    raw.reserve(cps.size() * 4);
    bool ascii = true;
    // Writes each code point as four little-endian bytes, the UTF-32LE input gbEncoder expects,
    // and notes whether any code point is beyond ASCII.
    for (char32_t cp : cps) {
        if (cp >= 0x80)
            ascii = false;
        for (int k = 0; k < 4; ++k)
            raw += static_cast<char>((cp >> (8 * k)) & 0xFF);
    }
    std::string out;
    if (ascii) {
        // All ASCII: each code point is its own GB18030 byte, so iconv is not needed.
        out.assign(cps.begin(), cps.end());
        return out;
    }
    size_t pos = 0;
    while (pos < raw.size()) {
        bool bad = false;
        pos += gbEncoder().run(raw.data() + pos, raw.size() - pos, out, bad);
        // Skips the whole four-byte code point that failed, so the next one starts aligned.
        if (bad) {
            out += '?'; // lone surrogates and values beyond Unicode have no GB18030 form
            pos += 4;
        }
    }
    return out;
}

std::string codePointToGb(char32_t cp) { return codePointsToGb(std::u32string_view(&cp, 1)); }

std::string utf8ToGb(std::string_view utf8) {
    if (isAscii(utf8))
        return std::string(utf8);
    return codePointsToGb(utf8ToCodePoints(utf8));
}

void appendJsonString(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string gbToUtf8(std::string_view gb) {
    if (isAscii(gb))
        return std::string(gb);
    return codePointsToUtf8(gbToCodePoints(gb));
}

std::u16string gbToUtf16(std::string_view gb) {
    // Goes through QString, which stores UTF-16, so characters above U+FFFF come out as surrogate
    // pairs.
    const QString s = gbToQString(gb);
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

std::string utf16ToGb(std::u16string_view utf16) {
    return qstringToGb(QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size())));
}

QString gbToQString(std::string_view gb) {
    if (isAscii(gb))
        return QString::fromLatin1(gb.data(), static_cast<qsizetype>(gb.size()));
    const std::u32string cps = gbToCodePoints(gb);
    return QString::fromUcs4(cps.data(), static_cast<qsizetype>(cps.size()));
}

std::string qstringToGb(const QString& text) {
    // toUcs4 joins surrogate pairs into single code points before encoding.
    const QList<uint> ucs4 = text.toUcs4();
    std::u32string cps(ucs4.begin(), ucs4.end());
    return codePointsToGb(cps);
}

// Walks the bytes as UTF-8. For example, 'a', a lone 0xB0 and 'b' become U+0061, U+10FFB0 and
// U+0062, then GB18030.
std::string diskToGb(std::string_view diskBytes) {
    if (isAscii(diskBytes))
        return std::string(diskBytes);
    std::u32string cps;
    cps.reserve(diskBytes.size());
    for (size_t i = 0; i < diskBytes.size();) {
        char32_t cp;
        const size_t len = decodeUtf8At(diskBytes, i, cp);
        // A real U+10FF80..U+10FFFF on disk takes four UTF-8 bytes. Each of those bytes is
        // escaped, because otherwise gbToDisk would turn the character back into a single byte.
        if (len == 0 || (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF)) {
            // Not UTF-8, or a real escape character: escape each byte so the way back is exact.
            const size_t n = len == 0 ? 1 : len;
            for (size_t k = 0; k < n; ++k)
                cps += kEscapeBase + static_cast<unsigned char>(diskBytes[i + k]);
            i += n;
        } else {
            cps += cp;
            i += len;
        }
    }
    return codePointsToGb(cps);
}

std::string gbToDisk(std::string_view gb) {
    if (isAscii(gb))
        return std::string(gb);
    std::string out;
    out.reserve(gb.size() + gb.size() / 2);
    for (char32_t cp : gbToCodePoints(gb)) {
        // Escape code points turn back into their single raw byte; every other code point is
        // written as UTF-8.
        if (cp >= kEscapeBase + 0x80 && cp <= kEscapeBase + 0xFF)
            out += static_cast<char>(cp - kEscapeBase);
        else
            appendUtf8(out, cp);
    }
    return out;
}

std::string gbWithRawNameBytes(std::string_view gb) {
    if (isAscii(gb))
        return std::string(gb);
    std::string out;
    out.reserve(gb.size());
    for (size_t i = 0; i < gb.size();) {
        // At a cut end, charBytesAt may claim more bytes than remain; the min keeps the slice
        // inside gb.
        const size_t n = std::min(charBytesAt(gb, i), gb.size() - i);
        if (n == 4) { // escapes are four-byte characters
            // Decodes just this character to see whether it is an escape.
            const std::u32string cp = gbToCodePoints(gb.substr(i, 4));
            if (cp.size() == 1 && cp[0] >= kEscapeBase + 0x80 && cp[0] <= kEscapeBase + 0xFF) {
                out += static_cast<char>(cp[0] - kEscapeBase);
                i += 4;
                continue;
            }
        }
        out.append(gb.substr(i, n));
        i += n;
    }
    return out;
}

bool isWellFormedGb(std::string_view gb) {
    if (isAscii(gb))
        return true;
    std::string raw;
    bool bad = false;
    // A single run over the whole text: bad is set at the first invalid or incomplete sequence.
    gbDecoder().run(gb.data(), gb.size(), raw, bad);
    return !bad;
}

DecodedText decodeFileText(std::string_view bytes) {
    DecodedText d;
    // A BOM counts only when the rest is valid UTF-8, and then its three bytes are dropped. If the
    // rest is not valid, the next check fails as well, and the bytes are kept unchanged as
    // GB18030.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF" && isValidUtf8(bytes.substr(3))) {
        d.encoding = TextEncoding::utf8Bom;
        d.text = utf8ToGb(bytes.substr(3));
    } else if (isValidUtf8(bytes)) { // an ASCII or empty file too: UTF-8 is this system's default
        d.encoding = TextEncoding::utf8;
        d.text = utf8ToGb(bytes);
    } else {
        d.encoding = TextEncoding::gb18030;
        d.text = std::string(bytes);
    }
    return d;
}

DecodedText decodeFileTextPrefix(std::string_view bytes) {
    // A UTF-8 sequence is at most 4 bytes: step back over continuation bytes to the last lead.
    std::string_view utf8 = bytes;
    // Example: a cut '中' leaves E4 B8 at the end. At back 1, B8 is a continuation byte; at back 2,
    // the lead E4 needs 3 bytes but only 2 are there, so both are removed. A final ASCII byte
    // needs 1 byte and stays.
    for (size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        const size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (need > back)
            utf8.remove_suffix(back);
        break;
    }
    DecodedText d = decodeFileText(utf8);
    if (d.encoding != TextEncoding::gb18030)
        return d;
    // The text is rebuilt from the untrimmed bytes, because the UTF-8 trim does not follow GB18030
    // character ends. Whole characters are kept until one would run past the end.
    size_t end = 0;
    while (end < bytes.size() && end + charBytesNeeded(bytes, end) <= bytes.size())
        end += charBytesNeeded(bytes, end);
    d.text.assign(bytes.substr(0, end));
    return d;
}

bool encodeFileText(std::string_view text, TextEncoding encoding, std::string& out) {
    out.clear();
    // GB18030 output is the engine text itself, written without any check.
    if (encoding == TextEncoding::gb18030) {
        out.assign(text);
        return true;
    }
    // Converting malformed text would turn its bytes into U+FFFD, so the conversion is refused
    // instead.
    if (!isWellFormedGb(text))
        return false;
    if (encoding == TextEncoding::utf8Bom)
        out = "\xEF\xBB\xBF";
    out += gbToUtf8(text);
    return true;
}

} // namespace qv
