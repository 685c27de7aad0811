/*
 * Compiles a pattern with PCRE2 in UTF mode and runs it over engine text that is first converted
 * to UTF-8, mapping every match back to engine-text byte offsets and character indexes. create()
 * builds an immutable Compiled, shared by copies, and a per-object Buffers holding match data, a
 * match context, an optional JIT stack, the converted Subject and the parsed replacement.
 * execute(), replace() and test() each rebuild the Subject through prepareSubject() and then loop
 * on nextMatch(), which moves the UTF-8 search position forward. Matched text is cut from the
 * caller's engine text by the mapped offsets, never from the UTF-8 copy.
 */
#include "engine/regex_object.h"

#include "core/codec.h"
#include "core/translate.h"
#include "core/text.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

namespace qv {

namespace {

// The user reads why a pattern does not compile in the program's language: the common mistakes
// by name, the rare ones by the engine's number.
std::string compileErrorText(int code) {
    // The lookup is a linear scan over this small table. A code not listed falls through to the
    // generic message, which carries the engine's number, so an unlisted code 999 yields text
    // ending in "999）".
    static const struct {
        int code;
        const char* text;
    } texts[] = {
        {PCRE2_ERROR_END_BACKSLASH, "表达式以单独的 \\ 结尾"},
        {PCRE2_ERROR_UNKNOWN_ESCAPE, "\\ 后面是无法识别的字符"},
        {PCRE2_ERROR_QUANTIFIER_OUT_OF_ORDER, "{} 中的数字顺序颠倒"},
        {PCRE2_ERROR_QUANTIFIER_TOO_BIG, "{} 中的数字太大"},
        {PCRE2_ERROR_MISSING_SQUARE_BRACKET, "字符集缺少结尾的 ]"},
        {PCRE2_ERROR_ESCAPE_INVALID_IN_CLASS, "字符集中有无效的转义"},
        {PCRE2_ERROR_CLASS_RANGE_ORDER, "字符集的范围顺序颠倒"},
        {PCRE2_ERROR_QUANTIFIER_INVALID, "重复符号前面没有可重复的内容"},
        {PCRE2_ERROR_INVALID_AFTER_PARENS_QUERY, "(? 后面是无法识别的字符"},
        {PCRE2_ERROR_MISSING_CLOSING_PARENTHESIS, "缺少右括号 )"},
        {PCRE2_ERROR_BAD_SUBPATTERN_REFERENCE, "引用了不存在的分组"},
        {PCRE2_ERROR_UNMATCHED_CLOSING_PARENTHESIS, "多余的右括号 )"},
        {PCRE2_ERROR_PARENTHESES_NEST_TOO_DEEP, "括号嵌套太深"},
        {PCRE2_ERROR_PATTERN_TOO_LARGE, "表达式太长"},
        {PCRE2_ERROR_LOOKBEHIND_NOT_FIXED_LENGTH, "向后查找的内容长度不固定"},
        {PCRE2_ERROR_MISSING_COMMENT_CLOSING, "注释缺少结尾的 )"},
        {PCRE2_ERROR_UNKNOWN_POSIX_CLASS, "无法识别的 POSIX 字符类"},
        {PCRE2_ERROR_MISSING_NAME_TERMINATOR, "分组名称缺少结尾"},
        {PCRE2_ERROR_DUPLICATE_SUBPATTERN_NAME, "两个分组同名"},
        {PCRE2_ERROR_BAD_RELATIVE_REFERENCE, "无效的相对分组引用"},
    };
    for (const auto& t : texts)
        if (t.code == code)
            return t.text;
    return "表达式语法错误（错误码 " + std::to_string(code) + "）";
}

// Equal to std::string::npos, so it matches the header's rule that RegexMatch::groups uses npos as
// the offset of a group that took no part.
constexpr size_t kNone = std::string::npos;

// Lead byte to UTF-8 sequence length: below 0xC0 counts as 1 (continuation bytes included),
// 0xC0–0xDF as 2, 0xE0–0xEF as 3, and anything higher as 4. It is read at match ends, which PCRE2
// in UTF mode places at character starts.
size_t utf8Length(unsigned char lead) {
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

} // namespace

// groupCount bounds the $n references and the per-match group loop, hasNames enables $<name>
// parsing, and jit decides whether Buffers creates a JIT stack. The destructor frees the code, so
// each Compiled owns exactly one pcre2_code.
struct RegexObject::Compiled {
    pcre2_code* code = nullptr;
    uint32_t groupCount = 0;
    bool hasNames = false;
    bool jit = false;
    ~Compiled() { pcre2_code_free(code); }
};

// Engine text seen as UTF-8 for PCRE2, with the way back from every UTF-8 character boundary
// to the engine text's byte offset and character index.
struct RegexObject::Subject {
    // A view, not a copy: the text given to build() must stay alive while matches run and while
    // offsets are mapped back.
    std::string_view gb;
    // When true, no conversion takes place: the engine text is itself the UTF-8 subject, and
    // offsets and indexes map one to one.
    bool ascii = true;
    std::string utf8;
    // Both vectors hold one entry per UTF-8 byte plus a final entry for the end, so an end offset
    // equal to utf8.size() maps too.
    std::vector<uint32_t> gbAt;   // by UTF-8 offset
    std::vector<uint32_t> charAt; // by UTF-8 offset

