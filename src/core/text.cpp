/*
 * Character-aware operations on GB18030 engine text. They measure characters, cut by 1-based
 * character positions, split file names into base and extension, format numbers and durations,
 * parse numbers typed by users, and search, replace and split. Every character walk steps with
 * charBytesAt, so searches only try positions where a character begins. findChars is the single
 * search primitive under replaceChars, splitText and replaceAll.
 */
#include "core/text.h"

#include "core/translate.h"

#include "core/codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qv {

size_t charBytesNeeded(std::string_view text, size_t i) {
    // Example: lead 0x81 followed by 0x35 gives 4; followed by 0x40 it gives 2. A lead byte with
    // no byte after it gives 2, which charBytesAt then cuts to 1.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead <= 0x80)
        return 1;
    if (lead < 0xFF && i + 1 < text.size()) {
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second >= 0x30 && second <= 0x39)
            return 4;
    }
    return 2;
}

size_t charBytesAt(std::string_view text, size_t i) { return std::min(charBytesNeeded(text, i), text.size() - i); }

int charCount(std::string_view text) {
    int n = 0;
    // A character cut short at the end of the text still counts as one.
    for (size_t i = 0; i < text.size(); i += charBytesAt(text, i))
        ++n;
    return n;
}

size_t byteOffsetOfChar(std::string_view text, long long index) {
    size_t i = 0;
    // Skips index - 1 characters; an index of 1 or less gives 0. For "a" + a two-byte character +
    // "b", index 3 gives 3.
    for (long long c = 1; c < index && i < text.size(); ++c)
        i += charBytesAt(text, i);
    return i;
}

std::string leftChars(std::string_view text, long long k) {
    if (k < 1)
        return {};
    // The start of character k + 1 is the end of character k: leftChars of that text with k = 2
    // takes 3 bytes.
    return std::string(text.substr(0, byteOffsetOfChar(text, k + 1)));
}

std::string midChars(std::string_view text, long long start, long long k) {
    if (start < 1 || k < 1)
        return {};
    const size_t from = byteOffsetOfChar(text, start);
    // A start past the last character gives empty text.
    if (from >= text.size())
        return {};
    const std::string_view rest = text.substr(from);
    return std::string(rest.substr(0, byteOffsetOfChar(rest, k + 1)));
}

std::string rightChars(std::string_view text, long long k) {
    // For 3 characters and k = 2, the start is 2. If k exceeds the count, the start falls below 1
    // and the result is empty.
    return midChars(text, static_cast<long long>(charCount(text)) - k + 1, k);
}

std::string leftBytes(std::string_view text, long long k) {
    if (k <= 0)
        return {};
    // Counts bytes, not characters, so the cut may fall inside a multi-byte character.
    return std::string(text.substr(0, static_cast<size_t>(k)));
}

std::string rightBytes(std::string_view text, long long k) {
    if (k <= 0)
        return {};
    if (static_cast<size_t>(k) >= text.size())
        return std::string(text);
    return std::string(text.substr(text.size() - static_cast<size_t>(k)));
}

NameScope scopeFromBoxes(bool wholeNameChecked, bool baseOnlyChecked) {
    if (wholeNameChecked)
        return NameScope::wholeName;
    // With neither box checked, the extension-only scope is chosen.
    return baseOnlyChecked ? NameScope::baseOnly : NameScope::extensionOnly;
}

