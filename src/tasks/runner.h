#pragma once
// The task runner: preview and rename runs over the checked rows, their summary, the journal of
// the last rename run and its undo. Calls are synchronous; the front end runs them on a worker.
// Each call works in `task` when one is given (the caller made it current on the list), else in
// a task of its own, refused with the busy balloon while another task is current. A run takes
// its snapshot of the rows when it starts and writes back by entry id.

#include "core/panel_state.h"
#include "core/run_control.h"
#include "core/task.h"
#include "engine/journal.h"
#include "engine/pipeline.h"
#include "filelist/file_list.h"
#include "tasks/journal_undo.h"

#include <atomic>
#include <functional>
#include <string>

namespace qv {

struct RunOutcome {
    bool started = false;   // false: refused (busy, empty list, panel 0, panel unavailable)
    int processed = 0;
    int failed = 0;
    std::string failureLog; // engine text, lines joined by "\r\n"
    std::string summary;    // the status-bar text, engine text
    std::string warning;    // e.g. an invalid expression: the run went on, nothing matched
    std::string error;      // why the run was refused, engine text
    long long elapsedMs = 0;
    bool stoppedEarly = false; // interrupted (Ctrl-C) or the journal could not be written
};

// The create task (panel 16) is walked by its own code; the task layer installs it.
using CreateTask = std::function<int(RunMode mode, const PanelState& state, FileList& list, Task& task)>;
void setCreateTask(CreateTask task);

// The automatic preview of the list's first rows (previewFirstRows) that also marks, as a run
// would, the renames among them that cannot be made. Returns the number of rows previewed.
int previewListHead(int panel, const PanelState& state, FileList& list, RunCounters& counters);

// Runs `panel` over the checked rows of `list`: discards the journal, walks, reports. The
// summary goes to the balloon "任务已经完成" and failures to the tip "操作失败！". Name panels
// compute every new name first, mark the renames that cannot be made (two rows onto one name, a
// name held by an entry that stays) and make the others in the order of rename_plan.h. A stop
// ends the walk before the next entry (or chain of renames).
RunOutcome startRun(RunMode mode, int panel, const PanelState& state, FileList& list, Task* task = nullptr);

// The summary text of a finished run (engine text).
std::string runSummary(RunMode mode, int processed, long long elapsedMs);
// The same form under another first line: head + "\r\n" + processed + " 个文件参与执行", the
// total time and the average per entry.
std::string taskSummary(const std::string& head, int processed, long long elapsedMs);

// Undoes the list's journal (every record, newest first), then discards it. Rows are found
// by entry id (or, failing that, by path); a folder's row carries the entries below it back.
UndoOutcome undoLastRun(FileList& list, Task* task = nullptr);

} // namespace qv
