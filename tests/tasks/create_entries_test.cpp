/*
 * Tests the create-entries task, which makes empty files or folders from a typed path list or from
 * a numbered dynamic path. listPlannedEntries writes the planned paths into the preview column. A
 * rename-mode run creates them and loads the created entries as rows. EntryPlan supplies the
 * numbered paths one at a time by index, so a huge limit is never expanded whole. Limits the
 * target disk cannot hold are refused before anything is made. The check uses either a fault table
 * that reports free room or a real small tmpfs.
 */
#include "task_fixture.h"

#include "support/fault_plan.h"

#include "core/codec.h"
#include "tasks/create_entries.h"
#include "tasks/runner.h"

#include <filesystem>
#include <optional>

using namespace qv;
using namespace qv::test;

namespace {

class CreateEntriesTest : public TaskTest {
protected:
    RunOutcome run(RunMode mode) { return startRun(mode, panelCreate, state, list); }
    // Sets exactly one of the three kind radio flags and clears the other two.
    void kind(const char* radio) {
        for (const char* r : {"单选框创建文件", "单选框创建目录", "单选框混合创建"})
            state.setFlag(r, std::string(r) == radio);
    }
    std::vector<std::string> previews() const {
        std::vector<std::string> out;
        for (int r = 0; r < list.rowCount(); ++r)
            out.push_back(cell(r, previewColumn));
        return out;
    }
    // The temporary folder as UTF-8 text, ready for path names to be appended directly.
    std::string root() const { return gbToUtf8Text(dir.gbFolder()); }
    PanelState state;
};

TEST_F(CreateEntriesTest, MixedListMakesTheFolderThenTheFileInIt) {
    kind("单选框混合创建");
    state.set("路径列表", gb("?" + root() + "new\r\n" + root() + "new/a.txt\r\n"));
    // Preview lists the planned paths without processing any row or creating anything.
    const RunOutcome preview = run(RunMode::previewMode);
    EXPECT_EQ(preview.processed, 0);
    EXPECT_EQ(previews(), (std::vector<std::string>{root() + "new", root() + "new/a.txt"}));
    EXPECT_FALSE(existsOnDisk("new"));

    const RunOutcome out = run(RunMode::renameMode);
    EXPECT_EQ(out.processed, 2);
    EXPECT_EQ(out.failed, 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "new"));
    EXPECT_EQ(dir.read("new/a.txt"), "");
    // The created entries are loaded as rows.
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(cell(0, nameColumn), "new");
    EXPECT_EQ(cell(1, nameColumn), "a.txt");
}

TEST_F(CreateEntriesTest, ADynamicPathIsNumberedUpToTheLimit) {
    // Writing t/.keep makes folder t exist before numbered files are created in it.
    dir.write("t/.keep");
    kind("单选框创建文件");
    state.setFlag("选择框动态路径", true);
    // The "*" is replaced by 1 up to the limit, so a limit of 3 makes exactly 1, 2 and 3.
    state.set("编辑框动态路径", gb(root() + "t/*.文本.txt"));
    state.set("编辑框创建上限", "3");
    const RunOutcome out = run(RunMode::renameMode);
    EXPECT_EQ(out.processed, 3);
    for (const char* name : {"t/1.文本.txt", "t/2.文本.txt", "t/3.文本.txt"})
        EXPECT_TRUE(existsOnDisk(name)) << name;
    EXPECT_FALSE(existsOnDisk("t/4.文本.txt"));
    EXPECT_EQ(list.rowCount(), 3);

    // Folders get all their missing parents.
    kind("单选框创建目录");
    state.set("编辑框动态路径", gb(root() + "deep/er/d*"));
    state.set("编辑框创建上限", "2");
    run(RunMode::renameMode);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "deep/er/d2"));
}

TEST_F(CreateEntriesTest, AnExistingFileIsNeverEmptied) {
    dir.write("keep.txt", "precious");
    // Both rows fail: one names a file that already exists, the other a relative path.
    state.set("路径列表", gb(root() + "keep.txt\r\nrelative.txt"));
    const RunOutcome out = run(RunMode::renameMode);
    EXPECT_EQ(out.processed, 2);
    EXPECT_EQ(out.failed, 2);
    EXPECT_EQ(dir.read("keep.txt"), "precious");
    EXPECT_NE(gbToUtf8(out.failureLog).find("创建空白文件失败"), std::string::npos);
}

