/*
 * Tests the attribute and time panels of the rename engine against real files in a temporary
 * folder. The fixture adds file or folder rows to a fake row list and sets panel controls in a
 * PanelState. run() then snapshots the chosen panel and feeds every row through computeEntry in
 * preview or rename mode. Rename runs change the disk and leave journal records that the undo
 * functions replay, while previews only fill row cells. The counters and the journal are fixture
 * members, so they accumulate over every run() call within one test.
 */
#include "engine/attributes_times.h"
#include "engine/pipeline.h"
#include "platform/filesystem.h"
#include "support/fake_rows.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

using namespace qv;
using qv::test::gb;
namespace fs = std::filesystem;

namespace {

// Holds a temporary folder, the fake rows that list its entries, the panel state, and the counters
// and journal that each run writes into.
class MetadataPanelTest : public ::testing::Test {
protected:
    // Writes a one-byte file and adds its row. The returned index is the new last row, which the
    // tests pass to cellText and fullPath.
    int addFile(const std::string& name) {
        dir.write(name, "x");
        rows.add(dir.gbFolder(), gb(name));
        return rows.rowCount() - 1;
    }
    int addFolder(const std::string& name) {
        fs::create_directory(dir.path() / name);
        rows.add(dir.gbFolder(), gb(name));
        return rows.rowCount() - 1;
    }
    // Snapshots the panel's settings once, then computes every row in order. A snapshot error
    // fails the test and returns from this helper before any row runs.
    void run(int panel, RunMode mode) {
        RunSnapshot snap = takeSnapshot(panel, state, rows);
        ASSERT_EQ(snap.error, "");
        for (int r = 0; r < rows.rowCount(); ++r)
            computeEntry(mode, r, snap, rows, counters, journal);
    }
    // Returns only the permission bits (mask 0777), so file type bits never enter the comparisons.
    mode_t modeOf(const std::string& name) const {
        struct stat st {};
        ::stat((dir.path() / name).c_str(), &st);
        return st.st_mode & 0777;
    }
    // Modification time in whole seconds since 1970, UTC.
    int64_t mtimeOf(const std::string& name) const {
        struct stat st {};
        ::stat((dir.path() / name).c_str(), &st);
        return st.st_mtim.tv_sec;
    }
    void setMtime(const std::string& name, int64_t seconds) {
        // utimensat takes the access time first and the modification time second; both get the
        // same whole second with zero nanoseconds.
        const struct timespec ts[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / name).c_str(), ts, 0), 0);
    }
    // Turns on the modified-time change and fills its date and time fields as strings, the way the
    // panel's controls hold them.
    void setWriteTime(const std::string& date, const std::string& hour, const std::string& minute,
                      const std::string& second, const std::string& ms) {
        state.setFlag("选择框修改修改时间", true);
        state.set("日期框修改时间_日期", date);
        state.set("编辑框修改时间_小时", hour);
        state.set("编辑框修改时间_分钟", minute);
        state.set("编辑框修改时间_秒", second);
        state.set("编辑框修改时间_毫秒", ms);
    }

    test::TempDir dir;
    test::FakeRows rows;
    PanelState state;
    // The counters and journal persist across run() calls in one test, so counts and records add
    // up over preview and rename runs.
    RunCounters counters;
    RenameJournal journal;
};

TEST_F(MetadataPanelTest, AttributePreviewShowsTheSameWordOnEveryRow) {
    // Pins the packed value that attributeValue builds from one pattern of its five flags.
    EXPECT_EQ(attributeValue(true, false, false, true, false), 34u);
    addFile("a.txt");
    addFolder("sub");
    state.setFlag("选择框属性存档", true);
    state.setFlag("选择框属性隐藏", true);
    run(panelAttributes, RunMode::previewMode);
    // The preview shows the chosen attributes as one word list, identical on a file row and a
    // folder row. The words appear in a fixed order, not the order the flags were set.
    EXPECT_EQ(rows.cellText(0, attributeColumn), gb("隐藏,存档"));
    EXPECT_EQ(rows.cellText(1, attributeColumn), gb("隐藏,存档"));
    // A preview touches no file, so no row counts as processed.
    EXPECT_EQ(counters.processed(), 0);
}

TEST_F(MetadataPanelTest, ReadOnlyRunIsUndone) {
    addFile("a.txt");
    const mode_t before = modeOf("a.txt");
    // The owner write bit must be set beforehand, or clearing write access would show no change.
    ASSERT_NE(before & 0200, 0u);
    state.setFlag("选择框属性只读", true);
    run(panelAttributes, RunMode::renameMode);
    EXPECT_EQ(counters.processed(), 1);
    EXPECT_EQ(counters.failed(), 0);
    // Read-only clears every write bit, and the platform layer then reports the read-only
    // attribute for the path.
    EXPECT_EQ(modeOf("a.txt") & 0222, 0u);
    EXPECT_EQ(fileSystem().attributes(rows.fullPath(0)) & attrReadOnly, attrReadOnly);

    ASSERT_EQ(journal.attributes().size(), 1u);
    // The single journal record restores the full mode exactly as it was.
    ASSERT_TRUE(undoAttributeRecord(journal.attributes()[0]));
    EXPECT_EQ(modeOf("a.txt"), before);
}

TEST_F(MetadataPanelTest, DirectoryBitOnAFileFailsThatRow) {
    addFile("a.txt");
    state.setFlag("选择框属性目录", true);
    // The directory flag cannot be put on a regular file. The row counts as both processed and
    // failed, its name goes to the failure log, and no record is left to undo.
    run(panelAttributes, RunMode::renameMode);
    EXPECT_EQ(counters.processed(), 1);
    EXPECT_EQ(counters.failed(), 1);
    EXPECT_EQ(counters.failureLog(), "a.txt");
    EXPECT_TRUE(journal.attributes().empty());
}

