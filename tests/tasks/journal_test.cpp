// The journal written ahead of every change, its file, and undo that walks it backwards under the
// same rules as a run.

#include "core/codec.h"
#include "core/paths.h"
#include "engine/id3.h"
#include "support/mp3_fixture.h"
#include "tasks/journal_file.h"
#include "tasks/journal_undo.h"
#include "tasks/runner.h"
#include "tasks/task_fixture.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

class JournalTest : public TaskTest {
protected:
    ~JournalTest() override {
        renameJournal().attach(nullptr, true);
        discardJournal();
        clearInterrupt();
    }
    std::string journalPath() const { return dir.gbFolder() + "run.journal"; }
    std::vector<std::string> namesOnDisk(const std::string& sub = {}) const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path() / sub))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static mode_t modeOf(const std::filesystem::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(JournalTest, ChainsAndAFolderAfterItsFileUndoWhole) {
    // f1→f0, f2→f1, f3→f2: undone in recorded order the chain would collide at every step.
    for (const char* name : {"f1", "f2", "f3"})
        addFile(name, name);
    // A file renamed, then its folder.
    addFile("d/a.txt", "A");
    const int folderRow = list.addEntry(dir.gbFolder() + "d");
    list.setChecked(folderRow, true);
    MappedNames mapped;
    mapped.names = {{"f1", "f0"}, {"f2", "f1"}, {"f3", "f2"}, {"a.txt", "b.txt"}, {"d", "e"}};
    const RunOutcome run = startRun(RunMode::renameMode, MappedNames::kPanel, PanelState{}, list);
    ASSERT_EQ(run.failed, 0) << gbToUtf8Text(run.failureLog);
    ASSERT_EQ(renameJournal().names().size(), 5u);
    ASSERT_TRUE(existsOnDisk("e/b.txt"));

    const UndoOutcome out = undoLastRun(list);
    EXPECT_EQ(out.restored, 5);
    EXPECT_EQ(out.failed, 0) << gbToUtf8Text(out.failureLog);
    EXPECT_EQ(dir.read("f1"), "f1");
    EXPECT_EQ(dir.read("f2"), "f2");
    EXPECT_EQ(dir.read("f3"), "f3");
    EXPECT_FALSE(existsOnDisk("f0"));
    EXPECT_EQ(dir.read("d/a.txt"), "A");
    EXPECT_EQ(cell(0, nameColumn), "f1");
}

TEST_F(JournalTest, UndoSkipsWhatIsNoLongerTheEntryTheRunChanged) {
    addFile("a.txt", "mine");
    addFile("b.txt", "B");
    const RunOutcome run = startRun(RunMode::renameMode, panelReplace, replaceState(".txt", ".md"), list);
    ASSERT_EQ(run.failed, 0);
    // Another program replaced a.md with a file of its own.
    std::filesystem::remove(dir.path() / "a.md");
    dir.write("a.md", "theirs");

    const UndoOutcome out = undoLastRun(list);
    EXPECT_EQ(out.restored, 1);
    EXPECT_EQ(out.failed, 1);
    EXPECT_NE(gbToUtf8Text(out.failureLog).find("【a.md】恢复到【a.txt】："), std::string::npos)
        << gbToUtf8Text(out.failureLog);
    EXPECT_EQ(dir.read("a.md"), "theirs");
    EXPECT_FALSE(existsOnDisk("a.txt"));
    EXPECT_EQ(dir.read("b.txt"), "B");
}

// Undo reads the next records and their entries while it renames: a name that the records
// before it in the undo still free or fill, or a folder they rename back, must be read at its
// own turn. Journals here are longer than a stretch of records, so chains and cycles cross them.
class UndoAheadTest : public JournalTest {
protected:
    // Renames `from` to the sibling name `to` (UTF-8, below the folder) and records it as a run does.
    void recorded(const std::string& from, const std::string& to) {
        const std::filesystem::path source = dir.path() / from;
        const std::filesystem::path target = source.parent_path() / to;
        std::filesystem::rename(source, target);
        const std::string path = diskToGb(target.string());
        journal.add(NameRecord{0, path, gb(source.filename().string()), withFolder(identityOf(path, false), path)});
    }
    // Every file below `sub` with its bytes.
    std::map<std::string, std::string> tree(const std::string& sub) const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path() / sub))
            if (e.is_regular_file())
                out[std::filesystem::relative(e.path(), dir.path() / sub).string()] = TempDir::readFile(e.path());
        return out;
    }
    static std::string numbered(const char* prefix, int i) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%03d", prefix, i);
        return text;
    }
    RenameJournal journal;
};

