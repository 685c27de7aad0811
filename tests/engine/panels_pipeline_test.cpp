/*
 * Runs the numbering, replace and delete panels through previewFirstRows on fake rows.
 * numberingState builds the numbering controls from the panel defaults plus each case's overrides.
 * preview turns folder/name paths into rows, runs the numbering panel and returns the cells in
 * UTF-8, and each case compares the whole list. The replace and delete test instead sets every
 * control by hand.
 */
#include "core/codec.h"
#include "engine/numbering.h"
#include "engine/replace_delete.h"
#include "engine/pipeline.h"
#include "support/fake_rows.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qv;
using qv::test::gb;

namespace {

using Controls = std::vector<std::pair<const char*, const char*>>;

// The panel's design defaults, then the case's own values (UTF-8).
PanelState numberingState(const Controls& overrides) {
    // With these defaults, base and extension stay unchanged. The counter starts at 1 with step 1
    // and one zero, sits left of the name, and carries 、 on its right.
    const Controls defaults = {
        {"单选框前缀不变", "1"},   {"单选框原前缀递增", "0"}, {"单选框新前缀递增", "0"}, {"单选框前缀统一", "0"},
        {"编辑框新前缀", ""},      {"单选框后缀不变", "1"},   {"单选框原后缀递增", "0"}, {"单选框新后缀递增", "0"},
        {"单选框后缀统一", "0"},   {"编辑框新后缀", ""},      {"选择框递增左边", "1"},   {"选择框递增字母", "0"},
        {"选择框递增大写", "0"},   {"选择框数位相等", "0"},   {"选择框数字到金额", "0"}, {"选择框数字到繁体", "0"},
        {"编辑框附加的文本", "、"}, {"选择框附加于左边", "0"}, {"编辑框数字起始值", "1"}, {"编辑框数字间隔值", "1"},
        {"编辑框数字位数", "1"},   {"选择框文件夹内独立", "0"},
    };
    PanelState state;
    for (const auto& [name, value] : defaults)
        state.set(name, gb(value));
    // Overrides are set after the defaults, so a case's value is the one the panel reads.
    for (const auto& [name, value] : overrides)
        state.set(name, gb(value));
    return state;
}

// Runs the automatic preview over entries "folder/name" and returns the preview cells (UTF-8).
std::vector<std::string> preview(const PanelState& state, const std::vector<std::string>& paths) {
    test::FakeRows rows;
    for (const std::string& p : paths) {
        // Splits at the last slash, so a/photo.jpg gives folder /a/, with its trailing slash kept,
        // and name photo.jpg.
        const size_t slash = p.rfind('/');
        rows.add(gb("/" + p.substr(0, slash + 1)), gb(p.substr(slash + 1)));
    }
    RunCounters counters;
    previewFirstRows(panelNumbering, state, rows, counters);
    std::vector<std::string> out;
    for (const std::string& cell : rows.previews())
        out.push_back(gbToUtf8(cell));
    return out;
}

TEST(Numbering, NamesThroughThePipeline) {
    struct Case {
        const char* what;
        Controls controls;
        std::vector<std::string> paths;
        std::vector<std::string> want;
    };
    // Ten identical names show that the counter prefixes one zero rather than padding, so the
    // tenth name is 010、photo.jpg.
    const std::vector<std::string> tenPhotos(10, "a/photo.jpg");
    std::vector<std::string> tenWant;
    for (int i = 1; i <= 10; ++i)
        tenWant.push_back("0" + std::to_string(i) + "、photo.jpg");
    // A name whose base ends up empty also loses its dot, so .htaccess and a capital-letter
    // counter of 0 leave htaccess and txt. Every star in a template gets the same counter and no
    // decoration. A negative step runs 01, 00, -01. Per-folder numbering restarts whenever the
    // folder differs from the previous row, so a, a, b, a gives 1, 2, 1, 1.
    const Case cases[] = {
        {"defaults keep the name, but a leading-dot name loses its dot",
         {},
         {"a/photo.jpg", "a/.htaccess", "a/README"},
         {"photo.jpg", "htaccess", "README"}},
        {"on the current base", {{"单选框原前缀递增", "1"}}, tenPhotos, tenWant},
        {"counter right, decoration left",
         {{"单选框原前缀递增", "1"}, {"选择框递增左边", "0"}, {"选择框附加于左边", "1"}},
         {"a/photo.jpg"},
         {"photo、01.jpg"}},
        {"template ignores the decoration",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "IMG_*"}},
         {"a/x.jpg", "a/y.jpg"},
         {"IMG_01.jpg", "IMG_02.jpg"}},
        {"template with several stars and Chinese text",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "第*集-*"}, {"编辑框数字位数", "0"}},
         {"a/片.mkv"},
         {"第1集-1.mkv"}},
        {"both parts carry the same value",
         {{"单选框原前缀递增", "1"}, {"单选框原后缀递增", "1"}},
         {"a/photo.jpg", "a/photo.jpg"},
         {"01、photo.01、jpg", "02、photo.02、jpg"}},
        {"new empty extension is the decorated counter",
         {{"单选框新后缀递增", "1"}},
         {"a/photo.jpg", "a/noext"},
         {"photo.01、", "noext.02、"}},
        {"new base text", {{"单选框新前缀递增", "1"}, {"编辑框新前缀", "照片"}}, {"a/x.jpg"}, {"01、照片.jpg"}},
        {"step 2",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "*"}, {"编辑框数字间隔值", "2"}},
         {"a/x.txt", "a/y.txt", "a/z.txt"},
         {"01.txt", "03.txt", "05.txt"}},
        {"step 0",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "*"}, {"编辑框数字间隔值", "0"}},
         {"a/x.txt", "a/y.txt"},
         {"01.txt", "01.txt"}},
        {"negative step",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "*"}, {"编辑框数字间隔值", "-1"}, {"编辑框数字起始值", "1"}},
         {"a/x.txt", "a/y.txt", "a/z.txt"},
         {"01.txt", "00.txt", "-01.txt"}},
        {"letters from 25",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "*"}, {"选择框递增字母", "1"}, {"编辑框数字起始值", "25"}},
         {"a/1.txt", "a/2.txt", "a/3.txt", "a/4.txt"},
         {"y.txt", "z.txt", "aa.txt", "ab.txt"}},
        {"capital letters from 0: the first counter is empty",
         {{"单选框前缀统一", "1"},
          {"编辑框新前缀", "*"},
          {"选择框递增字母", "1"},
          {"选择框递增大写", "1"},
          {"编辑框数字起始值", "0"}},
         {"a/1.txt", "a/2.txt"},
         {"txt", "A.txt"}},
        {"both parts empty means no new name",
         {{"单选框前缀统一", "1"}, {"单选框后缀统一", "1"}},
         {"a/x.txt"},
         {"空"}},
        {"per folder restarts on every change of folder",
         {{"单选框前缀统一", "1"}, {"编辑框新前缀", "*"}, {"编辑框数字位数", "0"}, {"选择框文件夹内独立", "1"}},
         {"a/x", "a/y", "b/z", "a/w"},
         {"1", "2", "1", "1"}},
        {"four-byte characters are kept whole",
         {{"单选框原前缀递增", "1"}, {"选择框递增左边", "0"}, {"编辑框附加的文本", "𠀀"}},
         {"a/𠀀名.𠀁"},
         {"𠀀名01𠀀.𠀁"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(preview(numberingState(c.controls), c.paths), c.want) << c.what;
}

// lastNumberingFolder keeps the folder of the latest restart across runs, yet each run starts its
// counter at 1 again, in the same folder or another.
TEST(Numbering, EveryRunStartsAgain) {
    const PanelState state = numberingState({{"单选框前缀统一", "1"}, {"编辑框新前缀", "*"}, {"选择框文件夹内独立", "1"}});
    EXPECT_EQ(preview(state, {"a/x", "a/y"}), (std::vector<std::string>{"01", "02"}));
    // The folder of the last restart is kept, and the next run in that folder still starts at 1.
    EXPECT_EQ(gbToUtf8(lastNumberingFolder()), "/a/");
    EXPECT_EQ(preview(state, {"a/x", "a/y"}), (std::vector<std::string>{"01", "02"}));
    EXPECT_EQ(preview(state, {"b/x"}), (std::vector<std::string>{"01"}));
    EXPECT_EQ(gbToUtf8(lastNumberingFolder()), "/b/");
}

// The panels read their controls and run through the pipeline.
TEST(ReplaceDelete, ThroughThePipeline) {
    test::FakeRows rows;
    rows.add(gb("/歌/"), gb("abc-def.TXT"));
    rows.add(gb("/歌/"), gb("无扩展名"));
    RunCounters counters;

    PanelState replace;
    replace.set("单选框替换文件名", "0");
    replace.set("单选框替换主名", "0");
    replace.set("单选框替换扩展名", "1");
    replace.set("编辑框替换源", "txt");
    replace.set("编辑框替换标", gb("文本"));
    replace.set("选择框替换区分大小写", "0");
    replace.set("编辑框替换次数", "");
    // Only the extension is in scope and matching ignores case, so txt matches TXT; the name
    // without an extension is left unchanged.
    previewFirstRows(panelReplace, replace, rows, counters);
    EXPECT_EQ(rows.previews()[0], gb("abc-def.文本"));
    EXPECT_EQ(rows.previews()[1], gb("无扩展名"));
    replace.set("编辑框替换源", "");
    previewFirstRows(panelReplace, replace, rows, counters);
    // An empty source gives no new name for the first row, which shows as 空.
    EXPECT_EQ(rows.previews()[0], gb("空"));

    PanelState del;
    del.set("单选框删除文件名", "0");
    del.set("单选框删除主名", "1");
    del.set("单选框删除扩展名", "0");
    del.set("单选框删除目标字符串", "1");
    del.set("单选框删除目标位置", "0");
    del.set("编辑框删除源", "-");
    del.set("组合框删除方向", "2");
    del.set("选择框保留目标字符串", "1");
    del.set("编辑框代替文本", "_");
    // With the target string kept and direction index 2, the parts on each side of - trade places,
    // and the _ replacement does not appear.
    previewFirstRows(panelDelete, del, rows, counters);
    EXPECT_EQ(rows.previews()[0], gb("def-abc.TXT"));
    EXPECT_EQ(rows.previews()[1], gb("无扩展名"));

    del.set("单选框删除文件名", "1");
    del.set("单选框删除目标字符串", "0");
    del.set("单选框删除目标位置", "1");
    del.set("编辑框删除源", "0");
    previewFirstRows(panelDelete, del, rows, counters);
    EXPECT_EQ(rows.previews()[0], gb("空")); // position 0 swapped in characters empties the name
    // The same counters object serves all four runs, so two rows times four runs gives 8.
    EXPECT_EQ(counters.processed(), 8);
}

} // namespace
