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
    static std::map<std::string, std::string> m;
    return m;
}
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

TEST_F(PipelineTest, ANulInANewNameShowsEscapedInThePreviewAndTheLog) {
    add("n.txt");
    results()[gb("n.txt")] = std::string("ab\0cd", 5); // a line of a file may hold a NUL
    runAll(RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, previewColumn), "ab\\0cd");
    runAll(RunMode::renameMode);
    EXPECT_EQ(counters.failed(), 1);
    EXPECT_EQ(counters.failureLog(), gb("【n.txt】更改到【ab\\0cd】"));
    EXPECT_TRUE(onDisk("n.txt"));
}

TEST_F(PipelineTest, EmptyOrLiteralEmptyResultIsNeverApplied) {
    add("a.txt");
    add("b.txt");
    results()["a.txt"] = "";
    results()["b.txt"] = gb("空");
    runAll(RunMode::renameMode);
    EXPECT_EQ(counters.processed(), 2);
    EXPECT_EQ(counters.failed(), 0);
    EXPECT_EQ(rows.cellText(0, previewColumn), gb("空"));
    EXPECT_EQ(rows.cellText(1, previewColumn), gb("空"));
    EXPECT_TRUE(onDisk("a.txt") && onDisk("b.txt"));
    EXPECT_FALSE(journal.holdsRun());
}

TEST_F(PipelineTest, PreviewWritesThePreviewCellOnly) {
    add("a.txt");
    results()["a.txt"] = "z.txt";
    runAll(RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, previewColumn), "z.txt");
    EXPECT_EQ(rows.cellText(0, nameColumn), "a.txt");
    EXPECT_TRUE(onDisk("a.txt"));
}

TEST_F(PipelineTest, CollisionFailsTheSecondRowAndKeepsBothFiles) {
    add("a.txt");
    add("b.txt");
    results()["a.txt"] = gb("同名.txt");
    results()["b.txt"] = gb("同名.txt");
    runAll(RunMode::renameMode);
    EXPECT_EQ(counters.processed(), 2);
    EXPECT_EQ(counters.failed(), 1);
    EXPECT_EQ(counters.failureLog(), gb("【b.txt】更改到【同名.txt】"));
    EXPECT_TRUE(onDisk("同名.txt") && onDisk("b.txt"));
    EXPECT_EQ(rows.cellText(0, nameColumn), gb("同名.txt"));
    EXPECT_EQ(rows.cellText(1, nameColumn), "b.txt");
    ASSERT_EQ(journal.names().size(), 1u);
    EXPECT_EQ(journal.names()[0].oldName, "a.txt");
    EXPECT_EQ(journal.names()[0].path, dir.gbFolder() + gb("同名.txt"));
}

TEST_F(PipelineTest, NamesThatWouldMoveTheEntryFail) {
    add("a.txt");
    add("b.txt");
    add("c.txt");
    results()["a.txt"] = "../escaped.txt";
    results()["b.txt"] = "sub/b.txt";
    results()["c.txt"] = "..";
    runAll(RunMode::renameMode);
    EXPECT_EQ(counters.failed(), 3);
    EXPECT_TRUE(onDisk("a.txt") && onDisk("b.txt") && onDisk("c.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escaped.txt"));
}

TEST_F(PipelineTest, LaterStepsSeeTheNewName) {
    add("a.txt");
    results()["a.txt"] = "b.txt";
    results()["b.txt"] = "c.txt";
    runAll(RunMode::renameMode);
    runAll(RunMode::renameMode);
    EXPECT_EQ(rows.cellText(0, nameColumn), "c.txt");
    EXPECT_TRUE(onDisk("c.txt"));
}

TEST_F(PipelineTest, PreviewOfFirstRowsStopsAtTwenty) {
    for (int i = 0; i < 21; ++i) {
        add("f" + std::to_string(i));
        results()["f" + std::to_string(i)] = "g" + std::to_string(i);
    }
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
        EXPECT_FALSE(snap.transform || snap.step);
        EXPECT_EQ(snap.error, "");
    }
}

} // namespace
