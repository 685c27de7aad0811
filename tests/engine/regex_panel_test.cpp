/*
 * Tests prepareRegex, which reads the regex panel's pattern, replacement, scope, global and case
 * flags from a PanelState. It returns a transform from a current name and path to a new name, and
 * reports a compile error through its string argument. A name with no match gives an empty result,
 * and so does every name when the pattern is invalid.
 */
#include "engine/regex_panel.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// By default the helper replaces only the first match, ignores case and works on the base name
// only. The two scope radio flags are always set as opposites.
PanelState regexState(const char* pattern, const char* replacement, bool global = false,
                      bool caseSensitive = false, bool baseOnly = true) {
    PanelState s;
    s.setFlag("单选框正则文件名", !baseOnly);
    s.setFlag("单选框正则主名", baseOnly);
    s.set("编辑框正则_匹配", gb(pattern));
    s.set("编辑框正则_替换", gb(replacement));
    s.setFlag("选择框正则_全局匹配", global);
    s.setFlag("选择框正则_区分大小写", caseSensitive);
    return s;
}

TEST(RegexPanelTest, ReplacesInTheScope) {
    const struct {
        PanelState state;
        const char* name;
        const char* expected;
    } cases[] = {
        {regexState("(\\d+)", "[$1]"), "a12b34.txt", "a[12]b34.txt"},
        {regexState("(\\d+)", "[$1]", true), "a12b34.txt", "a[12]b[34].txt"},
        {regexState("x", "y"), "abc.txt", ""}, // no match: no name
        {regexState("B", "_"), "abc.txt", "a_c.txt"},
        {regexState("B", "_", false, true), "abc.txt", ""},
        {regexState("^.", "X"), "中文.txt", "X文.txt"}, // a Chinese character is one character
        {regexState("t$", "T", false, false, false), "a.txt", "a.txT"},
    };
    for (const auto& c : cases) {
        std::string error;
        const NameTransform t = prepareRegex(c.state, error);
        // The error string stays empty for every valid pattern.
        EXPECT_EQ(error, "");
        // In the base-name scope, ".txt" is left out of the match and kept, so "^." replaces only
        // the first Chinese character.
        EXPECT_EQ(t(gb(c.name), gb("/d/") + gb(c.name)), gb(c.expected)) << c.name;
    }
}

TEST(RegexPanelTest, AnInvalidPatternMatchesNothingAndSaysWhere) {
    std::string error;
    const NameTransform t = prepareRegex(regexState("a(b", "x"), error);
    // The message quotes the pattern in Chinese quotation marks and gives the position with 第. The
    // transform is still returned, and it yields an empty name.
    EXPECT_NE(error.find(gb("“a(b”")), std::string::npos) << error;
    EXPECT_NE(error.find(gb("第 ")), std::string::npos) << error;
    EXPECT_EQ(t(gb("ab.txt"), gb("/d/ab.txt")), "");
}

} // namespace
