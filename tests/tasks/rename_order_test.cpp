// Runs over stable entries: renames ordered so chains and swaps succeed, collisions refused before
// anything changes, folders carrying what lies below them, and the list changing under a run.

#include "core/codec.h"
#include "core/paths.h"
#include "engine/id3.h"
#include "filelist/loader.h"
#include "tasks/journal_file.h"
#include "tasks/journal_undo.h"
#include "tasks/rename_plan.h"
#include "tasks/runner.h"
#include "support/mp3_fixture.h"
#include "tasks/task_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

namespace qv::test {
namespace {

namespace stdfs = std::filesystem;

PanelState numbering(const std::string& base, int start) {
    PanelState s;
    s.setFlag("单选框新前缀递增", true);
    s.set("编辑框新前缀", gb(base));
    s.set("编辑框附加的文本", "");
    s.setFlag("选择框递增左边", false);
    s.set("编辑框数字起始值", std::to_string(start));
    s.set("编辑框数字间隔值", "1");
    s.set("编辑框数字位数", "0");
    return s;
}

PanelState insertAtLeft(const std::string& text) {
    PanelState s;
    s.setFlag("单选框插入文件名", true);
    s.set("编辑框插入位置", "0");
    s.set("编辑框插入字符", gb(text));
    return s;
}

PanelState replace(const std::string& from, const std::string& to) {
    PanelState s;
    s.setFlag("单选框替换文件名", true);
    s.set("编辑框替换源", gb(from));
    s.set("编辑框替换标", gb(to));
    s.setFlag("选择框替换区分大小写", true);
    return s;
}

// Every entry below `root` by relative path, with the contents of files ("/" for folders).
std::map<std::string, std::string> manifest(const stdfs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : stdfs::recursive_directory_iterator(root)) {
        const std::string rel = stdfs::relative(e.path(), root).string();
        if (rel.rfind(".config", 0) == 0)
            continue; // the test's own settings folder
        if (e.is_directory()) {
            out[rel] = "/";
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            out[rel] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

class RenameOrderTest : public TaskTest {};

TEST_F(RenameOrderTest, ChainsAndCyclesSucceedAndUndoExactly) {
    struct Case {
        const char* what;
        std::vector<std::string> files; // in list order; each file holds its own name
        PanelState state;
        std::map<std::string, std::string> after; // name -> contents
    };
    const std::vector<Case> cases = {
        {"chain 1→11, 11→111", {"1", "11"}, insertAtLeft("1"), {{"11", "1"}, {"111", "11"}}},
        {"chain f1→f0, f2→f1, f3→f2", {"f1", "f2", "f3"}, numbering("f", 0), {{"f0", "f1"}, {"f1", "f2"}, {"f2", "f3"}}},
        {"swap a↔b", {"f2", "f1"}, numbering("f", 1), {{"f1", "f2"}, {"f2", "f1"}}},
        {"cycle a→b→c→a", {"f2", "f3", "f1"}, numbering("f", 1), {{"f1", "f2"}, {"f2", "f3"}, {"f3", "f1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.clearList();
        stdfs::remove_all(dir.path());
        stdfs::create_directories(dir.path());
        for (const std::string& f : c.files)
            addFile(f, f);
        const auto before = manifest(dir.path());

        const int panel = c.state.flag("单选框插入文件名") ? panelInsert : panelNumbering;
        const RunOutcome run = startRun(RunMode::renameMode, panel, c.state, list);
        EXPECT_EQ(run.failed, 0) << gbToUtf8(run.failureLog);
        EXPECT_EQ(manifest(dir.path()), c.after);
        for (int row = 0; row < list.rowCount(); ++row)
            EXPECT_TRUE(stdfs::exists(stdfs::path(gbToUtf8(list.fullPath(row))))) << "row " << row << " names its file";

        const UndoOutcome undo = undoLastRun(list);
        EXPECT_EQ(undo.failed, 0) << gbToUtf8(undo.failureLog);
        EXPECT_EQ(manifest(dir.path()), before);
        for (size_t row = 0; row < c.files.size(); ++row)
            EXPECT_EQ(cell(static_cast<int>(row), nameColumn), c.files[row]);
    }
}

// On a real exFAT mount (a car's USB stick): letters to upper case changes only the case, which
// is made the same in a small folder and in one that many renames go into (its names read in one
// listing), and undo gives the names back; the preview marks what the stick cannot hold.
TEST_F(RenameOrderTest, CaseOnlyRenamesAndRefusedNamesOnAnExfatStick) {
    ExfatImage stick;
    if (!stick.mounted())
        GTEST_SKIP() << stick.why();
    PanelState upper;
    upper.setFlag("单选框转换文件名", true);
    upper.setIndex("组合框字母大小写", 1);
    for (const int files : {3, 40}) {
        SCOPED_TRACE(files);
        list.clearList();
        const stdfs::path folder = stick.path() / ("f" + std::to_string(files));
        stdfs::create_directory(folder);
        for (int i = 0; i < files; ++i) {
            std::ofstream(folder / ("song" + std::to_string(i) + ".mp3")) << i;
            list.addEntry(diskToGb((folder / ("song" + std::to_string(i) + ".mp3")).string()));
        }
        list.checkAll();
        const RunOutcome run = startRun(RunMode::renameMode, panelConvert, upper, list);
        EXPECT_EQ(run.failed, 0) << gbToUtf8(run.failureLog);
        std::set<std::string> names;
        for (const auto& e : stdfs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        ASSERT_EQ(names.size(), static_cast<size_t>(files));
        for (int i = 0; i < files; ++i) {
            const std::string name = "SONG" + std::to_string(i) + ".MP3";
            EXPECT_EQ(names.count(name), 1u) << name;
            EXPECT_EQ(TempDir::readFile(folder / name), std::to_string(i));
        }
        const UndoOutcome undo = undoLastRun(list);
        EXPECT_EQ(undo.failed, 0) << gbToUtf8(undo.failureLog);
        names.clear();
        for (const auto& e : stdfs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        EXPECT_EQ(names.count("song0.mp3"), 1u);
        EXPECT_EQ(names.size(), static_cast<size_t>(files));
    }

    list.clearList();
    for (const char* name : {"x1.mp3", "x2.mp3", "ok.mp3"}) {
        std::ofstream(stick.path() / name) << name;
        list.addEntry(stick.gbFolder() + name);
    }
    list.checkAll();
    PanelState colon = replace("x", "live:");
    startRun(RunMode::previewMode, panelReplace, colon, list);
    EXPECT_NE(gbToUtf8(list.conflict(0)).find("不能保存此名称：含有不允许的字符 :"), std::string::npos)
        << gbToUtf8(list.conflict(0));
    EXPECT_FALSE(list.conflict(1).empty());
    EXPECT_TRUE(list.conflict(2).empty());
    const RunOutcome refused = startRun(RunMode::renameMode, panelReplace, colon, list);
    EXPECT_EQ(refused.failed, 2) << gbToUtf8(refused.failureLog);
    EXPECT_EQ(TempDir::readFile(stick.path() / "x1.mp3"), "x1.mp3");
}

// 300 swaps are 900 renames in several journal batches. Refused renames in later batches make
// some swaps take back their first step, which ends a batch early: the journal file stays
// numbered in order, and undo from it gives every file its name back.
TEST_F(RenameOrderTest, SwapsOverManyJournalBatchesWithTakeBacksUndoFromTheFile) {
    const int n = 600;
    for (int i = n; i >= 1; --i) // numbered from 1 in this order: f600 <-> f1, f599 <-> f2, ...
        addFile("f" + std::to_string(i), std::to_string(i));
    const auto before = manifest(dir.path());
    RefusingFileSystem fs;
    // f100, f200, f290: the second step of their swap (taken back); f500: the first step.
    for (const int i : {100, 200, 290, 500})
        fs.refuseRename.insert(path("f" + std::to_string(i)));
    const std::string journalFile = dir.gbFolder() + "run.journal";
    JournalWriter writer;
    std::string error;
    ASSERT_TRUE(writer.create(journalFile, error)) << gbToUtf8(error);
    renameJournal().attach(&writer, false);
    const RunOutcome run = startRun(RunMode::renameMode, panelNumbering, numbering("f", 1), list);
    renameJournal().attach(nullptr, true);
    ASSERT_TRUE(writer.close(error)) << gbToUtf8(error);
    EXPECT_GT(run.failed, 0);

    auto after = manifest(dir.path());
    ASSERT_EQ(after.erase("run.journal"), 1u);
    EXPECT_EQ(after.size(), static_cast<size_t>(n)); // no temporary name left behind
    for (const int kept : {100, 501, 200, 401, 290, 311, 500, 101})
        EXPECT_EQ(after["f" + std::to_string(kept)], std::to_string(kept)) << kept;
    for (const int swapped : {1, 99, 102, 199, 201, 289, 291, 300})
        EXPECT_EQ(after["f" + std::to_string(swapped)], std::to_string(n + 1 - swapped)) << swapped;

    JournalReader reader;
    ASSERT_TRUE(reader.open(journalFile, error)) << gbToUtf8(error);
    FileList empty;
    const UndoOutcome undo = undoJournal(reader, empty);
    EXPECT_EQ(undo.failed, 0) << gbToUtf8(undo.failureLog);
    auto undone = manifest(dir.path());
    undone.erase("run.journal");
    EXPECT_EQ(undone, before);
}

TEST_F(RenameOrderTest, CollisionsAreMarkedAndRefusedWhileTheRestProceeds) {
    // x.md and X.md both become y.md under a case-blind replace; k.md is left alone.
    for (const char* f : {"x.md", "X.md", "k.md"})
        addFile(f, f);
    PanelState state = replace("x", "y");
    state.setFlag("选择框替换区分大小写", false);
    startRun(RunMode::previewMode, panelReplace, state, list);
    EXPECT_EQ(gbToUtf8(list.conflict(0)), "另有项目要更名为同一名称");
    EXPECT_EQ(gbToUtf8(list.conflict(1)), "另有项目要更名为同一名称");
    EXPECT_TRUE(list.conflict(2).empty());
    EXPECT_TRUE(stdfs::exists(dir.path() / "x.md")) << "a preview changes nothing";

    const RunOutcome run = startRun(RunMode::renameMode, panelReplace, state, list);
    EXPECT_EQ(run.failed, 2) << gbToUtf8(run.failureLog);
    EXPECT_NE(gbToUtf8(run.failureLog).find("【X.md】更改到【y.md】（另有项目要更名为同一名称）"), std::string::npos)
        << gbToUtf8(run.failureLog);
    EXPECT_EQ(dir.read("x.md"), "x.md");
    EXPECT_EQ(dir.read("X.md"), "X.md");
    EXPECT_FALSE(stdfs::exists(dir.path() / "y.md"));

    // Onto an entry that stays (pk.txt is not in the list): refused, the others go.
    list.clearList();
    for (const char* f : {"k.txt", "m.txt"})
        addFile(f, f);
    dir.write("pk.txt", "pk");
    const RunOutcome taken = startRun(RunMode::renameMode, panelInsert, insertAtLeft("p"), list);
    EXPECT_EQ(taken.failed, 1) << gbToUtf8(taken.failureLog);
    EXPECT_EQ(gbToUtf8(list.conflict(0)), "目标名称已被占用");
    EXPECT_TRUE(list.conflict(1).empty());
    EXPECT_EQ(dir.read("k.txt"), "k.txt");
    EXPECT_EQ(dir.read("pk.txt"), "pk");
    EXPECT_EQ(dir.read("pm.txt"), "m.txt");

    // The same in a folder that many renames go into, whose names are read in one listing: the
    // taken names (hidden ones, which a load passes over, a folder among them) are still found.
    list.clearList();
    const stdfs::path many = dir.path() / "many";
    stdfs::create_directories(many / ".f7");
    std::ofstream(many / ".f3") << "stays";
    for (int i = 0; i < 60; ++i) {
        std::ofstream(many / ("f" + std::to_string(i))) << i;
        list.addEntry(path("many/f" + std::to_string(i)));
    }
    list.checkAll();
    const RunOutcome crowded = startRun(RunMode::renameMode, panelInsert, insertAtLeft("."), list);
    EXPECT_EQ(crowded.failed, 2) << gbToUtf8(crowded.failureLog);
    EXPECT_EQ(gbToUtf8(list.conflict(3)), "目标名称已被占用");
    EXPECT_EQ(gbToUtf8(list.conflict(7)), "目标名称已被占用");
    EXPECT_EQ(dir.read("many/.f3"), "stays");
    EXPECT_EQ(dir.read("many/f3"), "3");
    EXPECT_EQ(dir.read("many/.f59"), "59");
}

// Where many renames go into one folder, the run reads the folder's listing instead of asking
// name by name: a target held by a file outside the list is still found taken.
TEST_F(RenameOrderTest, AFolderReadWholeStillFindsATakenTarget) {
    for (int i = 0; i < 40; ++i)
        addFile("f" + std::to_string(i), "x");
    dir.write("pf7", "stays");
    const RunOutcome run = startRun(RunMode::renameMode, panelInsert, insertAtLeft("p"), list);
    EXPECT_EQ(run.failed, 1) << gbToUtf8(run.failureLog);
    EXPECT_EQ(gbToUtf8(list.conflict(7)), "目标名称已被占用");
    EXPECT_EQ(dir.read("pf7"), "stays");
    EXPECT_TRUE(existsOnDisk("f7") && existsOnDisk("pf39") && !existsOnDisk("f39"));
}

TEST_F(RenameOrderTest, TheAutomaticPreviewMarksCollisionsAmongItsRows) {
    // x.md and X.md onto one name; xq.md onto yq.md, which stays.
    for (const char* f : {"x.md", "X.md", "xq.md", "yq.md", "xc.md"})
        addFile(f, f);
    PanelState state = replace("x", "y");
    state.setFlag("选择框替换区分大小写", false);
    RunCounters counters;
    EXPECT_EQ(previewListHead(panelReplace, state, list, counters), 5);
    EXPECT_EQ(gbToUtf8(list.conflict(0)), "另有项目要更名为同一名称");
    EXPECT_EQ(gbToUtf8(list.conflict(1)), "另有项目要更名为同一名称");
    EXPECT_EQ(gbToUtf8(list.conflict(2)), "目标名称已被占用");
    EXPECT_TRUE(list.conflict(3).empty());
    EXPECT_TRUE(list.conflict(4).empty());
    EXPECT_EQ(cell(4, previewColumn), "yc.md");
    EXPECT_TRUE(existsOnDisk("x.md")) << "a preview changes nothing";

    // A name held by a checked row below the previewed ones may be freed by the run (1→11 after
    // 11→111): not marked. Unchecked, that row keeps its name: marked.
    list.clearList();
    addFile("1");
    for (int i = 0; i < previewRowLimit; ++i)
        addFile("f" + std::to_string(i));
    const int held = addFile("11");
    previewListHead(panelInsert, insertAtLeft("1"), list, counters);
    EXPECT_TRUE(list.conflict(0).empty()) << gbToUtf8(list.conflict(0));
    list.setChecked(held, false);
    previewListHead(panelInsert, insertAtLeft("1"), list, counters);
    EXPECT_EQ(gbToUtf8(list.conflict(0)), "目标名称已被占用");
    // A panel that names nothing clears the marks of the one before.
    previewListHead(panelAttributes, PanelState{}, list, counters);
    EXPECT_TRUE(list.conflict(0).empty());
}

TEST_F(RenameOrderTest, NamesReadFromTagsAreOrderedLikeTheNamePanels) {
    // a.mp3 and b.mp3 swap their names; x.mp3 and z.mp3 both carry the title "y".
    for (const auto& [file, title] : std::vector<std::pair<std::string, std::string>>{
             {"a.mp3", "b"}, {"b.mp3", "a"}, {"x.mp3", "y"}, {"z.mp3", "y"}}) {
        addFile(file, mp3Audio());
        Id3v2Tag tag;
        tag.title = title;
        ASSERT_TRUE(writeId3v2(path(file), tag));
    }
    const auto before = manifest(dir.path());
    PanelState state;
    state.setFlag("单选框标签读出", true);
    state.setFlag("单选框版本2", true);
    state.set("编辑框标签读出表达式", "#1");

    const RunOutcome run = startRun(RunMode::renameMode, panelTags, state, list);
    EXPECT_EQ(run.processed, 4);
    EXPECT_EQ(run.failed, 2) << gbToUtf8(run.failureLog);
    EXPECT_EQ(gbToUtf8(list.conflict(2)), "另有项目要更名为同一名称");
    EXPECT_EQ(dir.read("a.mp3"), before.at("b.mp3"));
    EXPECT_EQ(dir.read("b.mp3"), before.at("a.mp3"));
    EXPECT_TRUE(existsOnDisk("x.mp3") && existsOnDisk("z.mp3") && !existsOnDisk("y.mp3"));
    EXPECT_EQ(cell(0, nameColumn), "b.mp3");

    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.failed, 0) << gbToUtf8(undo.failureLog);
    EXPECT_EQ(manifest(dir.path()), before);
}

// The full paths a planned step moves its entry from and to.
std::string fromPath(const RenamePlan& plan, const RenameGroup& group, const RenameStep& step) {
    return joinedPath(plan.folderOf(step), plan.fromName(group, step));
}
std::string toPath(const RenamePlan& plan, const RenameGroup& group, const RenameStep& step) {
    return joinedPath(plan.folderOf(step), plan.toName(group, step));
}

// Where the first step of the plan's group `g` moves its entry.
std::string firstTarget(const RenamePlan& plan, size_t g) {
    const RenameGroup& group = plan.groups[g];
    return toPath(plan, group, plan.stepsOf(group).front());
}

TEST(RenamePlan, AChainWaitingOnARefusedRenameIsRefusedToo) {
    // b→c is refused (c exists and stays); a→b would find b still there.
    const std::vector<PlannedRename> renames = {{"/d/", "a", "b"}, {"/d/", "b", "c"}, {"/d/", "x", "y"}};
    const RenamePlan plan = planRenames(renames, [](std::string_view f, std::string_view n) { return f == "/d/" && n == "c"; });
    ASSERT_EQ(plan.conflicts.size(), 2u);
    EXPECT_EQ(plan.conflicts[0].rename, 0);
    EXPECT_EQ(plan.conflicts[1].rename, 1);
    ASSERT_EQ(plan.groups.size(), 1u);
    EXPECT_EQ(firstTarget(plan, 0), "/d/y");
}

TEST(RenamePlan, NamesMeetOnlyInTheSameFolderWhateverTextHoldsIt) {
    // Folder texts held apart (as the preview holds them) still name one folder; the same name
    // in another folder is another entry.
    const std::string d1 = "/d/", d2 = "/d/", e = "/e/";
    std::vector<PlannedRename> renames = {
        {d1, "a", "b"}, {e, "b", "c"}, {d2, "b", "c"}, {e, "x", "c"}, {d2, "p", "q"}, {d1, "q", "p"}};
    // Enough renames besides to fill a large table.
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i)
        names.push_back("n" + std::to_string(i));
    for (int i = 0; i + 1 < 3000; i += 2)
        renames.push_back({i % 4 ? d1 : e, names[i], names[i + 1] + "x"});
    const RenamePlan plan = planRenames(renames, [](std::string_view, std::string_view) { return false; });
    // /e/b and /e/x both go to /e/c; /d/b→/d/c is free, and /d/a→/d/b waits on it.
    ASSERT_EQ(plan.conflicts.size(), 2u);
    EXPECT_EQ(plan.conflicts[0].rename, 1);
    EXPECT_EQ(plan.conflicts[1].rename, 3);
    ASSERT_EQ(plan.groups.size(), 1u + 1500u + 1u); // the chain, the others one by one, the swap
    const auto chain = plan.stepsOf(plan.groups[0]);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(fromPath(plan, plan.groups[0], chain[0]) + ">" + toPath(plan, plan.groups[0], chain[0]), "/d/b>/d/c");
    EXPECT_EQ(fromPath(plan, plan.groups[0], chain[1]) + ">" + toPath(plan, plan.groups[0], chain[1]), "/d/a>/d/b");
    const RenameGroup& swap = plan.groups.back();
    ASSERT_TRUE(swap.cycle());
    EXPECT_EQ(plan.stepsOf(swap).size(), 3u);
    EXPECT_EQ(firstTarget(plan, plan.groups.size() - 1), "/d/.quorvane-swap-1");
}

// /v/ lies on a file system that ignores case and holds only Windows names; /e/ on one that
// keeps case. There a rename that changes only the case is a cycle of one through a temporary
// name, never "taken" (the disk answers for PHOTO.JPG with photo.jpg itself), whatever the
// disk says; two targets that differ only in case collide; names it cannot hold are refused with
// the reason. In /e/ the same renames are plain.
TEST(RenamePlan, FolderRulesOfTheTargetFileSystem) {
    std::vector<PlannedRename> renames;
    for (const char* folder : {"/v/", "/e/"})
        for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
                 {"photo.jpg", "PHOTO.JPG"}, {"a", "Song.mp3"}, {"b", "SONG.MP3"}, {"c", "live: 1.mp3"},
                 {"d", "aux.txt"}, {"Old", "new"}, {"NEW", "older"}})
            renames.push_back({folder, from, to});
    const auto taken = [](std::string_view folder, std::string_view name) {
        return folder == "/v/" && name == "PHOTO.JPG";
    };
    const auto rules = [](std::string_view folder) {
        FolderNameRules r;
        if (folder == "/v/")
            r = {"exfat", true, true};
        return r;
    };
    const RenamePlan plan = planRenames(renames, taken, true, rules);
    std::map<int, std::string> conflicts;
    for (const RenameConflict& c : plan.conflicts)
        conflicts[c.rename] = gbToUtf8(c.reason);
    EXPECT_EQ(conflicts, (std::map<int, std::string>{
                             {1, "另有项目要更名为只有大小写不同的名称（目标文件系统不区分大小写）"},
                             {2, "另有项目要更名为只有大小写不同的名称（目标文件系统不区分大小写）"},
                             {3, "目标文件系统（exfat）不能保存此名称：含有不允许的字符 :"},
                             {4, "目标文件系统（exfat）不能保存此名称：是系统保留的设备名称"},
                         }));
    std::vector<std::string> moves;
    for (const RenameGroup& g : plan.groups)
        for (const RenameStep& step : plan.stepsOf(g))
            moves.push_back(fromPath(plan, g, step) + ">" + toPath(plan, g, step));
    // Old→new waits on NEW→older in /v/ (new and NEW are one name there), not in /e/.
    EXPECT_EQ(moves, (std::vector<std::string>{
                         "/v/NEW>/v/older", "/v/Old>/v/new", "/e/photo.jpg>/e/PHOTO.JPG", "/e/a>/e/Song.mp3",
                         "/e/b>/e/SONG.MP3", "/e/c>/e/live: 1.mp3", "/e/d>/e/aux.txt", "/e/Old>/e/new",
                         "/e/NEW>/e/older", "/v/photo.jpg>/v/.quorvane-swap-1", "/v/.quorvane-swap-1>/v/PHOTO.JPG"}));
}

TEST(RenamePlan, DeeperFoldersGoFirstAndTheSwapNameIsFree) {
    const std::vector<PlannedRename> renames = {
        {"/t/", "e", "E"}, {"/t/e/", "e1", "E1"}, {"/t/e/e1/", "a", "b"}, {"/t/e/e1/", "b", "a"}};
    const RenamePlan plan = planRenames(renames, [](std::string_view f, std::string_view n) {
        return f == "/t/e/e1/" && n == ".quorvane-swap-1";
    });
    ASSERT_EQ(plan.groups.size(), 3u);
    ASSERT_TRUE(plan.groups[0].cycle());
    EXPECT_EQ(firstTarget(plan, 0), "/t/e/e1/.quorvane-swap-2");
    const RenameGroup& cycle = plan.groups[0];
    const auto steps = plan.stepsOf(cycle);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FALSE(steps[0].final());
    EXPECT_EQ(fromPath(plan, cycle, steps[1]) + ">" + toPath(plan, cycle, steps[1]), "/t/e/e1/b>/t/e/e1/a");
    EXPECT_EQ(fromPath(plan, cycle, steps[2]) + ">" + toPath(plan, cycle, steps[2]), "/t/e/e1/.quorvane-swap-2>/t/e/e1/b");
    EXPECT_EQ(firstTarget(plan, 1), "/t/e/E1");
    EXPECT_EQ(firstTarget(plan, 2), "/t/E");
}

TEST_F(RenameOrderTest, RecursiveReplaceRenamesTheWholeTreeAndUndoRestoresIt) {
    // Folders renamed at several depths, with files below each and a name that holds no "e".
    for (const char* f : {"tree/one.txt", "tree/keep.txt", "tree/level1/here.md", "tree/level1/level2/deep.bin",
                          "tree/level1/level2/level3/deeper.txt", "tree/other/sheet.csv"})
        dir.write(f, std::string("data of ") + f);
    stdfs::create_directories(dir.path() / "tree/other/empty");
    const auto before = manifest(dir.path() / "tree");
    Loader loader(list);
    LoadSettings settings;
    settings.dragDrop.applyToTree = settings.dragDrop.traverseSubfolders = true;
    ASSERT_TRUE(loader.loadFromTree(path("tree"), settings).loaded);
    ASSERT_EQ(list.rowCount(), 11);

    const RunOutcome run = startRun(RunMode::renameMode, panelReplace, replace("e", "E"), list);
    EXPECT_EQ(run.failed, 0) << gbToUtf8(run.failureLog);
    std::map<std::string, std::string> want;
    for (const auto& [rel, bytes] : before) {
        std::string renamed = rel;
        for (char& ch : renamed)
            if (ch == 'e')
                ch = 'E';
        want[renamed] = bytes;
    }
    EXPECT_EQ(manifest(dir.path() / "tree"), want);
    for (int row = 0; row < list.rowCount(); ++row)
        EXPECT_TRUE(stdfs::exists(gbToUtf8(list.fullPath(row)))) << gbToUtf8(list.fullPath(row));

    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.failed, 0) << gbToUtf8(undo.failureLog);
    EXPECT_EQ(manifest(dir.path() / "tree"), before);
    for (int row = 0; row < list.rowCount(); ++row)
        EXPECT_TRUE(stdfs::exists(gbToUtf8(list.fullPath(row)))) << gbToUtf8(list.fullPath(row));
}

TEST_F(RenameOrderTest, SortingAndSelectingDuringARunRenameEachFileOnce) {
    constexpr int count = 4000;
    for (int i = 0; i < count; ++i)
        dir.write("f" + std::to_string(i), "");
    Loader loader(list);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i)
        paths.push_back(path("f" + std::to_string(i)));
    loader.loadBatch(paths, LoadSource::fromTree, LoadSettings{});
    ASSERT_EQ(list.rowCount(), count);

    std::atomic<bool> done{false};
    RunOutcome run;
    std::thread worker([&] {
        run = startRun(RunMode::renameMode, panelReplace, replace("f", "g_f"), list);
        done = true;
    });
    // The run takes its rows (and their check marks) when it starts; from then on the header
    // and the selection keys must not reach it.
    const auto started = [&] {
        const auto current = list.tasks().current();
        return current && current->total() >= 0;
    };
    while (!done && !started())
        std::this_thread::yield();
    for (int column = 0; !done; column = (column + 1) % kColumnCount) {
        list.sortByColumn(column);
        list.invertSelection();
        list.invertChecks();
        // A user's clicks, not a loop that holds the list's lock without a break.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.join();
    EXPECT_EQ(run.processed, count);
    EXPECT_EQ(run.failed, 0) << gbToUtf8(run.failureLog);
    int renamed = 0;
    for (const auto& e : stdfs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name == ".config")
            continue;
        EXPECT_EQ(name.rfind("g_f", 0), 0u) << name;
        EXPECT_EQ(name.find("g_g"), std::string::npos) << name;
        ++renamed;
    }
    EXPECT_EQ(renamed, count);
    for (int row = 0; row < count; row += 97)
        EXPECT_TRUE(stdfs::exists(gbToUtf8(list.fullPath(row))));

    std::thread undoer([&] { EXPECT_EQ(undoLastRun(list).restored, count); });
    for (int i = 0; i < 50; ++i)
        list.sortByColumn(i % kColumnCount);
    undoer.join();
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(stdfs::exists(dir.path() / ("f" + std::to_string(i)))) << i;
}

TEST_F(RenameOrderTest, TheAutomaticPreviewMarksRepairsThatHadToGuess) {
    // The bytes B5 A5 are 单 in GBK and 等 in Big5; D6 D0 CE C4 only read well as GBK (中文).
    for (const char* raw : {"\xB5\xA5.txt", "\xD6\xD0\xCE\xC4.txt"}) {
        dir.write(raw);
        list.addEntry(dir.gbFolder() + diskToGb(raw));
    }
    PanelState state;
    state.setFlag("单选框转换文件名", true);
    state.setIndex("组合框内码转换", 11); // 修复乱码
    RunCounters counters;
    EXPECT_EQ(previewListHead(panelConvert, state, list, counters), 2);
    const std::string tied = gbToUtf8(list.conflict(0));
    EXPECT_NE(tied.find("GB18030「单.txt」"), std::string::npos) << tied;
    EXPECT_NE(tied.find("Big5「等.txt」"), std::string::npos) << tied;
    EXPECT_TRUE(list.conflict(1).empty()) << gbToUtf8(list.conflict(1));
    EXPECT_EQ(cell(1, previewColumn), "中文.txt");
}

} // namespace
} // namespace qv::test
