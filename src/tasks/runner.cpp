#include "tasks/runner.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/attributes_times.h"
#include "engine/tag_panel.h"
#include "platform/filesystem.h"
#include "tasks/journal_undo.h"
#include "tasks/task_panels.h"


namespace qv {
namespace {

std::string g(const char* utf8) { return utf8ToGb(utf8); }

CreateTask& createTask() {
    static CreateTask task;
    return task;
}

} // namespace

void setCreateTask(CreateTask task) { createTask() = std::move(task); }

std::string runSummary(RunMode mode, int processed, long long elapsedMs) {
    return taskSummary(g(mode == RunMode::renameMode ? "更名完毕" : "预览完毕"), processed, elapsedMs);
}

std::string taskSummary(const std::string& head, int processed, long long elapsedMs) {
    const double average = processed > 0 ? static_cast<double>(elapsedMs) / processed : 0.0;
    return head + "\r\n" + std::to_string(processed) +
           g(" 个文件参与执行\r\n总耗时 ") + formatDuration(static_cast<double>(elapsedMs)) +
           g("\r\n平均单文件耗时 ") + formatDuration(average);
}

RunOutcome startRun(RunMode mode, int panel, const PanelState& state, EntryRows& rows) {
    registerTaskPanels();
    RunOutcome out;
    if (isTaskRunning()) {
        out.error = g("当前有任务在执行，请先停止该任务！");
        return out;
    }
    TaskGuard guard;
    RunCounters& counters = runCounters();
    counters.reset(nowMs());
    if (rows.rowCount() == 0 && panel != panelCreate) {
        notifier().showTip(g("尚未载入文件名"), g("您尚未载入待操作的文件名列表\r\n\r\n>>> 点击载入文件名到列表"));
        out.error = g("您尚未载入待操作的文件名列表");
        return out;
    }
    if (panel == panelFilter) {
        notifier().showBalloon(g("尚未指定更名类型"), g("您尚未选定控制面板里的焦点更名板块"), 2);
        out.error = g("您尚未选定控制面板里的焦点更名板块");
        return out;
    }

    RunSnapshot snap;
    const bool walks = panel != panelMetaVariables && panel != panelCreate &&
                       !(panel == panelAppend && mode == RunMode::previewMode);
    if (walks) {
        snap = takeSnapshot(panel, state, rows);
        if (!snap.transform && !snap.step) {
            out.error = snap.error;
            return out;
        }
        out.warning = snap.error;
    }

    progressPosition() = 0;
    discardJournal();
    counters.reset(nowMs());
    out.started = true;

    if (panel == panelAppend && mode == RunMode::previewMode) {
        notifier().showBalloon(g("追加文本"), g("追加文本不允许预览！"), 1);
    } else if (panel == panelCreate) {
        if (createTask())
            createTask()(mode, state, rows);
        else
            out.error = g("“创建”面板尚未实现 (not built yet)");
    } else if (walks) {
        runState() = RunState::running;
        const int count = rows.rowCount();
        for (int i = 1; i <= count; ++i) {
            // Ctrl-C and a journal that can no longer be written end the run between two rows.
            if (interruptSignal() != 0 || renameJournal().broken()) {
                out.stoppedEarly = true;
                break;
            }
            if (rows.isChecked(i - 1))
                computeEntry(mode, i - 1, snap, rows, counters, renameJournal());
            progressPosition() = i;
        }
    }
    runState() = RunState::stopped;

    out.elapsedMs = nowMs() - counters.startTime();
    out.processed = counters.processed();
    out.failed = counters.failed();
    out.failureLog = counters.failureLog();
    out.summary = runSummary(mode, out.processed, out.elapsedMs);
    notifier().showBalloon(g("任务已经完成"), out.summary, 1);
    if (out.failed > 0)
        notifier().showTip(g("操作失败！"), g("有 ") + std::to_string(out.failed) + g(" 个项目无法更名！具体请看：\r\n\r\n") +
                                              out.failureLog);
    return out;
}

UndoOutcome undoLastRun(EntryRows& rows) {
    UndoOutcome out;
    resetCounters();
    RenameJournal& journal = renameJournal();
    if (!journal.holdsRun()) {
        notifier().showBalloon(g("不能撤销"), g("当前不能撤销，因为尚未有更名记录或更名记录已被删除！"), 2);
        return out;
    }
    // Every record, newest first: a chain or a file renamed before its folder comes back whole.
    out = undoJournal(journal, rows);
    discardJournal();
    return out;
}

} // namespace qv