    void build(std::string_view text) {
        gb = text;
        ascii = isAscii(text);
        // ASCII bytes are the same in both encodings, so the old utf8 and map contents are left as
        // they are; every accessor checks ascii before touching them.
        if (ascii)
            return;
        utf8.clear();
        gbAt.clear();
        charAt.clear();
        // One code point per engine character when the text is well formed; otherwise each
        // character is decoded on its own so the way back stays exact.
        const std::u32string cps = gbToCodePoints(text);
        // The bulk decode is trusted only if it yields exactly one code point per engine
        // character. If a malformed sequence made it return 5 code points for 6 characters, every
        // later index would shift by one.
        const bool aligned = cps.size() == static_cast<size_t>(charCount(text));
        uint32_t index = 0;
        for (size_t pos = 0; pos < text.size(); ++index) {
            const size_t len = charBytesAt(text, pos);
            // U+FFFD stands in when a character does not decode to exactly one code point.
            char32_t cp = 0xFFFD;
            if (aligned) {
                cp = cps[index];
            } else {
                const std::u32string one = gbToCodePoints(text.substr(pos, len));
                if (one.size() == 1)
                    cp = one[0];
            }
            const size_t from = utf8.size();
            appendUtf8(utf8, cp);
            // Every UTF-8 byte of a character maps to that character's first engine byte and
            // index. For example, a character at engine byte 4 that becomes three UTF-8 bytes adds
            // 4 three times to gbAt.
            gbAt.insert(gbAt.end(), utf8.size() - from, static_cast<uint32_t>(pos));
            charAt.insert(charAt.end(), utf8.size() - from, index);
            pos += len;
        }
        // The end sentinel: the UTF-8 end maps to the engine text's size and to the total
        // character count.
        gbAt.push_back(static_cast<uint32_t>(text.size()));
        charAt.push_back(index);
    }

    const char* data() const { return ascii ? gb.data() : utf8.data(); }
    size_t size() const { return ascii ? gb.size() : utf8.size(); }
    size_t toGb(size_t u8) const { return ascii ? u8 : gbAt[u8]; }
    int toChar(size_t u8) const { return static_cast<int>(ascii ? u8 : charAt[u8]); }
    // Engine-text offset and length of group g; offset kNone when the group took no part.
    std::pair<size_t, size_t> span(const PCRE2_SIZE* ovector, uint32_t g) const {
        // PCRE2 marks a group that took no part with PCRE2_UNSET in both slots.
        if (ovector[2 * g] == PCRE2_UNSET)
            return {kNone, 0};
        const size_t a = toGb(ovector[2 * g]);
        const size_t z = toGb(ovector[2 * g + 1]);
        // The length is clamped to 0 when the mapped end is not after the start, so it can never
        // wrap around.
        return {a, z > a ? z - a : 0};
    }
    size_t charLengthAt(size_t u8) const {
        return ascii ? 1 : utf8Length(static_cast<unsigned char>(utf8[u8]));
    }
};

// A replacement text cut into literal runs and references.
struct RegexObject::ReplacePiece {
    // literal holds text; groupRef holds a group number; whole, before and after stand for $&, $`
    // and $'.
    enum Kind { literal, groupRef, whole, before, after } kind = literal;
    std::string text; // literal
    uint32_t group = 0;
};

// Mutable per-object state that is rebuilt on each create() or copy and never shared. The match
// data is sized from the pattern, so its ovector has room for every group.
struct RegexObject::Buffers {
    pcre2_match_data* matchData = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* jitStack = nullptr;
    Subject subject;
    bool replacementParsed = false;
    std::string replacement;
    std::vector<ReplacePiece> pieces;

