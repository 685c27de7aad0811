/*
 * Tests RegexObject, which compiles an expression with create and then runs execute, test and
 * replace over GB-encoded text. It keeps the last match collection for matchValue and
 * subMatchValue, which count matches and groups from 1. The tests check that positions count
 * characters while byte offsets are kept as well. They cover the $ rules for replacements, and
 * show that a bad pattern reports a message in the user's language with a character offset and
 * then matches nothing. They also show that copies share the compiled expression but keep their
 * own match collections.
 */
#include "engine/regex_object.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// create takes ignore-case, multi-line and global in that order; here multi-line is off, and
// global and ignore-case default to true. A failed create prints errorMessage.
std::string replaceWith(const std::string& pattern, const std::string& text, const std::string& replacement,
                        bool global = true, bool ignoreCase = true) {
    RegexObject re;
    EXPECT_TRUE(re.create(pattern, ignoreCase, false, global)) << re.errorMessage();
    return re.replace(text, replacement);
}

TEST(RegexObject, NoMatchGivesEmptyCollection) {
    RegexObject re;
    ASSERT_TRUE(re.create("(x)(y)"));
    // execute returns the number of matches. With none, lookups by match or group give empty
    // strings rather than failing.
    EXPECT_EQ(re.execute("abc"), 0);
    EXPECT_EQ(re.matchCount(), 0);
    EXPECT_EQ(re.subMatchCount(), 0);
    EXPECT_EQ(re.matchValue(1), "");
    EXPECT_EQ(re.subMatchValue(1, 1), "");
}

TEST(RegexObject, GlobalDecidesFirstOrEveryMatch) {
    EXPECT_EQ(replaceWith("a", "banana", "o", false), "bonana");
    EXPECT_EQ(replaceWith("a", "banana", "o", true), "bonono");

    RegexObject re;
    ASSERT_TRUE(re.create("a(n)?", true, false, false));
    // On banana, the non-global object stops after "an"; the global one finds "an", "an" and then
    // the final "a", whose optional group took no part.
    EXPECT_EQ(re.execute("banana"), 1);
    ASSERT_TRUE(re.create("a(n)?", true, false, true));
    EXPECT_EQ(re.execute("banana"), 3);
    EXPECT_EQ(re.matchValue(3), "a");
    EXPECT_EQ(re.subMatchCount(), 1);
    EXPECT_EQ(re.subMatchValue(1, 1), "n");
    EXPECT_EQ(re.subMatchValue(3, 1), ""); // the group took no part
    EXPECT_EQ(re.subMatchValue(1, 2), ""); // no such group
}

TEST(RegexObject, CreateAgainReplacesTheExpression) {
    RegexObject re;
    EXPECT_EQ(re.pattern(), "");
    ASSERT_TRUE(re.create("a"));
    EXPECT_EQ(re.execute("xa"), 1);
    ASSERT_TRUE(re.create("b+"));
    EXPECT_EQ(re.pattern(), "b+");
    EXPECT_EQ(re.matchCount(), 0); // the old collection went with the old expression
    EXPECT_EQ(re.execute("xa"), 0);
    // The two b's form one match, so "abba" becomes "a-a".
    EXPECT_EQ(re.replace("abba", "-"), "a-a");
}

