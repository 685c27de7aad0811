// The 组合 panel's runs: composed names, one rename and one undo per entry, swaps made by steps
// together, steps switched off, the rule that a panel acting on files comes last.

#include "core/codec.h"
#include "engine/steps.h"
#include "tasks/run_controller.h"
#include "tasks/run_history.h"
#include "tasks/runner.h"
#include "tasks/task_fixture.h"

#include <sys/stat.h>

namespace qv::test {
namespace {

StepEntry replaceStep(const std::string& from, const std::string& to, bool on = true) {
    return {panelReplace, on, replaceState(from, to)};
}

StepEntry lowerExtensionStep() {
    PanelState s;
    s.setFlag("单选框转换扩展名", true);
    s.setIndex("组合框字母大小写", 2);
    return {panelConvert, true, s};
}

PanelState stepsState(const std::vector<StepEntry>& steps) {
    PanelState state;
    writeSteps(state, steps);
    return state;
}

class StepsRunTest : public TaskTest {};

TEST_F(StepsRunTest, ThreeStepsPreviewAndRenameTheComposedNameAndOneUndoRestores) {
    addFile("IMG_1.JPG");
    addFile("IMG_2.JPG");
    const PanelState state = stepsState({replaceStep("IMG_", "照片_"), replaceStep("照片", "旅行"), lowerExtensionStep()});

    RunOutcome out = startRun(RunMode::previewMode, panelSteps, state, list);
    ASSERT_TRUE(out.started) << gbToUtf8(out.error);
    EXPECT_EQ(cell(0, previewColumn), "旅行_1.jpg");
    EXPECT_EQ(cell(1, previewColumn), "旅行_2.jpg");
    // The tip of the preview cell: the name after each step.
    EXPECT_EQ(gbToUtf8(list.stepTrail(0)), "1.替换 → 照片_1.JPG\r\n2.替换 → 旅行_1.JPG\r\n3.转换 → 旅行_1.jpg");

    out = startRun(RunMode::renameMode, panelSteps, state, list);
    EXPECT_EQ(out.processed, 2);
    EXPECT_EQ(out.failed, 0) << gbToUtf8(out.failureLog);
    EXPECT_TRUE(existsOnDisk("旅行_1.jpg"));
    EXPECT_TRUE(existsOnDisk("旅行_2.jpg"));
    EXPECT_FALSE(existsOnDisk("照片_1.JPG")); // one rename per entry, no name between
    EXPECT_EQ(cell(0, nameColumn), "旅行_1.jpg");

    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.restored, 2);
    EXPECT_TRUE(existsOnDisk("IMG_1.JPG"));
    EXPECT_TRUE(existsOnDisk("IMG_2.JPG"));
    EXPECT_FALSE(undoLastRun(list).undone); // nothing left: the run was one undo step
}

TEST_F(StepsRunTest, ASwapTheStepsMakeTogetherIsOrderedAndTheCollisionMarked) {
    addFile("a.txt", "A");
    addFile("b.txt", "B");
    // a → c → c → b and b → b → a → a: only the whole list swaps the two.
    const PanelState state = stepsState({replaceStep("a", "c"), replaceStep("b", "a"), replaceStep("c", "b")});
    const RunOutcome out = startRun(RunMode::renameMode, panelSteps, state, list);
    EXPECT_EQ(out.failed, 0) << gbToUtf8(out.failureLog);
    EXPECT_EQ(dir.read("a.txt"), "B");
    EXPECT_EQ(dir.read("b.txt"), "A");

    // Two entries onto one name: marked in the preview, refused in the run, nothing changed.
    addFile("x1.txt", "1");
    addFile("y1.txt", "2");
    list.uncheckAll();
    list.setChecked(2, true);
    list.setChecked(3, true);
    const PanelState collide = stepsState({replaceStep("x", "z"), replaceStep("y", "z")});
    RunCounters counters;
    EXPECT_EQ(previewListHead(panelSteps, collide, list, counters), 4);
    EXPECT_FALSE(list.conflict(2).empty());
    const RunOutcome refused = startRun(RunMode::renameMode, panelSteps, collide, list);
    EXPECT_EQ(refused.failed, 2);
    EXPECT_TRUE(existsOnDisk("x1.txt"));
    EXPECT_TRUE(existsOnDisk("y1.txt"));
}

TEST_F(StepsRunTest, AStepSwitchedOffIsSkipped) {
    addFile("IMG_1.JPG");
    const PanelState state = stepsState({replaceStep("IMG_", "照片_", false), lowerExtensionStep()});
    startRun(RunMode::previewMode, panelSteps, state, list);
    EXPECT_EQ(cell(0, previewColumn), "IMG_1.jpg");
    EXPECT_EQ(gbToUtf8(list.stepTrail(0)), "1.转换 → IMG_1.jpg");
}

TEST_F(StepsRunTest, RefusedListsSayWhy) {
    addFile("a.txt");
    struct Case {
        const char* what;
        std::vector<StepEntry> steps;
        const char* says;
    };
    PanelState attributes;
    attributes.setFlag("选择框属性只读", true);
    const Case cases[] = {
        {"empty", {}, "没有启用的步骤"},
        {"all off", {replaceStep("a", "b", false)}, "没有启用的步骤"},
        {"files first", {{panelAttributes, true, attributes}, replaceStep("a", "b")}, "只能作为最后一步"},
        {"not a step", {{panelFilter, true, {}}}, "不是可组合的面板"},
        {"a list inside a list", {{panelSteps, true, {}}}, "不是可组合的面板"},
    };
    for (const Case& c : cases) {
        const RunOutcome out = startRun(RunMode::renameMode, panelSteps, stepsState(c.steps), list);
        EXPECT_FALSE(out.started) << c.what;
        EXPECT_NE(gbToUtf8(out.error).find(c.says), std::string::npos) << c.what << ": " << gbToUtf8(out.error);
    }
    EXPECT_TRUE(existsOnDisk("a.txt"));
    // A file step switched off before the name steps does not count.
    const PanelState offFirst = stepsState({{panelAttributes, false, attributes}, replaceStep("a", "b")});
    EXPECT_TRUE(startRun(RunMode::renameMode, panelSteps, offFirst, list).started);
    EXPECT_TRUE(existsOnDisk("b.txt"));
}

// Through the run controller, as both front ends run it: one journal in the run history holds
// the renames and the file step, and one undo takes both back.
TEST_F(StepsRunTest, AFileStepComesLastAfterTheRenamesAndOneUndoTakesBothBack) {
    addFile("a.txt");
    addFile("c.txt");
    PanelState attributes;
    attributes.setFlag("选择框属性只读", true);
    const PanelState state = stepsState({replaceStep("a", "b"), {panelAttributes, true, attributes}});
    RunHistory history(dir.gbFolder() + "state/");
    RunJournalPlan plan;
    plan.history = &history;
    plan.header = {epochMs(), gb("组合"), dir.gbFolder(), "test"};
    const RecordedRun recorded = runRecorded(RunMode::renameMode, panelSteps, state, list, nullptr, plan);
    const RunOutcome& out = recorded.outcome;
    ASSERT_TRUE(out.started) << gbToUtf8(out.error);
    EXPECT_EQ(out.processed, 2); // a renamed and then made read-only counts once
    EXPECT_EQ(out.failed, 0) << gbToUtf8(out.failureLog);
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "b.txt").c_str(), &st), 0);
    EXPECT_FALSE(st.st_mode & S_IWUSR);
    ASSERT_EQ(::stat((dir.path() / "c.txt").c_str(), &st), 0);
    EXPECT_FALSE(st.st_mode & S_IWUSR);
    ASSERT_FALSE(recorded.historyId.empty());
    EXPECT_EQ(history.runs().size(), 1u);

    const UndoOutcome undo = undoLastRun(list);
    EXPECT_EQ(undo.restored, 3); // one rename, two attribute changes
    ASSERT_EQ(::stat((dir.path() / "a.txt").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    ASSERT_EQ(::stat((dir.path() / "c.txt").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    RunInfo info;
    ASSERT_TRUE(history.find(recorded.historyId, info));
    EXPECT_EQ(info.state, RunInfo::State::undone);
}

} // namespace
} // namespace qv::test
