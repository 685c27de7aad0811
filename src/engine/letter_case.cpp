/*
 * Changes the letter case of engine text character by character, using charBytesAt to find each
 * character's length. One-byte ASCII letters are shifted directly, two-byte characters in the
 * cased rows are looked up in a table built once per direction, four-byte characters are mapped on
 * each use, and everything else is copied. Mapping converts through gbToCodePoints, QChar's case
 * functions and codePointToGb.
 */
#include "engine/letter_case.h"

#include "core/codec.h"
#include "core/text.h"

#include <QChar>

#include <array>

namespace qv {
namespace {

// The two-byte rows that hold cased letters: Roman numerals (A2), full-width Latin (A3), Greek
// (A6), Cyrillic (A7) and the pinyin letters (A8). Everything else of two bytes is caseless.
constexpr unsigned char kCasedRows[] = {0xA2, 0xA3, 0xA6, 0xA7, 0xA8};

// For example lead 0xA6 gives 2; a lead in no cased row gives -1.
int casedRow(unsigned char lead) {
    for (int r = 0; r < 5; ++r)
        if (kCasedRows[r] == lead)
            return r;
    return -1;
}

// Bytes that do not decode to exactly one code point, or whose case does not change, come back as
// they were.
std::string mappedChar(std::string_view ch, bool upper) {
    const std::u32string cps = gbToCodePoints(ch);
    if (cps.size() != 1)
        return std::string(ch);
    const char32_t m = upper ? QChar::toUpper(cps[0]) : QChar::toLower(cps[0]);
    return m == cps[0] ? std::string(ch) : codePointToGb(m);
}

// The mapped forms of the cased two-byte rows, worked out once.
struct CaseTable {
    // Holds 256 slots per row, indexed by the trail byte; only 0xA1 to 0xFE are filled, and
    // changeCase checks that range before reading.
    std::array<std::string, 5 * 256> mapped;
    explicit CaseTable(bool upper) {
        for (int r = 0; r < 5; ++r)
            for (int trail = 0xA1; trail <= 0xFE; ++trail) {
                const char ch[2] = {static_cast<char>(kCasedRows[r]), static_cast<char>(trail)};
                mapped[r * 256 + trail] = mappedChar(std::string_view(ch, 2), upper);
            }
    }
};

std::string changeCase(std::string_view text, bool upper) {
    // Function-local statics, so each table is built once, on the first call that needs it.
    static const CaseTable upperTable(true);
    static const CaseTable lowerTable(false);
    const CaseTable& table = upper ? upperTable : lowerTable;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = charBytesAt(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        if (n == 1) {
            // For example 'q' (0x71) becomes 0x71 - 0x61 + 0x41 = 0x51, 'Q'.
            if (upper && c >= 'a' && c <= 'z')
                out += static_cast<char>(c - 'a' + 'A');
            else if (!upper && c >= 'A' && c <= 'Z')
                out += static_cast<char>(c - 'A' + 'a');
            else
                out += static_cast<char>(c);
        } else if (n == 2 && casedRow(c) >= 0 && static_cast<unsigned char>(text[i + 1]) >= 0xA1 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0xFE) {
            // Lead 0xA3 (row 1) with trail 0xC1 reads slot 1 * 256 + 0xC1 = 449.
            out += table.mapped[casedRow(c) * 256 + static_cast<unsigned char>(text[i + 1])];
        } else if (n == 4) {
            out += mappedChar(text.substr(i, n), upper);
        } else {
            // Caseless two-byte characters and any other lengths pass through unchanged.
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

} // namespace

std::string toUpperLatin(std::string_view text) {
    return changeCase(text, true);
}
std::string toLowerLatin(std::string_view text) {
    return changeCase(text, false);
}

} // namespace qv