TEST(RegexObject, WorksOnCharactersOfGbText) {
    const std::string text = gb("a中文𠀀b名字");
    RegexObject re;
    ASSERT_TRUE(re.create(gb("文.b"), true, false, true));
    ASSERT_EQ(re.execute(text), 1);
    EXPECT_EQ(re.matchValue(1), gb("文𠀀b"));
    // Worked: in a中文𠀀b名字, a is character 0 and 中 is character 1, so 文 is at 2 and the match 文𠀀b is
    // 3 characters long. In bytes, a takes 1 and 中 takes 2, giving offset 3, and 文, 𠀀 and b take
    // 2, 4 and 1, giving 7.
    EXPECT_EQ(re.matches()[0].firstIndex, 2);
    EXPECT_EQ(re.matches()[0].length, 3);
    EXPECT_EQ(re.matches()[0].byteOffset, 3u);
    EXPECT_EQ(re.matches()[0].byteLength, 7u);

    struct Case {
        const char* pattern;
        const char* text;
        const char* replacement;
        const char* want;
    };
    const Case cases[] = {
        {"^..", "中文名字", "X", "X名字"},
        {"[名字]+", "中文名字.txt", "", "中文.txt"},
        {"(.)(𠀀)", "甲𠀀乙", "$2$1", "𠀀甲乙"},
        {"\\u4E2D", "中中", "Z", "ZZ"},      // ECMAScript \uhhhh
        {"", "中文", "-", "-中-文-"},        // an empty match moves on by a character, not a byte
        {"x*", "abc", "-", "-a-b-c-"},
        {"a*", "baaac", "-", "-b--c-"},
        {"ａ", "ＡＢａ", "x", "xＢx"},       // full-width letters fold too
    };
    // Worked for a* on baaac: an empty match comes before b, then aaa gives one dash, then an
    // empty match before c, then one at the end, giving -b--c-.
    for (const auto& c : cases)
        EXPECT_EQ(replaceWith(gb(c.pattern), gb(c.text), gb(c.replacement)), gb(c.want)) << c.pattern;
}

