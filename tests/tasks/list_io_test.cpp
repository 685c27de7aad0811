/*
 * Tests list export, list import and in-list search. ListIoTest imports a file through a Loader
 * with default settings and reads the name column back. FindTest resets the lastFoundRow state
 * that findInList shares across calls, because each search goes on after the last hit. The export
 * cases cover cell templates, the choice of rows, encodings, failures under injected faults and a
 * round trip through import. The import cases cover mixed encodings, line ends, NUL-separated
 * input and paths that name nothing.
 */
#include "task_fixture.h"

#include "core/codec.h"
#include "support/fault_plan.h"
#include "tasks/list_export.h"
#include "tasks/list_find.h"
#include "tasks/list_import.h"

#include <cstdlib>
#include <filesystem>

using namespace qv;
using namespace qv::test;

namespace {

class ListIoTest : public TaskTest {
protected:
    // A new Loader is built on the fixture list for each import, and path() turns the relative
    // name into the GB path under the temporary folder.
    ImportOutcome import(const std::string& fileUtf8) {
        Loader loader(list);
        return importList(path(fileUtf8), loader, LoadSettings{});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int r = 0; r < list.rowCount(); ++r)
            out.push_back(cell(r, nameColumn));
        return out;
    }
};

TEST_F(ListIoTest, RowTextsOfTheTemplateAndOfTheFullPath) {
    FileEntry row;
    row.cells[nameColumn] = "a.txt";
    row.cells[folderColumn] = "/x/";
    // In a template "#1" takes the name cell and "#9" the folder cell, and gb("完整路径") yields the
    // folder followed by the name.
    EXPECT_EQ(exportRowText(row, "#1 - #9"), "a.txt - /x/");
    EXPECT_EQ(exportRowText(row, gb("完整路径")), "/x/a.txt");
    // Sequential: a cell holding "#9" is replaced again.
    row.cells[nameColumn] = "#9";
    // "#1" first becomes "#9", and that text is then replaced by the folder cell, giving "/x/".
    EXPECT_EQ(exportRowText(row, "#1"), "/x/");
}

TEST_F(ListIoTest, ExportWritesTheTakenRowsWithoutAFinalBreak) {
    addFile("a");
    addFile("b");
    addFile("中");
    list.setSelected(1, true);
    list.setChecked(2, false);
    ExportSettings settings;
    settings.exportColumns = "#1";
    // With default rows, every row is taken whatever its selection or check mark, in list order,
    // with CRLF between rows.
    EXPECT_EQ(exportText(list, settings), "a\r\nb\r\n" + gb("中"));
    // "1" takes only the selected row b, and "2" takes only the checked rows a and b.
    settings.exportRows = "1";
    EXPECT_EQ(exportText(list, settings), "b");
    settings.exportRows = "2";
    EXPECT_EQ(exportText(list, settings), "a\r\nb");
    // An empty first text adds no separator.
    list.setCellText(0, previewColumn, "");
    settings.exportColumns = "#2";
    EXPECT_EQ(exportText(list, settings), "");

    settings = ExportSettings{};
    // Default settings write full paths as GB18030 joined by CRLF to the file the callback
    // returns.
    EXPECT_EQ(exportList(list, settings, [&] { return path("out.txt"); }), ExportResult::written);
    const std::string root = dir.gbFolder();
    EXPECT_EQ(dir.read("out.txt"), root + "a\r\n" + root + "b\r\n" + root + gb("中")); // GB18030 on disk
    EXPECT_TRUE(notices.sawBalloon("导出"));
}

