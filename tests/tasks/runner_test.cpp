// The runner's frame: refusals, summaries, the journal's life and undo of each record kind.

#include "core/codec.h"
#include "engine/id3.h"
#include "support/mp3_fixture.h"
#include "tasks/runner.h"
#include "tasks/task_fixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace qv::test {
namespace {

// The shared replace state with meta-variables on, as the runs here expand them.
PanelState metaReplaceState(const std::string& from, const std::string& to) {
    // Starts from the shared replaceState and sets one more flag on the copy, so the helper in the
    // fixture stays unchanged for the other test files.
    PanelState s = replaceState(from, to);
    s.setFlag("选择框启用元变量", true);
    return s;
}

// Adds nothing to TaskTest. Each test gets a fresh temporary folder, list and notice capture.
class RunnerTest : public TaskTest {};

TEST_F(RunnerTest, PreviewRenameUndoThenNothingLeftToUndo) {
    addFile("a.txt");
    addFile("b.txt");
    const PanelState state = metaReplaceState(".txt", ".md");
    // In preview mode, processed counts both rows and the preview column shows the new name, but
    // a.txt stays on disk.
    RunOutcome out = startRun(RunMode::previewMode, panelReplace, state, list);
    EXPECT_EQ(out.processed, 2);
    EXPECT_EQ(cell(0, previewColumn), "a.md");
    EXPECT_TRUE(existsOnDisk("a.txt"));
    // rfind with position 0 succeeds only when the text appears at the very start. Only the fixed
    // prefix is compared because the elapsed time after it varies.
    EXPECT_EQ(gbToUtf8(out.summary).rfind("预览完毕\r\n2 个文件参与执行\r\n总耗时 ", 0), 0u);

    out = startRun(RunMode::renameMode, panelReplace, state, list);
    EXPECT_EQ(out.processed, 2);
    EXPECT_EQ(out.failed, 0) << gbToUtf8(out.failureLog);
    EXPECT_TRUE(existsOnDisk("a.md") && existsOnDisk("b.md"));
    EXPECT_TRUE(notices.sawBalloon("任务已经完成"));

    // Undo renames both files back and also updates the list, so row 0's name cell reads a.txt
    // again.
    UndoOutcome undo = undoLastRun(list);
    EXPECT_TRUE(undo.undone);
    EXPECT_EQ(undo.restored, 2);
    EXPECT_TRUE(existsOnDisk("a.txt") && existsOnDisk("b.txt"));
    EXPECT_EQ(cell(0, nameColumn), "a.txt");

    // The first undo used up the journal, so a second one is refused with a balloon.
    undo = undoLastRun(list);
    EXPECT_FALSE(undo.undone);
    EXPECT_TRUE(notices.sawBalloon("不能撤销"));
}

TEST_F(RunnerTest, UndoFindsRowsThatWereSortedAfterTheRun) {
    addFile("a.txt");
    addFile("b.txt");
    addFile("c.txt");
    startRun(RunMode::renameMode, panelReplace, metaReplaceState(".txt", ".md"), list);
    // Sorting twice on the name column reverses the order to c, b, a, so row positions no longer
    // match those at run time. Undo still restores all three rows, and afterwards row 0 is c.txt
    // and row 2 is a.txt.
    list.sortByColumn(nameColumn); // ascending
    list.sortByColumn(nameColumn); // descending: c, b, a
    ASSERT_EQ(cell(0, nameColumn), "c.md");
    EXPECT_EQ(undoLastRun(list).restored, 3);
    EXPECT_EQ(cell(0, nameColumn), "c.txt");
    EXPECT_EQ(cell(2, nameColumn), "a.txt");
    EXPECT_TRUE(existsOnDisk("a.txt") && existsOnDisk("b.txt") && existsOnDisk("c.txt"));
}

TEST_F(RunnerTest, APreviewEndsTheUndoOfTheRunBeforeIt) {
    addFile("a.txt");
    startRun(RunMode::renameMode, panelReplace, metaReplaceState("a", "z"), list);
    ASSERT_TRUE(existsOnDisk("z.txt"));
    // A preview after a rename leaves undo with nothing to do, even though the preview did not
    // touch z.txt.
    startRun(RunMode::previewMode, panelReplace, metaReplaceState("z", "y"), list);
    EXPECT_FALSE(undoLastRun(list).undone);
    EXPECT_TRUE(existsOnDisk("z.txt"));
}

TEST_F(RunnerTest, OneFailedRowIsReportedAndOnlyTheOtherIsUndone) {
    // While fs lives it is the process file system, so c.txt's rename fails with the error text
    // "refused". That text appears in brackets at the end of the failure tip.
    RefusingFileSystem fs;
    addFile("a.txt", "a");
    addFile("c.txt", "c");
    fs.refuseRename.insert(path("c.txt"));
    const RunOutcome out = startRun(RunMode::renameMode, panelReplace, metaReplaceState(".txt", ".md"), list);
    EXPECT_EQ(out.processed, 2);
    EXPECT_EQ(out.failed, 1);
    ASSERT_EQ(notices.tips.size(), 1u);
    EXPECT_EQ(notices.tips[0].title, "操作失败！");
    EXPECT_EQ(notices.tips[0].text, "有 1 个项目无法更名！具体请看：\r\n\r\n【c.txt】更改到【c.md】（refused）");
    // Only a.txt's rename succeeded and was journaled, so undo restores one entry. c.txt keeps its
    // content because it never moved.
    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.restored, 1);
    EXPECT_EQ(dir.read("a.txt"), "a");
    EXPECT_EQ(dir.read("c.txt"), "c");
}

