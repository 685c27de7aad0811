/*
 * Reads one journal line as a JSON object without building a document. A Scanner walks compact
 * text once, checking string escapes, UTF-8 and number syntax, and keeps each top-level member as
 * views of its key and raw value. JsonLine::parse tries that first; on refusal Qt's parser judges
 * the text, and its compact rewrite, held in m_owned, is scanned instead. The accessors find a
 * key's last field and convert its raw value only when asked: integers, unescaped strings, numbers
 * kept in strings, and nested objects that share the owned text.
 */
#include "tasks/journal_line.h"

#include "core/codec.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qv {
namespace {

// A strict reader of one compact JSON value (no white space between tokens).
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_s(text) {}
    bool atEnd() const { return m_at == m_s.size(); }
    // Advances only when the next byte is `c`; at the end of the text it is always false.
    bool take(char c) {
        if (m_at < m_s.size() && m_s[m_at] == c)
            return ++m_at, true;
        return false;
    }
    size_t at() const { return m_at; }

    // A string's body, quotes excluded, checked for escapes and UTF-8.
    bool string(std::string_view& body) {
        if (!take('"'))
            return false;
        const size_t start = m_at;
        // plainFrom skips ordinary ASCII, so each stop is a quote, a backslash, a control byte or
        // the lead byte of a multi-byte character.
        while ((m_at = plainFrom(m_at)) < m_s.size()) {
            const auto c = static_cast<unsigned char>(m_s[m_at]);
            if (c == '"') {
                body = m_s.substr(start, m_at - start);
                ++m_at;
                return true;
            }
            // JSON requires control characters inside strings to be escaped, so a raw one refuses
            // the string.
            if (c < 0x20)
                return false;
            if (!(c == '\\' ? escape() : utf8Char())) // else a byte outside ASCII
                return false;
        }
        return false;
    }

    bool value() {
        if (m_at >= m_s.size())
            return false;
        switch (m_s[m_at]) {
        case '"': {
            std::string_view body;
            return string(body);
        }
        case '{':
            // A nested object is checked but its members are not kept; the vector type only fixes
            // the template.
            return object<std::vector<JsonLine::Field>>(nullptr);
        case '[':
            return array();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        // Anything else is tried as a number, which fails on a bad first byte because numberText
        // needs a digit.
        default:
            return number();
        }
    }

    // An object; with `fields`, its members are kept as views into the text.
    template <typename Fields> bool object(Fields* fields) {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        do {
            std::string_view key;
            if (!string(key) || !take(':'))
                return false;
            // The raw value is exactly what value() consumed: for {"seq":12} the view is "12".
            const size_t start = m_at;
            if (!value())
                return false;
            if (fields)
                fields->push_back({key, m_s.substr(start, m_at - start)});
        } while (take(','));
        // A trailing comma fails earlier, since string() cannot read '}' as a key.
        return take('}');
    }

private:
    // The first place from `at` whose byte ends a string, starts an escape, is a control
    // character or is outside ASCII; the size when there is none. Eight bytes at a time: the
    // lowest byte flagged in a word is always one that matches.
    size_t plainFrom(size_t at) const {
        // The word test needs the first byte in memory to be the lowest bits; other hosts use only
        // the byte loop below.
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
            for (uint64_t w; at + sizeof w <= m_s.size(); at += sizeof w) {
                std::memcpy(&w, m_s.data() + at, sizeof w);
                const auto equal = [w](unsigned char b) {
                    // Zero-byte test on w xor b repeated: a byte equal to b gets its high bit set;
                    // borrows can flag bytes only above a true match.
                    const uint64_t v = w ^ (ones * b);
                    return (v - ones) & ~v & highs;
                };
                // (w & highs) flags bytes of 0x80 and up; subtracting 0x20 from each byte and
                // masking with ~w flags bytes below 0x20.
                const uint64_t special = (w & highs) | ((w - ones * 0x20) & ~w & highs) | equal('"') | equal('\\');
                if (special != 0)
                    return at + static_cast<size_t>(std::countr_zero(special)) / 8;
            }
        }
        // The tail shorter than eight bytes, or the whole text on a big-endian host, is checked
        // byte by byte.
        for (; at < m_s.size(); ++at) {
            const auto c = static_cast<unsigned char>(m_s[at]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                break;
        }
        return at;
    }
    bool literal(std::string_view word) {
        if (m_s.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }
    bool digits() {
        const size_t start = m_at;
        while (m_at < m_s.size() && m_s[m_at] >= '0' && m_s[m_at] <= '9')
            ++m_at;
        return m_at > start;
    }
    bool number() {
        const size_t start = m_at;
        if (!numberText())
            return false;
        // A number beyond what a double holds is refused, as the full parser does.
        double d = 0;
        const char* end = m_s.data() + m_at;
        const auto r = std::from_chars(m_s.data() + start, end, d);
        return r.ec == std::errc() && r.ptr == end;
    }
    bool numberText() {
        take('-');
        // A leading 0 ends the integer part: in "01" the '1' is left over and the enclosing object
        // then fails.
        if (take('0')) {
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            // At most one sign follows the exponent mark.
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        return true;
    }
    bool array() {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            if (!value())
                return false;
        } while (take(','));
        return take(']');
    }
    bool escape() {
        ++m_at; // the backslash
        if (m_at >= m_s.size())
            return false;
        const char c = m_s[m_at++];
        if (c != 'u')
            return std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos;
        for (int i = 0; i < 4; ++i, ++m_at)
            if (m_at >= m_s.size() || !std::isxdigit(static_cast<unsigned char>(m_s[m_at])))
                return false;
        return true;
    }
    bool utf8Char() {
        char32_t cp;
        // A length of 0 means the bytes at m_at are not valid UTF-8.
        const size_t n = decodeUtf8At(m_s, m_at, cp);
        m_at += n;
        return n > 0;
    }

    std::string_view m_s;
    size_t m_at = 0;
};

// The scanner has already checked that four hex digits stand at `at`.
uint32_t hexAt(std::string_view s, size_t at) {
    uint32_t v = 0;
    std::from_chars(s.data() + at, s.data() + at + 4, v, 16);
    return v;
}

// The value of a string body the scanner accepted.
std::string unescape(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            out += body[i];
            continue;
        }
        // Safe to step past the backslash: the scanner accepted only complete escapes.
        const char c = body[++i];
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            uint32_t cp = hexAt(body, i + 1);
            i += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 6 < body.size() && body[i + 1] == '\\' && body[i + 2] == 'u') {
                const uint32_t low = hexAt(body, i + 3);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            // An unpaired half becomes U+FFFD.
            if (cp >= 0xD800 && cp <= 0xDFFF)
                cp = 0xFFFD; // a lone half of a pair
            appendUtf8(out, cp);
            break;
        }
        default: out += c; break; // " \ /
        }
    }
    return out;
}