    explicit Buffers(const Compiled& c) {
        matchData = pcre2_match_data_create_from_pattern(c.code, nullptr);
        context = pcre2_match_context_create(nullptr);
        // A JIT stack is only useful when JIT compilation succeeded.
        if (c.jit) {
            // The default 32 KiB machine stack is too small for some ordinary patterns on long texts.
            jitStack = pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr);
            // If either allocation failed, no stack is assigned, and matching uses PCRE2's default
            // JIT stack.
            if (jitStack && context)
                pcre2_jit_stack_assign(context, nullptr, jitStack);
        }
    }
    // The PCRE2 free functions accept null, so buffers that failed to allocate are fine here.
    ~Buffers() {
        pcre2_match_data_free(matchData);
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(jitStack);
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
};

RegexObject::RegexObject() = default;
RegexObject::~RegexObject() = default;
RegexObject::RegexObject(RegexObject&&) noexcept = default;
RegexObject& RegexObject::operator=(RegexObject&&) noexcept = default;

// The copy shares the compiled code and copies the last text and matches, but resetBuffers() gives
// it fresh Buffers. The cached replacement and subject therefore start empty, and the two objects
// never share match data.
RegexObject::RegexObject(const RegexObject& other)
    : m_code(other.m_code), m_pattern(other.m_pattern), m_errorText(other.m_errorText),
      m_errorOffset(other.m_errorOffset), m_global(other.m_global), m_lastText(other.m_lastText),
      m_matches(other.m_matches) {
    resetBuffers();
}

// Copy then move: if building the copy throws, *this stays unchanged.
RegexObject& RegexObject::operator=(const RegexObject& other) {
    if (this != &other) {
        RegexObject copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// With no compiled code, m_buffers stays null; every public method that matches checks m_code
// before reaching the buffers.
void RegexObject::resetBuffers() {
    m_buffers.reset();
    if (m_code)
        m_buffers = std::make_unique<Buffers>(*m_code);
}

// Every field is reset first, so a failed compile leaves an object where isValid() is false and
// the old matches are gone.
bool RegexObject::create(std::string_view pattern, bool ignoreCase, bool multiline, bool global) {
    m_code.reset();
    m_buffers.reset();
    m_matches.clear();
    m_lastText.clear();
    m_pattern = std::string(pattern);
    m_errorText.clear();
    m_errorOffset = -1;
    m_global = global;

    Subject source;
    // The pattern goes through the same Subject conversion, so PCRE2's UTF-8 error offset can be
    // mapped back to a character index of the engine-text pattern.
    source.build(m_pattern);
    // ECMAScript-like: "$" only at the very end unless multi-line, a back reference to a group
    // that took no part matches the empty text, \uhhhh, "[^]"; \C could split a character.
    uint32_t options = PCRE2_UTF | PCRE2_NO_UTF_CHECK | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF |
                       PCRE2_ALLOW_EMPTY_CLASS | PCRE2_NEVER_BACKSLASH_C;
    if (ignoreCase)
        options |= PCRE2_CASELESS;
    // Exactly one of the two is set: MULTILINE lets "$" match at line breaks, and DOLLAR_ENDONLY
    // stops "$" matching before a final newline.
    options |= multiline ? PCRE2_MULTILINE : PCRE2_DOLLAR_ENDONLY;

    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    // Any Unicode newline sequence counts as a line break for "^", "$" and ".".
    pcre2_set_newline(context, PCRE2_NEWLINE_ANY);
    int errorCode = 0;
    PCRE2_SIZE errorAt = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), options,
                                     &errorCode, &errorAt, context);
    pcre2_compile_context_free(context);
    // An error at UTF-8 offset 3 of an ASCII pattern gives m_errorOffset 3, which errorMessage()
    // shows as character 4. The offset is clamped to the size first, so the sentinel lookup stays
    // in range.
    if (!code) {
        m_errorText = utf8ToGb(compileErrorText(errorCode));
        m_errorOffset = source.toChar(std::min<size_t>(errorAt, source.size()));
        return false;
    }
    auto compiled = std::make_shared<Compiled>();
    compiled->code = code;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &compiled->groupCount);
    uint32_t names = 0;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &names);
    compiled->hasNames = names > 0;
    // Without JIT support the interpreter runs the same expression, only slower.
    compiled->jit = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
    m_code = std::move(compiled);
    // Buffers need the compiled code for sizing, so they are made only after m_code is set.
    resetBuffers();
    return true;
}

