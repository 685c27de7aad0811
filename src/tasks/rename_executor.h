#pragma once
// Makes the renames of a name run in the order of its plan (rename_plan.h): batch by batch, each
// batch's records written ahead in one write before any of its renames, every entry's identity
// checked at the moment of its rename and every folder's against the run's start. A side thread
// prepares the next batch (identities read, records formatted) while one is made; it only reads,
// and what it read is checked again at the moment of each change. A cycle whose step fails takes
// back what it made, so every entry of it keeps its name.

#include "core/task.h"
#include "engine/journal.h"
#include "platform/filesystem.h"
#include "tasks/rename_plan.h"
#include "tasks/task_rows.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

class SideThread;

class RenameExecutor {
public:
    // `plannedRow[i]`: the row of `rows` the planned rename i belongs to. Progress runs from
    // `progressBase` to `progressEnd` as the steps are made.
    RenameExecutor(const RenamePlan& plan, const std::vector<int>& plannedRow, TaskRows& rows, Task& task,
                   RenameJournal& journal, FileSystem& fs, long long progressBase, long long progressEnd);

    // Makes every group of the plan; false when it stopped early (a stop, or the journal could
    // not be written). Refused renames of the plan are not counted here.
    bool run();

private:
    struct Move {
        std::string_view folder, from, to;
    };
    // The groups [first, end), the identity of every entry their steps move and their records,
    // numbered from a first sequence number and formatted for the journal file.
    struct Batch {
        size_t first = 0, end = 0;
        std::vector<EntryIdentity> identities;
        std::vector<JournalRecord> records;
        RenameJournal::Formatted formatted;
    };

    // Not stopped or interrupted, and the journal still writable.
    bool goesOn();
    Move moveOf(const RenameGroup& group, const RenameStep& step, bool back) const;
    JournalRecord recordOf(const RenameStep& step, const Move& m, EntryIdentity identity) const;
    // Reads only: safe on the side thread while the batch before is made.
    Batch prepare(size_t first, uint64_t firstSeq) const;
    // Makes the steps of one batch; false when the run must stop. `end` shrinks when a cycle
    // taking back its renames ends the batch early.
    bool makeBatch(Batch& batch, SideThread& side);
    // Makes one step whose record is begun, settles the record and moves the entry's row.
    bool make(FolderSession& session, const RenameStep& step, const Move& m, const EntryIdentity& identity,
              std::string* error);
    bool sameFolder(FolderSession& session, std::string_view folder);
    // Takes back steps [0, made) of a cycle, newest first, each journalled as a rename of its own.
    void takeBack(FolderSession& session, const RenameGroup& group, size_t made);
    // Counts the steps of a group from `failedAt` on that did not happen.
    void countFailures(const RenameGroup& group, size_t failedAt, const std::string& error);

    const RenamePlan& m_plan;
    const std::vector<int>& m_plannedRow;
    TaskRows& m_rows;
    Task& m_task;
    RenameJournal& m_journal;
    FileSystem& m_fs;
    long long m_progressBase = 0, m_progressEnd = 0;
    long long m_made = 0;
    // Each folder as the run found it (device, inode; inode 0: unknown, not checked), and the
    // held descriptor of a session it was last checked through.
    struct FolderCheck {
        uint64_t device = 0, inode = 0;
        uint64_t checkedHold = 0;
    };
    std::unordered_map<std::string_view, FolderCheck> m_folders;
};

} // namespace qv
