/*
 * Checks and rewrites engine-text (GB) names for file systems of Windows lineage. Both steps walk
 * one character at a time with charBytesAt and share kRefused, isControl and isReservedName.
 * foreignNameProblem reports the first rule broken, in a fixed order. caseFoldedName stands apart:
 * it builds a case-insensitive comparison key.
 */
#include "engine/foreign_names.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"

#include <QString>

#include <array>

namespace qv {

namespace {

// Characters refused anywhere in a name; fullWidthOf depends on this order.
constexpr std::string_view kRefused = ":?*\"<>|\\";

// The full-width form of a refused character (engine text), in the order of kRefused.
const std::string& fullWidthOf(char c) {
    static const std::array<std::string, 8> forms = {utf8ToGb("："), utf8ToGb("？"), utf8ToGb("＊"), utf8ToGb("＂"),
                                                     utf8ToGb("＜"), utf8ToGb("＞"), utf8ToGb("｜"), utf8ToGb("＼")};
    // Callers pass only a character of kRefused, so find yields an index from 0 to 7.
    return forms[kRefused.find(c)];
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The stem a reserved device name is looked for in: up to the first dot, trailing spaces off.
bool isReservedName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    const std::string upper = asciiUpper(stem);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL")
        return true;
    // Only digits 1 to 9 count, so "COM0" and "COM10" are not reserved.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

size_t utf16Units(std::string_view name) {
    size_t units = 0;
    // Continuation bytes are skipped; a three-byte UTF-8 character counts 1, a four-byte one (a
    // surrogate pair) counts 2.
    for (const char ch : gbToUtf8(name)) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) != 0x80) // a lead byte: one unit, two for a character beyond the BMP
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string problem(const char* utf8) { return utf8ToGb(utf8); }

} // namespace

std::string foreignNameProblem(std::string_view name) {
    // Only lead bytes are tested, so a GB trail byte equal to '\\' or '|' is never refused.
    for (size_t i = 0; i < name.size(); i += charBytesAt(name, i)) {
        const char c = name[i];
        if (kRefused.find(c) != std::string_view::npos)
            return trGb("含有不允许的字符 ") + std::string(1, c);
        if (isControl(static_cast<unsigned char>(c)))
            return problem("含有控制字符");
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' '))
        return problem("以点或空格结尾");
    if (isReservedName(name))
        return problem("是系统保留的设备名称");
    if (utf16Units(name) > 255)
        return problem("名称超过255个字符");
    return {};
}

std::string safeForeignName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 8);
    for (size_t i = 0; i < name.size();) {
        const size_t n = charBytesAt(name, i);
        const char c = name[i];
        if (n == 1 && kRefused.find(c) != std::string_view::npos)
            out += fullWidthOf(c);
        else if (n > 1 || !isControl(static_cast<unsigned char>(c)))
            out.append(name.substr(i, n));
        i += n;
    }
    // npos means out is empty or only dots and spaces, so the input is returned unchanged.
    const size_t kept = out.find_last_not_of(". ");
    if (kept == std::string::npos)
        return std::string(name);
    out.resize(kept + 1);
    if (isReservedName(out)) {
        const size_t dot = out.find('.');
        // "CON.txt" becomes "CON_.txt" and "LPT1" becomes "LPT1_".
        out.insert(dot == std::string::npos ? out.size() : dot, "_");
    }
    return out;
}

std::string caseFoldedName(std::string_view name) {
    if (isAscii(name)) // folded as toCaseFolded folds ASCII letters: to lower case
        return asciiLower(name);
    return utf8ToGb(QString::fromStdString(gbToUtf8(name)).toCaseFolded().toStdString());
}

} // namespace qv