bool RegexObject::isValid() const { return m_code != nullptr; }

// The position is shown 1-based.
std::string RegexObject::errorMessage() const {
    if (m_errorText.empty())
        return {};
    return trGb("正则表达式有误（第 %1 个字符）：%2", {std::to_string(m_errorOffset + 1), m_errorText});
}

// This needs m_buffers, so callers must have checked m_code first.
void RegexObject::prepareSubject(std::string_view text) { m_buffers->subject.build(text); }

bool RegexObject::nextMatch(const Subject& subject, size_t& from, size_t& start, size_t& end) {
    // A `from` beyond the size means the search is finished; it is set to size + 1 after a
    // non-global match or after an empty match at the end.
    if (from > subject.size())
        return false;
    const int rc = pcre2_match(m_code->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), from,
                               PCRE2_NO_UTF_CHECK, m_buffers->matchData, m_buffers->context);
    // A match limit or any other engine failure counts as no match, like a rejected expression.
    if (rc <= 0)
        return false;
    // The ovector stays in matchData until the next pcre2_match, so callers read group spans
    // before calling nextMatch again.
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_buffers->matchData);
    end = ov[1];
    // This keeps start no greater than end, so the lengths computed by callers cannot underflow.
    start = std::min<size_t>(ov[0], end);
    // Example: pattern "x*", global, on "ab": an empty match at 0 moves `from` to 1, then 2; the
    // empty match at 2 equals the size, so `from` becomes 3 and the loop ends.
    if (!m_global)
        from = subject.size() + 1;
    else if (end > start)
        from = end;
    else // after an empty match the next search starts one character further on
        from = end < subject.size() ? end + subject.charLengthAt(end) : subject.size() + 1;
    return true;
}

// The parsed pieces are cached per object and reparsed only when the replacement text changes.
void RegexObject::parseReplacement(std::string_view replacement) {
    Buffers& b = *m_buffers;
    if (b.replacementParsed && b.replacement == replacement)
        return;
    b.replacementParsed = true;
    b.replacement = std::string(replacement);
    b.pieces.clear();
    // Adjacent literal runs merge into one piece, so "a$$b" becomes a single literal "a$b".
    auto literal = [&b](std::string_view s) {
        if (b.pieces.empty() || b.pieces.back().kind != ReplacePiece::literal)
            b.pieces.push_back({});
        b.pieces.back().text.append(s);
    };
    auto reference = [&b](ReplacePiece::Kind kind, uint32_t group = 0) { b.pieces.push_back({kind, {}, group}); };
    const uint32_t groups = m_code->groupCount;
    const std::string_view r = replacement;
    size_t i = 0;
    while (i < r.size()) {
        // The scan moves in whole engine characters, so copying literals never splits a character.
        const size_t len = charBytesAt(r, i);
        // A "$" as the last character stays literal.
        if (r[i] != '$' || i + 1 >= r.size()) {
            literal(r.substr(i, len));
            i += len;
            continue;
        }
        const char c = r[i + 1];
        if (c == '$') {
            literal("$");
            i += 2;
        } else if (c == '&') {
            reference(ReplacePiece::whole);
            i += 2;
        } else if (c == '`') {
            reference(ReplacePiece::before);
            i += 2;
        } else if (c == '\'') {
            reference(ReplacePiece::after);
            i += 2;
        } else if (c >= '0' && c <= '9') {
            // Two digits when they name a group, else one digit when it does, else a literal "$".
            const uint32_t one = static_cast<uint32_t>(c - '0');
            // With 12 groups, "$12" is group 12. With 3 groups, it is group 1 followed by a
            // literal "2". "$0" gives a literal "$", and the "0" is copied on the next pass.
            if (i + 2 < r.size() && r[i + 2] >= '0' && r[i + 2] <= '9') {
                const uint32_t two = one * 10 + static_cast<uint32_t>(r[i + 2] - '0');
                if (two >= 1 && two <= groups) {
                    reference(ReplacePiece::groupRef, two);
                    i += 3;
                    continue;
                }
            }
            if (one >= 1 && one <= groups) {
                reference(ReplacePiece::groupRef, one);
                i += 2;
            } else {
                literal("$");
                i += 1;
            }
        } else if (c == '<' && m_code->hasNames && r.find('>', i + 2) != std::string_view::npos) {
            const size_t close = r.find('>', i + 2);
            const std::string name = gbToUtf8(r.substr(i + 2, close - i - 2));
            const int number =
                pcre2_substring_number_from_name(m_code->code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
            if (number > 0)
                reference(ReplacePiece::groupRef, static_cast<uint32_t>(number));
            i = close + 1;
        } else {
            literal("$");
            i += 1;
        }
    }
}

std::string RegexObject::replace(std::string_view text, std::string_view replacement) {
    // An invalid pattern has no buffers, so it returns the text untouched.
    if (!m_code)
        return std::string(text);
    // The replacement is parsed before the subject is built. Both live in Buffers, but parsing
    // does not touch the subject.
    parseReplacement(replacement);
    prepareSubject(text);
    const Subject& s = m_buffers->subject;
    const std::vector<ReplacePiece>& pieces = m_buffers->pieces;
    // The ovector pointer belongs to matchData, which is reused for every match, so it stays valid
    // throughout the loop.
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_buffers->matchData);

    std::string out;
    size_t copied = 0; // engine-text bytes already handled
    size_t from = 0;   // UTF-8 offsets
    size_t start = 0;
    size_t end = 0;
    while (nextMatch(s, from, start, end)) {
        const size_t gbStart = s.toGb(start);
        const size_t gbEnd = s.toGb(end);
        // The unmatched stretch between the previous match and this one is copied through
        // unchanged.
        out.append(text.substr(copied, gbStart - copied));
        for (const ReplacePiece& p : pieces) {
            switch (p.kind) {
            case ReplacePiece::literal:
                out += p.text;
                break;
            case ReplacePiece::whole:
                out.append(text.substr(gbStart, gbEnd - gbStart));
                break;
            case ReplacePiece::before:
                // $` and $' take from the original text, not from the output built so far.
                out.append(text.substr(0, gbStart));
                break;
            case ReplacePiece::after:
                out.append(text.substr(gbEnd));
                break;
            case ReplacePiece::groupRef:
                if (const auto [at, length] = s.span(ov, p.group); at != kNone)
                    out.append(text.substr(at, length));
                break;
            }
        }
        copied = gbEnd;
    }
    // The text after the last match, or the whole text when nothing matched.
    out.append(text.substr(copied));
    return out;
}

