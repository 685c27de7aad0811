#pragma once
// The program's one regular-expression wrapper (regex panel, input filter, wildcard matcher,
// find window). PCRE2 in UTF mode with ECMAScript-style options: the engine sees characters,
// never GB18030 bytes, and every result is cut from the caller's engine text, so bytes the
// expression did not touch come back exactly as they went in.
//
// Threads: the compiled expression is immutable and shared by copies; the match buffers and the
// last match collection belong to one object. Use one object per run and thread (copy the
// prepared object to hand it to another thread).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One match of the last execute(). Offsets are into the text given to execute().
struct RegexMatch {
    size_t byteOffset = 0; // engine-text bytes
    size_t byteLength = 0;
    int firstIndex = 0; // 0-based character position
    int length = 0;     // characters
    // Byte offset and length of each capture group; offset npos when the group took no part.
    std::vector<std::pair<size_t, size_t>> groups;
};

class RegexObject {
public:
    RegexObject();
    ~RegexObject();
    RegexObject(const RegexObject& other);
    RegexObject& operator=(const RegexObject& other);
    RegexObject(RegexObject&&) noexcept;
    RegexObject& operator=(RegexObject&&) noexcept;

    // Compiles `pattern` (engine text), dropping any previous expression and match collection.
    // ignoreCase: letters match in either case (Unicode case folding). multiline: "^" and "$"
    // also match at line breaks. global: replace() changes and execute() collects every match,
    // else the first only. Returns false when the pattern is invalid: errorText() and
    // errorOffset() then say why and where, and every operation behaves as "no match".
    bool create(std::string_view pattern, bool ignoreCase = true, bool multiline = true, bool global = true);

    bool isValid() const;
    // The pattern given to the last create(), valid or not.
    const std::string& pattern() const { return m_pattern; }
    // Why the pattern is invalid, in Chinese (engine text); empty when it compiled.
    const std::string& errorText() const { return m_errorText; }
    // 0-based character position in the pattern where the error was found, -1 when none.
    int errorOffset() const { return m_errorOffset; }
    // A message for the user, e.g. "正则表达式有误（第 3 个字符）：缺少右括号 )".
    std::string errorMessage() const;

    // `text` with the first match (every match when global) replaced by `replacement`, in which
    // $1..$99 stand for a group, $& for the match, $` and $' for the text before and after it,
    // $<name> for a named group and $$ for "$"; any other "$" is literal.
    // An invalid pattern leaves the text unchanged.
    std::string replace(std::string_view text, std::string_view replacement);

    // Collects the matches (all when global, else the first) and returns their count.
    int execute(std::string_view text);
    // True when the pattern matches anywhere in `text`; leaves the last collection alone.
    bool test(std::string_view text);

    int matchCount() const { return static_cast<int>(m_matches.size()); }
    // i is 1-based; empty text when out of range.
    std::string matchValue(int i) const;
    // Group j (1-based) of match i (1-based); empty when the group took no part or is out of range.
    std::string subMatchValue(int i, int j) const;
    // Groups of the first match, 0 when the last execute() found nothing.
    int subMatchCount() const;
    const std::vector<RegexMatch>& matches() const { return m_matches; }

private:
    struct Compiled;
    struct Buffers;
    struct Subject;
    struct ReplacePiece;

    void resetBuffers();
    // The next match at or after the UTF-8 offset `from` (start and end as UTF-8 offsets); moves
    // `from` on to where the search after it begins (past the end when not global).
    bool nextMatch(const Subject& subject, size_t& from, size_t& start, size_t& end);
    void prepareSubject(std::string_view text);
    void parseReplacement(std::string_view replacement);

    std::shared_ptr<const Compiled> m_code;
    std::unique_ptr<Buffers> m_buffers;
    std::string m_pattern;
    std::string m_errorText;
    int m_errorOffset = -1;
    bool m_global = true;

    std::string m_lastText; // the text of the last execute(), for the values
    std::vector<RegexMatch> m_matches;
};

} // namespace qv