std::pair<std::string, std::string> splitBaseExtension(std::string_view name) {
    // A folder text (ending "/") has neither base nor extension.
    if (name.empty() || name.back() == '/')
        return {};
    // The last dot splits: "a.tar.gz" gives "a.tar" and "gz", and ".bashrc" gives an empty base
    // and "bashrc".
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {std::string(name), {}};
    return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

std::string cutScope(std::string_view name, NameScope scope) {
    switch (scope) {
    case NameScope::wholeName:
        return std::string(name);
    case NameScope::baseOnly:
        return splitBaseExtension(name).first;
    case NameScope::extensionOnly:
        return splitBaseExtension(name).second;
    }
    return {};
}

std::string joinScope(std::string_view name, NameScope scope, std::string_view part) {
    const auto [base, ext] = splitBaseExtension(name);
    switch (scope) {
    case NameScope::wholeName:
        return std::string(part);
    case NameScope::baseOnly:
        // The old extension is kept: "a.txt" with part "b" gives "b.txt".
        return ext.empty() ? std::string(part) : std::string(part) + "." + ext;
    case NameScope::extensionOnly:
        // An empty new extension drops the dot as well: "a.txt" with "" gives "a".
        return part.empty() ? base : base + "." + std::string(part);
    }
    return {};
}

std::string formatNumber(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // A small negative value such as -0.001 rounds to -0.0; assigning 0 prints "0" instead of
    // "-0".
    if (rounded == 0)
        rounded = 0; // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    std::string s = buf;
    // Zeros are trimmed only after a decimal point, so 2.50 becomes "2.5" and 3.00 becomes "3",
    // but "100" from decimals 0 keeps its zeros.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string formatDuration(double ms) {
    constexpr double slack = 0.0000001;
    // QT_TRANSLATE_NOOP only marks the unit in context "qv" for extraction; trGb translates it at
    // the end.
    const char* unit = QT_TRANSLATE_NOOP("qv", " 毫秒");
    double value = ms;
    // The slack lets a value just under a boundary, such as 999.99999999 ms, move to the larger
    // unit. Example: 5400000 ms becomes 5400 s, then 90 minutes, then 1.5 hours.
    if (value >= 1000 - slack) {
        value /= 1000;
        unit = QT_TRANSLATE_NOOP("qv", " 秒");
        if (value >= 60 - slack) {
            value /= 60;
            unit = QT_TRANSLATE_NOOP("qv", " 分");
            if (value >= 60 - slack) {
                value /= 60;
                unit = QT_TRANSLATE_NOOP("qv", " 时");
            }
        }
    }
    return formatNumber(value) + trGb(unit);
}

double numberValue(std::string_view text) {
    // Leading blanks, an optional sign, then a plain decimal number (locale-independent).
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign is taken here because from_chars does not accept a leading "+".
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    double v = 0;
    // from_chars stops at the first byte that cannot continue the number, so "12abc" gives 12.
    const auto res = std::from_chars(begin, end, v, std::chars_format::general);
    // Unparsable text gives 0, and so do infinite results such as "inf" or an overflowing
    // exponent.
    if (res.ec != std::errc() || !std::isfinite(v))
        return 0;
    return negative ? -v : v;
}

long long integerValue(std::string_view text) {
    const double v = std::trunc(numberValue(text));
    // Values beyond about ±9.2e18 give 0 instead of overflowing the conversion to long long.
    if (v > 9.2e18 || v < -9.2e18)
        return 0;
    return static_cast<long long>(v);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return replaceChars(text, from, to, true);
}

std::string replaceChars(std::string_view text, std::string_view from, std::string_view to, bool caseSensitive,
                         long long maxCount) {
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    // maxCount below 1 means no limit.
    for (long long done = 0; maxCount < 1 || done < maxCount; ++done) {
        const size_t hit = findChars(text, from, pos, caseSensitive);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search resumes after the match, in the original text: replacing "a" by "aa" in "aa"
        // gives "aaaa".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::vector<std::string_view> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t pos = 0;
    while (!separator.empty()) {
        const size_t hit = findChars(text, separator, pos);
        if (hit == std::string_view::npos)
            break;
        pieces.push_back(text.substr(pos, hit - pos));
        pos = hit + separator.size();
    }
    // The tail after the last separator is always pushed, so "a,,b" split on "," gives "a", "",
    // "b".
    pieces.push_back(text.substr(pos));
    return pieces;
}

size_t findChars(std::string_view text, std::string_view what, size_t fromByte) {
    return findChars(text, what, fromByte, true);
}

namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `what` stands at byte i. Both sides are cut at the same character starts, so folding
// the single-byte characters of `what` never touches a trail byte of the text.
bool matchesAt(std::string_view text, size_t i, std::string_view what, bool caseSensitive) {
    // Callers guarantee i + what.size() <= text.size(), so every compared byte exists.
    if (caseSensitive)
        return text.compare(i, what.size(), what) == 0;
    for (size_t k = 0; k < what.size();) {
        const size_t len = charBytesAt(what, k);
        // Only single-byte characters are folded; multi-byte characters must match exactly.
        if (len == 1 ? foldAscii(text[i + k]) != foldAscii(what[k]) : text.compare(i + k, len, what.substr(k, len)) != 0)
            return false;
        k += len;
    }
    return true;
}

} // namespace

size_t findChars(std::string_view text, std::string_view what, size_t fromByte, bool caseSensitive) {
    if (what.empty())
        return fromByte <= text.size() ? fromByte : std::string_view::npos;
    // fromByte is expected to be a character start; stepping by characters from there keeps every
    // trial on a character boundary.
    for (size_t i = fromByte; i + what.size() <= text.size(); i += charBytesAt(text, i)) {
        if (matchesAt(text, i, what, caseSensitive))
            return i;
    }
    return std::string_view::npos;
}

size_t findLastChars(std::string_view text, std::string_view what, bool caseSensitive) {
    if (what.empty())
        return text.size();
    size_t last = std::string_view::npos;
    // The whole text is scanned forward, because GB18030 cannot be walked backwards reliably; the
    // last hit is kept.
    for (size_t i = 0; i + what.size() <= text.size(); i += charBytesAt(text, i)) {
        if (matchesAt(text, i, what, caseSensitive))
            last = i;
    }
    return last;
}

} // namespace qv