TEST_F(RunnerTest, RefusalsChangeNothing) {
    // An empty list, panel 0, and the append panel's preview.
    RunOutcome out = startRun(RunMode::renameMode, panelReplace, metaReplaceState("a", "b"), list);
    // The empty list is refused before anything runs, with a tip rather than a balloon.
    EXPECT_FALSE(out.started);
    ASSERT_EQ(notices.tips.size(), 1u);
    EXPECT_EQ(notices.tips[0].title, "尚未载入文件名");

    addFile("a.txt");
    // Panel 0 is refused with a balloon although a checked row now exists.
    out = startRun(RunMode::renameMode, panelFilter, PanelState{}, list);
    EXPECT_FALSE(out.started);
    EXPECT_TRUE(notices.sawBalloon("尚未指定更名类型"));

    out = startRun(RunMode::previewMode, panelAppend, PanelState{}, list);
    EXPECT_TRUE(notices.sawBalloon("追加文本"));
    EXPECT_EQ(out.processed, 0);

    // The meta-variable tab walks nothing and reports 0 entries.
    out = startRun(RunMode::renameMode, panelMetaVariables, PanelState{}, list);
    // The meta-variable tab still counts as a started run.
    EXPECT_TRUE(out.started);
    EXPECT_EQ(out.processed, 0);
    EXPECT_TRUE(existsOnDisk("a.txt"));

    // A second task while one is active.
    const TaskScope busy(list.tasks(), nullptr, "读入");
    // busy holds a task on the list's task set until the test ends, and while it is held a new run
    // is refused with a balloon.
    out = startRun(RunMode::renameMode, panelReplace, metaReplaceState("a", "b"), list);
    EXPECT_FALSE(out.started);
    EXPECT_TRUE(notices.sawBalloon("当前有任务"));
}

// What a name panel's run makes of the names it computes: none of these may change the entry.
TEST_F(RunnerTest, NamesThatCannotBeGivenAreShownOrRefusedAndNothingMoves) {
    // Each case pairs a file with the name MappedNames returns for it, the expected preview cell,
    // and the expected failure line of the rename run.
    struct Case {
        const char* name;
        std::string newName;
        const char* preview;     // the preview cell, UTF-8
        const char* failureLine; // the run's failure line (UTF-8), empty when it is no failure
    };
    // The empty name and the literal mark both preview as 空 and are not failures. The NUL name,
    // the parent-relative name, the subfolder name and ".." each fail, which makes out.failed 4.
    const std::vector<Case> cases = {
        {"e.txt", "", "空", ""},                                  // no new name
        {"m.txt", gb("空"), "空", ""},                            // the literal mark
        {"n.txt", std::string("ab\0cd", 5), "ab\\0cd", "【n.txt】更改到【ab\\0cd】"}, // a NUL, shown escaped
        {"u.txt", "../escaped.txt", "../escaped.txt", "【u.txt】更改到【../escaped.txt】"},
        {"s.txt", "sub/s.txt", "sub/s.txt", "【s.txt】更改到【sub/s.txt】"},
        {"p.txt", "..", "..", "【p.txt】更改到【..】"},
    };
    // mapped lives to the end of the test, so both the preview and the rename use these names.
    MappedNames mapped;
    for (const Case& c : cases) {
        addFile(c.name);
        mapped.names[c.name] = c.newName;
    }
    RunOutcome out = startRun(RunMode::previewMode, MappedNames::kPanel, PanelState{}, list);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cell(static_cast<int>(i), previewColumn), cases[i].preview) << cases[i].name;

    out = startRun(RunMode::renameMode, MappedNames::kPanel, PanelState{}, list);
    EXPECT_EQ(out.processed, static_cast<int>(cases.size()));
    // The expected log joins the non-empty failure lines with CRLF in case order, which is also
    // the row order.
    std::string expectedLog;
    for (const Case& c : cases) {
        EXPECT_TRUE(existsOnDisk(c.name)) << c.name;
        if (*c.failureLine)
            expectedLog += (expectedLog.empty() ? "" : "\r\n") + std::string(c.failureLine);
    }
    EXPECT_EQ(out.failed, 4);
    EXPECT_EQ(gbToUtf8(out.failureLog), expectedLog);
    EXPECT_EQ(cell(0, previewColumn), "空");
    // Checks that "../escaped.txt" did not create a file in the temporary folder's parent.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escaped.txt"));
    // No rename took place, so the journal keeps no run.
    EXPECT_FALSE(renameJournal().holdsRun());
}

