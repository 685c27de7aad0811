/*
 * Keeps an INI file as its list of lines, so comments, blank lines and the order of keys survive a
 * rewrite. Parse splits the text into lines and serialize joins them again with CRLF. Every lookup
 * and edit scans the lines from the top, tracking which section the current line belongs to.
 * Section and key names match without regard to Latin case, and values are quoted on writing and
 * unquoted on reading so that edge blanks and quotes round-trip.
 */
#include "settings/ini_document.h"

#include "core/text.h"

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char asciiFold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive for the Latin letters only: the trail bytes of multi-byte characters can look
// like letters and must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    while (i < a.size()) {
        // Steps by whole characters as charBytesAt measures them, so only single-byte characters
        // are case-folded.
        const size_t n = charBytesAt(a, i);
        if (n == 1) {
            if (asciiFold(a[i]) != asciiFold(b[i]))
                return false;
        } else if (a.substr(i, n) != b.substr(i, n)) {
            return false;
        }
        i += n;
    }
    return true;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    // Text after the last ']' is dropped, and a missing ']' keeps the rest; "[ 过滤配置 ]x" gives
    // "过滤配置".
    const size_t close = line.rfind(']');
    return trimmed(close == std::string_view::npos ? line : line.substr(0, close));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyOf(std::string_view line) {
    const std::string_view t = trimmed(line);
    // Comment lines (';') and section lines never count as keys, even if they hold '='.
    if (t.empty() || t.front() == ';' || t.front() == '[')
        return std::nullopt;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    // The key is trimmed but the value is kept raw; readForm trims it later.
    return KeyLine{trimmed(line.substr(0, eq)), line.substr(eq + 1)};
}

bool quotedBothEnds(std::string_view v) {
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

// Trims blanks, then strips one pair of matching quotes: ` "a b" ` reads as `a b`.
std::string readForm(std::string_view stored) {
    std::string_view v = trimmed(stored);
    if (quotedBothEnds(v))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string storedForm(std::string_view value) {
    // Quotes exactly the values that readForm would otherwise change: ` x` is stored as `" x"`,
    // and `'a'` as `"'a'"`, which reads back as `'a'`.
    const bool needsQuotes =
        !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || quotedBothEnds(value));
    return needsQuotes ? "\"" + std::string(value) + "\"" : std::string(value);
}

} // namespace

// A CR before each LF is removed. A trailing newline yields no empty last line, so "a\n" gives one
// line, and an empty text gives none.
void IniDocument::parse(std::string_view text) {
    m_lines.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        start = end + 1;
    }
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const std::string& line : m_lines) {
        out += line;
        // Every line, the last included, ends with CRLF.
        out += "\r\n";
    }
    return out;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const std::string& line : m_lines) {
        if (const auto name = sectionOf(line)) {
            // Repeated sections are all searched, and the first matching key in file order wins.
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto k = keyOf(line); k && sameName(k->key, key))
            return readForm(k->value);
    }
    return std::nullopt;
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string newLine = std::string(key) + "=" + storedForm(value);
    bool inSection = false;
    int matchingSections = 0;
    size_t insertAt = std::string::npos; // behind the last non-blank line of the first matching section
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionOf(m_lines[i])) {
            inSection = sameName(*name, section);
            if (inSection && ++matchingSections == 1)
                insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto k = keyOf(m_lines[i]); k && sameName(k->key, key)) {
            // Returns false when the line already reads exactly so, telling the caller nothing
            // changed.
            if (m_lines[i] == newLine)
                return false;
            m_lines[i] = newLine;
            return true;
        }
        // Blank lines closing the section stay behind the inserted key.
        if (matchingSections == 1 && !trimmed(m_lines[i]).empty())
            insertAt = i + 1;
    }
    // With no matching section, a new header and the key are appended at the end.
    if (insertAt == std::string::npos) {
        m_lines.push_back("[" + std::string(section) + "]");
        m_lines.push_back(newLine);
    } else {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
    }
    return true;
}

std::vector<std::string> IniDocument::sections() const {
    std::vector<std::string> out;
    for (const std::string& line : m_lines) {
        const auto name = sectionOf(line);
        if (!name)
            continue;
        bool seen = false;
        // Repeated section names are listed once, in the spelling first met.
        for (const std::string& s : out)
            seen = seen || sameName(s, *name);
        if (!seen)
            out.emplace_back(*name);
    }
    return out;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
    std::vector<std::string> out;
    bool inSection = false;
    for (const std::string& line : m_lines) {
        if (const auto name = sectionOf(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        // A key present in two copies of the section is listed twice.
        if (const auto k = keyOf(line); inSection && k)
            out.emplace_back(k->key);
    }
    return out;
}

void IniDocument::removeSection(std::string_view section) {
    bool inSection = false;
    std::vector<std::string> kept;
    kept.reserve(m_lines.size());
    for (std::string& line : m_lines) {
        // The header line itself is dropped too, since inSection is set before the check, and
        // every copy of the section goes.
        if (const auto name = sectionOf(line))
            inSection = sameName(*name, section);
        if (!inSection)
            kept.push_back(std::move(line));
    }
    m_lines = std::move(kept);
}

} // namespace qv
