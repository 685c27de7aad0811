// Presets: saved as small GB18030 INI files in a private folder, loaded back whole, names that
// can never leave the folder, unknown keys reported, lists of steps kept.

#include "core/codec.h"
#include "engine/steps.h"
#include "settings/control_table.h"
#include "settings/presets.h"
#include "settings/settings_store.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qv {
namespace {

using test::gb;
using test::TempDir;

// Starts from the defaults and sets both replace texts, turns 单选框替换主名 on and 单选框替换文件名 off, so the
// state differs from the defaults in a known way.
PanelState replaceSettings(const std::string& from, const std::string& to) {
    PanelState s = defaultPanelState();
    s.set("编辑框替换源", gb(from));
    s.set("编辑框替换标", gb(to));
    s.setFlag("单选框替换主名", true);
    s.setFlag("单选框替换文件名", false);
    return s;
}

// savePreset writes one file named after the preset inside presetFolder, which it creates with
// mode 0700; loadPreset then overwrites only the keys that the preset carries.
TEST(Presets, APanelIsSavedAloneInAPrivateFolderAndLoadsBackOverAnyState) {
    TempDir dir;
    std::string error;
    std::filesystem::path written;
    ASSERT_TRUE(savePreset("照片", panelReplace, replaceSettings("IMG_", "照片_"), error, &written)) << error;
    EXPECT_EQ(written, presetFolder() / "照片.ini");
    struct stat st {};
    ASSERT_EQ(::stat(presetFolder().c_str(), &st), 0);
    // Only the owner may read, write or enter the preset folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // GB18030 with CR LF, the header, the panel and the meta-variable switch it expands with.
    const std::string text = gbToUtf8(TempDir::readFile(written));
    // The file starts with the [方案] header naming its panel, holds the replace section and the
    // meta-variable section it needs, and holds no section of an unrelated panel.
    EXPECT_NE(text.find("[方案]\r\n面板=替换\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[替换配置]"), std::string::npos);
    EXPECT_NE(text.find("[元变量配置]"), std::string::npos);
    EXPECT_EQ(text.find("[递增配置]"), std::string::npos);
    EXPECT_EQ(TempDir::readFile(written).find("照片"), std::string::npos); // not UTF-8

    // The target state starts with a different replace target and with a value from another panel,
    // so the load must overwrite the first and leave the second alone.
    PanelState loaded = defaultPanelState();
    loaded.set("编辑框替换标", gb("别的"));
    loaded.set("编辑框新前缀", gb("不动"));
    const PresetLoad load = loadPreset(findPreset("照片"), loaded);
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(load.panel, panelReplace);
    EXPECT_TRUE(load.unknown.empty());
    EXPECT_EQ(loaded.text("编辑框替换源"), gb("IMG_"));
    EXPECT_EQ(loaded.text("编辑框替换标"), gb("照片_"));
    EXPECT_TRUE(loaded.flag("单选框替换主名"));
    EXPECT_EQ(loaded.text("编辑框新前缀"), gb("不动")); // other panels untouched

    // listPresets finds the one saved file and reports it by its preset name.
    ASSERT_EQ(listPresets().size(), 1u);
    EXPECT_EQ(listPresets()[0].name, "照片");
}

// presetFileName turns slashes, tabs and line breaks into underscores, strips leading dots and
// appends ".ini". A name left empty, or made only of dots or spaces, gives an empty string.
TEST(Presets, ANameNeverWritesOutsideTheFolder) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"照片", "照片.ini"},       {"a/b", "a_b.ini"},         {"../../x", "_.._x.ini"},
        {".hidden", "hidden.ini"},  {"...", ""},                {"", ""},
        {"tab\tnew\nline", "tab_new_line.ini"}, {"/", "_.ini"}, {"  ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(presetFileName(c.name), c.file) << c.name;
    // A long name is cut at a whole character: 100 "中" are 300 bytes of UTF-8.
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += "中";
    // ".ini" adds 4 bytes, so the stem is at most 240 bytes. When (size - 4) divides by 3, that is
    // at most 80 whole characters, with none of them split.
    const std::string cut = presetFileName(longName);
    EXPECT_LE(cut.size(), 244u);
    EXPECT_EQ((cut.size() - 4) % 3, 0u);

    TempDir dir;
    std::string error;
    std::filesystem::path written;
    // A name with parent steps still lands directly in presetFolder, because its slashes became
    // underscores.
    ASSERT_TRUE(savePreset("../../逃出", panelReplace, defaultPanelState(), error, &written)) << error;
    EXPECT_EQ(written.parent_path(), presetFolder());
    // ".." gives an empty file name, so the save is refused and the reason is put in error.
    EXPECT_FALSE(savePreset("..", panelReplace, defaultPanelState(), error));
    EXPECT_FALSE(error.empty());
}