// The number a whole text spells in decimal; 0 for anything else.
template <typename T> T wholeNumber(std::string_view digits) {
    // A sign on an unsigned type, overflow, extra characters or empty text all give 0.
    T v = 0;
    const char* end = digits.data() + digits.size();
    if (const auto r = std::from_chars(digits.data(), end, v); r.ec == std::errc() && r.ptr == end)
        return v;
    return 0;
}

bool stringBody(std::string_view value, std::string_view& body) {
    // The value was validated by the scanner, so dropping the first and last bytes leaves the
    // body.
    if (value.size() < 2 || value.front() != '"')
        return false;
    body = value.substr(1, value.size() - 2);
    return true;
}

} // namespace

bool JsonLine::scan(std::string_view text) {
    m_fields.clear();
    Scanner s(text);
    // The object must fill the whole text; trailing bytes refuse the line.
    return s.object(&m_fields) && s.atEnd();
}

bool JsonLine::parse(std::string_view text) {
    // On the fast path the fields view the caller's text, which must stay alive while they are
    // used.
    m_owned.reset();
    if (scan(text))
        return true;
    // Not in the compact form this program writes: let the full parser judge it and rewrite it.
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        m_fields.clear();
        return false;
    }
    // Shared so nested objects taken from this line keep the rewritten text alive.
    auto owned = std::make_shared<const std::string>(doc.toJson(QJsonDocument::Compact).toStdString());
    m_owned = owned;
    // If even the rewritten text is refused, the line has no fields and parse fails.
    if (scan(*owned))
        return true;
    m_fields.clear();
    return false;
}

const JsonLine::Field* JsonLine::find(std::string_view key) const {
    // A key given twice means its last value, as in the full parser.
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it)
        if (it->key == key)
            return &*it;
    return nullptr;
}

bool JsonLine::isString(std::string_view key) const {
    const Field* f = find(key);
    // One byte suffices: the scanner validated every value, so a leading quote means a string.
    return f && !f->value.empty() && f->value.front() == '"';
}

int64_t JsonLine::integer(std::string_view key) const {
    const Field* f = find(key);
    if (!f)
        return 0;
    int64_t v = 0;
    const char* end = f->value.data() + f->value.size();
    // A plain integer such as "12" is taken directly.
    if (const auto r = std::from_chars(f->value.data(), end, v); r.ec == std::errc() && r.ptr == end)
        return v;
    // A number written with a fraction or an exponent still counts when it is whole.
    double d = 0;
    // "3.0" or "1e3" count (3, 1000); "2.5" gives 0. The 9.2e18 bound keeps the cast inside int64
    // range.
    if (const auto r = std::from_chars(f->value.data(), end, d); r.ec == std::errc() && r.ptr == end &&
                                                                  d == std::floor(d) && std::fabs(d) < 9.2e18)
        return static_cast<int64_t>(d);
    return 0;
}

std::string JsonLine::text(std::string_view key) const {
    const Field* f = find(key);
    std::string_view body;
    if (!f || !stringBody(f->value, body))
        return {};
    // Without a backslash the body is the value, and no unescape pass is needed.
    return body.find('\\') == std::string_view::npos ? std::string(body) : unescape(body);
}

// For a JSON number rather than a string, text() is empty, so the result is 0.
uint64_t JsonLine::unsignedText(std::string_view key) const { return wholeNumber<uint64_t>(text(key)); }

int64_t JsonLine::signedText(std::string_view key) const { return wholeNumber<int64_t>(text(key)); }

JsonLine JsonLine::object(std::string_view key) const {
    JsonLine nested;
    const Field* f = find(key);
    if (!f || f->value.empty() || f->value.front() != '{')
        return nested;
    // The nested views may point into m_owned, so the nested line shares it.
    nested.m_owned = m_owned;
    Scanner s(f->value);
    // The value was already checked during the parent's scan; clearing only guards the result.
    if (!s.object(&nested.m_fields))
        nested.m_fields.clear();
    return nested;
}

} // namespace qv
