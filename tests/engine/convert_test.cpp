/*
 * Tests the convert panel. applyConvert runs letter-case, Chinese-script, width, numeral and code
 * conversions on a name within a NameScope. convertCode moves a name part between GB, UTF-16,
 * UTF-8, hexadecimal UCS-2 and numeric entity forms, and the width predicates classify single
 * characters. Table names are UTF-8 and go through gb() into engine bytes, while code cases hold
 * engine bytes directly. Each malformed conversion input shown yields an empty string.
 */
#include "core/codec.h"
#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/width.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// Builds settings with only the numeral mode set: 1 and 2 give regular simplified and traditional
// numerals, 3 and 4 the money style in each script.
ConvertSettings numerals(int mode, NameScope scope = NameScope::wholeName) {
    ConvertSettings s;
    s.scope = scope;
    s.numeralMode = mode;
    return s;
}

struct NameCase {
    const char* name; // UTF-8
    ConvertSettings settings;
    const char* expected; // UTF-8
};

TEST(ConvertTest, DigitRunsBecomeNumerals) {
    const NameCase cases[] = {
        {"第1集.avi", numerals(1), "第一集.avi"},
        {"a1b22c", numerals(1), "a一b二十二c"},
        {"12月3日", numerals(1), "十二月三日"},
        {"file.mp3", numerals(1, NameScope::extensionOnly), "file.mp三"},
        {"v2.mp3", numerals(1, NameScope::baseOnly), "v二.mp3"},
        {"007", numerals(1), "七"},
        {"000", numerals(1), "零"},
        {"12", numerals(3), "壹拾贰"},
        {"12", numerals(4), "壹拾貳"},
        {"20000", numerals(2), "二萬"},
        // Full-width digits stay; the digit-valued bytes inside a four-byte character are no digits.
        {"１２", numerals(1), "１２"},
        {"😀1", numerals(1), "😀一"},
    };
    // Each maximal run of ASCII digits becomes one number, so 22 becomes twenty-two and 007
    // becomes seven; the scope decides which part's digits change.
    for (const NameCase& c : cases)
        EXPECT_EQ(applyConvert(gb(c.name), c.settings), gb(c.expected)) << c.name;
}

TEST(ConvertTest, CaseScriptAndWidthInTheirOrder) {
    ConvertSettings upperFull;
    upperFull.letterCase = 1;
    upperFull.widthMode = 1;
    ConvertSettings lower;
    lower.letterCase = 2;
    ConvertSettings toTraditional;
    toTraditional.chineseScript = 1;
    ConvertSettings toSimplified;
    toSimplified.chineseScript = 2;
    ConvertSettings half;
    half.widthMode = 2;
    ConvertSettings full;
    full.widthMode = 1;
    const NameCase cases[] = {
        {"abc", upperFull, "ＡＢＣ"}, // case first, then width
        {"ＡｂÀ Ω.TXT", lower, "ａｂà ω.txt"},
        {"简体中文 头发 发展.txt", toTraditional, "簡體中文 頭髮 發展.txt"},
        {"簡體中文 頭髮 發展.txt", toSimplified, "简体中文 头发 发展.txt"},
        {"ＡＢＣ　１＄～，。", half, "ABC 1$~,。"},
        {"a b$~", full, "ａ　ｂ＄～"},
    };
    // Case runs before width: upper plus full turns abc into full-width capitals, and lower case
    // reaches full-width, accented and Greek letters. The script conversion picks between the two
    // traditional forms of 发 by the word it stands in. Only ASCII characters and their full-width
    // forms change width, so 。 stays.
    for (const NameCase& c : cases)
        EXPECT_EQ(applyConvert(gb(c.name), c.settings), gb(c.expected)) << c.name;
}

TEST(ConvertTest, ScriptConversionKeepsTheByteLength) {
    ConvertSettings s;
    for (int mode : {1, 2}) {
        s.chineseScript = mode;
        for (const char* name :
             {"干净的面条里面.txt", "乾淨的麵條裏面.txt", "后来台风来了", "鬱鬱蔥蔥 abc"}) {
            const std::string in = gb(name);
            // Each simplified and traditional pair here takes the same number of GB bytes, so the
            // converted name keeps its byte length in both directions.
            EXPECT_EQ(applyConvert(in, s).size(), in.size()) << name << " mode " << mode;
        }
    }
}