int RegexObject::execute(std::string_view text) {
    m_matches.clear();
    // The text is stored even when the pattern is invalid. The subject views m_lastText, so the
    // offsets collected below are valid for matchValue() later.
    std::string copy(text);
    m_lastText.swap(copy);
    if (!m_code)
        return 0;
    prepareSubject(m_lastText);
    const Subject& s = m_buffers->subject;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(m_buffers->matchData);
    size_t from = 0;
    size_t start = 0;
    size_t end = 0;
    while (nextMatch(s, from, start, end)) {
        RegexMatch m;
        m.byteOffset = s.toGb(start);
        // Byte and character lengths both come from mapped ends, since one UTF-8 length can cover
        // a different number of engine bytes.
        m.byteLength = s.toGb(end) - m.byteOffset;
        m.firstIndex = s.toChar(start);
        m.length = s.toChar(end) - m.firstIndex;
        // Every match stores one entry per pattern group, including groups that took no part.
        m.groups.reserve(m_code->groupCount);
        for (uint32_t g = 1; g <= m_code->groupCount; ++g)
            m.groups.push_back(s.span(ov, g));
        m_matches.push_back(std::move(m));
    }
    return matchCount();
}

// m_matches stays untouched, but the subject and match data are overwritten.
bool RegexObject::test(std::string_view text) {
    if (!m_code)
        return false;
    prepareSubject(text);
    size_t from = 0;
    size_t start = 0;
    size_t end = 0;
    return nextMatch(m_buffers->subject, from, start, end);
}

std::string RegexObject::matchValue(int i) const {
    if (i < 1 || i > matchCount())
        return {};
    const RegexMatch& m = m_matches[i - 1];
    return m_lastText.substr(m.byteOffset, m.byteLength);
}

std::string RegexObject::subMatchValue(int i, int j) const {
    if (i < 1 || i > matchCount())
        return {};
    const RegexMatch& m = m_matches[i - 1];
    if (j < 1 || j > static_cast<int>(m.groups.size()) || m.groups[j - 1].first == kNone)
        return {};
    return m_lastText.substr(m.groups[j - 1].first, m.groups[j - 1].second);
}

int RegexObject::subMatchCount() const {
    // The group count comes from the pattern and is the same for every match; the first match is
    // read only to tell "no matches" apart.
    return m_matches.empty() ? 0 : static_cast<int>(m_matches.front().groups.size());
}

} // namespace qv
