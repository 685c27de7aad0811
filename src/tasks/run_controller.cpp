#include "tasks/run_controller.h"

#include "core/codec.h"
#include "platform/filesystem.h"

#include <vector>

namespace qv {
namespace {

// Hands every record to each journal file of the run; they all say the same.
class JournalFiles : public JournalSink {
public:
    void add(JournalWriter* w) { m_writers.push_back(w); }
    bool writeAhead(uint64_t firstSeq, std::span<const JournalRecord> records, std::string_view text,
                    std::string* error) override {
        for (JournalWriter* w : m_writers)
            if (!w->writeAhead(firstSeq, records, text, error))
                return false;
        return true;
    }
    std::string formatAhead(uint64_t firstSeq, std::span<const JournalRecord> records) const override {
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
    if (mode != RunMode::renameMode || (!plan.history && plan.extraFile.empty())) {
        out.outcome = startRun(mode, panel, state, list, task);
        return out;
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
    renameJournal().attach(nullptr, true);

    const bool stopped = out.outcome.stoppedEarly;
    std::string why;
    if (!plan.extraFile.empty() && !extraFile.close(why, stopped))
        out.journalError = why;
    if (!plan.history)
        return out;
    const bool changed = historyFile.madeCount() > 0;
    if (!historyFile.close(why, stopped) && out.journalError.empty())
        out.journalError = why;
    if (!changed) {
        (void)plan.history->remove(id); // made here, holding nothing
        return out;
    }
    out.historyId = id;
    const std::string folder = plan.history->folder();
    renameJournal().setStoredRun(plan.history->pathOf(id), plan.keepInHistory,
                                 [folder, id](const std::string&) { (void)RunHistory(folder).remove(id); });
    (void)plan.history->prune(plan.keepRuns, plan.keepDays);
    return out;
}

} // namespace qv