// Two thousand million numbered entries: planned one at a time, previewed by their first rows.
TEST_F(CreateEntriesTest, AHugeLimitIsPlannedLazilyAndPreviewedByItsFirstRows) {
    CreateSettings huge;
    huge.useDynamicPath = true;
    huge.createLimit = 2'000'000'000;
    huge.dynamicPath = gb(root() + "*.txt");
    const EntryPlan plan(huge);
    // Numbers start at 1, so index 1999999999 is entry number 2000000000.
    EXPECT_EQ(plan.size(), 2'000'000'000);
    EXPECT_EQ(plan.at(1'999'999'999).path, gb(root() + "2000000000.txt"));

    EXPECT_EQ(listPlannedEntries(huge, list, true), 2'000'000'000);
    // Only the first kPreviewedEntries entries get rows, plus one summary row. Row 999 showing
    // 1000.txt means that constant is 1000.
    ASSERT_EQ(list.rowCount(), kPreviewedEntries + 1);
    EXPECT_EQ(cell(0, previewColumn), root() + "1.txt");
    EXPECT_EQ(cell(kPreviewedEntries - 1, previewColumn), root() + "1000.txt");
    const std::string last = cell(kPreviewedEntries, previewColumn);
    // Either the total or, where the disk counts its entries, why it cannot be made.
    EXPECT_TRUE(last == "…… 共 2000000000 项，预览只列出前 1000 项" || last.find("创建上限 2000000000") == 0) << last;
}

// A limit beyond what the file system can hold is refused whole, before anything is made: on a
// disk that the fault table says has room for 64 entries, and on a real tmpfs of 64 entries where
// one can be mounted.
TEST_F(CreateEntriesTest, ALimitBeyondTheDiskIsRefused) {
    const std::filesystem::path roomy = dir.path() / "small";
    std::filesystem::create_directories(roomy);
    struct Disk {
        const char* what;
        std::filesystem::path folder;
        bool table;
    };
    std::vector<Disk> disks = {{"the fault table", roomy, true}};
    // The tmpfs is mounted only where the system allows it. Otherwise only the fault-table disk is
    // tested.
    SmallTmpfs small(1 << 20, 64);
    if (small.mounted())
        disks.push_back({"a real tmpfs", small.path(), false});
    for (const Disk& d : disks) {
        std::optional<test::FaultPlan> plan;
        // The plan is emplaced inside the loop, so its fault exists for that disk's pass only.
        if (d.table)
            plan.emplace(std::vector<test::Fault>{test::Fault::room(d.folder.string(), 64)});
        kind("单选框创建目录");
        state.setFlag("选择框动态路径", true);
        // the nearest existing folder counts
        state.set("编辑框动态路径", diskToGb(d.folder.string()) + gb("/sub/*.txt"));
        state.set("编辑框创建上限", "100");
        run(RunMode::previewMode);
        // Preview lists all 100 planned entries and adds a refusal row after them.
        ASSERT_EQ(list.rowCount(), 101) << d.what;
        EXPECT_EQ(cell(100, previewColumn).find("创建上限 100 超过了目标磁盘还能容纳的文件和目录数"), 0u) << d.what;

        const RunOutcome out = run(RunMode::renameMode);
        EXPECT_EQ(out.failed, 1) << d.what;
        EXPECT_EQ(gbToUtf8(out.failureLog).find("创建上限 100"), 0u) << d.what << gbToUtf8(out.failureLog);
        // The refusal is whole: not even sub is created.
        EXPECT_TRUE(std::filesystem::is_empty(d.folder)) << d.what;

        state.set("编辑框创建上限", "20");
        EXPECT_EQ(run(RunMode::renameMode).failed, 0) << d.what;
        // The kind is folders, so 20.txt is a directory despite its name.
        EXPECT_TRUE(std::filesystem::is_directory(d.folder / "sub" / "20.txt")) << d.what;
    }
}

TEST_F(CreateEntriesTest, ACustomSeparatorAndNothingToDo) {
    kind("单选框创建目录");
    state.set("编辑框路径符", ";");
    // The custom separator splits the list, and the trailing one adds no empty entry.
    state.set("路径列表", gb(root() + "x;" + root() + "y;"));
    EXPECT_EQ(run(RunMode::previewMode).started, true);
    EXPECT_EQ(previews(), (std::vector<std::string>{root() + "x", root() + "y"}));

    // A limit below 1 leaves the list as it is; so does an empty path in the automatic preview.
    CreateSettings dynamic;
    dynamic.useDynamicPath = true;
    dynamic.createLimit = 0;
    dynamic.dynamicPath = gb(root() + "*.txt");
    EXPECT_EQ(listPlannedEntries(dynamic, list, true), 0);
    dynamic.createLimit = 5;
    dynamic.dynamicPath.clear();
    EXPECT_EQ(listPlannedEntries(dynamic, list, true), 0);
    // Neither call touched the list, which still holds the two rows from the preview above.
    EXPECT_EQ(list.rowCount(), 2);
}

} // namespace
