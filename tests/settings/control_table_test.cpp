/*
 * Checks the control table against fixed expectations: the stored layout of each panel (section,
 * keys in order, field counts and field indexes), unique names, sound radio groups and combo
 * defaults, the place, kind and caption of sample rows, the default panel state, the validation
 * done by setControlFromUser and applyAssignment, and the display of values and program option
 * defaults. Every test that changes state starts from its own defaultPanelState, so no test sees
 * another's changes. Expectations are literal tables walked in loops, with SCOPED_TRACE or a
 * streamed name labelling each failure.
 */
#include "settings/control_table.h"

#include "core/codec.h"
#include "engine/pipeline.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <ctime>
#include <map>
#include <set>

namespace qv {
namespace {

using test::gb;

// The stored layout is a file format: a field added, lost or moved shifts every later field of
// files written before. Counts per key, in stored order.
TEST(ControlTable, StoredKeysHaveTheirFieldCounts) {
    // Panel index to its keys in stored order, each with its field count; panel 0, for instance,
    // has eight keys, and "按属性" spans 8 fields.
    const std::map<int, std::vector<std::pair<std::string, size_t>>> expected = {
        {0, {{"允许过滤", 1}, {"按属性", 8}, {"按日期", 5}, {"按大小", 5}, {"按通配", 5}, {"按正则", 5}, {"按乱码", 2}, {"拖放控制", 5}}},
        {1, {{"主名部分", 5}, {"扩展名部分", 5}, {"递增部分", 12}}},
        {2, {{"全部", 7}}},  {3, {{"全部", 12}}}, {4, {{"全部", 10}, {"外部文件系统", 1}}}, {5, {{"全部", 13}}},
        {6, {{"全部", 8}}},  {7, {{"全部", 5}}},  {8, {{"全部", 21}}}, {9, {{"全部", 45}}},
        {10, {{"全部", 10}}}, {11, {{"全部", 4}}}, {12, {{"全部", 7}}}, {13, {{"全部", 2}}},
        {14, {{"全部", 4}}}, {15, {{"全部", 4}}}, {16, {{"全部", 8}}}, {17, {{"全部", 2}}},
        {18, {{"全部", 1}}},
    };
    // Indexed by panel number; more names than kPanelCount would not compile.
    const char* sections[kPanelCount] = {"过滤配置", "递增配置", "替换配置", "删除配置", "转换配置", "清除配置",
                                         "插入配置", "属性配置", "时间配置", "标签配置", "拼音配置", "提取配置",
                                         "正则配置", "路径配置", "文本配置", "分割配置", "创建配置", "元变量配置",
                                         "组合配置"};
    for (int panel = 0; panel < kPanelCount; ++panel) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(panelSection(panel), sections[panel]);
        const auto& keys = panelKeys(panel);
        // at() throws for a panel missing from the map, and gtest reports the exception as a
        // failure of this test.
        const auto& want = expected.at(panel);
        // Asserted so the index loop below never reads past the end of want.
        ASSERT_EQ(keys.size(), want.size());
        for (size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(keys[k].section, sections[panel]);
            EXPECT_EQ(keys[k].key, want[k].first);
            // A wrong count ends the whole test here, so the field loop never runs on a layout it
            // cannot match.
            ASSERT_EQ(keys[k].fields.size(), want[k].second) << keys[k].key;
            for (size_t f = 0; f < keys[k].fields.size(); ++f) {
                EXPECT_EQ(keys[k].fields[f]->panel, panel);
                // A key stored as one value gives its control field -1; otherwise a field's index
                // is its position within the key, so "递增部分" numbers its fields 0 to 11.
                EXPECT_EQ(keys[k].fields[f]->ini.field, keys[k].single ? -1 : static_cast<int>(f));
            }
        }
    }
}

TEST(ControlTable, NamesAreUniqueAndGroupsAreSound) {
    std::set<std::string> names;
    // Counts each group's members and how many of them default to "1".
    std::map<std::string, std::pair<int, int>> groups; // group -> (members, checked by default)
    for (const ControlInfo& c : controlTable()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_EQ(findControl(c.name), &c);
        if (c.kind == ControlKind::radio) {
            ASSERT_FALSE(c.group.empty()) << c.name;
            auto& g = groups[c.group];
            ++g.first;
            // The comparison adds 0 or 1.
            g.second += c.defaultValue == "1";
        } else {
            EXPECT_TRUE(c.group.empty()) << c.name;
        }
        if (c.kind == ControlKind::combo) {
            ASSERT_FALSE(c.items.empty()) << c.name;
            // The default of a combo is an index into its items and must parse as an integer; stoi
            // throws on anything else, which also fails the test.
            EXPECT_LT(std::stoi(c.defaultValue), static_cast<int>(c.items.size())) << c.name;
        }
        // A row with no section is never written to the settings file, so it must not have a
        // widget either.
        if (c.ini.section.empty()) {
            EXPECT_FALSE(c.hasWidget) << c.name << " has a box but is not stored";
        }
    }
    for (const auto& [group, g] : groups) {
        // A group of one could never be switched off by checking another member.
        EXPECT_GE(g.first, 2) << group;
        // Only the copy mode of the tag panel starts with nothing selected.
        EXPECT_EQ(g.second, group == "标签复制方式" ? 0 : 1) << group;
    }
    // An unknown name gives nullptr rather than throwing.
    EXPECT_EQ(findControl("编辑框不存在"), nullptr);
}

TEST(ControlTable, RowsCarryTheirPlaceCaptionAndItems) {
    struct Row {
        const char* name;
        int panel;
        ControlKind kind;
        const char* key;
        int field;
        const char* caption;
    };
    // Field -1 marks the single-value key "允许过滤"; an empty caption is expected for the date box
    // and some combos and edits.
    const Row rows[] = {
        {"选择框允许过滤", 0, ControlKind::check, "允许过滤", -1, "在输入文件时应用以下规则过滤文件(否则直接输入全部文件)"},
        {"日期框按日期数据", 0, ControlKind::date, "按日期", 2, ""},
        {"选择框按通配", 0, ControlKind::check, "按通配", 0, "按通配 >>>   "},
        {"编辑框数字位数", 1, ControlKind::edit, "递增部分", 11, "零位数："},
        {"编辑框替换源", 2, ControlKind::edit, "全部", 3, "将其中的"},
        {"组合框删除方向", 3, ControlKind::combo, "全部", 6, ""},
        {"编辑框尾连接符", 4, ControlKind::edit, "全部", 9, "尾："},
        {"选择框清除大写字母", 5, ControlKind::check, "全部", 12, "清除大写字母"},
        {"选择框越位不插", 6, ControlKind::check, "全部", 7, "越位则不插入"},
        {"选择框属性只读", 7, ControlKind::check, "全部", 4, "1.只读"},
        {"日期框访问时间_日期", 8, ControlKind::date, "全部", 8, ""},
        {"选择框修改时间_不改日期", 8, ControlKind::check, "全部", 20, "不修改日期"},
        {"选择框标签8", 9, ControlKind::check, "全部", 22, "歌词："},
        {"编辑框标签13", 9, ControlKind::edit, "全部", 33, ""},
        {"组合框内码转换1", 9, ControlKind::combo, "全部", 38, ""},
        {"单选框互补标签", 9, ControlKind::radio, "全部", 44, "ID3v1和ID3v2标签互补"},
        {"单选框拼音字首大写", 10, ControlKind::radio, "全部", 6, "字首大写"},
        {"选择框空则取下一行", 11, ControlKind::check, "全部", 3, "若指定行空则取下一行"},
        {"选择框正则_全局匹配", 12, ControlKind::check, "全部", 6, "全局匹配"},
        {"组合框目录操作", 13, ControlKind::combo, "全部", 1, "然后"},
        {"编辑框追加的文本", 14, ControlKind::lineList, "全部", 3, "插入文本："},
        {"编辑框分割路径", 15, ControlKind::edit, "全部", 3, "保存路径："},
        {"路径列表", 16, ControlKind::lineList, "全部", 7, "编辑路径列表..."},
        {"编辑框元变量测试", 17, ControlKind::edit, "全部", 1, "输入试试："},
    };
    for (const Row& r : rows) {
        const ControlInfo* c = findControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->panel, r.panel) << r.name;
        EXPECT_EQ(c->kind, r.kind) << r.name;
        EXPECT_EQ(c->ini.key, r.key) << r.name;
        EXPECT_EQ(c->ini.field, r.field) << r.name;
        EXPECT_EQ(c->caption, r.caption) << r.name;
    }
    const ControlInfo* code = findControl("组合框内码转换");
    ASSERT_EQ(code->items.size(), 12u);
    EXPECT_EQ(code->items[7], "UNICODE网路转ANSI");
    EXPECT_EQ(code->items[11], "修复乱码"); // added last, so stored indexes keep their meaning
    EXPECT_EQ(findControl("组合框按大小单位")->items.back(), "艾字节(EB)");
    EXPECT_EQ(findControl("组合框文本追加位置")->items.size(), 6u);
    EXPECT_TRUE(findControl("编辑框标签读出表达式")->metaInput);
    EXPECT_FALSE(findControl("编辑框替换源")->metaInput);
    EXPECT_TRUE(findControl("编辑框分割参数")->integerInput);
    // The split marker is kept for the run only.
    EXPECT_TRUE(findControl("分割标志字符串")->ini.section.empty());
}

