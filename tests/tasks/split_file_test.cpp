/*
 * Drives the split panel through startRun on real files in a temporary folder. The fixture's
 * default template puts the pieces in a folder named after the file's main name, each piece named
 * with a running number before the file name, in 5000-byte pieces. Each test changes the kind,
 * parameter, limit or marker before calling run. The tests check piece counts and contents,
 * preview-cell texts, refused settings, existing pieces left in place, and a stop. The last test
 * skips startRun and calls splitFile directly with its own StepContext.
 */
#include "task_fixture.h"

#include "core/codec.h"
#include "engine/journal.h"
#include "tasks/runner.h"
#include "tasks/split_file.h"

#include <filesystem>

using namespace qv;
using namespace qv::test;

namespace {

class SplitFileTest : public TaskTest {
protected:
    // The defaults split every 5000 bytes into "<folder>/<main name>/<n>.<main name>.<extension>",
    // as data.bin → data/1.data.bin shows.
    SplitFileTest() {
        state.set("编辑框分割路径", gb("[目录]/[主名]/*.[主名].[扩展名]"));
        state.set("编辑框分割参数", "5000");
        state.setIndex("组合框分割类型", static_cast<int>(SplitKind::everyBytes));
    }
    RunOutcome run(RunMode mode = RunMode::renameMode) { return startRun(mode, panelSplit, state, list); }
    // Counts the entries directly inside the folder, without going into subfolders.
    int pieceCount(const std::string& folderUtf8) const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path() / folderUtf8))
            ++n;
        return n;
    }
    PanelState state;
};

// Gives a byte sequence with no short repeat, so a piece that was lost, doubled or put out of
// order would change the joined content.
std::string pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>(i * 7 + i / 251);
    return s;
}

// 12500 bytes at 5000 per piece gives 5000 + 5000 + 2500. The source file stays unchanged, and the
// run leaves nothing in the journal.
TEST_F(SplitFileTest, TwoAndAHalfPiecesGiveThreeThatPutTogetherAreTheFile) {
    const std::string original = pattern(12500);
    addFile("data.bin", original);
    const RunOutcome out = run();
    EXPECT_EQ(out.processed, 1);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(pieceCount("data"), 3);
    EXPECT_EQ(dir.read("data/1.data.bin").size(), 5000u);
    EXPECT_EQ(dir.read("data/3.data.bin").size(), 2500u);
    EXPECT_EQ(dir.read("data/1.data.bin") + dir.read("data/2.data.bin") + dir.read("data/3.data.bin"), original);
    EXPECT_EQ(dir.read("data.bin"), original);
    EXPECT_EQ(cell(0, previewColumn), "分割完毕");
    EXPECT_FALSE(list.journal().holdsRun());
}

// With a limit of 2, only two pieces exist and the third is never written.
TEST_F(SplitFileTest, TheLimitKeepsTheFirstPiecesOnly) {
    addFile("data.bin", pattern(12500));
    state.set("编辑框分割上限", "2");
    run();
    EXPECT_EQ(pieceCount("data"), 2);
    EXPECT_FALSE(existsOnDisk("data/3.data.bin"));
}

// Pieces of 3 characters each: the BOM stays at the front of the first piece without being
// counted, and the emoji counts as one character in both the UTF-8 and the GB file.
TEST_F(SplitFileTest, ByCharactersEachPieceStaysValidTextInTheFilesEncoding) {
    addFile("utf.txt", "\xEF\xBB\xBF" "中文ab😀cd");
    addFile("gbk.txt", gb("中文ab😀cd"));
    state.setIndex("组合框分割类型", static_cast<int>(SplitKind::everyChars));
    state.set("编辑框分割参数", "3");
    run();
    EXPECT_EQ(dir.read("utf/1.utf.txt"), "\xEF\xBB\xBF" "中文a");
    EXPECT_EQ(dir.read("utf/2.utf.txt"), "b😀c");
    EXPECT_EQ(dir.read("utf/3.utf.txt"), "d");
    EXPECT_EQ(dir.read("gbk/1.gbk.txt"), gb("中文a"));
    EXPECT_EQ(dir.read("gbk/2.gbk.txt"), gb("b😀c"));
}

TEST_F(SplitFileTest, AtAMarkerEachLineBecomesAPieceWithoutItsBreak) {
    addFile("lines.txt", "one\r\ntwo\r\n三");
    state.setIndex("组合框分割类型", static_cast<int>(SplitKind::atMarker));
    state.set("分割标志字符串", "\r\n");
    run();
    EXPECT_EQ(dir.read("lines/1.lines.txt"), "one");
    EXPECT_EQ(dir.read("lines/2.lines.txt"), "two");
    EXPECT_EQ(dir.read("lines/3.lines.txt"), "三");
}

// The marker is matched by character, so only the standalone "@" splits the text and there are two
// pieces.
TEST_F(SplitFileTest, AMarkerNeverMatchesInsideACharacter) {
    // The second byte of 丂 (0x81 0x40) is "@".
    addFile("g.txt", gb("a丂b@c"));
    state.setIndex("组合框分割类型", static_cast<int>(SplitKind::atMarker));
    state.set("分割标志字符串", "@");
    run();
    EXPECT_EQ(dir.read("g/1.g.txt"), gb("a丂b"));
    EXPECT_EQ(dir.read("g/2.g.txt"), "c");
}

// The preview cell shows the expanded folder with a placeholder for the number. No folder is
// created, and processed stays 0.
TEST_F(SplitFileTest, PreviewShowsTheExpandedTemplate) {
    addFile("a.txt");
    const RunOutcome out = run(RunMode::previewMode);
    EXPECT_EQ(cell(0, previewColumn), gbToUtf8(dir.gbFolder()) + "a/【递增的数字】.a.txt");
    EXPECT_FALSE(existsOnDisk("a"));
    EXPECT_EQ(out.processed, 0);
}

// An existing second piece makes the file fail once, and its content is left as it was.
TEST_F(SplitFileTest, ExistingPiecesAreNeverReplaced) {
    addFile("data.bin", pattern(12500));
    dir.write("data/2.data.bin", "keep me");
    const RunOutcome out = run();
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(dir.read("data/2.data.bin"), "keep me");
    EXPECT_EQ(cell(0, previewColumn), "分割失败");
}

// A parameter of 0 is refused. So is the marker kind when no marker string is set. Neither run
// creates the folder.
TEST_F(SplitFileTest, SettingsThatCannotSplitRefuseTheRun) {
    addFile("a.txt", "abc");
    state.set("编辑框分割参数", "0");
    EXPECT_FALSE(run().started);
    state.set("编辑框分割参数", "5");
    state.setIndex("组合框分割类型", static_cast<int>(SplitKind::atMarker));
    EXPECT_FALSE(run().started);
    EXPECT_FALSE(existsOnDisk("a"));
}

TEST_F(SplitFileTest, AStopLeavesThePiecesWrittenSoFar) {
    addFile("data.bin", pattern(12500));
    SplitSettings settings = readSplitSettings(state);
    RenameJournal journal;
    Task task;
    // The context names the run mode, row 0, the list, the task's counters, a local journal and
    // the task. Because the stop comes before splitFile, only the first piece is written.
    StepContext ctx{RunMode::renameMode, 0, list, task.counters(), journal, &task};
    task.stop(); // the stop button, pressed before the first checkpoint
    splitFile(ctx, settings);
    EXPECT_EQ(pieceCount("data"), 1);
    EXPECT_EQ(cell(0, previewColumn), "分割停止");
}

} // namespace
