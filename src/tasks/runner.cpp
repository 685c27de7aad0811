#include "tasks/runner.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/attributes_times.h"
#include "engine/tag_panel.h"
#include "platform/filesystem.h"
#include "tasks/task_panels.h"

#include <mutex>
#include <optional>
#include <unordered_map>

namespace qv {
namespace {

std::string g(const char* utf8) { return utf8ToGb(utf8); }

CreateTask& createTask() {
    static CreateTask task;
    return task;
}

// Finds the row that now stands for a journalled path: the recorded row while it still matches,
// else through an index of every row's path, built once per undo (rows may have been sorted).
class RowFinder {
public:
    explicit RowFinder(const EntryRows& rows) : m_rows(rows) {}
    int rowOf(int recordedRow, const std::string& path) {
        if (recordedRow >= 0 && recordedRow < m_rows.rowCount() && m_rows.fullPath(recordedRow) == path)
            return recordedRow;
        if (!m_index) {
            m_index.emplace();
            for (int r = 0; r < m_rows.rowCount(); ++r)
                m_index->emplace(m_rows.fullPath(r), r);
        }
        const auto it = m_index->find(path);
        return it == m_index->end() ? -1 : it->second;
    }

private:
    const EntryRows& m_rows;
    std::optional<std::unordered_map<std::string, int>> m_index;
};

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

namespace {

// Undoes every record of one list in recorded order. `apply` changes the file and rewrites the
// row's cells; a failure is logged with `failureLine`.
template <typename Record, typename Apply, typename FailureLine>
void undoRecords(const std::vector<Record>& records, EntryRows& rows, UndoOutcome& out, Apply apply,
                 FailureLine failureLine) {
    RowFinder finder(rows);
    for (const Record& rec : records) {
        const int row = finder.rowOf(rec.row, rec.path);
        if (apply(rec, row))
            ++out.restored;
        else
            runCounters().addFailure(failureLine(rec));
    }
}

std::string bracketed(const std::string& path) { return g("【") + fileNameOf(path) + g("】"); }

} // namespace

UndoOutcome undoLastRun(EntryRows& rows) {
    UndoOutcome out;
    resetCounters();
    RenameJournal& journal = renameJournal();
    if (!journal.holdsRun()) {
        notifier().showBalloon(g("不能撤销"), g("当前不能撤销，因为尚未有更名记录或更名记录已被删除！"), 2);
        return out;
    }
    out.undone = true;
    // Only the first list that holds records is undone.
    if (const auto names = journal.names(); !names.empty()) {
        undoRecords(
            names, rows, out,
            [&](const NameRecord& rec, int row) {
                if (!fileSystem().rename(rec.path, withTrailingSlash(folderOf(rec.path)) + rec.oldName))
                    return false;
                if (row >= 0)
                    rows.setCellText(row, nameColumn, rec.oldName);
                return true;
            },
            [](const NameRecord& rec) {
                return g("【") + fileNameOf(rec.path) + g("】恢复到【") + rec.oldName + g("】");
            });
    } else if (const auto attributes = journal.attributes(); !attributes.empty()) {
        undoRecords(
            attributes, rows, out,
            [&](const AttributeRecord& rec, int row) {
                if (!undoAttributeRecord(rec))
                    return false;
                if (row >= 0)
                    rows.setCellText(row, attributeColumn, attributeText(rec.oldWord));
                return true;
            },
            [](const AttributeRecord& rec) { return bracketed(rec.path); });
    } else if (const auto times = journal.times(); !times.empty()) {
        undoRecords(
            times, rows, out,
            [&](const TimeRecord& rec, int row) {
                if (!undoTimeRecord(rec))
                    return false;
                if (row >= 0) {
                    rows.setCellText(row, createdColumn, fileTimeText(rec.oldTimes.created));
                    rows.setCellText(row, accessedColumn, fileTimeText(rec.oldTimes.accessed));
                    rows.setCellText(row, modifiedColumn, fileTimeText(rec.oldTimes.modified));
                }
                return true;
            },
            [](const TimeRecord& rec) { return bracketed(rec.path); });
    } else if (const auto tagsV1 = journal.tagsV1(); !tagsV1.empty()) {
        // A copy run also recorded its version-2 changes; only the version-1 tags go back.
        undoRecords(
            tagsV1, rows, out, [](const TagV1Record& rec, int) { return undoTagV1Record(rec); },
            [](const TagV1Record& rec) { return bracketed(rec.path); });
    } else if (const auto tagsV2 = journal.tagsV2(); !tagsV2.empty()) {
        undoRecords(
            tagsV2, rows, out, [](const TagV2Record& rec, int) { return undoTagV2Record(rec); },
            [](const TagV2Record& rec) { return bracketed(rec.path); });
    }
    out.failed = runCounters().failed();
    out.failureLog = runCounters().failureLog();
    discardJournal();
    return out;
}

} // namespace qv