TEST(ControlTable, DefaultStateHoldsTheDesignDefaults) {
    const PanelState s = defaultPanelState();
    // One value per control row, no more and no fewer.
    EXPECT_EQ(s.values().size(), controlTable().size());
    const std::pair<const char*, std::string> defaults[] = {
        {"选择框允许过滤", "0"},
        {"组合框按大小单位", "1"},
        {"单选框前缀不变", "1"},
        {"单选框原前缀递增", "0"},
        {"选择框递增左边", "1"},
        {"编辑框附加的文本", gb("、")},
        {"编辑框数字起始值", "1"},
        {"单选框替换文件名", "1"},
        {"单选框删除目标字符串", "1"},
        {"单选框版本2", "1"},
        {"单选框标签读出", "1"},
        {"单选框互补标签", "0"},
        {"单选框拼音字首大写", "1"},
        {"编辑框拼音间隔符", " "},
        {"编辑框拼音表达式", gb("? - [主名]")},
        {"单选框提取行文本", "1"},
        {"编辑框目录路径", gb("[父目录]/[主名]")},
        {"编辑框分割参数", "5000"},
        {"编辑框分割路径", gb("[目录]/[主名]/*.[主名].[扩展名]")},
        {"单选框创建文件", "1"},
        {"编辑框创建上限", "50"},
        {"选择框启用元变量", "1"},
        {"编辑框追加的文本", ""},
    };
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(s.value(name), value) << name;

    // The dynamic path default depends on the machine's desktop, so the expectation is built the
    // same way at run time instead of being a literal.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    EXPECT_EQ(s.value("编辑框动态路径"), diskToGb(desktop.toStdString()) + gb("/*.文本文档.txt"));

    // Date boxes start at today.
    const std::time_t now = std::time(nullptr);
    // localtime_r fills the local calendar fields for now; tm_year counts from 1900 and tm_mon
    // from 0, hence the +1900 and +1 below.
    std::tm local{};
    localtime_r(&now, &local);
    const CalendarTime d = s.date("日期框按日期数据");
    EXPECT_EQ(d.year, local.tm_year + 1900);
    EXPECT_EQ(d.month, local.tm_mon + 1);
    EXPECT_EQ(d.day, local.tm_mday);
    // The time panel's date box starts at the same value as the filter's.
    EXPECT_EQ(s.value("日期框修改时间_日期"), s.value("日期框按日期数据"));
}