TEST_F(UndoAheadTest, ChainsCyclesAndFoldersAcrossStretchesComeBackExactly) {
    // 0, 1 or 2 newer records shift where the stretches begin, so cycles are cut at each place.
    for (int shift = 0; shift < 3; ++shift) {
        const std::string base = "run" + std::to_string(shift) + "/";
        for (int i = 0; i < 300; ++i)
            dir.write(base + "t/" + numbered("c", i), numbered("c", i));
        for (int g = 0; g < 60; ++g)
            for (const char* p : {"x", "y", "z"})
                dir.write(base + "t/" + numbered(p, g), numbered(p, g));
        dir.write(base + "t/a", "a");
        dir.write(base + "t/b", "b");
        dir.write(base + "s/inner.txt", "inner");
        for (int i = 0; i < shift; ++i)
            dir.write(base + numbered("f", i), numbered("f", i));
        const auto before = tree(base);
        journal.clear();

        // A swap and cycles of 3 through one temporary name: "tmp" is filled and freed 61 times.
        recorded(base + "t/a", "tmp");
        recorded(base + "t/b", "a");
        recorded(base + "t/tmp", "b");
        for (int g = 0; g < 60; ++g) {
            const std::string t = base + "t/";
            recorded(t + numbered("x", g), "tmp");
            recorded(t + numbered("z", g), numbered("x", g));
            recorded(t + numbered("y", g), numbered("z", g));
            recorded(t + "tmp", numbered("y", g));
        }
        // A chain: each name is freed by the step after it in the undo.
        for (int i = 299; i >= 0; --i)
            recorded(base + "t/" + numbered("c", i), numbered("c", i + 1));
        // A file, then its folder: the folder comes back first.
        recorded(base + "s/inner.txt", "outer.txt");
        recorded(base + "s", "u");
        for (int i = 0; i < shift; ++i)
            recorded(base + numbered("f", i), numbered("g", i));
        ASSERT_NE(tree(base), before);

        const UndoOutcome out = undoJournal(journal, list);
        EXPECT_EQ(out.restored, static_cast<int>(journal.recordCount())) << shift;
        EXPECT_EQ(out.failed, 0) << shift << gbToUtf8Text(out.failureLog);
        EXPECT_EQ(tree(base), before) << shift;
        EXPECT_FALSE(existsOnDisk(base + "t/tmp"));
        EXPECT_FALSE(existsOnDisk(base + "u"));
    }
}

TEST_F(UndoAheadTest, AnEntryRenamedAwayAndBackIsJudgedWhereItIsAtItsOwnTurn) {
    // m0 -> m, m -> x, x -> m, then fillers; the undo of m -> x is refused, so at the turn of
    // the oldest record the entry is at x, not at m where it was when the undo began. With 254
    // fillers the oldest record is read ahead while the first stretch (of 256) is undone.
    for (const int fillers : {0, 254}) {
        const std::string d = "d" + std::to_string(fillers) + "/";
        dir.write(d + "m0", "E");
        for (int i = 0; i < fillers; ++i)
            dir.write(d + numbered("f", i), "F");
        journal.clear();
        recorded(d + "m0", "m");
        recorded(d + "m", "x");
        recorded(d + "x", "m");
        for (int i = 0; i < fillers; ++i)
            recorded(d + numbered("f", i), numbered("g", i));

        RefusingFileSystem fs;
        fs.refuseRename = {path(d + "x")};
        const UndoOutcome out = undoJournal(journal, list);
        EXPECT_EQ(out.restored, fillers + 1);
        EXPECT_EQ(out.failed, 2);
        EXPECT_NE(gbToUtf8Text(out.failureLog).find("【m】恢复到【m0】：该位置已不是更名时的那个文件"), std::string::npos)
            << gbToUtf8Text(out.failureLog);
        EXPECT_EQ(dir.read(d + "x"), "E");
        EXPECT_FALSE(existsOnDisk(d + "m") || existsOnDisk(d + "m0"));
    }
}

