/*
 * Tests runListFileOp on the fixture list. The fixture swaps the folder browser, the confirmation
 * prompt and the list-enable switch for lambdas that record what they are given and answer from
 * test fields. FakeDesktop records open and show requests as UTF-8 text. Each test adds files,
 * selects rows, runs one operation and then checks the outcome counts, the disk, the list cells
 * and the recorded calls.
 */
#include "task_fixture.h"

#include "core/codec.h"
#include "platform/desktop.h"
#include "tasks/list_file_ops.h"
#include "tasks/shell_link.h"

using namespace qv;
using namespace qv::test;

namespace {

class FakeDesktop : public Desktop {
public:
    // The constructor registers this object with setDesktop and the destructor clears it again, so
    // open and locate requests reach the fake only while a local instance lives.
    FakeDesktop() { setDesktop(this); }
    ~FakeDesktop() override { setDesktop(nullptr); }
    // Both overrides return true, so the operation always sees the desktop request succeed.
    bool openPath(const std::string& path) override {
        calls.push_back("open " + gbToUtf8(path));
        return true;
    }
    bool showItem(const std::string& path) override {
        calls.push_back("show " + gbToUtf8(path));
        return true;
    }
    std::vector<std::string> calls;
};

class ListFileOpsTest : public TaskTest {
protected:
    ListFileOpsTest() {
        // The title is stored as UTF-8 but the start folder is kept as given, since the move test
        // compares it with gb("/start"); the folder returned is whatever `chosen` holds.
        hooks.chooseFolder = [this](const std::string& title, const std::string& initial) {
            browserTitle = gbToUtf8(title);
            browserStart = initial;
            return chosen;
        };
        // The answer defaults to true, so a removal goes ahead unless a test sets `answer` to
        // false.
        hooks.confirm = [this](const std::string& question) {
            asked = gbToUtf8(question);
            return answer;
        };
        // Each call appends a state: a completed run records false and then true, while a run
        // stopped before it starts records nothing.
        hooks.setListEnabled = [this](bool on) { enabledStates.push_back(on); };
    }
    void select(std::initializer_list<int> rows) {
        for (int r : rows)
            list.setSelected(r, true);
    }
    // Every run passes gb("/start") as the starting folder, which the browser lambda receives as
    // `initial`.
    FileOpOutcome run(ListFileOp op) { return runListFileOp(static_cast<int>(op), list, gb("/start"), hooks); }

