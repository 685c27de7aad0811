/*
 * Converts one name part between GB engine text, UTF-16 code units in several notations, and
 * UTF-8, chosen by an item number; one item instead repairs a garbled name. The decoding paths
 * build code units from little-endian bytes, four-digit hex groups or decimal references. They
 * then reject lone surrogates before turning the units into GB. Every failure gives an empty
 * string; an unknown item returns the part unchanged.
 */
#include "engine/code_conversion.h"

#include "core/codec.h"
#include "core/text.h"
#include "engine/name_repair.h"

#include <QString>

#include <optional>

namespace qv {
namespace {

using Units = std::u16string;

bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

bool surrogatesPaired(const Units& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        // A high surrogate must be followed directly by a low one, and the pair is skipped as a
        // unit. For example, D83D DE00 passes, while a lone DC00 or a trailing D83D fails.
        if (isHighSurrogate(units[i]) && i + 1 < units.size() && isLowSurrogate(units[i + 1]))
            ++i;
        else if (isHighSurrogate(units[i]) || isLowSurrogate(units[i]))
            return false;
    }
    return true;
}

// GB text of code units; nothing for a lone surrogate.
std::optional<std::string> unitsToGb(const Units& units) {
    if (!surrogatesPaired(units))
        return std::nullopt;
    return utf16ToGb(units);
}

// The little-endian bytes of the units, read as a text: up to the first zero byte.
std::string unitBytesAsText(const Units& units) {
    std::string out;
    for (char16_t u : units) {
        const char lo = static_cast<char>(u & 0xFF);
        const char hi = static_cast<char>(u >> 8);
        // Output ends at the first zero byte, low byte first. For example, 0x4E2D gives bytes 0x2D
        // 0x4E and continues. An ASCII unit such as 0x0041 gives 'A' and then ends the text,
        // because its high byte is zero.
        if (lo == 0)
            break;
        out += lo;
        if (hi == 0)
            break;
        out += hi;
    }
    return out;
}

std::string upToZeroByte(std::string_view bytes) {
    // With no zero byte, find returns npos and the whole text is kept.
    return std::string(bytes.substr(0, bytes.find('\0')));
}

// The bytes as little-endian code units, ending at the first zero unit; nothing when an odd last
// byte is met before it.
std::optional<Units> unitsOfBytes(std::string_view bytes) {
    Units units;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        // An odd byte count fails only if the last byte is reached before a zero unit ends the
        // scan. For example, "A\0B" stops at unit 0x0041 ... is not quite right: bytes 'A','\0'
        // make unit 0x0041, and the scan then meets the lone 'B'.
        if (i + 1 == bytes.size())
            return std::nullopt;
        const char16_t u =
            char16_t(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (u == 0)
            break;
        units += u;
    }
    return units;
}

// Groups of four hexadecimal digits, high byte first, ending at the first zero unit.
std::optional<Units> unitsOfHex(std::string_view part) {
    Units units;
    for (size_t i = 0; i < part.size(); i += 4) {
        // A length that is not a multiple of four fails unless a 0000 group ends the scan first.
        // For example, "4E2D0041" gives the units 0x4E2D and 0x0041.
        if (i + 4 > part.size())
            return std::nullopt;
        unsigned value = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int d = hexDigitValue(part[i + k]);
            if (d < 0)
                return std::nullopt;
            value = value << 4 | static_cast<unsigned>(d);
        }
        if (value == 0)
            break;
        units += static_cast<char16_t>(value);
    }
    return units;
}

// The leading decimal digits of a piece (0 when it has none), saturated above the Unicode range.
char32_t leadingNumber(std::string_view piece) {
    char32_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<char32_t>(c - '0');
        // The function stops at the first value past 0x10FFFF and returns 0x110000. This keeps the
        // accumulator from overflowing and lets the caller reject the piece.
        if (value > 0x10FFFF)
            return 0x110000;
    }
    return value;
}

// Item 7: decimal references between the user's head and tail texts.
std::optional<Units> unitsOfReferences(std::string_view part, std::string_view head, std::string_view tail) {
    // No head, or a head absent from the part, yields no units rather than a failure.
    if (head.empty() || findChars(part, head) == std::string_view::npos)
        return Units();
    const std::string withoutHeads = tail.empty() ? std::string() : replaceAll(part, head, "");
    // Without a tail, the part is split on the head. With a tail, the heads are removed and the
    // rest is split on the tail: "&#20013;&#25991;" with head "&#" and tail ";" becomes pieces
    // "20013" and "25991". Pieces with no leading digits give 0 and are skipped.
    const std::vector<std::string_view> pieces =
        tail.empty() ? splitText(part, head) : splitText(withoutHeads, tail);
    Units units;
    for (std::string_view piece : pieces) {
        const char32_t v = leadingNumber(piece);
        if (v > 0x10FFFF)
            return std::nullopt;
        if (v == 0)
            continue;
        if (v <= 0xFFFF) {
            units += static_cast<char16_t>(v);
        } else {
            units += static_cast<char16_t>(0xD800 + ((v - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((v - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string hexOfUnits(const Units& units) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(units.size() * 4);
    // Four uppercase hex digits per unit, high nibble first, so 0x4E2D becomes "4E2D". This is the
    // form unitsOfHex reads back.
    for (char16_t u : units)
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(u >> shift) & 0xF];
    return out;
}

std::string webOfUnits(const Units& units) {
    std::string out;
    for (char16_t u : units)
        if (u != 0)
            out += "&#" + std::to_string(static_cast<unsigned>(u)) + ";";
    return out;
}

std::string decoded(const std::optional<Units>& units) {
    if (!units)
        return {};
    // Both unparsable input and lone surrogates end as an empty string.
    return unitsToGb(*units).value_or(std::string());
}

} // namespace

std::string convertCode(std::string_view part, int item, std::string_view refHead, std::string_view refTail) {
    switch (item) {
    case ansiToUnicode:
    case ansiToUnicodeWeb:
    case ansiToUtf8:
    case ansiToUcs2: {
        // Every conversion from GB requires well-formed GB input and otherwise returns empty.
        if (!isWellFormedGb(part))
            return {};
        if (item == ansiToUtf8)
            return upToZeroByte(gbToUtf8(part));
        const Units units = gbToUtf16(part);
        if (item == ansiToUnicode)
            return unitBytesAsText(units);
        return item == ansiToUnicodeWeb ? webOfUnits(units) : hexOfUnits(units);
    }
    case ucs2ToAnsi:
        return decoded(unitsOfHex(part));
    case unicodeToAnsi:
        return decoded(unitsOfBytes(part));
    case unicodeWebToAnsi:
        return decoded(unitsOfReferences(part, refHead, refTail));
    case unicodeToUtf8: {
        const std::optional<Units> units = unitsOfBytes(part);
        // This case checks surrogates itself because it decodes through QString rather than
        // unitsToGb.
        if (!units || !surrogatesPaired(*units))
            return {};
        return QString::fromUtf16(units->data(), static_cast<qsizetype>(units->size())).toStdString();
    }
    case utf8ToAnsi:
        return isValidUtf8(part) ? upToZeroByte(utf8ToGb(part)) : std::string();
    case utf8ToUnicode: {
        if (!isValidUtf8(part))
            return {};
        const QString text = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
        return unitBytesAsText(
            Units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
    }
    case repairGarbled:
        // Only the best candidate from repairName is kept.
        return repairName(part).best.name;
    default:
        return std::string(part);
    }
}

} // namespace qv