// An export that meets a full or failing disk says why and keeps the file it would replace.
TEST_F(ListIoTest, AFailedExportSaysWhyAndKeepsTheOldFile) {
    addFile("a");
    dir.write("out.txt", "old list");
    // The entries are counted before the faults are injected, so each case can show that no
    // temporary file is left behind.
    const auto entries =
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator());
    // Each case makes one call on out.txt fail and pairs it with the expected balloon text: a
    // failing write or fsync gives one message, while a failing rename gives another.
    const std::pair<Fault, const char*> cases[] = {
        {Fault::fail(Call::write, ENOSPC, 1, Fault::kEvery, "out.txt"), "导出失败：写入文件失败：磁盘空间不足"},
        {Fault::fail(Call::fsync, EIO, 1, 1, "out.txt"), "导出失败：写入文件失败：输入输出错误"},
        {Fault::fail(Call::rename, EIO, 1, 1, "out.txt"), "导出失败：无法写入文件：输入输出错误"},
    };
    for (const auto& [fault, message] : cases) {
        notices.balloons.clear();
        // The plan is active only for one pass of the loop, so each case sees its own fault alone.
        FaultPlan plan({fault});
        EXPECT_EQ(exportList(list, {}, [&] { return path("out.txt"); }), ExportResult::failed) << message;
        ASSERT_EQ(notices.balloons.size(), 1u);
        EXPECT_EQ(notices.balloons[0].text, message);
        EXPECT_EQ(dir.read("out.txt"), "old list");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
                  entries) << "no temporary is left";
    }
}

TEST_F(ListIoTest, AnEmptyListOrACancelledDialogExportsNothing) {
    bool asked = false;
    // An empty list returns noRows before the path callback runs, and an empty path from the
    // callback means cancelled.
    EXPECT_EQ(exportList(list, {}, [&] { asked = true; return path("x.txt"); }), ExportResult::noRows);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(notices.sawBalloon("无数据"));
    addFile("a");
    EXPECT_EQ(exportList(list, {}, [] { return std::string(); }), ExportResult::cancelled);
    EXPECT_FALSE(existsOnDisk("x.txt"));
}

TEST_F(ListIoTest, AFullPathExportImportsBackToTheSameEntries) {
    addFile("one.txt");
    addFile("子/two.txt");
    exportList(list, {}, [&] { return path("list.txt"); });
    list.clearList();
    const ImportOutcome out = import("list.txt");
    EXPECT_TRUE(out.loaded);
    EXPECT_EQ(names(), (std::vector<std::string>{"one.txt", "two.txt"}));
    // The folder cell holds the UTF-8 folder with a trailing slash, including the non-ASCII
    // subfolder.
    EXPECT_EQ(cell(1, folderColumn), gbToUtf8Text(dir.gbFolder()) + "子/");
}

TEST_F(ListIoTest, TheOutputOfFindImports) {
    dir.write("a.txt");
    dir.write("sub/b.txt");
    dir.write("中文.txt");
    // find prints UTF-8 paths that start with ./ inside the temporary folder, sorted so the row
    // order is fixed.
    const std::string command = "cd '" + dir.path().string() + "' && find . -type f -name '*.txt' | sort > list.lst";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const ImportOutcome out = import("list.lst");
    EXPECT_EQ(out.paths, 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "b.txt", "中文.txt"}));
    EXPECT_EQ(cell(1, folderColumn), gbToUtf8Text(dir.gbFolder()) + "sub/");
}

TEST_F(ListIoTest, LinesInEitherEncodingAndLineEndAndOnlyExistingPaths) {
    dir.write("甲.txt");
    dir.write("乙.txt");
    const std::string root = gbToUtf8Text(dir.gbFolder());
    // The GB18030 file has CRLF endings, a missing path and an empty line, and only the two
    // existing paths count, in file order.
    dir.write("gb.txt", gb(root + "甲.txt\r\n" + root + "missing.txt\r\n\r\n" + root + "乙.txt"));
    EXPECT_EQ(import("gb.txt").paths, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"甲.txt", "乙.txt"}));

    list.clearList();
    dir.write("utf8.txt", root + "乙.txt\n" + root + "甲.txt\n");
    EXPECT_EQ(import("utf8.txt").paths, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"乙.txt", "甲.txt"}));
}

