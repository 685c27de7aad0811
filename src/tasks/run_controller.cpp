/*
 * Runs a panel task and, for a rename run that asks for a history entry or an extra journal file,
 * records it. It first locks every folder of the checked rows, then creates each journal file and
 * hands them to the rename journal as one sink for the length of the run. Afterwards it closes the
 * files. A history entry that recorded no rename is removed, and one that did is registered as the
 * stored run before old entries are pruned.
 */
#include "tasks/run_controller.h"

#include "core/translate.h"

#include "core/codec.h"
#include "platform/filesystem.h"
#include "platform/posix_io.h"

#include <unordered_set>
#include <vector>

namespace qv {
namespace {

// Hands every record to each journal file of the run; they all say the same.
class JournalFiles : public JournalSink {
public:
    void add(JournalWriter* w) { m_writers.push_back(w); }
    // Stops at the first writer that fails and reports that writer's error; the writers after it
    // are not given this batch.
    bool writeAhead(uint64_t firstSeq, std::span<const JournalRecord> records, std::string_view text,
                    std::string* error) override {
        for (JournalWriter* w : m_writers)
            if (!w->writeAhead(firstSeq, records, text, error))
                return false;
        return true;
    }
    std::string formatAhead(uint64_t firstSeq, std::span<const JournalRecord> records) const override {
        // Formats once with the first writer, since every file gets the same text. At least one
        // writer must have been added, which runRecorded ensures before attaching.
        return m_writers.front()->formatAhead(firstSeq, records);
    }
    void completed(uint64_t seq, const EntryIdentity& after) override {
        for (JournalWriter* w : m_writers)
            w->completed(seq, after);
    }
    void abandoned(uint64_t seq) override {
        for (JournalWriter* w : m_writers)
            w->abandoned(seq);
    }

private:
    std::vector<JournalWriter*> m_writers;
};

} // namespace

RecordedRun runRecorded(RunMode mode, int panel, const PanelState& state, FileList& list, Task* task,
                        const RunJournalPlan& plan) {
    RecordedRun out;
    // Other modes, or a rename run with no history and no extra file, run without a journal and
    // take no folder locks.
    if (mode != RunMode::renameMode || (!plan.history && plan.extraFile.empty())) {
        out.outcome = startRun(mode, panel, state, list, task);
        return out;
    }
    // One writer per folder: another run or undo of the program over one of these folders is
    // still going, so this one is refused rather than interleaved with it.
    posix::FolderLocks locks;
    {
        std::unordered_set<std::string> folders;
        std::string busy;
        for (int row = 0; row < list.rowCount(); ++row) {
            if (!list.isChecked(row))
                continue;
            std::string folder = list.cellText(row, folderColumn);
            // Each distinct folder text is locked once; the locks live until runRecorded returns,
            // through the run and the closing of the files.
            if (!folders.insert(folder).second)
                continue;
            if (!locks.lock(gbToDisk(folder), busy)) {
                out.outcome.error = trGb("另一个更名或撤销任务正在处理目录 ") + diskToGb(busy) +
                                    trGb("，请等它结束后再试");
                return out;
            }
        }
    }
    JournalWriter historyFile, extraFile;
    JournalFiles files;
    std::string id, error;
    if (plan.history) {
        if (!plan.history->createJournal(historyFile, plan.header, id, error)) {
            out.outcome.error = error;
            return out;
        }
        files.add(&historyFile);
    }
    if (!plan.extraFile.empty()) {
        if (!extraFile.create(plan.extraFile, error, plan.header)) {
            if (plan.history)
                (void)historyFile.close(error), (void)plan.history->remove(id);
            out.outcome.error = error;
            return out;
        }
        files.add(&extraFile);
    }
    // The records go to the files only, never into memory.
    renameJournal().attach(&files, false);
    out.outcome = startRun(mode, panel, state, list, task);
    // Detached as soon as the run ends, because the sink and its writers are locals.
    renameJournal().attach(nullptr, true);

    const bool stopped = out.outcome.stoppedEarly;
    std::string why;
    if (!plan.extraFile.empty() && !extraFile.close(why, stopped))
        out.journalError = why;
    if (!plan.history)
        return out;
    // Read before close, deciding whether the history entry is kept.
    const bool changed = historyFile.madeCount() > 0;
    // The extra file's close error, when there is one, takes precedence over this one.
    if (!historyFile.close(why, stopped) && out.journalError.empty())
        out.journalError = why;
    if (!changed) {
        (void)plan.history->remove(id); // made here, holding nothing
        return out;
    }
    out.historyId = id;
    const std::string folder = plan.history->folder();
    // The callback captures the folder and id by value and opens its own RunHistory, so it does
    // not depend on plan.history.
    renameJournal().setStoredRun(plan.history->pathOf(id), plan.keepInHistory,
                                 [folder, id](const std::string&) { (void)RunHistory(folder).remove(id); });
    (void)plan.history->prune(plan.keepRuns, plan.keepDays);
    return out;
}

} // namespace qv