TEST(TimeSettingsTest, NewTimesKeepWhatIsLeftEmpty) {
    // The fields are year, month, weekday, day, hour, minute, second and millisecond. Here that is
    // Tuesday 11 June 2019, 08:09:10.500.
    CalendarTime base{2019, 6, 2 /* Tuesday */, 11, 8, 9, 10, 500};
    const FileTimes current{base, base, base};
    // Only year, month and day matter in this date; its weekday of 0 is recomputed wherever the
    // date is applied.
    const CalendarTime date{2020, 2, 0, 3};
    // The first flag enables the modified-time kind. With the second flag set, the date is not
    // applied (first case), but typed parts still replace single fields.
    const struct {
        const char* name;
        TimeKindSettings write;
        CalendarTime expected;
    } cases[] = {
        {"minute only, date kept", {true, true, date, "", "30", "", ""}, {2019, 6, 2, 11, 8, 30, 10, 500}},
        {"second 45", {true, false, {}, "", "", "45", ""}, {2019, 6, 2, 11, 8, 9, 45, 500}},
        {"date, weekday follows",
         {true, false, date, "", "", "", ""},
         {2020, 2, 1 /* Monday */, 3, 8, 9, 10, 500}},
        {"typed values unchecked",
         {true, false, {}, "24", "", "", "1000"},
         {2019, 6, 2, 11, 24, 9, 10, 1000}},
        {"kind not enabled", {false, false, date, "1", "2", "3", "4"}, base},
    };
    for (const auto& c : cases) {
        TimeSettings s;
        s.write = c.write;
        // Only the enabled kind changes; with just write set, the created and accessed times come
        // back untouched.
        const FileTimes t = applyTimeSettings(current, s);
        EXPECT_EQ(t.modified, c.expected) << c.name;
        EXPECT_EQ(t.created, base) << c.name;
        EXPECT_EQ(t.accessed, base) << c.name;
    }
}

TEST_F(MetadataPanelTest, TimeRunWritesUniversalTimeAndIsUndone) {
    addFile("a.txt");
    addFolder("sub");
    setMtime("a.txt", 1000000000);
    setMtime("sub", 1000000000);
    // This asks for 12:00 on 2 January 2020. The time is written as universal time, so the epoch
    // value checked below does not depend on the local zone.
    setWriteTime("2020-01-02 00:00:00", "12", "0", "0", "0");

    // The preview cell spells out the weekday and every part down to milliseconds, while the disk
    // keeps its old time.
    run(panelTimes, RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, modifiedColumn), gb("星期四,2020年1月2日12时0分0秒0毫秒"));
    EXPECT_EQ(mtimeOf("a.txt"), 1000000000);

    run(panelTimes, RunMode::renameMode);
    EXPECT_EQ(counters.failed(), 0);
    EXPECT_EQ(mtimeOf("a.txt"), 1577966400); // 2020-01-02 12:00:00 UTC
    EXPECT_EQ(mtimeOf("sub"), 1577966400);

    // There is one record per row, file and folder alike, and undoing each one brings back the old
    // second.
    const std::vector<TimeRecord> records = journal.times();
    ASSERT_EQ(records.size(), 2u);
    for (const TimeRecord& r : records)
        ASSERT_TRUE(undoTimeRecord(r));
    EXPECT_EQ(mtimeOf("a.txt"), 1000000000);
    EXPECT_EQ(mtimeOf("sub"), 1000000000);
}

TEST_F(MetadataPanelTest, ImpossibleTimesLeaveTheDiskAlone) {
    addFile("a.txt");
    for (const auto& [hour, ms, shown] :
         {std::tuple{"24", "0", "24时"}, std::tuple{"1", "1000", "1000毫秒"}}) {
        // The time is reset each round so that every rename run starts from the same value.
        setMtime("a.txt", 1000000000);
        // Hour 24 and millisecond 1000 are kept as typed, so the preview shows them. No real time
        // matches them, so the rename run leaves the file alone.
        setWriteTime("", hour, "", "", ms);
        run(panelTimes, RunMode::previewMode);
        EXPECT_NE(rows.cellText(0, modifiedColumn).find(gb(shown)), std::string::npos);
        run(panelTimes, RunMode::renameMode);
        EXPECT_EQ(mtimeOf("a.txt"), 1000000000) << hour << " " << ms;
    }
    // Such rows are skipped rather than failed: the failure count stays zero over both rounds.
    EXPECT_EQ(counters.failed(), 0);
}

TEST_F(MetadataPanelTest, CreationTimeChangeFailsAndChangesNothing) {
    addFile("a.txt");
    setMtime("a.txt", 1000000000);
    setWriteTime("2020-01-02 00:00:00", "", "", "", "");
    // Adds a creation-time change on top of the modified-time change.
    state.setFlag("选择框修改创建时间", true);
    state.set("日期框创建时间_日期", "2001-01-01 00:00:00");
    run(panelTimes, RunMode::renameMode);
    EXPECT_EQ(counters.failed(), 1);
    EXPECT_EQ(counters.failureLog(), "a.txt");
    // The row fails as a whole: the modified time that was also requested is not written, and no
    // record is journaled.
    EXPECT_EQ(mtimeOf("a.txt"), 1000000000);
    EXPECT_TRUE(journal.times().empty());
}

} // namespace
