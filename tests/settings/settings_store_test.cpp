/*
 * Exercises SettingsStore against real files under a TempDir. Every panel must round-trip through
 * save and load, the file must be written as GB18030 with CR LF, and hand-written files must read
 * the same whether UTF-8 or GB18030. Odd field lists joined by ",,," must read in fixed ways, and
 * writes must keep unknown keys, comments and other sections. Failure cases inject write, sync,
 * rename and read faults, use read-only files and follow symlinks, and check that the file on disk
 * stays unchanged while lastError gives a reason.
 */
#include "settings/settings_store.h"

#include "core/codec.h"
#include "engine/pipeline.h"
#include "support/fault_plan.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace qv {
namespace {

using test::gb;
using test::TempDir;

std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, so a test can place a file where no settings folder exists
// yet.
void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A state far from the defaults: every check box flipped, the last radio of each group checked,
// the last combo item, and texts that a naive ",,," / ";;;" writer would break.
PanelState awkwardState() {
    PanelState s = defaultPanelState();
    // Edit texts cycle through these: ",,," and ";;;" inside text, leading and trailing commas,
    // quotes, percent signs, spaces and characters outside the basic plane.
    const std::string texts[] = {gb("中文,,,逗号"), ",lead", "trail,", ",", ",,,", "%%not-escaped", " spaced ",
                                 "\"quoted\"", gb("𠀀表情😀"), "a;;;b", "50%"};
    size_t t = 0;
    for (const ControlInfo& c : controlTable()) {
        switch (c.kind) {
        case ControlKind::check:
            // Each check box takes the opposite of its default, so every one differs from
            // defaultPanelState.
            s.setFlag(c.name, c.defaultValue != "1");
            break;
        case ControlKind::radio:
            setControl(s, c, "1"); // the group's last one stays checked
            break;
        case ControlKind::combo:
            // Each combo box takes its last item.
            s.setIndex(c.name, static_cast<int>(c.items.size()) - 1);
            break;
        case ControlKind::edit:
            // Integer edits get -7, a negative number; other edits take the next awkward text in
            // turn.
            s.set(c.name, c.integerInput ? "-7" : texts[t++ % std::size(texts)]);
            break;
        case ControlKind::date:
            s.set(c.name, "2009-05-03 23:59:01");
            break;
        case ControlKind::lineList:
            s.set(c.name, gb("\r\n\r\n第一行,\r\n;;;\r\n\r\n,末行;\r\n"));
            break;
        }
    }
    return s;
}

// Both the default state and the awkward state must survive saveAllPanels then loadAllPanels, for
// every control that has an INI section; controls without a section are not stored.
TEST(SettingsStore, EveryPanelRoundTrips) {
    TempDir dir;
    for (const PanelState& original : {defaultPanelState(), awkwardState()}) {
        SettingsStore store;
        ASSERT_TRUE(store.saveAllPanels(original)) << store.lastError();
        // Load into the opposite state, so every control must really come from the file.
        PanelState loaded = original.value("选择框允许过滤") == "1" ? defaultPanelState() : awkwardState();
        SettingsStore fresh;
        fresh.loadAllPanels(loaded);
        for (const ControlInfo& c : controlTable())
            if (!c.ini.section.empty()) {
                EXPECT_EQ(loaded.value(c.name), original.value(c.name)) << c.name;
            }
    }
    // Saving one panel writes that panel's keys only.
    SettingsStore store;
    // Starting with no file keeps data from the round-trip loop out of the per-panel check.
    ASSERT_TRUE(store.removeFile());
    const PanelState odd = awkwardState();
    // Panels are saved one after another into the same file. After panel p is saved, every control
    // of panels 0 to p must hold the awkward value and every later panel must still load as its
    // default.
    for (int panel = 0; panel < kPanelCount; ++panel) {
        ASSERT_TRUE(store.savePanel(panel, odd));
        PanelState loaded = defaultPanelState();
        store.loadAllPanels(loaded);
        for (const ControlInfo& c : controlTable())
            if (!c.ini.section.empty()) {
                EXPECT_EQ(loaded.value(c.name), (c.panel <= panel ? odd : defaultPanelState()).value(c.name))
                    << panel << " " << c.name;
            }
    }
}

TEST(SettingsStore, WritesGb18030WithCrLfInTheConfigFolder) {
    TempDir dir;
    SettingsStore store;
    // Under a TempDir the default file sits in .config inside the temporary home folder.
    EXPECT_EQ(store.file(), dir.path() / ".config" / "Quorvane" / "Quorvane.ini");
    PanelState s = defaultPanelState();
    ASSERT_TRUE(store.saveAllPanels(s));
    const std::string bytes = readBytes(store.file());
    // The replace panel as the original layout writes it: plain texts stay plain.
    EXPECT_NE(bytes.find(gb("[替换配置]\r\n全部=真,,,假,,,假,,,,,,,,,假,,,\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(gb("[过滤配置]\r\n允许过滤=假\r\n按属性=假,,,假")), std::string::npos);
    EXPECT_NE(bytes.find(gb("路径配置]\r\n全部=[父目录]/[主名],,,0\r\n")), std::string::npos);
    // The space separator of the pinyin panel sits inside the line and needs no quoting.
    EXPECT_NE(bytes.find(gb(",,, ,,,? - [主名]\r\n")), std::string::npos);
    // Every LF in the file must directly follow a CR.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
        }
    EXPECT_FALSE(isValidUtf8(bytes)); // GB18030, not UTF-8
}

// The same hand-written file in both encodings reads the same.
TEST(SettingsStore, ReadsHandWrittenFilesInEitherEncoding) {
    // Written in a hand-made style: LF-only line ends, a comment line, and spaces around "=".
    const std::string utf8 = "; 手写的配置\n"
                             "[替换配置]\n"
                             "全部 = 假,,,真,,,假,,,旧,,,新,,,真,,,2\n"
                             "[提取配置]\n"
                             "文本类型=txt,html\n"
                             "[菜单风格]\n"
                             "配色方案=3\n";
    // Plain UTF-8, UTF-8 with a byte-order mark, and the GB18030 conversion must all give the same
    // values.
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, utf8ToGb(utf8)}) {
        TempDir dir;
        writeBytes(defaultSettingsFile(), bytes);
        SettingsStore store;
        PanelState s = defaultPanelState();
        // Only the replace panel is loaded; the other two keys are read directly, without going
        // through a panel.
        store.loadPanel(panelReplace, s);
        EXPECT_EQ(s.value("单选框替换文件名"), "0");
        EXPECT_EQ(s.value("单选框替换主名"), "1");
        EXPECT_EQ(s.value("编辑框替换源"), gb("旧"));
        EXPECT_EQ(s.value("编辑框替换标"), gb("新"));
        EXPECT_EQ(s.value("选择框替换区分大小写"), "1");
        EXPECT_EQ(s.value("编辑框替换次数"), "2");
        EXPECT_EQ(store.readValue("提取配置", "文本类型"), "txt,html");
        EXPECT_EQ(store.readOption("菜单风格", "配色方案"), "3");
    }
}

// How short, long and odd field lists read (hand-written or from an older writer).
TEST(SettingsStore, FieldListQuirks) {
    // Each case writes one 全部 key, or no key, under a section. It then loads every panel mapped to
    // that section into a default state whose replace source is "keep", and checks the listed
    // controls.
    struct Case {
        const char* what;
        const char* section;
        const char* stored; // UTF-8; nullptr: key absent
        std::vector<std::pair<const char*, const char*>> expect;
    };
    // Worked trace for the third case: "真,,,假,,,假,,,a,,,b,,,c,,,真,,,9" splits into eight fields,
    // so "c" lands in the case-sensitive slot (not 真, so 0) and 真 lands in the count slot. In the
    // next case "a,,,,b" splits at the first ",,,", giving "a" and ",b".
    const Case cases[] = {
        {"short list fills with false, 0 and empty", "替换配置", "假,,,真",
         {{"单选框替换文件名", "0"}, {"单选框替换主名", "1"}, {"单选框替换扩展名", "0"}, {"编辑框替换源", ""},
          {"选择框替换区分大小写", "0"}, {"编辑框替换次数", ""}}},
        {"missing radio values leave no button checked", "删除配置", "假,,,假,,,真",
         {{"单选框删除扩展名", "1"}, {"单选框删除目标字符串", "0"}, {"单选框删除目标位置", "0"}, {"组合框删除方向", "0"}}},
        {"a text holding ,,, is cut and later fields move", "替换配置", "真,,,假,,,假,,,a,,,b,,,c,,,真,,,9",
         {{"编辑框替换源", "a"}, {"编辑框替换标", "b"}, {"选择框替换区分大小写", "0"}, {"编辑框替换次数", "真"}}},
        {"a comma next to a separator goes to the next field", "替换配置", "真,,,假,,,假,,,a,,,,b,,,假,,,",
         {{"编辑框替换源", "a"}, {"编辑框替换标", ",b"}}},
        {"extra fields are ignored", "正则配置", "假,,,假,,,真,,,x,,,y,,,真,,,真,,,真,,,more",
         {{"单选框正则扩展名", "1"}, {"选择框正则_全局匹配", "1"}}},
        {"an empty key is skipped", "替换配置", "", {{"单选框替换文件名", "1"}, {"编辑框替换源", "keep"}}},
        {"an absent key is skipped", "替换配置", nullptr, {{"单选框替换文件名", "1"}, {"编辑框替换源", "keep"}}},
        {"booleans are true only for 真", "属性配置", "真,,,true,,,1,,,TRUE,,,真 ",
         {{"选择框属性存档", "1"}, {"选择框属性目录", "0"}, {"选择框属性系统", "0"}, {"选择框属性隐藏", "0"},
          {"选择框属性只读", "1"}}},
        {"indexes: non-numeric 0, truncated, out of range 0", "转换配置", "真,,,假,,,假,,,abc,,,2.7,,,9,,,-1,,,10",
         {{"组合框数字到汉字", "0"}, {"组合框字母大小写", "2"}, {"组合框汉字大小写", "0"}, {"组合框全半角转换", "0"},
          {"组合框内码转换", "10"}}},
        {"the last radio set true wins", "拼音配置", "真,,,假,,,假,,,真,,,假,,,真,,,假",
         {{"单选框拼音全部大写", "0"}, {"单选框拼音全首大写", "1"}, {"单选框拼音字首大写", "0"}}},
        {"line lists lose leading empty lines", "文本配置", "1,,,3,,,假,,,;;;;;;a;;;;;;b;;;",
         {{"编辑框追加的文本", "a\r\n\r\nb\r\n"}, {"组合框文本追加位置", "1"}, {"编辑框追加文本位置", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string file = std::string("[") + c.section + "]\r\n";
        if (c.stored)
            file += std::string("全部=") + c.stored + "\r\n";
        writeBytes(defaultSettingsFile(), utf8ToGb(file));
        PanelState s = defaultPanelState();
        s.set("编辑框替换源", "keep");
        SettingsStore store;
        // Each panel whose section matches the case's section is loaded.
        for (int panel = 0; panel < kPanelCount; ++panel)
            if (panelSection(panel) == c.section)
                store.loadPanel(panel, s);
        for (const auto& [name, value] : c.expect)
            EXPECT_EQ(s.value(name), gb(value)) << name;
    }
}

// The filter section holds only the 按日期 field list, whose date "2009/5/3" reads back as
// "2009-05-03 00:00:00". The time section holds an unreadable date and an hour of 12.
TEST(SettingsStore, FilterSwitchAndDates) {
    TempDir dir;
    writeBytes(defaultSettingsFile(), utf8ToGb("[过滤配置]\r\n按日期=真,,,2,,,2009/5/3,,,1,,,假\r\n"
                                               "[时间配置]\r\n全部=真,,,not a date,,,12\r\n"));
    PanelState s = defaultPanelState();
    s.setFlag("选择框允许过滤", true);
    // The creation-date box starts from a value that depends on when the test runs, so it is
    // captured and compared, not written as a constant.
    const std::string today = s.value("日期框创建时间_日期");
    SettingsStore store;
    store.loadAllPanels(s);
    EXPECT_EQ(s.value("选择框允许过滤"), "0"); // missing, and still applied
    EXPECT_EQ(s.value("选择框按日期"), "1");
    EXPECT_EQ(s.value("组合框按日期时间类型"), "2");
    EXPECT_EQ(s.value("日期框按日期数据"), "2009-05-03 00:00:00");
    EXPECT_EQ(s.value("组合框按日期方向"), "1");
    EXPECT_EQ(s.value("日期框创建时间_日期"), today); // unreadable: the box keeps its date
    EXPECT_EQ(s.value("编辑框创建时间_小时"), "12");
    EXPECT_EQ(s.value("选择框修改访问时间"), "0");
}

// Checks reads with and without a caller default, key names that match in any case, and option
// defaults from the design table. It then checks writes, which must keep the file's comment, its
// unknown key and the other program's section in place.
TEST(SettingsStore, ValuesOptionsAndToggles) {
    TempDir dir;
    writeBytes(defaultSettingsFile(), utf8ToGb("; kept comment\r\n[程序操作]\r\nEsc退出=真\r\n未知键=保留\r\n"
                                               "[别的程序]\r\nx=1\r\n"));
    SettingsStore store;
    // readValue returns the caller's default for a missing key, and empty text when no default is
    // given.
    EXPECT_EQ(store.readValue("导出", "导出列", gb("完整路径")), gb("完整路径"));
    EXPECT_EQ(store.readValue("导出", "导出列"), "");
    EXPECT_TRUE(store.readBool("程序操作", "esc退出", false)); // Latin letters match in any case
    // readOptionBool falls back to the design default for keys the file lacks: true for 保持前端 and
    // false for 关闭询问.
    EXPECT_TRUE(store.readOptionBool("保持前端", "是否保持"));
    EXPECT_FALSE(store.readOptionBool("程序操作", "关闭询问"));
    // The last-folder option defaults to the home folder followed by "/".
    EXPECT_EQ(store.readOption("文件操作", "最后目录"), diskToGb(QDir::homePath().toStdString()) + "/");

    ASSERT_TRUE(store.storeToggle("程序操作", "关闭询问", true));
    ASSERT_TRUE(store.writeValue("导出", "导出列", ""));
    ASSERT_TRUE(store.writeValue("目录树", "最后目录", gb("  /路径/带空格 ")));
    ASSERT_TRUE(store.writeValue("导出", "导出列", gb("'#1'")));
    SettingsStore other;
    EXPECT_TRUE(other.readOptionBool("程序操作", "关闭询问"));
    // The key, first written empty and then rewritten, exists and reads back with its quotes and
    // "#" intact.
    EXPECT_TRUE(other.hasValue("导出", "导出列"));
    EXPECT_EQ(other.readValue("导出", "导出列"), gb("'#1'"));
    // Leading and trailing spaces in a value are kept.
    EXPECT_EQ(other.readValue("目录树", "最后目录"), gb("  /路径/带空格 "));
    const std::string bytes = readBytes(defaultSettingsFile());
    // rfind at position 0 checks that the file still begins with the comment and the original
    // section, with the new key appended at the end of that section.
    EXPECT_EQ(bytes.rfind(gb("; kept comment\r\n[程序操作]\r\nEsc退出=真\r\n未知键=保留\r\n关闭询问=真\r\n"), 0), 0u)
        << bytes;
    EXPECT_NE(bytes.find("[" + gb("别的程序") + "]\r\nx=1\r\n"), std::string::npos);

    // A line break would split the file: refused, nothing written.
    EXPECT_FALSE(store.writeValue("导出", "导出列", "a\r\n[x]"));
    EXPECT_NE(store.lastError(), "");
    EXPECT_EQ(readBytes(defaultSettingsFile()), bytes);
}

// The store sees a file replaced behind its back, and its own later write keeps the keys the other
// writer added instead of writing over them.
TEST(SettingsStore, SeesChangesMadeOnDiskAndSurvivesWriteFailures) {
    TempDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.writeValue("菜单风格", "配色方案", "2"));
    EXPECT_EQ(store.readValue("菜单风格", "配色方案"), "2");
    // The pause separates the store's own write in time from the outside rewrite that follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    writeBytes(store.file(), utf8ToGb("[菜单风格]\r\n配色方案=5\r\n[状态条]\r\n是否显示=假\r\n"));
    EXPECT_EQ(store.readValue("菜单风格", "配色方案"), "5");
    ASSERT_TRUE(store.storeToggle("工具条", "是否显示", false));
    EXPECT_FALSE(SettingsStore().readBool("状态条", "是否显示", true)); // the other process's key survives

    // A folder where the file's parent should be: the write fails with a reason, the value holds
    // for this run.
    const auto blocked = dir.write("blocked", "x") / "Quorvane.ini";
    SettingsStore elsewhere(blocked);
    EXPECT_FALSE(elsewhere.writeValue("菜单风格", "配色方案", "4"));
    EXPECT_NE(elsewhere.lastError(), "");
    EXPECT_EQ(elsewhere.readValue("菜单风格", "配色方案"), "4");

    EXPECT_TRUE(store.removeFile());
    EXPECT_FALSE(std::filesystem::exists(store.file()));
    // Once the file is removed, options read back their design default: 1 for the colour scheme.
    EXPECT_EQ(store.readOption("菜单风格", "配色方案"), "1");
}

// A full or failing disk under the settings file: the save fails with the reason, the file stays
// as it was with nothing beside it, and the value holds for this run. A file that cannot be read
// is never written over, so none of its settings are lost.
TEST(SettingsStore, AFullOrFailingDiskKeepsTheFile) {
    using test::Call;
    using test::Fault;
    TempDir dir;
    const std::string before = utf8ToGb("[菜单风格]\r\n配色方案=3\r\n");
    writeBytes(defaultSettingsFile(), before);
    // True when the settings folder holds nothing but the settings file, that is, when no
    // temporary file is left behind after a failed save.
    const auto onlyTheFile = [] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(defaultSettingsFile().parent_path()))
            names.push_back(e.path().filename().string());
        return names == std::vector<std::string>{"Quorvane.ini"};
    };
    struct Case {
        const char* what;
        Fault fault;
        const char* reason;
    };
    // Each fault makes the named call fail with the given errno on the settings file. The reason
    // is the text lastError must end with, after its fixed prefix naming the file.
    const Case cases[] = {
        {"a full disk", Fault::fail(Call::write, ENOSPC, 1, Fault::kEvery, "Quorvane.ini"), "写入文件失败：磁盘空间不足"},
        {"a failing sync", Fault::fail(Call::fsync, EIO, 1, 1, "Quorvane.ini"), "写入文件失败：输入输出错误"},
        {"a failing rename", Fault::fail(Call::rename, EIO, 1, 1, "Quorvane.ini"), "无法写入文件：输入输出错误"},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        {
            // The plan lives in this block, so the faults end before the checks that read the file
            // back.
            test::FaultPlan plan({c.fault});
            EXPECT_FALSE(store.writeValue("菜单风格", "配色方案", "4")) << c.what;
            // struck(0) above zero shows the injected fault really fired, so the failure did not
            // come from some other cause.
            EXPECT_GT(plan.struck(0), 0) << c.what;
        }
        EXPECT_EQ(store.lastError(), "无法写入配置文件 " + defaultSettingsFile().string() + "：" + c.reason) << c.what;
        EXPECT_EQ(store.readValue("菜单风格", "配色方案"), "4") << c.what;
        EXPECT_EQ(readBytes(defaultSettingsFile()), before) << c.what;
        EXPECT_TRUE(onlyTheFile()) << c.what;
    }

    // With every read of the file failing, readValue returns the caller's default and records the
    // read error. The write that follows is then refused, and the file and folder stay as they
    // were.
    test::FaultPlan plan({Fault::fail(Call::read, EIO, 1, Fault::kEvery, "Quorvane.ini")});
    SettingsStore store;
    EXPECT_EQ(store.readValue("菜单风格", "配色方案", "1"), "1");
    EXPECT_EQ(store.lastError(), "无法读取配置文件 " + defaultSettingsFile().string() + "：无法读取文件：输入输出错误");
    EXPECT_FALSE(store.writeValue("菜单风格", "配色方案", "4"));
    EXPECT_NE(store.lastError().find("无法读取，未写入"), std::string::npos) << store.lastError();
    EXPECT_EQ(readBytes(defaultSettingsFile()), before);
    EXPECT_TRUE(onlyTheFile());
}

// A store given an explicit path saves there, creating the missing 子目录 folder, and leaves the
// default file uncreated.
TEST(SettingsStore, PointedAtAnotherFile) {
    TempDir dir;
    const auto path = dir.path() / "子目录" / "my.ini";
    SettingsStore store(path);
    PanelState s = defaultPanelState();
    s.set("编辑框替换源", gb("甲"));
    ASSERT_TRUE(store.savePanel(panelReplace, s));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(defaultSettingsFile()));
    PanelState loaded = defaultPanelState();
    SettingsStore(path).loadPanel(panelReplace, loaded);
    EXPECT_EQ(loaded.value("编辑框替换源"), gb("甲"));
}

