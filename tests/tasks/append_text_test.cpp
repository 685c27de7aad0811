/*
 * Tests the append-text task: inserting a text into each listed file at the head, the tail, a line
 * start or end, a character position or a byte position. Each case is run in rename mode through
 * startRun against a real temporary folder. The tests check the file bytes, the row's preview cell
 * and the run outcome counts. They cover encoding handling (UTF-8 versus GBK files, byte positions
 * counted in GBK bytes), files read in pieces, read-only files, accepted file types, the clear
 * option, preview refusal, failed writes, and a concurrent appender.
 */
#include "task_fixture.h"

#include "core/codec.h"
#include "tasks/append_text.h"
#include "platform/posix_io.h"
#include "tasks/runner.h"

#include <filesystem>

using namespace qv;
using namespace qv::test;

namespace {

class AppendTextTest : public TaskTest {
protected:
    // Defaults for every test: insert at the head, and the inserted text is "X".
    AppendTextTest() {
        state.setIndex("组合框文本追加位置", static_cast<int>(AppendPosition::head));
        state.set("编辑框追加的文本", "X");
    }
    // Starts each case from an empty list holding only the named file. It sets the position kind
    // and number, then runs once in rename mode.
    RunOutcome runOn(const std::string& name, const std::string& bytes, AppendPosition at, long long n) {
        list.clearList();
        addFile(name, bytes);
        state.setIndex("组合框文本追加位置", static_cast<int>(at));
        state.set("编辑框追加文本位置", std::to_string(n));
        return startRun(RunMode::renameMode, panelAppend, state, list);
    }
    PanelState state;
};

TEST_F(AppendTextTest, InsertsAtEachKindOfPosition) {
    const std::string lines = "a\r\nb\r\nc";
    const std::string utf8 = "中文abc";
    const std::string gbk = gb("中文abc");
    const struct {
        const char* what;
        std::string content;
        AppendPosition at;
        long long n;
        std::string expected;
    } cases[] = {
        {"head ignores the number", "abc", AppendPosition::head, 5, "Xabc"},
        {"tail", "abc", AppendPosition::tail, 0, "abcX"},
        {"end of line 2", lines, AppendPosition::lineEnd, 2, "a\r\nbX\r\nc"},
        {"start of line 2", lines, AppendPosition::lineStart, 2, "a\r\nXb\r\nc"},
        {"a line above the count is the last", lines, AppendPosition::lineEnd, 9, "a\r\nb\r\ncX"},
        {"line 0 is line 1", lines, AppendPosition::lineStart, 0, "Xa\r\nb\r\nc"},
        {"end of the last line after a final break", "a\r\n", AppendPosition::lineEnd, 2, "a\r\nX"},
        {"LF line ends", "a\nb\nc", AppendPosition::lineStart, 2, "a\nXb\nc"},
        {"LF end of line 1", "a\nb\nc", AppendPosition::lineEnd, 1, "aX\nb\nc"},
        {"character 2 of a UTF-8 file", utf8, AppendPosition::charPosition, 2, "中文Xabc"},
        {"byte 4 of a UTF-8 file counts GBK bytes", utf8, AppendPosition::bytePosition, 4, "中文Xabc"},
        {"character 2 of a GBK file", gbk, AppendPosition::charPosition, 2, gb("中文Xabc")},
        {"a byte position past the end", "abc", AppendPosition::bytePosition, 100, "abcX"},
        {"a negative byte position", "abc", AppendPosition::bytePosition, -3, "Xabc"},
        {"a byte-order mark stays in front", "\xEF\xBB\xBF中", AppendPosition::head, 0, "\xEF\xBB\xBFX中"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutcome out = runOn("f.txt", c.content, c.at, c.n);
        EXPECT_EQ(out.processed, 1);
        EXPECT_EQ(out.failed, 0);
        EXPECT_EQ(dir.read("f.txt"), c.expected);
        EXPECT_EQ(cell(0, previewColumn), "追加完毕");
    }
}

TEST_F(AppendTextTest, AnAppendToAUtf8FileKeepsItValidUtf8) {
    // The text is given in GB but lands in a UTF-8 file, so it is written as UTF-8, including a
    // character outside the BMP.
    state.set("编辑框追加的文本", gb("汉字😀"));
    runOn("u.txt", "第一行\r\n第二行", AppendPosition::lineStart, 2);
    const std::string bytes = dir.read("u.txt");
    EXPECT_EQ(bytes, "第一行\r\n汉字😀第二行");
    EXPECT_TRUE(isValidUtf8(bytes));
}

// An ASCII-only or empty file has no other encoding to match, so GB input text is written to it as
// UTF-8.
TEST_F(AppendTextTest, AnAsciiOrEmptyFileTakesUtf8) {
    state.set("编辑框追加的文本", gb("中文"));
    for (const std::string& content : {std::string("abc"), std::string()}) {
        runOn("a.txt", content, AppendPosition::tail, 0);
        EXPECT_EQ(dir.read("a.txt"), content + "中文");
    }
}

TEST_F(AppendTextTest, ReadOnlyFilesAreNeverChanged) {
    // Both the clear option and a normal append must fail on a read-only file. The failure log
    // names the file in brackets.
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clear" : "append");
        state.setFlag("选择框清空内容", clear);
        list.clearList();
        addFile("r.txt", "keep");
        std::filesystem::permissions(dir.path() / "r.txt", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
        const RunOutcome out = startRun(RunMode::renameMode, panelAppend, state, list);
        EXPECT_EQ(out.failed, 1);
        EXPECT_NE(gbToUtf8(out.failureLog).find("【r.txt】"), std::string::npos) << gbToUtf8(out.failureLog);
        EXPECT_EQ(dir.read("r.txt"), "keep");
        // Gives the owner write access back so the next pass can write r.txt again.
        std::filesystem::permissions(dir.path() / "r.txt", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

TEST_F(AppendTextTest, PositionsInFilesLargerThanOneReadPiece) {
    // Files of more than 1 MiB are read in pieces; characters that straddle a piece boundary
    // must be counted once and never cut.
    std::string utf8;
    // 400000 three-byte characters make 1200000 bytes, so the first 1 MiB boundary (1048576) falls
    // inside character 349525. Counted from 0, that character spans bytes 1048575 to 1048577.
    for (int i = 0; i < 400000; ++i)
        utf8 += "中";
    // A leading "a" shifts the two-byte GBK characters by one byte. Byte 1048576 is then the
    // second byte of the character that straddles the boundary, and 1048577 is a character start.
    std::string gbk = "a";
    for (int i = 0; i < 600000; ++i)
        gbk += gb("中");
    const struct {
        const char* what;
        const std::string& content;
        AppendPosition at;
        long long n;
        size_t offset; // where X lands in the file; npos: the row fails
    } cases[] = {
        {"UTF-8, the character across the first boundary", utf8, AppendPosition::charPosition, 349526, 349526 * 3},
        {"UTF-8, GBK byte count across it", utf8, AppendPosition::bytePosition, 2 * 349526, 349526 * 3},
        {"UTF-8, inside that character", utf8, AppendPosition::bytePosition, 2 * 349525 + 1, std::string::npos},
        {"GBK, byte position at the boundary", gbk, AppendPosition::bytePosition, 1048577, 1048577},
        {"GBK, inside a character at the boundary", gbk, AppendPosition::bytePosition, 1048576, std::string::npos},
        {"GBK, tail", gbk, AppendPosition::tail, 0, 1200001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutcome out = runOn("big.txt", c.content, c.at, c.n);
        const std::string now = dir.read("big.txt");
        if (c.offset == std::string::npos) {
            EXPECT_EQ(out.failed, 1);
            // A failed row must leave the file byte-for-byte as it was.
            EXPECT_TRUE(now == c.content);
        } else {
            EXPECT_EQ(out.failed, 0);
            EXPECT_TRUE(now == c.content.substr(0, c.offset) + "X" + c.content.substr(c.offset));
        }
    }
}

TEST_F(AppendTextTest, ABytePositionInsideACharacterFailsTheRowAndLeavesTheFileAlone) {
    // Byte 3 lies inside the second character in both encodings, so both rows fail and neither
    // file changes.
    for (const std::string& content : {std::string("中文abc"), gb("中文abc")}) {
        const RunOutcome out = runOn("f.txt", content, AppendPosition::bytePosition, 3);
        EXPECT_EQ(out.failed, 1);
        EXPECT_NE(gbToUtf8(out.failureLog).find("【f.txt】"), std::string::npos);
        EXPECT_EQ(dir.read("f.txt"), content);
        EXPECT_EQ(cell(0, previewColumn), "追加失败");
    }
}

TEST_F(AppendTextTest, OnlyAcceptedTypesAreTouched) {
    // By default the accepted types do not include log, so the file is left alone and the row says
    // so.
    runOn("a.log", "abc", AppendPosition::head, 0);
    EXPECT_EQ(dir.read("a.log"), "abc");
    EXPECT_EQ(cell(0, previewColumn), "非文本文件，不能追加");

    // Type matching ignores case, so "log" in the list accepts "b.LOG".
    state.set(kAppendTextTypesKey, "TXT,log");
    runOn("b.LOG", "abc", AppendPosition::head, 0);
    EXPECT_EQ(dir.read("b.LOG"), "Xabc");

    state.set(kAppendTextTypesKey, "txt");
    // The check accepts an extension that occurs anywhere in the type list, so "t" passes.
    runOn("c.t", "abc", AppendPosition::head, 0); // "t" occurs in "txt"
    EXPECT_EQ(dir.read("c.t"), "Xabc");
}

TEST_F(AppendTextTest, TheTextExpandsItsMetaVariablesForEachFile) {
    // The meta variable expands per file to the name without its extension.
    state.set("编辑框追加的文本", gb("[主名]:"));
    runOn("名字.txt", "abc", AppendPosition::head, 0);
    EXPECT_EQ(dir.read("名字.txt"), "名字:abc"); // an ASCII file is UTF-8
}

TEST_F(AppendTextTest, ClearOnlyEmptiesTheFileWithoutCountingIt) {
    // Clearing empties the file but counts no processed row and leaves the preview cell as it was.
    state.setFlag("选择框清空内容", true);
    list.clearList();
    addFile("a.txt", "content");
    list.setCellText(0, previewColumn, "before");
    const RunOutcome out = startRun(RunMode::renameMode, panelAppend, state, list);
    EXPECT_EQ(out.processed, 0);
    EXPECT_EQ(dir.read("a.txt"), "");
    EXPECT_EQ(cell(0, previewColumn), "before");
}

TEST_F(AppendTextTest, PreviewIsRefusedAndAFailedWriteIsReported) {
    addFile("a.txt", "abc");
    // Preview mode does nothing for this task: it processes no row, shows a notice balloon and
    // leaves the file as it was.
    const RunOutcome preview = startRun(RunMode::previewMode, panelAppend, state, list);
    EXPECT_EQ(preview.processed, 0);
    EXPECT_TRUE(notices.sawBalloon("追加文本"));
    EXPECT_EQ(dir.read("a.txt"), "abc");

    // While fs is in scope, writes to a.txt are refused, so the run counts one failure and the
    // file keeps its bytes.
    RefusingFileSystem fs;
    fs.refuseWrite.insert(path("a.txt"));
    const RunOutcome out = startRun(RunMode::renameMode, panelAppend, state, list);
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(dir.read("a.txt"), "abc");
}

// A logger appends to the file at the very moment the run changes it (the run is held there
// until the logger has written). An append at the end keeps every line of both; an insert, which
// must rewrite the file, finds it changed and leaves it to the logger, failing with the reason.
TEST_F(AppendTextTest, WhatAnotherProgramAppendsMeanwhileIsKept) {
    std::string logged;
    for (int i = 1; i <= 300; ++i)
        logged += "logger line " + std::to_string(i) + "\n";
    const struct {
        AppendPosition at;
        std::string expected;
        int failed;
    } cases[] = {
        {AppendPosition::tail, "line 0\n" + logged + "X", 0},
        {AppendPosition::head, "line 0\n" + logged, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        list.clearList();
        addFile("log.txt", "line 0\n");
        const std::string disk = (dir.path() / "log.txt").string();
        OtherAppender logger(disk, logged);
        // The hook fires just before the run changes a file. It makes the logger append exactly
        // once, and only for this file.
        posix::setBeforeChangeHook([&](const std::string& changed) {
            if (changed == disk) {
                EXPECT_TRUE(logger.appendNow());
            }
        });
        state.setIndex("组合框文本追加位置", static_cast<int>(c.at));
        const RunOutcome out = startRun(RunMode::renameMode, panelAppend, state, list);
        // Clears the hook so later cases and tests run without it.
        posix::setBeforeChangeHook({});
        ASSERT_EQ(logger.times(), 1) << "the logger must have written while the run was changing the file";
        EXPECT_EQ(dir.read("log.txt"), c.expected);
        EXPECT_EQ(out.failed, c.failed) << gbToUtf8(out.failureLog);
        if (c.failed) {
            // A failed insert must name, in its log, the change made by another program as the
            // reason.
            EXPECT_NE(gbToUtf8(out.failureLog).find("被其他程序改动"), std::string::npos) << gbToUtf8(out.failureLog);
        }
    }
}

TEST(InsertOffset, CountsLinesByTheirBreaks) {
    // An empty text gives offset 0 for any line, at its start or its end.
    EXPECT_EQ(insertOffset("", 1, true), 0);
    EXPECT_EQ(insertOffset("", 3, false), 0);
    EXPECT_EQ(insertOffset("ab\r\ncd", 2, true), 4);
    EXPECT_EQ(insertOffset("ab\r\ncd", 1, false), 2);
    EXPECT_EQ(insertOffset("ab\r\ncd", 2, false), 6);
    EXPECT_EQ(insertOffset("ab\rcd", 2, true), 0); // a lone CR does not end a line
}

} // namespace
