/*
 * Checks assembleRunSettings, which merges stored panel values, feature keys and program options
 * into one RunSettings. The result can be overlaid by a window's live PanelState and then by
 * name=value assignments. The file also checks the writers for the window rectangle, tree width
 * and colour scheme. writeIni places GB18030 text in the default settings file under the TempDir.
 */
#include "settings/run_settings.h"

#include "core/codec.h"
#include "engine/extract.h"
#include "support/test_support.h"
#include "tasks/append_text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qv {
namespace {

using test::gb;
using test::TempDir;

void writeIni(const std::string& utf8) {
    std::filesystem::create_directories(settingsFolder());
    std::ofstream(defaultSettingsFile(), std::ios::binary) << utf8ToGb(utf8);
}

TEST(RunSettings, StoredPanelsFeatureKeysAndOptionsMeetInOnePlace) {
    TempDir dir;
    writeIni("[提取配置]\r\n文本类型=txt,html\r\n[文本配置]\r\n文本类型=log\r\n"
             "[替换配置]\r\n替换源=IMG_\r\n[视图]\r\n显示隐藏文件=真\r\n[输入文件]\r\n读入前清空=假\r\n");
    SettingsStore store;
    const RunSettings fromStore = assembleRunSettings(store);
    // Two panels each store a 文本类型 key, and each lands under its own feature key, so the shared
    // INI key name does not collide.
    EXPECT_EQ(fromStore.state.text(kExtractTextTypesKey), "txt,html");
    EXPECT_EQ(fromStore.state.text(kAppendTextTypesKey), "log");
    EXPECT_TRUE(fromStore.program.showHidden);
    // The stored showHidden reaches both the program options and the load options, and 读入前清空=假
    // turns clearBeforeRead off.
    EXPECT_TRUE(fromStore.load.options.showHidden);
    EXPECT_FALSE(fromStore.load.options.clearBeforeRead);

    // The window's controls win over the stored ones; the feature keys still come from the file.
    PanelState window = defaultPanelState();
    window.set("编辑框替换源", gb("照片"));
    const RunSettings fromWindow = assembleRunSettings(store, &window);
    EXPECT_EQ(fromWindow.state.text("编辑框替换源"), gb("照片"));
    EXPECT_EQ(fromWindow.state.text(kExtractTextTypesKey), "txt,html");
}

TEST(RunSettings, AssignmentsApplyOnTopAndTheFirstBadOneIsReported) {
    TempDir dir;
    SettingsStore store;
    std::string error;
    // Assignments name controls directly; 选择框允许过滤 also switches the load filter on.
    RunSettings rs = assembleRunSettings(store, nullptr, {"编辑框替换源=a", "选择框允许过滤=真"}, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(rs.state.text("编辑框替换源"), "a");
    EXPECT_TRUE(rs.load.filter.enabled); // load settings follow the assignments
    // Without a file the feature keys hold their design defaults.
    EXPECT_EQ(rs.state.text(kExtractTextTypesKey), "txt");

    // The unknown name comes first and is reported in error, and the later assignment to 编辑框替换源 is
    // then not applied.
    rs = assembleRunSettings(store, nullptr, {"编辑框没有这个=1", "编辑框替换源=b"}, &error);
    EXPECT_NE(error.find("编辑框没有这个"), std::string::npos) << error;
    EXPECT_NE(rs.state.text("编辑框替换源"), "b");
}

TEST(RunSettings, WindowRectTreeWidthAndSchemeWritersRoundTrip) {
    TempDir dir;
    SettingsStore store;
    EXPECT_EQ(readWindowRect(store).kind, WindowRect::Kind::designRect);
    WindowRect placed;
    placed.kind = WindowRect::Kind::placed;
    placed.left = -3;
    placed.top = 40;
    placed.width = 700;
    placed.height = 500;
    ASSERT_TRUE(storeWindowRect(store, placed));
    // The placed form is stored as comma-separated left, top, width and height, and a negative
    // left is kept.
    EXPECT_EQ(store.readValue("窗口尺寸", "矩形"), "-3,40,700,500");
    const WindowRect back = readWindowRect(store);
    EXPECT_EQ(std::vector<int>({back.left, back.top, back.width, back.height}), std::vector<int>({-3, 40, 700, 500}));

    ASSERT_TRUE(storeTreeWidth(store, 230));
    ASSERT_TRUE(storeColourScheme(store, 9)); // out of range: the first scheme
    const ProgramSettings o = readProgramSettings(store);
    // The tree width reads back exactly as stored.
    EXPECT_EQ(o.treeWidth, 230);
    EXPECT_EQ(o.colourScheme, 1);
    EXPECT_FALSE(o.deleteToTrash); // deletes are permanent unless asked
}

} // namespace
} // namespace qv
