/*
 * Tests the pipeline that turns a panel's settings into a run snapshot and fills each row's
 * preview column, with a fake transform put in place of the delete and insert panels. The fixture
 * registers fixedTransform for both panels in SetUp and gives back the saved factories in
 * TearDown. Each test writes files into a temporary folder, adds a row for each one and stores in
 * results() the new name wanted for each current name. It then runs computeEntry over every row,
 * or previewFirstRows, and checks the preview cells, the counters, the files on disk and the
 * journal.
 */
#include "core/codec.h"
#include "engine/panel_registry.h"
#include "engine/pipeline.h"
#include "platform/filesystem.h"
#include "support/fake_rows.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace qv;
using qv::test::gb;

namespace {

using Rows = test::FakeRows;

// A transform whose result is whatever the test puts in the map (by current name).
std::map<std::string, std::string>& results() {
    // A function-local static, so the transform's lambda, which captures nothing, can read what
    // the running test stored; SetUp clears it so no entry carries over from one test to the next.
    static std::map<std::string, std::string> m;
    return m;
}
// Ignores the panel state and the error argument. The transform it returns looks up only the
// current name, and a name not in the map gives an empty result.
NameTransform fixedTransform(const PanelState&, std::string&) {
    return [](const std::string& name, const std::string&) {
        const auto it = results().find(name);
        return it == results().end() ? std::string() : it->second;
    };
}

class PipelineTest : public ::testing::Test {
protected:
    // The fake transform stands in for the real panels only while a test runs.
    void SetUp() override {
        for (int p : {int(panelDelete), int(panelInsert)}) {
            // The factory is saved before it is replaced, which is what lets TearDown put the real
            // one back.
            saved[p] = nameTransformFactory(p);
            registerNameTransform(p, &fixedTransform);
        }
        results().clear();
    }
    void TearDown() override {
        for (const auto& [p, f] : saved)
            registerNameTransform(p, f);
    }
    std::map<int, NameTransformFactory> saved;
    void add(const std::string& name) {
        dir.write(name, "x");
        rows.add(dir.gbFolder(), gb(name));
    }
    void runAll(RunMode mode) {
        // The snapshot is always taken for panelDelete with an empty state, so every row goes
        // through fixedTransform. If the ASSERT fails, it leaves only this helper, not the whole
        // test.
        RunSnapshot snap = takeSnapshot(panelDelete, PanelState{}, rows);
        ASSERT_EQ(snap.error, "");
        for (int r = 0; r < rows.rowCount(); ++r)
            computeEntry(mode, r, snap, rows, counters, journal);
    }
    bool onDisk(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }

    test::TempDir dir;
    Rows rows;
    RunCounters counters;
    RenameJournal journal;
};

// Renames of the name panels are made by the task runner (tests/tasks/runner_test.cpp).
TEST_F(PipelineTest, PreviewShowsTheNewNameOnlyWithEmptyAndNulVisible) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "n.txt"})
        add(name);
    results()["a.txt"] = "z.txt";
    results()["b.txt"] = "";
    results()["c.txt"] = gb("空");
    results()["n.txt"] = std::string("ab\0cd", 5); // a line of a file may hold a NUL
    runAll(RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, previewColumn), "z.txt");
    // Rows 1 and 2 both show 空: an empty result is shown as that word, so it looks the same as a
    // result that really is 空.
    EXPECT_EQ(rows.cellText(1, previewColumn), gb("空"));
    EXPECT_EQ(rows.cellText(2, previewColumn), gb("空"));
    // The NUL shows as a backslash followed by 0, so the five-byte result becomes six visible
    // characters.
    EXPECT_EQ(rows.cellText(3, previewColumn), "ab\\0cd");
    EXPECT_EQ(rows.cellText(0, nameColumn), "a.txt");
    EXPECT_EQ(counters.processed(), 4);
    // A preview leaves the files on disk and writes nothing to the journal.
    EXPECT_TRUE(onDisk("a.txt") && onDisk("n.txt"));
    EXPECT_FALSE(journal.holdsRun());
}

TEST_F(PipelineTest, PreviewOfFirstRowsStopsAtTwenty) {
    for (int i = 0; i < 21; ++i) {
        add("f" + std::to_string(i));
        results()["f" + std::to_string(i)] = "g" + std::to_string(i);
    }
    // Row 20 is the twenty-first row. Its preset text must survive, which shows the preview stops
    // after twenty rows and returns that count.
    rows.setCellText(20, previewColumn, "old");
    EXPECT_EQ(previewFirstRows(panelDelete, PanelState{}, rows, counters), 20);
    EXPECT_EQ(rows.cellText(19, previewColumn), "g19");
    EXPECT_EQ(rows.cellText(20, previewColumn), "old");
}

TEST_F(PipelineTest, MetaVariablesExpandOnTheResultOnlyWhenEnabled) {
    add("a.txt");
    results()["a.txt"] = gb("[主名]_[扩展名]");
    PanelState state;
    state.setFlag("选择框启用元变量", true);
    previewFirstRows(panelInsert, state, rows, counters);
    // With the flag set, [主名] and [扩展名] expand against a.txt, giving a and txt.
    EXPECT_EQ(rows.cellText(0, previewColumn), "a_txt");
    previewFirstRows(panelDelete, state, rows, counters); // delete results are never expanded
    EXPECT_EQ(rows.cellText(0, previewColumn), gb("[主名]_[扩展名]"));
    state.setFlag("选择框启用元变量", false);
    previewFirstRows(panelInsert, state, rows, counters);
    EXPECT_EQ(rows.cellText(0, previewColumn), gb("[主名]_[扩展名]"));
}

TEST(Pipeline, PanelsWithoutWorkReportNothing) {
    Rows rows;
    rows.add("/", "x");
    for (int panel : {int(panelFilter), int(panelMetaVariables)}) {
        RunSnapshot snap = takeSnapshot(panel, PanelState{}, rows);
        // The filter and meta-variable panels give neither a transform nor a step, and report no
        // error.
        EXPECT_FALSE(snap.transform || snap.step);
        EXPECT_EQ(snap.error, "");
    }
}

} // namespace
