#pragma once
// A run as both front ends start it: a rename-mode run is journalled ahead into the run history
// (and into a file of the caller's, for the command line's --journal) before its first change;
// the list's journal becomes a view of that file, so 撤销更名 and a restart both find the run.

#include "tasks/run_history.h"
#include "tasks/runner.h"

#include <string>

namespace qv {

struct RunJournalPlan {
    RunHistory* history = nullptr; // none: no history for this run (--no-history)
    bool keepInHistory = true;     // false: the history keeps the run only while it is the list's last
    std::string extraFile;         // engine text; a journal file of the caller's as well
    JournalHeader header;          // started, panel, folder, program
    int keepRuns = 50, keepDays = 30;
};

struct RecordedRun {
    RunOutcome outcome;
    std::string historyId;    // the run's id in the history; empty when it changed nothing
    std::string journalError; // a journal that could not be closed (engine text)
};

// Runs `panel` as startRun does. In rename mode the journals exist before the first change: a run
// that cannot keep one does not start (outcome.error says why). A run that changed nothing leaves
// nothing in the history.
RecordedRun runRecorded(RunMode mode, int panel, const PanelState& state, FileList& list, Task* task,
                        const RunJournalPlan& plan);

} // namespace qv