TEST_F(RunnerTest, ALaterRunSeesTheNamesTheRunBeforeGave) {
    addFile("a.txt");
    MappedNames mapped;
    // The second run maps b.txt to c.txt, which only works if it looks up the row's current name.
    // That shows the list took the name the first run gave.
    mapped.names = {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}};
    ASSERT_EQ(startRun(RunMode::renameMode, MappedNames::kPanel, PanelState{}, list).failed, 0);
    ASSERT_EQ(startRun(RunMode::renameMode, MappedNames::kPanel, PanelState{}, list).failed, 0);
    EXPECT_EQ(cell(0, nameColumn), "c.txt");
    EXPECT_TRUE(existsOnDisk("c.txt") && !existsOnDisk("a.txt") && !existsOnDisk("b.txt"));
}

TEST_F(RunnerTest, UncheckedRowsAreSkippedAndNotCounted) {
    addFile("a.txt");
    addFile("b.txt");
    // The row is unchecked, so the run neither renames nor counts it: processed is 1.
    list.setChecked(1, false);
    const RunOutcome out = startRun(RunMode::renameMode, panelReplace, metaReplaceState(".txt", ".md"), list);
    EXPECT_EQ(out.processed, 1);
    EXPECT_TRUE(existsOnDisk("a.md") && existsOnDisk("b.txt"));
}

TEST_F(RunnerTest, AttributeRunIsUndone) {
    addFile("a.txt");
    PanelState state;
    state.setFlag("选择框属性只读", true);
    // The read-only flag clears the owner's write bit, which stat shows.
    RunOutcome out = startRun(RunMode::renameMode, panelAttributes, state, list);
    ASSERT_EQ(out.failed, 0) << gbToUtf8(out.failureLog);
    struct stat st {};
    ::stat((dir.path() / "a.txt").c_str(), &st);
    EXPECT_FALSE(st.st_mode & S_IWUSR);
    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.restored, 1);
    ::stat((dir.path() / "a.txt").c_str(), &st);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    EXPECT_EQ(cell(0, attributeColumn), "");
}

TEST_F(RunnerTest, TagWriteIsUndoneAndACreatedTagRemoved) {
    // A file with only a version-1 tag: the run creates its version-2 tag.
    const int row = addFile("song.mp3", mp3Audio());
    Id3v1Tag v1;
    v1.title = "old";
    ASSERT_TRUE(writeId3v1(list.fullPath(row), v1));
    const std::string audio = dir.read("song.mp3");
    PanelState state;
    state.setFlag("单选框标签写入", true);
    state.setFlag("单选框版本2", true);
    state.setFlag("选择框标签1", true);
    state.set("编辑框标签1", gb("歌名"));
    const RunOutcome out = startRun(RunMode::renameMode, panelTags, state, list);
    ASSERT_EQ(out.failed, 0) << gbToUtf8(out.failureLog);
    ASSERT_NE(dir.read("song.mp3"), audio);
    // The audio snapshot was taken after the version-1 tag was written. Getting those exact bytes
    // back means undo both restored the old content and removed the version-2 tag the run created.
    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.restored, 1);
    EXPECT_EQ(dir.read("song.mp3"), audio);
}

} // namespace
} // namespace qv::test