TEST(RegexObject, ReplacementReferences) {
    struct Case {
        const char* pattern;
        const char* replacement;
        const char* want;
    };
    // Text "ab-cd.txt" throughout.
    const Case cases[] = {
        {"(\\w+)-(\\w+)", "$2-$1", "cd-ab.txt"},
        {"-", "[$&]", "ab[-]cd.txt"},
        {"-", "$`", "abab" "cd.txt"},
        {"-", "$'", "abcd.txtcd.txt"},
        {"-", "$$", "ab$cd.txt"},
        {"-", "$0", "ab$0cd.txt"},                 // $0 is no reference
        {"(-)", "$10", "ab-0cd.txt"},               // group 10 does not exist: group 1, then "0"
        {"(-)", "$01", "ab-cd.txt"},                // two digits naming group 1
        {"(-)", "$2", "ab$2cd.txt"},                // no group 2: literal
        {"(x)?-", "<$1>", "ab<>cd.txt"},            // a group that took no part is empty
        {"-", "a$", "aba$cd.txt"},                  // a trailing "$" stays
        {"(?<sep>-)", "_$<sep>_", "ab_-_cd.txt"},   // named group
        {"(-)", "$<sep>", "ab$<sep>cd.txt"},        // no named groups: literal
        {"-", "中$&文", "ab中-文cd.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceWith(gb(c.pattern), "ab-cd.txt", gb(c.replacement)), gb(c.want)) << c.replacement;

    // Two-digit references reach the twelfth group.
    EXPECT_EQ(replaceWith("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "abcdefghijkl", "$12$11$1"), "lka");
}

TEST(RegexObject, IgnoreCaseAndMultiline) {
    RegexObject re;
    ASSERT_TRUE(re.create("TXT", true, false, true));
    EXPECT_TRUE(re.test("a.txt"));
    ASSERT_TRUE(re.create("TXT", false, false, true));
    EXPECT_FALSE(re.test("a.txt"));

    ASSERT_TRUE(re.create("^b", true, true, true));
    EXPECT_TRUE(re.test("a\nb"));
    ASSERT_TRUE(re.create("^b", true, false, true));
    EXPECT_FALSE(re.test("a\nb"));
    ASSERT_TRUE(re.create("a$", true, false, true));
    EXPECT_FALSE(re.test("a\n")); // "$" is the very end unless multi-line
    ASSERT_TRUE(re.create("a$", true, true, true));
    // With multi-line on, "$" also matches before "\r\n", so a line ends ahead of its carriage
    // return.
    EXPECT_TRUE(re.test("a\r\n"));
}

TEST(RegexObject, InvalidPatternIsReportedAndMatchesNothing) {
    RegexObject re;
    EXPECT_FALSE(re.create(gb("中文(a")));
    EXPECT_FALSE(re.isValid());
    EXPECT_EQ(re.pattern(), gb("中文(a"));
    EXPECT_NE(re.errorText(), "");
    // 中文(a is four characters, and the offset counts from 0 while the message counts from 1, so
    // offset 4 is reported as the fifth character.
    EXPECT_EQ(re.errorOffset(), 4); // in characters, at the end of the pattern
    EXPECT_NE(re.errorMessage().find(gb("第 5 个字符")), std::string::npos);
    // Said in the user's language, not the engine's.
    EXPECT_EQ(re.errorText(), gb("缺少右括号 )"));
    // Each of these fails to compile, and the error text for none of them holds the English words
    // checked below.
    for (const char* pattern : {"a)", "[a", "a{3,1}", "*a", "(?<n>a)(?<n>b)", "\\"}) {
        EXPECT_FALSE(re.create(pattern)) << pattern;
        for (const char* english : {"missing", "unmatched", "quantifier", "range", "name"})
            EXPECT_EQ(re.errorText().find(english), std::string::npos) << pattern;
    }
    // After a failed create, execute finds nothing, test is false and replace gives back its input
    // unchanged.
    EXPECT_EQ(re.execute(gb("中文(a")), 0);
    EXPECT_FALSE(re.test("a"));
    EXPECT_EQ(re.replace(gb("中文(a"), "x"), gb("中文(a"));

    EXPECT_FALSE(re.create("a**"));
    // The offset points at the second star.
    EXPECT_EQ(re.errorOffset(), 2);
    EXPECT_FALSE(re.create("\\C")); // could split a character
    ASSERT_TRUE(re.create("a"));
    EXPECT_EQ(re.errorText(), "");
    // A successful create clears the error text and sets the offset to -1.
    EXPECT_EQ(re.errorOffset(), -1);
}

TEST(RegexObject, BytesOutsideTheMatchSurviveExactly) {
    // "\x81a" and "\x80" are one character each by the engine's rule but not GB18030; the
    // expression sees a replacement character there.
    const std::string text = std::string("\x81") + "ab" + "\x80" + gb("中b");
    // The bytes that are not GB18030 are copied through unchanged, and only the b's are replaced.
    EXPECT_EQ(replaceWith("b", text, "X"), std::string("\x81") + "aX" + "\x80" + gb("中X"));
    RegexObject re;
    ASSERT_TRUE(re.create(gb("中(.)")));
    ASSERT_EQ(re.execute(text), 1);
    EXPECT_EQ(re.subMatchValue(1, 1), "b");
    // Worked: "\x81a" counts as character 0, b as 1 and "\x80" as 2, so 中 begins at character 3.
    EXPECT_EQ(re.matches()[0].firstIndex, 3);
}

TEST(RegexObject, RunawayBacktrackingEndsAsNoMatch) {
    RegexObject re;
    ASSERT_TRUE(re.create("(a|aa)+(b|c)+$"));
    const std::string text = std::string(60, 'a') + "!";
    // Nested alternation over sixty a's followed by "!" backtracks without end, so the object
    // gives up, reports no match and leaves the text unchanged on replace.
    EXPECT_EQ(re.execute(text), 0);
    EXPECT_EQ(re.replace(text, "x"), text);
}

TEST(RegexObject, CopiesShareTheExpressionButNotTheMatches) {
    RegexObject re;
    ASSERT_TRUE(re.create("[0-9]+"));
    re.execute("a1b22");
    // The copy is made after execute, so it starts with the original's matches, 22 being match 2.
    // Running execute on the copy leaves the original's count at 2.
    RegexObject copy = re;
    EXPECT_EQ(copy.matchValue(2), "22");
    EXPECT_EQ(copy.execute("333"), 1);
    EXPECT_EQ(re.matchCount(), 2);
    EXPECT_EQ(re.replace("x9", "#"), "x#");

    RegexObject invalid;
    invalid.create("(");
    RegexObject invalidCopy = invalid;
    EXPECT_FALSE(invalidCopy.isValid());
    // A copy of an invalid object stays invalid and returns its input from replace.
    EXPECT_EQ(invalidCopy.replace("(", "x"), "(");
}

} // namespace