// A preset from another version loads what this version knows. Every other entry is listed as
// "[section] key", or as "[section]（整节）" when the whole section is unknown.
TEST(Presets, KeysOfAnotherVersionAreSkippedAndListed) {
    TempDir dir;
    const std::filesystem::path file = dir.write(
        "新版本.ini", utf8ToGb("[方案]\r\n面板=替换\r\n版本=9.0\r\n新选项=1\r\n"
                               "[替换配置]\r\n全部=假,,,真,,,假,,,IMG_,,,照片_,,,假,,,0,,,以后的字段\r\n"
                               "替换模式=正则\r\n[未来配置]\r\n甲=1\r\n"));
    PanelState state = defaultPanelState();
    const PresetLoad load = loadPreset(file, state);
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(state.text("编辑框替换源"), gb("IMG_"));
    EXPECT_TRUE(state.flag("单选框替换主名"));
    // The 版本 key and the extra trailing fields of the 全部 list are not reported; only unknown keys
    // and sections are.
    const std::vector<std::string> expected = {"[方案] 新选项", "[替换配置] 替换模式", "[未来配置]（整节）"};
    EXPECT_EQ(load.unknown, expected);
    // unknownKeysText joins the entries with line breaks, in list order.
    EXPECT_NE(unknownKeysText(load.unknown).find("[替换配置] 替换模式\n[未来配置]"), std::string::npos);

    // Nothing this version knows: refused with a message, the state untouched.
    const std::filesystem::path foreign = dir.write("别的.ini", "[x]\r\ny=1\r\n");
    PanelState untouched = defaultPanelState();
    const PresetLoad none = loadPreset(foreign, untouched);
    EXPECT_FALSE(none.loaded);
    EXPECT_FALSE(none.error.empty());
    // A file that does not exist also fails to load.
    EXPECT_FALSE(loadPreset(dir.path() / "没有.ini", untouched).loaded);
}

// A steps preset stores each StepEntry (its panel, its on flag and its settings) and reads the
// entries back in order. A value that holds the ,,, field separator comes back whole.
TEST(Presets, AListOfStepsRoundTripsAndAShorterListLeavesNoStaleSections) {
    TempDir dir;
    PanelState state = defaultPanelState();
    StepEntry numbering{panelNumbering, true, {}};
    // Every numbering control gets its default first, so the step carries a complete set before
    // three values are changed.
    for (const ControlInfo* c : panelControls(panelNumbering))
        numbering.settings.set(c->name, controlDefault(*c));
    numbering.settings.setFlag("单选框前缀统一", true);
    numbering.settings.setFlag("单选框前缀不变", false);
    numbering.settings.set("编辑框新前缀", gb("旅行"));
    StepEntry replace{panelReplace, false, {}};
    for (const ControlInfo* c : panelControls(panelReplace))
        replace.settings.set(c->name, replaceSettings("a", "b,,,c").value(c->name));
    writeSteps(state, {numbering, replace});

    std::string error;
    ASSERT_TRUE(savePreset("两步", panelSteps, state, error)) << error;
    PanelState loaded = defaultPanelState();
    const PresetLoad load = loadPreset(findPreset("两步"), loaded);
    ASSERT_TRUE(load.loaded) << load.error;
    EXPECT_EQ(load.panel, panelSteps);
    EXPECT_TRUE(load.unknown.empty()) << unknownKeysText(load.unknown);
    const std::vector<StepEntry> steps = readSteps(loaded);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].panel, panelNumbering);
    EXPECT_EQ(steps[0].settings.text("编辑框新前缀"), gb("旅行"));
    EXPECT_TRUE(steps[0].settings.flag("单选框前缀统一"));
    EXPECT_EQ(steps[1].panel, panelReplace);
    EXPECT_FALSE(steps[1].on);
    EXPECT_EQ(steps[1].settings.text("编辑框替换标"), gb("b,,,c"));

    // The same list in Quorvane.ini; one step fewer leaves no second step behind.
    SettingsStore store;
    ASSERT_TRUE(store.savePanel(panelSteps, state));
    // Saving the one-step list over the two-step list must remove the second step's section, not
    // merely leave it unwritten.
    writeSteps(state, {numbering});
    ASSERT_TRUE(store.savePanel(panelSteps, state));
    const std::string ini = gbToUtf8(TempDir::readFile(defaultSettingsFile()));
    EXPECT_NE(ini.find("[组合步骤1]"), std::string::npos);
    EXPECT_EQ(ini.find("[组合步骤2]"), std::string::npos) << ini;
    PanelState again = defaultPanelState();
    store.loadAllPanels(again);
    ASSERT_EQ(readSteps(again).size(), 1u);
    EXPECT_EQ(readSteps(again)[0].settings.text("编辑框新前缀"), gb("旅行"));
}

// renamePreset refuses a target name that already exists and keeps both files intact. removePreset
// fails on a name that is already gone, and the remaining count shows that only that one file was
// deleted.
TEST(Presets, RenameNeverReplacesAndRemoveDeletesOnlyItsFile) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(savePreset("甲", panelReplace, defaultPanelState(), error));
    ASSERT_TRUE(savePreset("乙", panelReplace, replaceSettings("x", "y"), error));
    EXPECT_FALSE(renamePreset("甲", "乙", error));
    EXPECT_FALSE(error.empty());
    PanelState state = defaultPanelState();
    ASSERT_TRUE(loadPreset(findPreset("乙"), state).loaded);
    EXPECT_EQ(state.text("编辑框替换源"), "x"); // still 乙's own
    ASSERT_TRUE(renamePreset("甲", "丙", error)) << error;
    EXPECT_TRUE(findPreset("甲").empty());
    EXPECT_FALSE(findPreset("丙").empty());
    ASSERT_TRUE(removePreset("丙", error)) << error;
    EXPECT_TRUE(findPreset("丙").empty());
    EXPECT_FALSE(removePreset("丙", error));
    EXPECT_EQ(listPresets().size(), 1u);
}

} // namespace
} // namespace qv
