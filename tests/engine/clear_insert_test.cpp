/*
 * Tests applyClear, which removes chosen character classes from a name, and applyInsert, which
 * places text at a counted position. Each works within a NameScope of the whole name, the base or
 * the extension. The small builders fill a settings struct so that each table row states only what
 * it changes. readInsertSettings is checked against a PanelState filled the way the panel's
 * controls would be.
 */
#include "engine/clear_insert.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// Sets the first flag through a pointer to member and, when given, a second one, so one case can
// combine two classes.
ClearSettings clearing(NameScope scope, bool ClearSettings::*flag, bool ClearSettings::*second = nullptr) {
    ClearSettings s;
    s.scope = scope;
    s.*flag = true;
    if (second)
        s.*second = true;
    return s;
}

TEST(ClearTest, RemovesTheChosenClasses) {
    using S = ClearSettings;
    const NameScope whole = NameScope::wholeName, base = NameScope::baseOnly, ext = NameScope::extensionOnly;
    const struct {
        const char* name;
        ClearSettings settings;
        const char* expected;
    } cases[] = {
        {"ab12中３.txt", clearing(base, &S::clearHalfDigits), "ab中３.txt"},
        {"ab12中３.txt", clearing(base, &S::clearFullDigits), "ab12中.txt"},
        {"ab12中３.txt", clearing(base, &S::clearFullChars), "ab12.txt"},
        {"ab12中３.txt", clearing(whole, &S::clearFullChars, &S::clearHalfChars), ""},
        {"a-b_c!.txt", clearing(base, &S::clearHalfSymbols), "abc.txt"},
        {"a-b_c！，。（x）.txt", clearing(base, &S::clearFullSymbols),
         "a-b_c。x.txt"}, // 。 is no form of ASCII
        {"AbＣd", clearing(whole, &S::clearUpper), "bd"},
        {"AbＣdｅ", clearing(whole, &S::clearLower), "AＣ"},
        {"photo.JPG", clearing(ext, &S::clearHalfLetters), "photo"},
        {"Ａb中c１", clearing(whole, &S::clearFullLetters), "b中c１"},
        {"a 😀b", clearing(whole, &S::clearFullChars), "a b"}, // four-byte characters are full-width too
        {"a 😀b", clearing(whole, &S::clearHalfChars), "😀"},
        // Both groups run: the full-width pass first, the half-width one after it.
        {"1１a", clearing(whole, &S::clearFullDigits, &S::clearHalfLetters), "1"},
    };
    // Names and expectations go through gb() because applyClear works on GB engine bytes.
    for (const auto& c : cases)
        EXPECT_EQ(applyClear(gb(c.name), c.settings), gb(c.expected)) << c.name;
}

// By default this counts characters from the left within the base name and inserts even when the
// position is out of range.
InsertSettings inserting(const char* text, long long position, bool fromRight = false, bool byBytes = false,
                         NameScope scope = NameScope::baseOnly, bool skip = false) {
    InsertSettings s;
    s.insertText = gb(text);
    s.position = position;
    s.fromRight = fromRight;
    s.byBytes = byBytes;
    s.scope = scope;
    s.skipOutOfRange = skip;
    return s;
}

TEST(InsertTest, PositionsFromEitherEnd) {
    const NameScope whole = NameScope::wholeName, ext = NameScope::extensionOnly, base = NameScope::baseOnly;
    const struct {
        const char* name;
        InsertSettings settings;
        const char* expected; // nullptr: the raw bytes check below
    } cases[] = {
        {"中文名.txt", inserting("-", 3), "中文-名.txt"},
        {"中文名.txt", inserting("-", 1, true), "中文名-.txt"},
        {"中文名.txt", inserting("-", 4, true), "-中文名.txt"},
        {"中文名.txt", inserting("-", 0), "-中文名.txt"},
        {"中文名.txt", inserting("-", 0, false, false, base, true), ""},
        {"中文名.txt", inserting("-", 4, false, false, base, true), ""},
        {"中文名.txt", inserting("-", 3, false, false, base, true), "中文-名.txt"},
        {"中文名.txt", inserting("-", 4), "中文名-.txt"},
        {"中文名.txt", inserting("-", 99), "中文名-.txt"},
        {"中文名.txt", inserting("-", -5, true), "中文名-.txt"},
        {"README", inserting("txt", 1, false, false, ext), "README.txt"},
        {"ab.c", inserting("X", 2, true, true, whole), "ab.Xc"},
    };
    // Text goes in before the character at the given position: 3 on 中文名 lands after two
    // characters. 0 goes to the front, and anything past the end (4, 99) goes to the end. From the
    // right, 1 is the end, 4 the front, and -5 clamps to the end. With skipOutOfRange, 0 and 4
    // give an empty result while 3 still inserts. An extension-scope insert on a name with no dot
    // creates an extension.
    for (const auto& c : cases)
        EXPECT_EQ(applyInsert(gb(c.name), c.settings), gb(c.expected)) << c.name;
    // A byte position may land inside a two-byte character.
    const std::string zw = gb("中文");
    EXPECT_EQ(applyInsert(zw, inserting("-", 2, false, true, whole)), zw.substr(0, 1) + "-" + zw.substr(1));
}

TEST(InsertTest, ReadsItsControls) {
    PanelState state;
    state.setFlag("单选框插入文件名", false);
    state.setFlag("单选框插入主名", true);
    state.setIndex("组合框插入方向", 1);
    // The state selects counting from the right at position 2. "2.9" is cut to 2, not rounded up:
    // 3 from the right would put the mark after the first character instead of before the last.
    state.set("编辑框插入位置", "2.9");
    state.setIndex("组合框按字符", 0);
    state.set("编辑框插入字符", gb("_"));
    state.setFlag("选择框越位不插", false);
    EXPECT_EQ(applyInsert(gb("中文名.txt"), readInsertSettings(state)), gb("中文_名.txt"));
}

} // namespace
