// The convert, clear, insert, pinyin, extract and regex panels as the pipeline runs them.

#include "core/codec.h"
#include "engine/extract.h"
#include "engine/pipeline.h"
#include "support/fake_rows.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// Each test writes files, registers them as rows, sets controls in the panel state and runs one
// panel over the first rows.
class NamePanelsTest : public ::testing::Test {
protected:
    void add(const char* nameUtf8, const std::string& content = "x") {
        dir.write(nameUtf8, content);
        rows.add(dir.gbFolder(), gb(nameUtf8));
    }
    std::string preview(int row) const { return rows.cellText(row, previewColumn); }
    // Returns the result of previewFirstRows, which these tests expect to be 2 for two rows and 0
    // for an invalid pattern.
    int run(int panel) { return previewFirstRows(panel, state, rows, counters); }
    // Sets the two scope radio boxes to opposite values, so exactly one of whole name or base name
    // is on.
    void scope(const char* wholeBox, const char* baseBox, bool baseOnly) {
        state.setFlag(wholeBox, !baseOnly);
        state.setFlag(baseBox, baseOnly);
    }

    test::TempDir dir;
    test::FakeRows rows;
    RunCounters counters;
    PanelState state;
};

TEST_F(NamePanelsTest, ConvertAndClearGetNoMetaExpansion) {
    add("ab[主名]1.txt");
    add("12.txt");
    state.setFlag("选择框启用元变量", true);
    scope("单选框转换文件名", "单选框转换主名", true);
    state.setIndex("组合框字母大小写", 1);
    state.setIndex("组合框内码转换", 4);
    EXPECT_EQ(run(panelConvert), 2);
    // Upper-casing runs first, then each of the seven base characters of AB[主名]1 becomes four hex
    // digits, 28 in all, so [主名] stayed literal.
    EXPECT_EQ(preview(0), "00410042005B4E3B540D005D0031.txt");
    EXPECT_EQ(preview(1), "00310032.txt");
    state.setIndex("组合框内码转换", 0);
    run(panelConvert);
    EXPECT_EQ(preview(0), gb("AB[主名]1.txt"));

    scope("单选框清除文件名", "单选框清除主名", true);
    state.setFlag("选择框清除半角数字", true);
    // Clearing starts again from the name on disk, so lowercase ab comes back, and 12.txt loses
    // its whole base.
    run(panelClear);
    EXPECT_EQ(preview(0), gb("ab[主名].txt"));
    EXPECT_EQ(preview(1), gb(".txt"));
}

TEST_F(NamePanelsTest, InsertAndRegexExpandMetaVariablesWhenEnabled) {
    add("a1.txt");
    scope("单选框插入文件名", "单选框插入主名", true);
    state.set("编辑框插入位置", "1");
    state.set("编辑框插入字符", gb("[主名]_"));
    state.setFlag("选择框启用元变量", true);
    run(panelInsert);
    EXPECT_EQ(preview(0), "a1_a1.txt");
    state.setFlag("选择框启用元变量", false);
    run(panelInsert);
    EXPECT_EQ(preview(0), gb("[主名]_a1.txt"));

    scope("单选框正则文件名", "单选框正则主名", true);
    state.set("编辑框正则_匹配", "(\\d)");
    state.set("编辑框正则_替换", gb("<$1[主名]>"));
    state.setFlag("选择框启用元变量", true);
    run(panelRegex);
    // Both the group reference and the meta-variable expand in the replacement, so the match 1
    // becomes <1a1>.
    EXPECT_EQ(preview(0), "a<1a1>.txt");
}

TEST_F(NamePanelsTest, PinyinExpandsInsideItsExpression) {
    add("你好.txt");
    scope("单选框拼音文件名", "单选框拼音主名", false);
    state.setFlag("单选框拼音字首大写", true);
    state.set("编辑框拼音间隔符", " ");
    state.set("编辑框拼音表达式", gb("? - [主名]"));
    state.setFlag("选择框启用元变量", true);
    run(panelPinyin);
    // In whole-name scope, ? stands for the pinyin of the full name, extension included.
    EXPECT_EQ(preview(0), gb("Ni Hao.txt - 你好"));
    state.setFlag("选择框启用元变量", false);
    run(panelPinyin);
    EXPECT_EQ(preview(0), gb("Ni Hao.txt - [主名]"));
}

TEST_F(NamePanelsTest, ExtractReadsTheRowsFile) {
    add("a.txt", "\xEF\xBB\xBF标题行\r\n");
    add("b.html", "<title>T</title>");
    state.setFlag("单选框提取行文本", true);
    state.set("编辑框提取行号", "");
    EXPECT_EQ(run(panelExtract), 2);
    // The byte-order mark and the CRLF ending are dropped from the extracted line.
    EXPECT_EQ(preview(0), gb("标题行"));
    EXPECT_EQ(preview(1), gb("空"));
    state.set(kExtractTextTypesKey, "txt,html");
    state.setFlag("单选框提取网页标题", true);
    state.setFlag("单选框提取行文本", false);
    run(panelExtract);
    EXPECT_EQ(preview(1), "T");
}

TEST_F(NamePanelsTest, AnInvalidExpressionStopsThePreviewWithAMessage) {
    add("a1.txt");
    state.set("编辑框正则_匹配", "[1");
    // An invalid pattern processes no rows and leaves the preview empty, and the snapshot's error
    // quotes the pattern.
    EXPECT_EQ(run(panelRegex), 0);
    EXPECT_EQ(preview(0), "");
    const RunSnapshot snap = takeSnapshot(panelRegex, state, rows);
    EXPECT_NE(snap.error.find("[1"), std::string::npos) << gbToUtf8(snap.error);
}

} // namespace