TEST_F(UndoAheadTest, AnotherProgramMidUndoMakesItReportNeverLoseOrOverwrite) {
    constexpr int kFiles = 600;
    for (int i = 0; i < kFiles; ++i)
        dir.write("d/" + numbered("n", i), numbered("n", i));
    for (int i = 0; i < kFiles; ++i)
        recorded("d/" + numbered("n", i), numbered("m", i));
    // Once the undo is well under way (past the first stretch, whose successor is read by now),
    // another program moves an entry still to come away, puts a file of its own at the name one
    // goes back to, and swaps another entry for a file of its own.
    RefusingFileSystem fs;
    int renames = 0;
    fs.afterRename = [&](const std::string&) {
        if (++renames != 300)
            return;
        const std::filesystem::path d = dir.path() / "d";
        std::filesystem::rename(d / numbered("m", 250), d / "away");
        dir.write("d/" + numbered("n", 240), "theirs at the old name");
        std::filesystem::rename(d / numbered("m", 230), d / "kept");
        dir.write("d/" + numbered("m", 230), "theirs swapped in");
    };
    const UndoOutcome out = undoJournal(journal, list);
    EXPECT_EQ(out.restored + out.failed, kFiles);
    const std::string log = gbToUtf8Text(out.failureLog);
    EXPECT_NE(log.find("【m250】恢复到【n250】"), std::string::npos) << log;
    EXPECT_NE(log.find("【m240】恢复到【n240】"), std::string::npos) << log;

    // Every file is still there, whole: ours under a name, theirs untouched in its bytes.
    std::multiset<std::string> contents, expected;
    for (const auto& [name, bytes] : tree("d"))
        contents.insert(bytes);
    for (int i = 0; i < kFiles; ++i)
        expected.insert(numbered("n", i));
    expected.insert("theirs at the old name");
    expected.insert("theirs swapped in");
    EXPECT_EQ(contents, expected);
    EXPECT_EQ(dir.read("d/" + numbered("n", 240)), "theirs at the old name");
    EXPECT_EQ(dir.read("d/" + numbered("m", 240)), numbered("n", 240));
    EXPECT_EQ(dir.read("d/away"), numbered("n", 250));
    EXPECT_EQ(dir.read("d/kept"), numbered("n", 230));
}

TEST_F(JournalTest, EditedRecordsCannotMoveFilesOrTagOtherFiles) {
    dir.write("d/moved.txt", "M");
    dir.write("elsewhere/.keep");
    dir.write("d/notes.txt", std::string(200, 'n'));
    dir.write("d/run.sh", "#!/bin/sh\necho hi\n");
    const std::string d = dir.gbFolder() + "d/";
    RenameJournal journal;
    for (const char* old : {"../elsewhere/moved.txt", "..", ".", "sub/x.txt"})
        journal.add(NameRecord{0, d + "moved.txt", old, identityOf(d + "moved.txt", false)});
    journal.add(NameRecord{0, d + "../d/moved.txt", "back.txt", identityOf(d + "moved.txt", false)});
    // Tag records with the files' true identities still only apply to MP3 files.
    journal.add(TagV1Record{0, d + "notes.txt", {}, identityOf(d + "notes.txt", true)});
    journal.add(TagV2Record{0, d + "run.sh", {}, identityOf(d + "run.sh", true)});

    const UndoOutcome out = undoJournal(journal, list);
    EXPECT_EQ(out.restored, 0);
    EXPECT_EQ(out.failed, 7);
    EXPECT_EQ(namesOnDisk("d"), (std::vector<std::string>{"moved.txt", "notes.txt", "run.sh"}));
    EXPECT_EQ(namesOnDisk("elsewhere"), std::vector<std::string>{".keep"});
    EXPECT_EQ(dir.read("d/notes.txt"), std::string(200, 'n'));
    EXPECT_EQ(dir.read("d/run.sh"), "#!/bin/sh\necho hi\n");
}


