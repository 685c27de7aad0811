/*
 * Checks how program options come out of the settings store: the design defaults when no file
 * exists, stored values overriding them key by key, and the parsers for the colour-scheme number
 * and the window rectangle text. Each store test first creates a TempDir, so the settings file
 * lives under a fresh temporary folder.
 */
#include "settings/options.h"

#include "core/codec.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fstream>

namespace qv {
namespace {

using test::gb;
using test::TempDir;

// With no settings file, readProgramSettings must give the design value of every field, and a
// default-constructed ProgramSettings must compare equal to it once the home-dependent lastFolder
// is copied in.
TEST(ProgramOptions, MissingFileGivesTheDesignStates) {
    TempDir dir;
    SettingsStore store;
    const ProgramSettings s = readProgramSettings(store);
    EXPECT_TRUE(s.keepOnTop);
    EXPECT_TRUE(s.statusBarShown && s.toolBarShown && s.autoFitColumns && s.autoPreview);
    EXPECT_TRUE(s.askBeforePowerAction && s.clearBeforeRead && s.clearBeforeImport);
    EXPECT_FALSE(s.musicOff || s.askOnClose || s.escCloses || s.clearBeforeDrop || s.singleClickLoad);
    EXPECT_EQ(s.colourScheme, 1);
    EXPECT_EQ(s.lastFolder, diskToGb(QDir::homePath().toStdString()) + "/");
    // Only the first four of the nine list columns are shown by default.
    const std::array<bool, 9> columns{true, true, true, true, false, false, false, false, false};
    EXPECT_EQ(s.columnShown, columns);
    // The record's own defaults (a RunSettings made without a store) are the table's.
    ProgramSettings made;
    made.lastFolder = s.lastFolder; // the home folder, found at run time
    EXPECT_TRUE(made == s);
}

TEST(ProgramOptions, StoredValuesWin) {
    TempDir dir;
    std::filesystem::create_directories(settingsFolder());
    // The file is written in GB18030 with CR LF lines, the form the store reads; keys absent from
    // it keep their defaults.
    std::ofstream(defaultSettingsFile(), std::ios::binary)
        << utf8ToGb("[状态条]\r\n是否显示=假\r\n[背景音乐]\r\n是否播放=真\r\n[关闭系统]\r\n是否提示=假\r\n"
                    "[菜单风格]\r\n配色方案=4\r\n[目录树]\r\n最后目录=/数据/照片/\r\n"
                    "[选择列]\r\n文件预览=假\r\n所属目录=真\r\n");
    SettingsStore store;
    const ProgramSettings s = readProgramSettings(store);
    EXPECT_FALSE(s.statusBarShown);
    EXPECT_TRUE(s.musicOff);
    EXPECT_FALSE(s.askBeforePowerAction);
    EXPECT_EQ(s.colourScheme, 4);
    EXPECT_EQ(s.lastFolder, gb("/数据/照片/"));
    // The two stored column keys turn index 1 off and index 8 on; index 2 has no key here and
    // keeps its default of shown.
    EXPECT_FALSE(s.columnShown[1]);
    EXPECT_TRUE(s.columnShown[8]);
    EXPECT_TRUE(s.columnShown[2]);
}

TEST(ProgramOptions, SchemeAndWindowRectForms) {
    // The cases accept 1, 2 and 6 and fall back to scheme 1 for 7, 22, letters and empty text.
    const std::pair<const char*, int> schemes[] = {{"1", 1}, {"2", 2}, {"6", 6}, {"7", 1}, {"abc", 1}, {"", 1}, {"22", 1}};
    for (const auto& [text, scheme] : schemes)
        EXPECT_EQ(colourSchemeOf(text), scheme) << text;

    using K = WindowRect::Kind;
    struct Case {
        const char* stored;
        K kind;
        int l, t, w, h;
    };
    // Empty text means the design rectangle and a lone 3 means maximised; any other text is read
    // as left, top, width and height, where missing fields are 0, fields past the fourth are
    // dropped, and each field takes its leading integer, so "a" gives 0 and "7.9" gives 7.
    const Case cases[] = {
        {"", K::designRect, 0, 0, 0, 0},       {"3", K::maximised, 0, 0, 0, 0},
        {"10,20,800,600", K::placed, 10, 20, 800, 600}, {"10,20", K::placed, 10, 20, 0, 0},
        {"1,2,3,4,5", K::placed, 1, 2, 3, 4},  {"a,-5,7.9,", K::placed, 0, -5, 7, 0},
    };
    for (const Case& c : cases) {
        const WindowRect r = parseWindowRect(c.stored);
        EXPECT_EQ(r.kind, c.kind) << c.stored;
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.width, r.height}), std::vector<int>({c.l, c.t, c.w, c.h}))
            << c.stored;
    }
    // Writing back gives the same text for both the placed and the maximised forms.
    EXPECT_EQ(windowRectText(parseWindowRect("10,20,800,600")), "10,20,800,600");
    EXPECT_EQ(windowRectText(parseWindowRect("3")), "3");
    // Index 5 has a column key, while index 0 has none and gives an empty string.
    EXPECT_EQ(columnOptionKey(5), "创建日期");
    EXPECT_EQ(columnOptionKey(0), "");
}

} // namespace
} // namespace qv