// The settings file is the user's: made read-only it is not written (with a reason, nothing
// changed); kept as a link by a dotfile manager it is saved into the linked file, the link kept,
// but only when link and file both belong to the user.
TEST(SettingsStore, ReadOnlyFilesAreKeptAndTheUsersLinksFollowed) {
    TempDir dir;
    namespace fs = std::filesystem;
    const auto ini = dir.path() / "cfg" / "Quorvane.ini";
    const std::string before = utf8ToGb("[菜单风格]\r\n配色方案=3\r\n");
    writeBytes(ini, before);
    // Mode 0444: no one has write permission on the file.
    fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SettingsStore readOnly(ini);
    EXPECT_FALSE(readOnly.writeValue("菜单风格", "配色方案", "4"));
    EXPECT_NE(readOnly.lastError().find("只读"), std::string::npos) << readOnly.lastError();
    EXPECT_EQ(readBytes(ini), before);
    // The refused write must leave the file's mode unchanged as well as its bytes.
    EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all, fs::perms(0444));

    const auto target = dir.path() / "dotfiles" / "quorvane.ini";
    writeBytes(target, before);
    const auto link = dir.path() / "home" / "Quorvane.ini";
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
    SettingsStore linked(link);
    // The save changes the target's contents and keeps the link itself as a link to the same
    // target.
    ASSERT_TRUE(linked.writeValue("菜单风格", "配色方案", "5")) << linked.lastError();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(SettingsStore(target).readValue("菜单风格", "配色方案"), "5");
    for (const auto& e : fs::directory_iterator(target.parent_path()))
        EXPECT_EQ(e.path(), target) << "no temporary stays beside the target";

    struct Case {
        const char* what;
        uid_t linkOwner, targetOwner;
        fs::perms targetMode;
    };
    // other is any uid different from the test's own effective uid.
    const uid_t me = ::geteuid(), other = me == 0 ? 65534 : 0;
    const Case refused[] = {
        {"a file of another user", me, other, fs::perms(0644)},
        {"a link of another user", other, me, fs::perms(0644)},
        {"a read-only file", me, me, fs::perms(0444)},
    };
    for (const Case& c : refused) {
        fs::permissions(target, c.targetMode);
        // GTEST_SKIP ends the whole test at this point, so the remaining cases are skipped too.
        if (::chown(target.c_str(), c.targetOwner, static_cast<gid_t>(-1)) != 0 ||
            ::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "cannot hand files to another user here (needs root): " << c.what;
        const std::string was = readBytes(target);
        SettingsStore store(link);
        EXPECT_FALSE(store.writeValue("菜单风格", "配色方案", "6")) << c.what;
        EXPECT_NE(store.lastError(), "") << c.what;
        EXPECT_EQ(readBytes(target), was) << c.what;
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        // Ownership is handed back after each case, so the next case starts again from files the
        // test owns.
        EXPECT_EQ(::chown(target.c_str(), me, static_cast<gid_t>(-1)), 0) << c.what;
        EXPECT_EQ(::lchown(link.c_str(), me, static_cast<gid_t>(-1)), 0) << c.what;
    }
}

} // namespace
} // namespace qv