// A record names the folder the run acted in. Identities copied from stat into an edited journal
// (a hard link of the same file in another folder, a record with no folder at all, a folder put
// in the place of the one the run renamed in) move nothing.
TEST_F(JournalTest, RecordsActOnlyInTheFolderTheRunActedIn) {
    addFile("a.txt", "A");
    addFile("b.txt", "B");
    dir.write("other/.keep");
    ASSERT_EQ(startRun(RunMode::renameMode, panelReplace, replaceState(".txt", ".md"), list).failed, 0);
    std::vector<NameRecord> real = renameJournal().names();
    ASSERT_EQ(real.size(), 2u);
    const std::string other = dir.gbFolder() + "other/";
    ASSERT_EQ(::link((dir.path() / "a.md").c_str(), (dir.path() / "other/a.md").c_str()), 0);
    ASSERT_EQ(::link((dir.path() / "b.md").c_str(), (dir.path() / "other/b.md").c_str()), 0);

    RenameJournal edited;
    NameRecord linked = real[0]; // the run's own identity, folder included, at the link's path
    linked.path = other + fileNameOf(real[0].path);
    edited.add(linked);
    NameRecord bare = real[1];
    bare.path = other + fileNameOf(real[1].path);
    bare.identity = identityOf(bare.path, false); // what stat says, and no folder
    edited.add(bare);
    AttributeRecord attributes{0, other + "a.md", 0, 0600, true, withFolder(identityOf(other + "a.md", true), path("a.md"))};
    edited.add(attributes);
    UndoOutcome out = undoJournal(edited, list);
    EXPECT_EQ(out.restored, 0);
    EXPECT_EQ(out.failed, 3);
    const std::string log = gbToUtf8Text(out.failureLog);
    EXPECT_NE(log.find("所在目录已不是更名时的那个目录"), std::string::npos) << log;
    EXPECT_NE(log.find("记录没有所在目录的标识"), std::string::npos) << log;

    // The run's folder moved away and another put in its place, holding links of the same files.
    const std::filesystem::path run = dir.path();
    const std::string moved = run.string() + ".moved";
    std::filesystem::rename(run, moved);
    std::filesystem::create_directory(run);
    ASSERT_EQ(::link((moved + "/a.md").c_str(), (run / "a.md").c_str()), 0);
    out = undoJournal(renameJournal(), list);
    EXPECT_EQ(out.restored, 0);
    EXPECT_EQ(out.failed, 2) << gbToUtf8Text(out.failureLog);
    EXPECT_TRUE(std::filesystem::exists(run / "a.md"));
    EXPECT_FALSE(std::filesystem::exists(run / "a.txt"));
    std::filesystem::remove_all(run);
    std::filesystem::rename(moved, run);
    // Where the run acted, the same journal still undoes.
    out = undoJournal(renameJournal(), list);
    EXPECT_EQ(out.restored, 2) << gbToUtf8Text(out.failureLog);
    EXPECT_EQ(dir.read("a.txt"), "A");
}
TEST_F(JournalTest, ReadOnlyUndoGivesBackTheWholeMode) {
    addFile("shared.txt");
    ::chmod((dir.path() / "shared.txt").c_str(), 0666);
    PanelState state;
    state.setFlag("选择框属性只读", true);
    ASSERT_EQ(startRun(RunMode::renameMode, panelAttributes, state, list).failed, 0);
    ASSERT_EQ(modeOf(dir.path() / "shared.txt"), 0444u);
    EXPECT_EQ(undoLastRun(list).restored, 1);
    EXPECT_EQ(modeOf(dir.path() / "shared.txt"), 0666u);
}

TEST_F(JournalTest, TimesAreUndoneToTheNanosecond) {
    addFile("t.txt");
    const struct timespec before[2] = {{1'600'000'000, 123'456'789}, {1'500'000'000, 987'654'321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / "t.txt").c_str(), before, 0), 0);
    PanelState state;
    state.setFlag("选择框修改修改时间", true);
    state.set("编辑框修改时间_小时", "3");
    ASSERT_EQ(startRun(RunMode::renameMode, panelTimes, state, list).failed, 0);
    struct stat st {};
    ::stat((dir.path() / "t.txt").c_str(), &st);
    ASSERT_NE(st.st_mtim.tv_nsec, before[1].tv_nsec);

    EXPECT_EQ(undoLastRun(list).restored, 1);
    ::stat((dir.path() / "t.txt").c_str(), &st);
    EXPECT_EQ(st.st_atim.tv_sec, before[0].tv_sec);
    EXPECT_EQ(st.st_atim.tv_nsec, before[0].tv_nsec);
    EXPECT_EQ(st.st_mtim.tv_sec, before[1].tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, before[1].tv_nsec);
}

