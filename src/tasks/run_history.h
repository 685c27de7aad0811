#pragma once
// The run history: every rename, attribute, time and tag run of either front end is journalled
// ahead into a journal file of its own under $XDG_STATE_HOME/Quorvane/ (folder 0700, files 0600)
// and stays there, undoable after a restart, until the retention drops it. The files are the
// only record: a listing reads them, an undo locks and marks them.

#include "tasks/journal_file.h"
#include "tasks/journal_undo.h"

#include <string>
#include <vector>

namespace qv {

struct RunInfo {
    enum class State { running, done, stopped, interrupted, undone, partlyUndone };
    std::string id;   // the file's name without ".journal"
    std::string path; // engine text
    JournalSummary summary;
    State state = State::done;
};
// The local time a run started, "2026-12-13 17:05:09".
std::string runTimeText(int64_t epochMs);
// 进行中, 完成, 已停止, 未完成, 已撤销, 部分撤销 (engine text)
std::string runStateText(RunInfo::State state);

// Why undoing a journal file was refused, if it was.
enum class UndoRefusal { none, unreadable, busy, alreadyUndone, empty };
struct JournalFileUndo {
    UndoRefusal refused = UndoRefusal::none;
    std::string error; // engine text: why it was refused, or why it could not be marked undone
    UndoOutcome outcome;
};
// Undoes a journal file under its lock (a run still writing it, or another undo, is refused at
// once) and marks it undone with what was restored and skipped.
JournalFileUndo undoJournalFile(const std::string& path, EntryRows& rows, const LaterChange& changedLater = {});

class RunHistory {
public:
    // $XDG_STATE_HOME/Quorvane/ (default ~/.local/state/Quorvane/), engine text ending with "/".
    static std::string defaultFolder();
    explicit RunHistory(std::string folder = defaultFolder());
    const std::string& folder() const { return m_folder; }

    // Creates the journal of a new run, making the folder (0700) the first time; `id` names it.
    bool createJournal(JournalWriter& writer, const JournalHeader& header, std::string& id, std::string& error);
    // Every run, newest first; files that are not journals are passed over.
    std::vector<RunInfo> runs() const;
    bool find(const std::string& id, RunInfo& out) const;
    // The journal file of `id`; empty when `id` is not a name this history gives.
    std::string pathOf(const std::string& id) const;
    // Keeps the newest `keepRuns` runs and every run of the last `keepDays` days (whichever keeps
    // more); never drops a run still going or one whose run never finished. Returns how many went.
    int prune(int keepRuns, int keepDays);
    // Closes the journal of a run that never finished, keeping its changes (the recovery
    // notice's "keep"): it then stands in the history as stopped.
    bool closeUnfinished(const std::string& id);
    // Removes the journal of `id` (a run that changed nothing, or one the history does not keep).
    bool remove(const std::string& id);
    // The entries that runs after `id` changed again, unless those runs were undone since: undo
    // of `id` leaves each of them, with the later run named as the reason.
    LaterChange laterChanges(const std::string& id) const;
    // How many entries of `id` a later run changed again (what the history window says before
    // the undo starts).
    int countChangedLater(const std::string& id) const;

private:
    std::string m_folder;
};

// The id of a journal path inside the history folder, or empty.
std::string runIdOfPath(const std::string& folder, const std::string& path);

} // namespace qv
