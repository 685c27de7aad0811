/*
 * Tests the checks for names that Windows-lineage file systems cannot hold. foreignNameProblem
 * returns an empty string for a holdable name and otherwise a GB-encoded reason. safeForeignName
 * rewrites a name until it passes that check. caseFoldedName gives a key under which names
 * differing only in case compare equal. The convert panel's foreign-safe choice is read by
 * readConvertSettings and applied at the end of applyConvert.
 */
#include "core/codec.h"
#include "engine/convert.h"
#include "engine/foreign_names.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

TEST(ForeignNames, WhatWindowsLineageFileSystemsRefuse) {
    const struct {
        std::string name; // UTF-8
        const char* problem; // UTF-8, empty: holdable
    } cases[] = {
        {"歌曲 - 歌手.mp3", ""},
        {"a:b.mp3", "含有不允许的字符 :"},
        {"what?.txt", "含有不允许的字符 ?"},
        {"a*b", "含有不允许的字符 *"},
        {"say \"hi\"", "含有不允许的字符 \""},
        {"<a>", "含有不允许的字符 <"},
        {"a|b", "含有不允许的字符 |"},
        {"back\\slash", "含有不允许的字符 \\"},
        {"tab\there", "含有控制字符"},
        {"trailing.", "以点或空格结尾"},
        {"trailing ", "以点或空格结尾"},
        {"CON", "是系统保留的设备名称"},
        {"con.txt", "是系统保留的设备名称"},
        {"Nul.tar.gz", "是系统保留的设备名称"},
        {"COM1.log", "是系统保留的设备名称"},
        {"lpt9", "是系统保留的设备名称"},
        {"COM0", ""},
        {"COM10.txt", ""},
        {"CONSOLE.txt", ""},
        {"x.CON", ""},
        {".hidden", ""},
        {std::string(255, 'a'), ""},
        {std::string(256, 'a'), "名称超过255个字符"},
        // Counted in UTF-16 units: 255 CJK characters fit, an emoji takes two units.
        {[] { std::string s; for (int i = 0; i < 255; ++i) s += "中"; return s; }(), ""},
        {std::string(254, 'a') + "😀", "名称超过255个字符"},
    };
    // Reasons are compared as UTF-8. A device name is matched against the part before the first
    // dot in any case, so Nul.tar.gz fails while x.CON and CONSOLE.txt pass; only COM and LPT
    // followed by one digit from 1 to 9 count. Length is counted in UTF-16 units, so 254 letters
    // plus an emoji make 256.
    for (const auto& c : cases)
        EXPECT_EQ(gbToUtf8(foreignNameProblem(gb(c.name))), c.problem) << c.name;
}

TEST(ForeignNames, SafeNamesAndTheConvertPanelChoice) {
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"a:b?c*d\"e<f>g|h\\i.mp3", "a：b？c＊d＂e＜f＞g｜h＼i.mp3"},
        {"tab\there.txt", "tabhere.txt"},
        {"ends with dots...", "ends with dots"},
        {"ends . . ", "ends"},
        {"CON.txt", "CON_.txt"},
        {"aux", "aux_"},
        {"中文：已是全角.mp3", "中文：已是全角.mp3"},
        {"...", "..."}, // nothing would be left
    };
    for (const auto& c : cases) {
        // Forbidden ASCII characters become their full-width forms and control characters are
        // dropped. Trailing dots and spaces are removed in turn until none is left, and a device
        // base gets an underscore before its extension.
        const std::string safe = safeForeignName(gb(c.name));
        EXPECT_EQ(gbToUtf8(safe), c.safe) << c.name;
        // "..." skips the recheck: stripping would leave nothing, so it keeps its name and its
        // problem.
        if (std::string(c.name) != "...") {
            EXPECT_EQ(foreignNameProblem(safe), "") << c.name;
        }
    }

    // The 转换 choice works on the whole name, after the other conversions, whatever the scope.
    PanelState state;
    state.setFlag("单选框转换主名", true);
    state.setIndex("组合框字母大小写", 1);
    state.setFlag("选择框适配外部文件系统", true);
    const ConvertSettings settings = readConvertSettings(state);
    EXPECT_TRUE(settings.foreignSafe);
    // The state scopes case to the base, so mp3 stays lower case, while the foreign-safe step
    // still replaces the colon and question mark. con is upper-cased first and then gets its
    // underscore.
    EXPECT_EQ(gbToUtf8(applyConvert(gb("live: a?.mp3"), settings)), "LIVE： A？.mp3");
    EXPECT_EQ(gbToUtf8(applyConvert(gb("con"), settings)), "CON_");
    state.setFlag("选择框适配外部文件系统", false);
    EXPECT_EQ(gbToUtf8(applyConvert(gb("live: a?.mp3"), readConvertSettings(state))), "LIVE: A?.mp3");
}

TEST(ForeignNames, CaseFoldingMeetsNamesOfAnyScript) {
    // Folding covers accented Latin and Greek letters as well as ASCII, and distinct Chinese names
    // keep distinct keys.
    EXPECT_EQ(caseFoldedName("Photo.JPG"), caseFoldedName("photo.jpg"));
    EXPECT_EQ(caseFoldedName(gb("ÄRGER.txt")), caseFoldedName(gb("ärger.txt")));
    EXPECT_EQ(caseFoldedName(gb("ΑΛΦΑ")), caseFoldedName(gb("αλφα")));
    EXPECT_NE(caseFoldedName(gb("中文")), caseFoldedName(gb("中言")));
    EXPECT_NE(caseFoldedName("a.jpg"), caseFoldedName("b.jpg"));
}

} // namespace