TEST_F(JournalTest, ACopyRunsTagsAreUndoneInBothVersions) {
    const int row = addFile("song.mp3", mp3Audio());
    Id3v1Tag v1;
    v1.title = "one";
    ASSERT_TRUE(writeId3v1(list.fullPath(row), v1));
    const std::string original = dir.read("song.mp3");
    PanelState state;
    state.setFlag("单选框标签复制", true);
    state.setFlag("单选框版本1到版本2", true);
    const RunOutcome run = startRun(RunMode::renameMode, panelTags, state, list);
    ASSERT_EQ(run.failed, 0) << gbToUtf8Text(run.failureLog);
    ASSERT_NE(dir.read("song.mp3"), original);
    undoLastRun(list);
    EXPECT_EQ(dir.read("song.mp3"), original);
}

// The journal file: records reach it before each change and survive the process.
class JournalFileTest : public JournalTest {
protected:
    // Replaces ".txt" by ".md" on `count` files with the journal file attached; `onRename` is
    // called after each rename with its number.
    RunOutcome runWithJournal(int count, std::function<void(int)> onRename) {
        for (int i = 0; i < count; ++i)
            addFile("f" + std::to_string(i) + ".txt", std::to_string(i));
        RefusingFileSystem fs;
        int renames = 0;
        fs.afterRename = [&](const std::string&) { onRename(++renames); };
        JournalWriter writer;
        std::string error;
        EXPECT_TRUE(writer.create(journalPath(), error)) << gbToUtf8Text(error);
        renameJournal().attach(&writer, false);
        const RunOutcome out = startRun(RunMode::renameMode, panelReplace, replaceState(".txt", ".md"), list);
        renameJournal().attach(nullptr, true);
        EXPECT_TRUE(writer.close(error)) << gbToUtf8Text(error);
        return out;
    }
    UndoOutcome undoFile(std::string* openError = nullptr) {
        JournalReader reader;
        std::string error;
        if (!reader.open(journalPath(), error)) {
            if (openError)
                *openError = gbToUtf8Text(error);
            return {};
        }
        FileList empty;
        return undoJournal(reader, empty);
    }
    void expectAllOriginal(int count) {
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(dir.read("f" + std::to_string(i) + ".txt"), std::to_string(i)) << i;
    }
};

TEST_F(JournalFileTest, AKilledRunLeavesAJournalThatUndoesEveryRename) {
    // Killed right after the 37th rename, before anything else was written.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        runWithJournal(60, [](int n) {
            if (n == 37)
                ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(existsOnDisk("f36.md") && existsOnDisk("f37.txt"));

    JournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.open(journalPath(), error)) << gbToUtf8Text(error);
    EXPECT_FALSE(reader.wasClosed());
    FileList empty;
    const UndoOutcome out = undoJournal(reader, empty);
    EXPECT_EQ(out.restored, 37);
    EXPECT_EQ(out.failed, 0) << gbToUtf8Text(out.failureLog);
    expectAllOriginal(60);
}

TEST_F(JournalFileTest, AnUndoKilledHalfwayIsFinishedByTheNextOne) {
    constexpr int kFiles = 600;
    runWithJournal(kFiles, [](int) {});
    // Killed in the middle of a stretch, with the next one read ahead.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RefusingFileSystem fs;
        int renames = 0;
        fs.afterRename = [&](const std::string&) {
            if (++renames == 300)
                ::raise(SIGKILL);
        };
        undoFile();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const UndoOutcome out = undoFile();
    EXPECT_EQ(out.restored, kFiles - 300);
    EXPECT_EQ(out.failed, 0) << gbToUtf8Text(out.failureLog);
    expectAllOriginal(kFiles);
}