TEST_F(ListIoTest, AFileNamingNothingThatExistsLeavesTheListAlone) {
    addFile("kept.txt");
    dir.write("bad.txt", "/no/such/path\r\nnot a path either");
    // Neither a file whose lines name nothing that exists nor an absent file loads, and the list
    // keeps its row.
    EXPECT_FALSE(import("bad.txt").loaded);
    EXPECT_FALSE(import("absent.txt").loaded);
    EXPECT_TRUE(notices.sawBalloon("格式错误"));
    EXPECT_EQ(names(), (std::vector<std::string>{"kept.txt"}));
}

class FindTest : public TaskTest {
protected:
    // lastFoundRow() returns a reference to state shared between searches, so it is reset to start
    // each test at the top.
    FindTest() { lastFoundRow() = 0; }
    void addRow(const std::string& name, const std::string& type = "") {
        FileEntry row;
        // Cells are stored as GB text directly, and nothing is written to disk.
        row.cells[nameColumn] = gb(name);
        row.cells[typeColumn] = gb(type);
        list.addRow(row);
    }
    int find(const std::string& text) {
        settings.searchText = gb(text);
        return findInList(list, settings);
    }
    FindSettings settings;
};

// Rows 6 and 10 (indexes 5 and 9) hold the hits. find returns a 0-based index, while lastFoundRow
// holds the 1-based number that the next search starts after. A miss resets it to 0, so the fourth
// search finds index 5 again.
TEST_F(FindTest, EachSearchGoesOnAfterTheLastMatchAndStartsOverAfterAMiss) {
    for (int i = 1; i <= 10; ++i)
        addRow(i == 6 || i == 10 ? "hit" + std::to_string(i) : "row" + std::to_string(i));
    settings.fuzzy = true;
    EXPECT_EQ(find("hit"), 5);
    EXPECT_EQ(lastFoundRow(), 6);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{5}));
    ASSERT_FALSE(notices.tips.empty());
    EXPECT_EQ(notices.tips.back().text.rfind("于第 6 条找到匹配项目：\r\n\r\nhit6", 0), 0u);
    EXPECT_EQ(find("hit"), 9);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{9}));
    EXPECT_EQ(find("hit"), -1);
    EXPECT_TRUE(notices.sawBalloon("找不到"));
    EXPECT_EQ(lastFoundRow(), 0);
    EXPECT_EQ(find("hit"), 5);
}

TEST_F(FindTest, PlainTextWithoutFuzzyMatchingWantsTheWholeCellExactly) {
    addRow("abc");
    addRow("ABC");
    // Without fuzzy matching the whole cell must be equal, so "ABC" skips "abc" at row 0.
    EXPECT_EQ(find("ABC"), 1); // case does not fold without fuzzy matching
    // After the hit at row 1, the next search would start past the end of the list, so the
    // position is reset.
    lastFoundRow() = 0;
    EXPECT_EQ(find("AB"), -1);
    settings.fuzzy = true;
    EXPECT_EQ(find("aB"), 0);
    settings.caseSensitive = true;
    lastFoundRow() = 0;
    EXPECT_EQ(find("aB"), -1);
}

TEST_F(FindTest, AllColumnsAreJoinedWithoutSeparator) {
    addRow("name", "kind");
    settings.allColumns = true;
    settings.fuzzy = true;
    // The cells are joined with nothing between them, so "mekin" matches across "name" and "kind".
    EXPECT_EQ(find("mekin"), 0);
    settings.allColumns = false;
    settings.column = typeColumn;
    lastFoundRow() = 0;
    EXPECT_EQ(find("kind"), 0);
}

TEST_F(FindTest, WildcardsAndRegularExpressions) {
    addRow("song.mp3");
    addRow("notes.txt");
    settings.wildcard = true;
    // The wildcard "*.TXT" matches notes.txt without fuzzy matching, so wildcards ignore case
    // here.
    EXPECT_EQ(find("*.TXT"), 1);
    settings.wildcard = false;
    settings.regex = true;
    lastFoundRow() = 0;
    EXPECT_EQ(find("no"), -1); // the first match must be the whole text
    settings.fuzzy = true;
    EXPECT_EQ(find("^no"), 1);
    const int before = lastFoundRow();
    // An invalid expression shows a balloon and leaves the search position unchanged.
    EXPECT_EQ(find("(unclosed"), -1);
    EXPECT_TRUE(notices.sawBalloon("正则表达式有误"));
    EXPECT_EQ(lastFoundRow(), before);
}