struct CodeCase {
    std::string part; // engine bytes
    int item;
    std::string head;
    std::string tail;
    std::string expected; // engine bytes
};

TEST(CodeConversionTest, EachItem) {
    const std::string ni = gb("你");
    const std::string smile = gb("😀");
    const std::string niUtf8 = "\xE4\xBD\xA0";
    // 你 is U+4F60, as the ansiToUcs2 case shows. Its UTF-16LE bytes 60 4F print as `O, and its
    // entity is &#20320; because 0x4F60 is 20320. The emoji becomes a pair of surrogate entities,
    // and entity input accepts either the pair or the code point 128512. ansiToUnicodeWeb ignores
    // the head and tail it is given, and the hex input of ucs2ToAnsi may be lower case.
    const CodeCase cases[] = {
        {"ab", ansiToUnicode, "", "", "a"}, // the zero high byte of the first unit ends it
        {ni, ansiToUnicode, "", "", "`O"},
        {gb("你.txt"), ansiToUnicodeWeb, "x", "y", "&#20320;&#46;&#116;&#120;&#116;"},
        {smile, ansiToUnicodeWeb, "", "", "&#55357;&#56832;"},
        {ni, ansiToUtf8, "", "", niUtf8},
        {ni, ansiToUcs2, "", "", "4F60"},
        {"A", ansiToUcs2, "", "", "0041"},
        {"4F60", ucs2ToAnsi, "", "", ni},
        {"4f600041", ucs2ToAnsi, "", "", ni + "A"},
        {"4F6000004G", ucs2ToAnsi, "", "", ni}, // decoding ends at the zero unit
        {"`O", unicodeToAnsi, "", "", ni},
        {std::string("`OA\0\0\0z", 7), unicodeToAnsi, "", "", ni + "A"}, // ends at the zero unit
        {"&#20320;&#46;&#116;&#120;&#116;", unicodeWebToAnsi, "&#", ";", gb("你.txt")},
        {"&#55357;&#56832;", unicodeWebToAnsi, "&#", ";", smile},
        {"&#128512;", unicodeWebToAnsi, "&#", ";", smile},                 // above 0xFFFF: a code point
        {"&#20320&#22909", unicodeWebToAnsi, "&#", "", gb("你好")},        // no tail: head to head
        {"U+20320;abc;U+22909;", unicodeWebToAnsi, "U+", ";", gb("你好")}, // abc counts as 0
        {"&#abc20320;", unicodeWebToAnsi, "&#", ";", ""},
        {"&#20320;", unicodeWebToAnsi, "", ";", ""}, // no head text: no result
        {"20320;", unicodeWebToAnsi, "&#", ";", ""}, // head text absent
        {"`O", unicodeToUtf8, "", "", niUtf8},
        {niUtf8 + "a", utf8ToAnsi, "", "", ni + "a"},
        {niUtf8, utf8ToUnicode, "", "", "`O"},
        {"ab", utf8ToUnicode, "", "", "a"},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(convertCode(c.part, c.item, c.head, c.tail), c.expected) << c.part << " item " << c.item;
}

TEST(CodeConversionTest, MalformedInputGivesNoResult) {
    const std::string lone = "\x3D\xD8"; // U+D83D without its low half
    const CodeCase cases[] = {
        {"4F6", ucs2ToAnsi, "", "", ""}, // a group shorter than four
        {"4F60004", ucs2ToAnsi, "", "", ""},
        {"4G60", ucs2ToAnsi, "", "", ""}, // not hexadecimal
        {gb("中文"), ucs2ToAnsi, "", "", ""},
        {"D83D", ucs2ToAnsi, "", "", ""},   // lone surrogate
        {"`Oa", unicodeToAnsi, "", "", ""}, // odd byte count
        {lone, unicodeToAnsi, "", "", ""},
        {"`Oa", unicodeToUtf8, "", "", ""},
        {lone + std::string("A\0", 2), unicodeToUtf8, "", "", ""},
        {"&#1114112;", unicodeWebToAnsi, "&#", ";", ""}, // above 0x10FFFF
        {"&#99999999999999999999;", unicodeWebToAnsi, "&#", ";", ""},
        {"&#55357;", unicodeWebToAnsi, "&#", ";", ""},
        {gb("你"), utf8ToAnsi, "", "", ""},          // GB bytes are not UTF-8
        {"\xC0\xAF", utf8ToAnsi, "", "", ""},        // overlong
        {"\xE4\xBD", utf8ToUnicode, "", "", ""},     // cut short
        {"\xED\xA0\x80", utf8ToUnicode, "", "", ""}, // an encoded surrogate
        {"\x81", ansiToUcs2, "", "", ""},            // not well-formed GB text
        {"a\x81", ansiToUnicodeWeb, "", "", ""},
    };
    // Each of these inputs fails somewhere, and convertCode then returns an empty string rather
    // than what it had decoded before the fault, as "4F60004" shows.
    for (const CodeCase& c : cases)
        EXPECT_EQ(convertCode(c.part, c.item, c.head, c.tail), "") << c.part << " item " << c.item;
}

TEST(ConvertTest, ANameThatConvertsToNothingIsEmptyNotTheBareExtension) {
    ConvertSettings s;
    s.scope = NameScope::baseOnly;
    s.codeConversion = utf8ToAnsi;
    // With baseOnly scope, a base that converts to nothing empties the whole result instead of
    // leaving ".txt"; the last case shows that a base that does convert keeps its extension.
    EXPECT_EQ(applyConvert(gb("中文.txt"), s), "");
    s.codeConversion = unicodeWebToAnsi; // empty head
    EXPECT_EQ(applyConvert(gb("你.txt"), s), "");
    EXPECT_EQ(applyConvert("", ConvertSettings{}), "");
    s.codeConversion = ansiToUcs2;
    EXPECT_EQ(applyConvert(gb("你.txt"), s), "4F60.txt");
}

TEST(ConvertTest, ControlsOfThePanelAndOfTheTagTab) {
    PanelState state;
    state.setFlag("单选框转换文件名", false);
    state.setFlag("单选框转换主名", true);
    state.setIndex("组合框字母大小写", 1);
    state.setIndex("组合框内码转换", 7);
    state.set("编辑框头连接符", "&#");
    state.set("编辑框尾连接符", ";");
    state.setIndex("组合框字母大小写1", 2);
    state.setIndex("组合框全半角转换1", 1);
    state.setIndex("组合框数字到汉字1", 9); // outside the list: off
    const ConvertSettings panel = readConvertSettings(state);
    EXPECT_EQ(panel.scope, NameScope::baseOnly);
    // Upper case leaves the entity text unchanged, then the code conversion decodes it to ab. In
    // the other order the result would be AB.txt.
    EXPECT_EQ(applyConvert("&#97;&#98;.txt", panel), "ab.txt"); // case comes before the code conversion
    // The tag-tab reader takes the controls whose keys end in 1 and always works on the whole
    // name.
    const ConvertSettings tag = readTagConvertSettings(state);
    EXPECT_EQ(tag.scope, NameScope::wholeName);
    EXPECT_EQ(applyConvert("AB 1", tag), gb("ａｂ　１"));
}

TEST(WidthTest, CharacterClassesOfEitherWidth) {
    struct ClassCase {
        const char* ch;
        bool digit, letter, symbol, capital, small;
    };
    const ClassCase cases[] = {
        {"7", true, false, false, false, false},   {"７", true, false, false, false, false},
        {"A", false, true, false, true, false},    {"Ａ", false, true, false, true, false},
        {"ｚ", false, true, false, false, true},   {"!", false, false, true, false, false},
        {"＄", false, false, true, false, false},  {"～", false, false, true, false, false},
        {" ", false, false, false, false, false},  {"　", false, false, false, false, false},
        {"中", false, false, false, false, false}, {"。", false, false, false, false, false},
        {"Ω", false, false, false, false, false},
    };
    // Only ASCII characters and their full-width forms belong to a class. Both kinds of space fall
    // in none, and Chinese characters, the ideographic full stop and Greek letters are neither
    // letter, digit nor symbol.
    for (const ClassCase& c : cases) {
        const std::string ch = gb(c.ch);
        EXPECT_EQ(isDigitForm(ch), c.digit) << c.ch;
        EXPECT_EQ(isLetterForm(ch), c.letter) << c.ch;
        EXPECT_EQ(isSymbolForm(ch), c.symbol) << c.ch;
        EXPECT_EQ(isCapitalForm(ch), c.capital) << c.ch;
        EXPECT_EQ(isSmallForm(ch), c.small) << c.ch;
    }
}

} // namespace