    FileOpHooks hooks;
    std::string chosen, browserTitle, browserStart, asked;
    bool answer = true;
    std::vector<bool> enabledStates;
};

TEST_F(ListFileOpsTest, DeletingThreeRowsWhoseMiddleFailsRemovesExactlyTheOtherTwo) {
    addFile("a.txt");
    addFile("b.txt");
    addFile("c.txt");
    addFile("d.txt");
    select({0, 1, 2});
    // While fs is in scope, removing b.txt is refused: processed counts all three attempts and
    // failed counts one, so b.txt keeps its row and lands at row 0 above d.txt.
    RefusingFileSystem fs;
    fs.refuseRemove.insert(path("b.txt"));
    const FileOpOutcome out = run(ListFileOp::remove);
    EXPECT_EQ(asked, gbToUtf8(deleteQuestion(false)));
    EXPECT_NE(asked.find("永久"), std::string::npos);
    EXPECT_EQ(out.processed, 3);
    EXPECT_EQ(out.failed, 1);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(cell(0, nameColumn), "b.txt");
    EXPECT_EQ(cell(1, nameColumn), "d.txt");
    EXPECT_FALSE(existsOnDisk("a.txt"));
    EXPECT_TRUE(existsOnDisk("b.txt"));
    EXPECT_FALSE(existsOnDisk("c.txt"));
    ASSERT_EQ(notices.tips.size(), 1u);
    EXPECT_NE(notices.tips[0].text.find("【b.txt】"), std::string::npos);
    EXPECT_EQ(enabledStates, (std::vector<bool>{false, true}));
}

// b.txt already exists in the target, so its move fails without replacing either file. Only
// a.txt's folder cell changes, and it gains a trailing slash that `chosen` lacks.
TEST_F(ListFileOpsTest, MoveNeverReplacesAndTheMovedRowFollowsItsEntry) {
    dir.write("to/b.txt", "theirs");
    addFile("a.txt", "a");
    addFile("b.txt", "mine");
    select({0, 1});
    chosen = dir.gbFolder() + "to";
    const FileOpOutcome out = run(ListFileOp::move);
    EXPECT_EQ(browserTitle, "移动所选择的文件或目录");
    EXPECT_EQ(browserStart, gb("/start"));
    EXPECT_EQ(out.chosenFolder, chosen);
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(dir.read("to/a.txt"), "a");
    EXPECT_EQ(cell(0, folderColumn), gbToUtf8(dir.gbFolder()) + "to/");
    EXPECT_EQ(dir.read("to/b.txt"), "theirs");
    EXPECT_EQ(dir.read("b.txt"), "mine");
    EXPECT_EQ(cell(1, folderColumn), gbToUtf8(dir.gbFolder()));
}

TEST_F(ListFileOpsTest, CopyCountsTheSelectedRowsOnly) {
    for (int i = 0; i < 10; ++i)
        addFile("f" + std::to_string(i) + ".txt");
    select({3, 7});
    chosen = dir.gbFolder() + "copies/";
    // Writing a placeholder file creates the copies folder, so the target exists before the copy
    // runs.
    dir.write("copies/.keep");
    const FileOpOutcome out = run(ListFileOp::copy);
    EXPECT_EQ(out.processed, 2);
    EXPECT_TRUE(existsOnDisk("copies/f3.txt"));
    EXPECT_TRUE(existsOnDisk("copies/f7.txt"));
    EXPECT_TRUE(existsOnDisk("f3.txt"));
    EXPECT_EQ(cell(3, folderColumn), gbToUtf8(dir.gbFolder())); // the row stays with the original
    // The summary ends with an elapsed time that varies, so the check uses rfind at 0, which only
    // tests the prefix.
    EXPECT_EQ(gbToUtf8(out.summary).rfind("复制所选择的文件或目录执行完毕\r\n2 个文件参与执行\r\n总耗时 ", 0), 0u)
        << gbToUtf8(out.summary);
}

TEST_F(ListFileOpsTest, ShortcutsAreLinksNamedAfterTheBaseName) {
    addFile("song.mp3");
    select({0});
    chosen = dir.gbFolder() + "links";
    dir.write("links/.keep");
    const FileOpOutcome out = run(ListFileOp::createLink);
    EXPECT_EQ(browserTitle, "创建所选择的文件或目录的快捷方式");
    EXPECT_EQ(out.failed, 0);
    // The link is named song.lnk, so the .mp3 extension is replaced rather than kept.
    EXPECT_EQ(shortcutTarget(path("links/song.lnk")), path("song.mp3"));
}

// Three early exits are covered: with no selection only a balloon appears and no question is
// asked, a refused confirmation removes nothing, and a cancelled browser never disables the list.
TEST_F(ListFileOpsTest, NothingSelectedOrCancelledTouchesNothing) {
    addFile("a.txt");
    EXPECT_FALSE(run(ListFileOp::remove).ran);
    EXPECT_TRUE(notices.sawBalloon("尚未选择文件"));
    EXPECT_TRUE(asked.empty());

    select({0});
    answer = false;
    EXPECT_FALSE(run(ListFileOp::remove).ran);
    EXPECT_TRUE(existsOnDisk("a.txt"));
    EXPECT_EQ(list.rowCount(), 1);

    chosen.clear(); // the folder browser cancelled
    EXPECT_FALSE(run(ListFileOp::move).ran);
    EXPECT_TRUE(enabledStates.empty());
}

TEST_F(ListFileOpsTest, OpenAndLocateGoThroughTheDesktop) {
    FakeDesktop desktop;
    addFile("sub/a.txt");
    select({0});
    run(ListFileOp::open);
    run(ListFileOp::locate);
    run(ListFileOp::locateParent);
    const std::string file = gbToUtf8(path("sub/a.txt")), folder = gbToUtf8(dir.gbFolder()) + "sub";
    // locateParent shows the folder without a trailing slash.
    EXPECT_EQ(desktop.calls, (std::vector<std::string>{"open " + file, "show " + file, "show " + folder}));
}

} // namespace