TEST_F(FindTest, AnEmptySearchTextOrListIsRefused) {
    EXPECT_EQ(find("x"), -1);
    addRow("x");
    EXPECT_EQ(find(""), -1);
    // The empty-list check comes before the empty-text check, and each shows its own balloon.
    EXPECT_EQ(notices.balloons.size(), 2u);
    EXPECT_EQ(notices.balloons[0].text, "当前列表框中没有项目");
    EXPECT_EQ(notices.balloons[1].text, "查找源字符串不能为空");
}

} // namespace

TEST_F(ListIoTest, EachLineIsDecodedOnItsOwnAndLinesNamingNothingAreTold) {
    dir.write("甲.txt");
    dir.write("乙.txt");
    dir.write("raw\xff.txt");
    dir.write("two\nlines.txt");
    const std::string root = gbToUtf8Text(dir.gbFolder());
    const std::string folder = dir.gbFolder();
    // A GB18030 line among UTF-8 ones must not turn the others into GB18030; a name that is not
    // UTF-8 on disk is found by its own bytes, as `find` prints it.
    const std::string lines =
        root + "甲.txt\n" + gb(root + "乙.txt") + "\r\n" + root + "raw\xff.txt\n" + root + "gone.txt\n" + "relative.txt\n";
    // Each line is decoded on its own. Paths come back as GB text under the folder, and a name
    // that is not UTF-8 maps through diskToGb. A missing absolute path is reported in GB form, and
    // relative.txt under the base "/" is missing as written.
    ImportedPaths got = readImportedPaths(lines, "/");
    EXPECT_EQ(got.paths, (std::vector<std::string>{folder + gb("甲.txt"), folder + gb("乙.txt"),
                                                   folder + diskToGb("raw\xff.txt")}));
    EXPECT_EQ(got.missing, (std::vector<std::string>{folder + "gone.txt", "relative.txt"}));

    // NUL-separated entries are taken whole: a newline inside a name and a trailing CR stay.
    const std::string nul = root + "two\nlines.txt" + std::string(1, '\0') + root + "甲.txt\r" + std::string(1, '\0');
    // The third argument selects NUL separation, so only NUL ends an entry.
    got = readImportedPaths(nul, "/", true);
    EXPECT_EQ(got.paths, (std::vector<std::string>{folder + "two\nlines.txt"}));
    EXPECT_EQ(got.missing, (std::vector<std::string>{folder + gb("甲.txt") + "\r"}));
}

TEST_F(ListIoTest, ExportWritesNamesThatAreNotUtf8AsTheirOwnBytesInEitherEncoding) {
    dir.write("raw\xff.txt");
    dir.write("中.txt");
    list.addEntry(dir.gbFolder() + diskToGb("raw\xff.txt"));
    list.addEntry(path("中.txt"));
    const std::string root = gbToUtf8Text(dir.gbFolder());
    ExportSettings settings;
    // By default output is GB18030 with CRLF, but the bytes of the name that is not UTF-8 pass
    // through unchanged.
    EXPECT_EQ(exportFileBytes(list, settings), gb(root) + "raw\xff.txt\r\n" + gb(root + "中.txt"));
    settings.utf8 = true;
    settings.crLf = false;
    const std::string utf8 = exportFileBytes(list, settings);
    // With utf8 on and crLf off, lines end in LF, and the raw name still keeps its own bytes.
    EXPECT_EQ(utf8, root + "raw\xff.txt\n" + root + "中.txt");
    // Each exported line names the file that is on disk.
    EXPECT_TRUE(std::filesystem::exists(utf8.substr(0, utf8.find('\n'))));
}
