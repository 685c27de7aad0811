/*
 * Tests the path panel, which moves, copies or links each row's entry into a folder expanded from
 * a template. run() stores the template as GB text and the operation as a combo index in a
 * PanelState, then calls startRun in preview or rename mode on the fixture list. A preview writes
 * only the target into the preview column, while a rename changes the disk and the row's folder
 * cell. Two helpers the panel relies on are also tested: shellLinkPath and ensureFolderChain.
 */
#include "task_fixture.h"

#include "core/codec.h"
#include "tasks/path_panel.h"
#include "tasks/runner.h"
#include "tasks/shell_link.h"

#include <filesystem>

using namespace qv;
using namespace qv::test;

namespace {

class PathPanelTest : public TaskTest {
protected:
    RunOutcome run(RunMode mode, const std::string& templateUtf8, PathOperation op) {
        PanelState state;
        state.set("编辑框目录路径", gb(templateUtf8));
        state.setIndex("组合框目录操作", static_cast<int>(op));
        return startRun(mode, panelPath, state, list);
    }
    // The result ends in a slash, since cells are compared with root() followed by a subfolder and
    // a slash.
    std::string root() const { return gbToUtf8Text(dir.gbFolder()); }
};

TEST_F(PathPanelTest, PreviewShowsTheExpandedTargetAndTouchesNothing) {
    const int row = addFile("music/a.mp3");
    // "[父目录]/[主名]" expands to the parent folder plus the name without its extension, so
    // music/a.mp3 targets root()+"music/a/".
    const RunOutcome out = run(RunMode::previewMode, "[父目录]/[主名]", PathOperation::moveFiles);
    EXPECT_EQ(out.processed, 1);
    EXPECT_EQ(cell(row, previewColumn), root() + "music/a/");
    EXPECT_TRUE(existsOnDisk("music/a.mp3"));
    EXPECT_FALSE(existsOnDisk("music/a"));
}

TEST_F(PathPanelTest, MoveIntoTheDefaultTemplateFolderFollowsWithTheFolderCell) {
    const int row = addFile("music/a.mp3", "tune");
    // The rename mode creates music/a/, moves the file in and updates the folder cell.
    const RunOutcome out = run(RunMode::renameMode, "[父目录]/[主名]", PathOperation::moveFiles);
    EXPECT_EQ(out.processed, 1);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(dir.read("music/a/a.mp3"), "tune");
    EXPECT_FALSE(existsOnDisk("music/a.mp3"));
    EXPECT_EQ(cell(row, folderColumn), root() + "music/a/");
    EXPECT_FALSE(list.journal().holdsRun()); // path runs are never undone
}

// All three missing levels are created, and the row then points at the copy while the original
// stays in place.
TEST_F(PathPanelTest, CopyCreatesEveryMissingLevelAndTheRowStandsForTheCopy) {
    const int row = addFile("a.txt", "text");
    const RunOutcome out = run(RunMode::renameMode, root() + "x/y/z", PathOperation::copyFiles);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(dir.read("a.txt"), "text");
    EXPECT_EQ(dir.read("x/y/z/a.txt"), "text");
    EXPECT_EQ(cell(row, folderColumn), root() + "x/y/z/");
}

// For both move and copy the existing target stops the row: it is processed and failed, both files
// keep their contents, the folder cell is unchanged and a failure tip appears.
TEST_F(PathPanelTest, MoveOrCopyOntoAnExistingFileFailsAndLosesNothing) {
    for (const PathOperation op : {PathOperation::moveFiles, PathOperation::copyFiles}) {
        SCOPED_TRACE(static_cast<int>(op));
        TempDir fresh;
        list.clearList();
        dir.write("to/a.txt", "old");
        const int row = addFile("a.txt", "new");
        const RunOutcome out = run(RunMode::renameMode, root() + "to", op);
        EXPECT_EQ(out.processed, 1);
        EXPECT_EQ(out.failed, 1);
        EXPECT_NE(gbToUtf8Text(out.failureLog).find("【a.txt】"), std::string::npos) << gbToUtf8Text(out.failureLog);
        EXPECT_EQ(dir.read("to/a.txt"), "old");
        EXPECT_EQ(dir.read("a.txt"), "new");
        EXPECT_EQ(cell(row, folderColumn), root());
        ASSERT_FALSE(notices.tips.empty());
        EXPECT_EQ(notices.tips.back().title, "操作失败！");
    }
}

TEST_F(PathPanelTest, AFolderThatCannotBeMadeFailsTheRow) {
    // A file named blocker sits where the chain needs a folder, so the folder cannot be made and
    // the file is not moved.
    dir.write("blocker", "a file where a folder should be");
    const int row = addFile("a.txt");
    const RunOutcome out = run(RunMode::renameMode, root() + "blocker/sub", PathOperation::moveFiles);
    EXPECT_EQ(out.failed, 1);
    EXPECT_TRUE(existsOnDisk("a.txt"));
    EXPECT_EQ(cell(row, folderColumn), root());
}

TEST_F(PathPanelTest, ATargetThatIsNotAbsoluteIsRefusedInBothModes) {
    const int row = addFile("a.txt");
    for (const RunMode mode : {RunMode::previewMode, RunMode::renameMode})
        for (const char* templ : {"", "relative/folder", "[主名]"}) {
            SCOPED_TRACE(templ);
            const RunOutcome out = run(mode, templ, PathOperation::moveFiles);
            EXPECT_EQ(out.processed, 0);
            EXPECT_EQ(cell(row, previewColumn), "无效的目录格式，无法预览或更名");
            EXPECT_TRUE(existsOnDisk("a.txt"));
        }
}

TEST_F(PathPanelTest, LinksAreNamedAfterTheBaseNameAndPointAtTheEntry) {
    addFile("a.mp3");
    addFile("noext");
    addFile(".profile");
    const RunOutcome out = run(RunMode::renameMode, root() + "links", PathOperation::createLinks);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(shortcutTarget(path("links/a.lnk")), path("a.mp3"));
    EXPECT_EQ(shortcutTarget(path("links/noext.lnk")), path("noext"));
    EXPECT_EQ(shortcutTarget(path("links/.lnk")), path(".profile"));
    EXPECT_TRUE(existsOnDisk("a.mp3"));
    EXPECT_EQ(cell(0, folderColumn), root()); // the row itself is not changed

    // A second run meets the links it made: they are never replaced.
    const RunOutcome again = run(RunMode::renameMode, root() + "links", PathOperation::createLinks);
    // All three links now exist, so each row fails instead of replacing its link.
    EXPECT_EQ(again.failed, 3);
}

TEST(ShellLinkPath, AppendsTheExtensionUnlessThePathEndsInItAlready) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/x/a", "/x/a.lnk"},     {"/x/a.LNK", "/x/a.LNK"}, {"/x/a.lnk", "/x/a.lnk"},
        {".lnk", ".lnk.lnk"},     {"/x/", "/x/.lnk"},       {"/x/a.txt", "/x/a.txt.lnk"},
    };
    // The extension is appended unless the path already ends in .lnk in any case. A bare ".lnk"
    // still gains one, and a folder path gives "/x/.lnk".
    for (const auto& c : cases)
        EXPECT_EQ(shellLinkPath(c.in), c.out) << c.in;
}

// Making the chain again succeeds, and so does "/". A relative path is refused, and a file inside
// the chain fails the call and fills the error text.
TEST(EnsureFolderChain, MakesEveryLevelAndAcceptsWhatExists) {
    TempDir dir;
    const std::string deep = dir.gbFolder() + "p/q/r/";
    EXPECT_TRUE(ensureFolderChain(deep));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "p/q/r"));
    EXPECT_TRUE(ensureFolderChain(deep));
    EXPECT_TRUE(ensureFolderChain("/"));
    EXPECT_FALSE(ensureFolderChain("relative/path"));
    dir.write("p/file", "x");
    std::string error;
    EXPECT_FALSE(ensureFolderChain(dir.gbFolder() + "p/file/sub", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
