// The run history: every run journalled ahead into a file of its own, the journal of the list a
// view of that file, undo of any run, entries changed more than once undone whole, one undo of a
// journal at a time.

#include "core/codec.h"
#include "engine/id3.h"
#include "support/mp3_fixture.h"
#include "platform/posix_io.h"
#include "tasks/journal_file.h"
#include "tasks/run_controller.h"
#include "tasks/run_history.h"
#include "tasks/task_fixture.h"

#include <sys/stat.h>

namespace qv::test {
namespace {

class RunHistoryTest : public TaskTest {
protected:
    RecordedRun run(int panel, const PanelState& state, bool keep = true) {
        RunJournalPlan plan;
        plan.history = &history;
        plan.keepInHistory = keep;
        plan.header = {epochMs(), gb("面板"), dir.gbFolder(), "test"};
        return runRecorded(RunMode::renameMode, panel, state, list, nullptr, plan);
    }
    void reload(const std::vector<std::string>& names) {
        list.clearList();
        for (const std::string& n : names)
            list.setChecked(list.addEntry(path(n)), true);
    }
    RunHistory history{dir.gbFolder() + "state/"};
};

// The same scripts of begin / commit / abandon through the journal kept in memory and through a
// journal file give undo the same records in the same states.
TEST(JournalStores, MemoryAndFileGiveUndoTheSameRecords) {
    TempDir dir;
    const EntryIdentity a{1, 11, 5, 100, 0}, b{1, 12, 5, 100, 0}, tagAfter{1, 13, 900, 200, 0};
    const auto name = [](const char* path, const EntryIdentity& id) { return JournalRecord{NameRecord{0, path, "old", id}}; };
    enum Op { commit, abandon };
    struct Script {
        const char* what;
        std::vector<JournalRecord> batch;
        std::vector<Op> settle;
        std::vector<JournalRecord> more; // begun one by one after the batch, each committed
    };
    const std::vector<Script> scripts = {
        {"a refusal mid-batch", {name("/d/x", a), name("/d/y", b), name("/d/z", a)}, {commit, abandon, abandon}, {}},
        {"a cycle taken back", {name("/d/t", a), name("/d/a", b), name("/d/b", a)}, {commit, commit, abandon},
         {name("/d/b", b), name("/d/a", a)}},
        {"ID3v1 written, ID3v2 refused",
         {JournalRecord{TagV1Record{0, "/d/s.mp3", std::string(128, 'T'), a}},
          JournalRecord{TagV2Record{0, "/d/s.mp3", "ID3", tagAfter}}},
         {commit, abandon},
         {}},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.what);
        RenameJournal memory, file;
        JournalWriter writer;
        std::string error;
        const std::string path = dir.gbFolder() + "j.journal";
        ASSERT_TRUE(writer.create(path, error));
        file.attach(&writer, false);
        for (RenameJournal* j : {&memory, &file}) {
            std::vector<JournalRecord> batch = s.batch;
            ASSERT_TRUE(j->beginBatch(batch, {}));
            for (const Op op : s.settle)
                op == commit ? j->commit(tagAfter) : j->abandon();
            for (const JournalRecord& r : s.more) {
                ASSERT_TRUE(j->begin(r));
                j->commit(std::visit([](const auto& x) { return x.identity; }, r));
            }
        }
        ASSERT_TRUE(writer.close(error));
        JournalReader reader;
        ASSERT_TRUE(reader.open(path, error));
        // Undo passes over abandoned records: the two stores must agree on all others.
        std::vector<JournalItem> fromFile;
        for (size_t i = 0; i < reader.recordCount(); ++i) {
            JournalItem item;
            ASSERT_TRUE(reader.readRecord(i, item, nullptr));
            if (item.state != JournalItem::abandoned)
                fromFile.push_back(item);
        }
        ASSERT_EQ(memory.recordCount(), fromFile.size());
        for (size_t i = 0; i < fromFile.size(); ++i) {
            JournalItem m;
            ASSERT_TRUE(memory.readRecord(i, m, nullptr));
            EXPECT_EQ(m.record.index(), fromFile[i].record.index()) << i;
            EXPECT_EQ(m.state, fromFile[i].state) << i;
            const auto pathOf = [](const JournalItem& it) { return std::visit([](const auto& r) { return r.path; }, it.record); };
            EXPECT_EQ(pathOf(m), pathOf(fromFile[i])) << i;
            EXPECT_TRUE(m.after.sameContent(fromFile[i].after) || (!m.after.known() && !fromFile[i].after.known())) << i;
            EXPECT_EQ(m.after.known(), rewritesFile(m.record)) << i;
        }
    }
}

TEST_F(RunHistoryTest, ARunIsJournalledIntoAPrivateFileAndUndoneFromIt) {
    for (int i = 0; i < 3; ++i)
        addFile("f" + std::to_string(i) + ".txt", std::to_string(i));
    const RecordedRun r = run(panelReplace, replaceState(".txt", ".md"));
    ASSERT_FALSE(r.historyId.empty());
    const std::string file = gbToDisk(history.pathOf(r.historyId));
    struct stat st {}, folder {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    ASSERT_EQ(::stat(gbToDisk(history.folder()).c_str(), &folder), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(list.journal().recordCount(), 0u) << "the records live in the file only";
    EXPECT_TRUE(list.journal().holdsRun());
    EXPECT_FALSE(list.journal().discardLosesRun()) << "a load asks nothing: the run stays in the history";

    const UndoOutcome out = undoLastRun(list);
    EXPECT_EQ(out.restored, 3);
    EXPECT_TRUE(existsOnDisk("f0.txt") && existsOnDisk("f2.txt"));
    RunInfo info;
    ASSERT_TRUE(history.find(r.historyId, info));
    EXPECT_EQ(info.state, RunInfo::State::undone);
    // A run that changes nothing leaves nothing behind.
    EXPECT_TRUE(run(panelReplace, replaceState("zzz", "y")).historyId.empty());
    EXPECT_EQ(history.runs().size(), 1u);
}

TEST_F(RunHistoryTest, WithoutTheHistoryALoadAsksAndTheRunGoesWithIt) {
    addFile("a.txt");
    const RecordedRun r = run(panelReplace, replaceState("a", "b"), false);
    ASSERT_FALSE(r.historyId.empty());
    EXPECT_TRUE(list.journal().discardLosesRun());
    list.journal().clear(); // what a load does after the question
    EXPECT_TRUE(history.runs().empty());
}

TEST_F(RunHistoryTest, TagsSwappedInOneRunComeBackByteForByte) {
    const int row = addFile("song.mp3", mp3Audio());
    Id3v1Tag v1;
    v1.title = "one";
    v1.artist = "first";
    ASSERT_TRUE(writeId3v1(list.fullPath(row), v1));
    Id3v2Tag v2;
    v2.title = "two";
    v2.album = "second";
    ASSERT_TRUE(writeId3v2(list.fullPath(row), v2));
    const std::string original = dir.read("song.mp3");
    PanelState state;
    state.setFlag("单选框标签复制", true);
    state.setFlag("单选框交换标签", true);
    const RecordedRun r = run(panelTags, state);
    ASSERT_EQ(r.outcome.failed, 0) << gbToUtf8Text(r.outcome.failureLog);
    ASSERT_NE(dir.read("song.mp3"), original);
    const UndoOutcome out = undoLastRun(list);
    EXPECT_EQ(out.failed, 0) << gbToUtf8Text(out.failureLog);
    EXPECT_EQ(out.restored, 2);
    EXPECT_EQ(dir.read("song.mp3"), original);
}

TEST_F(RunHistoryTest, UndoingAnOlderRunSkipsExactlyTheEntriesALaterRunChanged) {
    for (const char* n : {"p1", "p2", "p3"})
        addFile(std::string(n) + ".log", n);
    const RecordedRun first = run(panelReplace, replaceState("p", "q"));
    reload({"q1.log", "q2.log", "q3.log"});
    const RecordedRun second = run(panelReplace, replaceState("q", "r"));
    reload({"r1.log"});
    const RecordedRun third = run(panelReplace, replaceState("r", "s"));
    ASSERT_FALSE(first.historyId.empty() || second.historyId.empty() || third.historyId.empty());
    EXPECT_EQ(history.countChangedLater(second.historyId), 1);

    FileList none;
    const JournalFileUndo undo = undoJournalFile(history.pathOf(second.historyId), none, history.laterChanges(second.historyId));
    ASSERT_EQ(undo.refused, UndoRefusal::none);
    EXPECT_EQ(undo.outcome.restored, 2);
    EXPECT_EQ(undo.outcome.failed, 1);
    EXPECT_NE(gbToUtf8Text(undo.outcome.failureLog).find("r1.log】：之后的更名"), std::string::npos)
        << gbToUtf8Text(undo.outcome.failureLog);
    EXPECT_TRUE(existsOnDisk("s1.log") && existsOnDisk("q2.log") && existsOnDisk("q3.log"));
    RunInfo info;
    ASSERT_TRUE(history.find(second.historyId, info));
    EXPECT_EQ(info.state, RunInfo::State::partlyUndone);
    // Once the later run is undone, nothing stands in the way of the first.
    ASSERT_EQ(undoJournalFile(history.pathOf(third.historyId), none).outcome.restored, 1);
    EXPECT_EQ(history.countChangedLater(first.historyId), 0);
}

TEST_F(RunHistoryTest, AJournalHeldByAnotherUndoIsRefusedAtOnceThenUndoneExactly) {
    for (int i = 0; i < 4; ++i)
        addFile("f" + std::to_string(i) + ".txt", std::to_string(i));
    const RecordedRun r = run(panelReplace, replaceState(".txt", ".md"));
    const std::string path = history.pathOf(r.historyId);
    FileList none;
    {
        JournalReader other; // another undo holding the journal, as the command line's would
        std::string error;
        ASSERT_TRUE(other.open(path, error) && other.lockForUndo(error));
        const JournalFileUndo refused = undoJournalFile(path, none);
        EXPECT_EQ(refused.refused, UndoRefusal::busy);
        EXPECT_NE(gbToUtf8Text(refused.error).find("正在被另一个任务使用"), std::string::npos);
        EXPECT_TRUE(existsOnDisk("f0.md"));
    }
    const JournalFileUndo undo = undoJournalFile(path, none);
    EXPECT_EQ(undo.outcome.restored, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dir.read("f" + std::to_string(i) + ".txt"), std::to_string(i));
    EXPECT_EQ(undoJournalFile(path, none).refused, UndoRefusal::alreadyUndone);
}

TEST_F(RunHistoryTest, AStoppedRunIsUndoneAndAnUnfinishedOneCanBeKept) {
    for (int i = 0; i < 30; ++i)
        addFile("f" + std::to_string(i) + ".txt", std::to_string(i));
    RefusingFileSystem fs;
    int renames = 0;
    fs.afterRename = [&](const std::string&) {
        if (++renames == 10)
            list.tasks().current()->stop(); // the Stop button
    };
    const RecordedRun r = run(panelReplace, replaceState(".txt", ".md"));
    ASSERT_TRUE(r.outcome.stoppedEarly);
    RunInfo info;
    ASSERT_TRUE(history.find(r.historyId, info));
    EXPECT_EQ(info.state, RunInfo::State::stopped);
    EXPECT_EQ(info.summary.made, 10);
    EXPECT_EQ(undoLastRun(list).restored, 10);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(dir.read("f" + std::to_string(i) + ".txt"), std::to_string(i));

    // A journal whose writer died: kept, it stands as stopped with what it made.
    JournalWriter dead;
    std::string id, error;
    ASSERT_TRUE(history.createJournal(dead, {epochMs(), gb("替换"), dir.gbFolder(), "test"}, id, error));
    std::vector<JournalRecord> records{NameRecord{0, dir.gbFolder() + "gone", "old", {}}};
    ASSERT_TRUE(dead.writeAhead(1, records, {}, &error));
    dead.completed(1, {});
    ASSERT_TRUE(dead.writeAhead(2, {}, {}, &error)); // flushes the confirmation
    EXPECT_FALSE(history.closeUnfinished(id)) << "a live writer still holds it";
}

// Another program replaces files while a run or an undo goes: what was read ahead prepares, the
// moment of change decides, so nothing that was not journalled is ever renamed.
TEST_F(RunHistoryTest, AFileReplacedMidRunOrMidUndoIsLeftAlone) {
    for (int i = 0; i < 20; ++i)
        addFile("f" + std::to_string(i) + ".txt", std::to_string(i));
    const auto replace = [&](const std::string& name, const std::string& bytes) {
        dir.write("new.tmp", bytes);
        std::filesystem::rename(dir.path() / "new.tmp", dir.path() / name); // a new file at the name
    };
    RecordedRun r;
    {
        RefusingFileSystem fs;
        int renames = 0;
        fs.afterRename = [&](const std::string&) {
            if (++renames == 1)
                replace("f15.txt", "new 15");
        };
        r = run(panelReplace, replaceState(".txt", ".md"));
    }
    EXPECT_EQ(r.outcome.failed, 1);
    EXPECT_NE(gbToUtf8Text(r.outcome.failureLog).find("已被其他程序替换"), std::string::npos) << gbToUtf8Text(r.outcome.failureLog);
    EXPECT_EQ(dir.read("f15.txt"), "new 15");
    EXPECT_FALSE(existsOnDisk("f15.md"));

    UndoOutcome out;
    {
        RefusingFileSystem fs;
        int renames = 0;
        fs.afterRename = [&](const std::string&) {
            if (++renames == 1) {
                std::filesystem::rename(dir.path() / "f3.md", dir.path() / "aside.md");
                replace("f3.md", "new 3");
            }
        };
        out = undoLastRun(list);
    }
    EXPECT_EQ(out.restored, 18);
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(dir.read("f3.md"), "new 3") << "a file undo never journalled was renamed";
    EXPECT_EQ(dir.read("aside.md"), "3");
    for (int i = 0; i < 20; ++i) {
        if (i != 3 && i != 15) {
            EXPECT_EQ(dir.read("f" + std::to_string(i) + ".txt"), std::to_string(i)) << i;
        }
    }
}

// The run's folder is swapped for a link to another folder mid-run, then mid-undo: the files of
// that other folder are never touched.
TEST_F(RunHistoryTest, AFolderSwappedForALinkMidRunOrUndoTouchesNothingOutside) {
    constexpr int kFiles = 600; // more than one batch of journal records and one undo stretch
    for (int i = 0; i < kFiles; ++i) {
        addFile("d/f" + std::to_string(i) + ".txt", std::to_string(i));
        dir.write("other/f" + std::to_string(i) + ".txt", "other");
    }
    const auto swap = [&] {
        std::filesystem::rename(dir.path() / "d", dir.path() / "d.moved");
        std::filesystem::create_directory_symlink(dir.path() / "other", dir.path() / "d");
    };
    const auto otherUntouched = [&] {
        int untouched = 0;
        for (int i = 0; i < kFiles; ++i)
            untouched += existsOnDisk("other/f" + std::to_string(i) + ".txt") ? 1 : 0;
        return untouched;
    };
    {
        RefusingFileSystem fs;
        int renames = 0;
        fs.afterRename = [&](const std::string&) {
            if (++renames == 10)
                swap();
        };
        run(panelReplace, replaceState(".txt", ".md"));
    }
    EXPECT_EQ(otherUntouched(), kFiles);
    // Put back, then swapped again while the undo goes.
    std::filesystem::remove(dir.path() / "d");
    std::filesystem::rename(dir.path() / "d.moved", dir.path() / "d");
    {
        RefusingFileSystem fs;
        int renames = 0;
        fs.afterRename = [&](const std::string&) {
            if (++renames == 10)
                swap();
        };
        (void)undoLastRun(list);
    }
    EXPECT_EQ(otherUntouched(), kFiles);
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(dir.read("other/f" + std::to_string(i) + ".txt"), "other") << i;
}

// One writer per folder: while another run or undo holds a folder, a run over it is refused before
// any change and an undo leaves its entries there, each with the reason.
TEST_F(RunHistoryTest, TwoRunsOverOneFolderNeverInterleave) {
    for (int i = 0; i < 3; ++i)
        addFile("f" + std::to_string(i) + ".txt", std::to_string(i));
    const RecordedRun first = run(panelReplace, replaceState(".txt", ".md"));
    ASSERT_EQ(first.outcome.processed, 3);
    {
        posix::FolderLocks other; // the second program's run over the same folder
        std::string busy;
        ASSERT_TRUE(other.lock(dir.path().string(), busy));
        const RecordedRun second = run(panelReplace, replaceState(".md", ".log"));
        EXPECT_FALSE(second.outcome.started);
        EXPECT_NE(gbToUtf8Text(second.outcome.error).find("正在处理目录"), std::string::npos);
        EXPECT_TRUE(existsOnDisk("f0.md"));
        const UndoOutcome held = undoLastRun(list);
        EXPECT_EQ(held.restored, 0);
        EXPECT_EQ(held.failed, 3);
        EXPECT_NE(gbToUtf8Text(held.failureLog).find("正在处理该目录"), std::string::npos);
    }
    // Released: the run history still has the run, and it comes back whole.
    FileList none;
    EXPECT_EQ(undoJournalFile(history.pathOf(first.historyId), none).outcome.restored, 3)
        << "an undo that met a busy folder is marked, but a second one must still be possible";
}

} // namespace
} // namespace qv::test