TEST(ControlTable, SetFromUserValidatesAndSets) {
    struct Case {
        const char* name;
        const char* value;
        bool ok;
        std::string stored; // when ok
    };
    // Check boxes take "真", "TRUE", "0" or "假" and store "1" or "0"; a combo takes an index within
    // its three items or an item's text, which maps to its index; dates take a day with an
    // optional time and store both; a multi-line value fails for an edit box, while a line list
    // stores its line breaks as "\r\n".
    const Case cases[] = {
        {"选择框替换区分大小写", "真", true, "1"},
        {"选择框替换区分大小写", "TRUE", true, "1"},
        {"选择框替换区分大小写", "0", true, "0"},
        {"选择框替换区分大小写", "假", true, "0"},
        {"选择框替换区分大小写", "yes", false, ""},
        {"选择框替换区分大小写", "", false, ""},
        {"组合框删除方向", "2", true, "2"},
        {"组合框删除方向", "3", false, ""},
        {"组合框删除方向", "-1", false, ""},
        {"组合框删除方向", "1.5", false, ""},
        {"组合框删除方向", "两边字符串调转", true, "2"},
        {"日期框按日期数据", "2009-05-03", true, "2009-05-03 00:00:00"},
        {"日期框按日期数据", "2009-05-03 23:59:01", true, "2009-05-03 23:59:01"},
        {"日期框按日期数据", "2009-02-30", false, ""},
        {"日期框按日期数据", "2009-05-03 24:00:00", false, ""},
        {"日期框按日期数据", "03/05/2009", false, ""},
        {"编辑框替换源", "中文,,,x", true, gb("中文,,,x")},
        {"编辑框替换源", "a\nb", false, ""},
        {"编辑框数字起始值", "-12", true, "-12"},
        {"编辑框数字起始值", "", true, ""},
        {"编辑框数字起始值", "1e3", false, ""},
        {"编辑框追加的文本", "a\nb\n", true, "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        PanelState s = defaultPanelState();
        // Each case gets a fresh default state so a rejected value can be compared with the
        // untouched default.
        const std::string error = setControlFromUser(s, c.name, Utf8View(c.value));
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        if (c.ok) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(s.value(c.name), c.stored);
        } else {
            // A rejected value leaves the control as it was and the message carries the control's
            // name.
            EXPECT_NE(error.find(c.name), std::string::npos) << error; // the message names the control
            EXPECT_EQ(s.value(c.name), defaultPanelState().value(c.name));
        }
    }

    PanelState s = defaultPanelState();
    // An unknown control name is reported, with the name in the message.
    const std::string unknown = setControlFromUser(s, "选择框没有这个", Utf8View("真"));
    EXPECT_NE(unknown.find("选择框没有这个"), std::string::npos);
    // Text with no "=" is no assignment and returns an error.
    EXPECT_NE(applyAssignment(s, Utf8View("编辑框替换源")), "");

    // Checking a radio box clears the rest of its group, as the widgets do.
    EXPECT_EQ(applyAssignment(s, Utf8View("单选框替换主名=真")), "");
    EXPECT_EQ(s.value("单选框替换主名"), "1");
    EXPECT_EQ(s.value("单选框替换文件名"), "0");
    EXPECT_EQ(s.value("单选框删除文件名"), "1"); // another panel's group is left alone
    // Only the first "=" splits name from value; the rest stays in the value.
    EXPECT_EQ(applyAssignment(s, Utf8View("编辑框替换标=a=b")), "");
    EXPECT_EQ(s.value("编辑框替换标"), "a=b");
}