TEST_F(JournalFileTest, AnInterruptStopsBetweenRowsAndLeavesACompleteJournal) {
    const RunOutcome out = runWithJournal(20, [](int n) {
        if (n == 5)
            requestInterrupt(SIGINT);
    });
    EXPECT_TRUE(out.stoppedEarly);
    EXPECT_EQ(out.processed, 5);
    EXPECT_TRUE(existsOnDisk("f4.md") && existsOnDisk("f5.txt"));

    JournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.open(journalPath(), error));
    EXPECT_TRUE(reader.wasClosed());
    // Records written ahead for renames never tried are settled as not made.
    size_t made = 0;
    for (size_t i = 0; i < reader.recordCount(); ++i) {
        JournalItem item;
        ASSERT_TRUE(reader.readRecord(i, item, nullptr));
        EXPECT_NE(item.state, JournalItem::inFlight) << i;
        made += item.state == JournalItem::done ? 1 : 0;
    }
    EXPECT_EQ(made, 5u);
    FileList empty;
    EXPECT_EQ(undoJournal(reader, empty).restored, 5);
    expectAllOriginal(20);
}

TEST_F(JournalFileTest, FailedRenamesAndADamagedEndAreHandled) {
    // f1 collides with an existing name: recorded ahead, then marked as not made.
    dir.write("f1.md", "existing");
    runWithJournal(3, [](int) {});
    EXPECT_EQ(dir.read("f1.md"), "existing");
    // A write cut short by a kill leaves half a line at the end: it is ignored.
    {
        std::ofstream out(dir.path() / "run.journal", std::ios::app);
        out << R"({"seq":99,"kind":"na)";
    }
    const UndoOutcome out = undoFile();
    EXPECT_EQ(out.restored, 2);
    EXPECT_EQ(out.failed, 0) << gbToUtf8Text(out.failureLog);
    expectAllOriginal(3);
    EXPECT_EQ(dir.read("f1.md"), "existing");
}

TEST_F(JournalFileTest, AJournalReformattedByAnotherToolStillUndoes) {
    runWithJournal(3, [](int) {});
    // Spaces after every colon and comma, as a pretty-printer or a hand edit leaves them.
    std::string text = dir.read("run.journal"), spaced;
    for (const char c : text) {
        spaced += c;
        if (c == ':' || c == ',')
            spaced += ' ';
    }
    dir.write("run.journal", spaced);
    const UndoOutcome out = undoFile();
    EXPECT_EQ(out.restored, 3);
    EXPECT_EQ(out.failed, 0) << gbToUtf8Text(out.failureLog);
    expectAllOriginal(3);
}

TEST_F(JournalFileTest, FilesThatAreNotJournalsAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "不是更名记录文件"},
        {"hello\n", "不是更名记录文件"},
        {R"({"format":"quorvane-journal","version":1,"names":[]})" "\n", "版本不受支持"},
        {R"({"format":"quorvane-journal","version":2})" "\n" R"({"seq":2,"kind":"name"})" "\n", "已损坏"},
        {R"({"format":"quorvane-journal","version":2})" "\n" "garbage\n", "已损坏"},
    };
    for (const auto& [bytes, expected] : cases) {
        dir.write("run.journal", bytes);
        std::string error;
        undoFile(&error);
        EXPECT_NE(error.find(expected), std::string::npos) << bytes << " -> " << error;
    }
}

TEST_F(JournalFileTest, AJournalCannotBeCreatedInAMissingFolder) {
    JournalWriter writer;
    std::string error;
    EXPECT_FALSE(writer.create(dir.gbFolder() + "missing/run.journal", error));
    EXPECT_NE(gbToUtf8Text(error).find("无法创建更名记录文件"), std::string::npos);
}

TEST_F(JournalFileTest, APlantedLinkIsRefusedNotFollowed) {
    dir.write("secret", "keep me");
    std::filesystem::create_symlink(dir.path() / "secret", dir.path() / "run.journal");
    JournalWriter writer;
    std::string error;
    EXPECT_FALSE(writer.create(journalPath(), error));
    EXPECT_NE(gbToUtf8Text(error).find("符号链接"), std::string::npos) << gbToUtf8Text(error);
    EXPECT_EQ(dir.read("secret"), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "run.journal"));
}

} // namespace
} // namespace qv::test
