/*
 * Converts text between half-width ASCII and its full-width GB forms through one table built on
 * first use, and classifies single characters by their half-width form. The table maps each
 * printable ASCII byte to the GB bytes of its full-width code point, and each two-byte code back
 * to its ASCII byte. The converters step through the text by whole characters, so a multi-byte
 * character is never split or mistaken for ASCII.
 */
#include "engine/width.h"

#include "core/codec.h"
#include "core/text.h"

#include <array>
#include <cstdint>

namespace qv {
namespace {

// The GB bytes of the full-width forms, and the ASCII byte of each two-byte code that is one.
struct WidthTable {
    std::array<std::string, 128> fullOf;        // by ASCII byte, 0x20-0x7E
    // 65536 entries cover every lead/trail pair, so a lookup is one index with no search; 0 means
    // the code has no ASCII counterpart.
    std::array<unsigned char, 65536> asciiOf{}; // by two-byte code (lead << 8 | trail), 0 if none

    WidthTable() {
        for (unsigned c = 0x20; c <= 0x7E; ++c) {
            const char32_t cp = c == 0x20 ? char32_t(0x3000) : char32_t(0xFF00 + c - 0x20);
            fullOf[c] = codePointToGb(cp);
            const std::string& f = fullOf[c];
            // Only two-byte results enter the reverse map. A form that encodes otherwise still
            // widens but is never narrowed back.
            if (f.size() == 2)
                asciiOf[uint16_t(static_cast<unsigned char>(f[0]) << 8 | static_cast<unsigned char>(f[1]))] =
                    static_cast<unsigned char>(c);
        }
    }
    unsigned char ascii(std::string_view ch) const {
        if (ch.size() != 2)
            return 0;
        return asciiOf[uint16_t(static_cast<unsigned char>(ch[0]) << 8 | static_cast<unsigned char>(ch[1]))];
    }
};

const WidthTable& widthTable() {
    // Built once, on first use; the initialisation of a function-local static is thread-safe.
    static const WidthTable t;
    return t;
}

} // namespace

std::string toFullWidth(std::string_view text) {
    const WidthTable& t = widthTable();
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size();) {
        const size_t n = charBytesAt(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        // Only one-byte printable characters widen; any other character is copied as it is.
        if (n == 1 && c >= 0x20 && c <= 0x7E)
            out += t.fullOf[c];
        else
            out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string toHalfWidth(std::string_view text) {
    const WidthTable& t = widthTable();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = charBytesAt(text, i);
        const std::string_view ch = text.substr(i, n);
        if (const unsigned char a = t.ascii(ch))
            out += static_cast<char>(a);
        else
            out.append(ch);
        i += n;
    }
    return out;
}

// An empty view gives 0, which no class test accepts.
unsigned char halfWidthLead(std::string_view ch) {
    if (ch.empty())
        return 0;
    if (const unsigned char a = widthTable().ascii(ch))
        return a;
    return static_cast<unsigned char>(ch[0]);
}

bool isSymbolForm(std::string_view ch) {
    const unsigned char h = halfWidthLead(ch);
    // The four ranges are the printable ASCII characters other than space, digits and letters.
    return (h >= 33 && h <= 47) || (h >= 58 && h <= 64) || (h >= 91 && h <= 96) || (h >= 123 && h <= 126);
}

} // namespace qv