TEST(ControlTable, DisplayValueAndProgramOptions) {
    const PanelState s = defaultPanelState();
    // A combo shows its index and, in parentheses, the item's text; a check box shows "1" as "真";
    // a line list shows its stored "\r\n" as "\n".
    EXPECT_EQ(displayValue(*findControl("组合框按大小单位"), s.value("组合框按大小单位")), "1 (千字节(KB))");
    EXPECT_EQ(displayValue(*findControl("选择框启用元变量"), "1"), "真");
    EXPECT_EQ(displayValue(*findControl("编辑框追加的文本"), gb("甲\r\n乙")), "甲\n乙");

    // A change in this count means an option was added or dropped.
    EXPECT_EQ(programOptions().size(), 45u);
    // The interface language: empty follows the system.
    EXPECT_EQ(optionDefault(*findOption("界面", "语言")), "");
    // The run history: on, the newest 50 runs and every run of 30 days.
    EXPECT_EQ(optionDefault(*findOption("撤销", "保留历史")), gb("真"));
    EXPECT_EQ(optionDefault(*findOption("撤销", "历史次数")), "50");
    EXPECT_EQ(optionDefault(*findOption("撤销", "历史天数")), "30");
    EXPECT_EQ(optionDefault(*findOption("MP3标签", "UTF16文本")), gb("假")); // GB text unless asked
    const ProgramOption* scheme = findOption("菜单风格", "配色方案");
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(optionDefault(*scheme), "1");
    EXPECT_EQ(optionDefault(*findOption("关闭系统", "是否提示")), gb("真"));
    EXPECT_EQ(optionDefault(*findOption("背景音乐", "是否播放")), gb("假"));
    // The default last directory is the home path with a trailing "/".
    EXPECT_EQ(optionDefault(*findOption("目录树", "最后目录")), diskToGb(QDir::homePath().toStdString()) + "/");
    EXPECT_TRUE(findOption("文本配置", "文本类型")->featureOwned);
    // An unknown section and key pair gives nullptr.
    EXPECT_EQ(findOption("选择列", "文件名称"), nullptr);
}

} // namespace
} // namespace qv
