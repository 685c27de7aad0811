#include "tasks/rename_executor.h"

#include "core/codec.h"
#include "core/translate.h"
#include "core/paths.h"
#include "core/side_thread.h"
#include "tasks/failure_line.h"

#include <algorithm>
#include <memory>
#include <span>

namespace qv {
namespace {

// The records of the next groups' steps are written ahead together, one write for up to this
// many renames, and each batch finds its folders afresh: nothing found before it is trusted
// longer than a batch takes.
constexpr size_t kBatchSteps = 256;

} // namespace

RenameExecutor::RenameExecutor(const RenamePlan& plan, const std::vector<int>& plannedRow, TaskRows& rows, Task& task,
                               RenameJournal& journal, FileSystem& fs, long long progressBase,
                               long long progressEnd)
    : m_plan(plan), m_plannedRow(plannedRow), m_rows(rows), m_task(task), m_journal(journal), m_fs(fs),
      m_progressBase(progressBase), m_progressEnd(progressEnd) {
    // Each folder as the run found it: a folder swapped for another (a link put in its place)
    // since is not followed.
    for (const PlannedRename& r : *plan.renames) {
        if (const auto [it, added] = m_folders.try_emplace(r.folder); added) {
            EntryStamp st;
            std::string path(r.folder);
            while (path.size() > 1 && path.back() == '/')
                path.pop_back();
            if (fs.stampOf(path, true, st))
                it->second = {st.device, st.inode, 0};
        }
    }
}

RenameExecutor::Move RenameExecutor::moveOf(const RenameGroup& group, const RenameStep& step, bool back) const {
    Move m{m_plan.folderOf(step), m_plan.fromName(group, step), m_plan.toName(group, step)};
    if (back)
        std::swap(m.from, m.to);
    return m;
}

// Each real step is a record, written ahead so a killed run still knows of the change. It names
// the folder too: undo renames only in the folder the run renamed in.
JournalRecord RenameExecutor::recordOf(const RenameStep& step, const Move& m, EntryIdentity identity) const {
    if (const auto it = m_folders.find(m.folder); it != m_folders.end() && identity.known()) {
        identity.folderDevice = it->second.device;
        identity.folderInode = it->second.inode;
    }
    return NameRecord{m_rows.entryId(m_plannedRow[step.rename]), joinedPath(m.folder, m.to), std::string(m.from), identity};
}

bool RenameExecutor::goesOn() { return m_task.checkpoint() && !m_journal.broken(); }

bool RenameExecutor::sameFolder(FolderSession& session, std::string_view folder) {
    const auto it = m_folders.find(folder);
    if (it == m_folders.end() || it->second.inode == 0)
        return true;
    // Once checked through a handle the session still holds, the folder cannot have changed
    // under it: the renames act through that handle.
    const uint64_t hold = session.heldFolder(folder);
    if (hold != 0 && hold == it->second.checkedHold)
        return true;
    EntryStamp st;
    if (!session.folderStamp(folder, st) || st.device != it->second.device || st.inode != it->second.inode)
        return false;
    it->second.checkedHold = hold;
    return true;
}

bool RenameExecutor::make(FolderSession& session, const RenameStep& step, const Move& m, const EntryIdentity& identity,
                          std::string* error) {
    if (!sameFolder(session, m.folder)) {
        m_journal.abandon();
        if (error)
            *error = trGb("所在目录已不是读入时的那个目录（已被移走或换成了链接），未更名");
        return false;
    }
    // Checked at the moment of change: what was read ahead (and journalled) must still be
    // there, else another program put something else at the name and it is left alone.
    if (!identityOf(session, m.folder, m.from, false).sameEntry(identity)) {
        m_journal.abandon();
        if (error)
            *error = trGb("该项目在读入后已被其他程序替换或移走，未更名");
        return false;
    }
    if (!session.rename(m.folder, m.from, m.to, error)) {
        m_journal.abandon();
        return false;
    }
    m_journal.commit(identity); // a rename keeps the entry itself
    const int row = m_plannedRow[step.rename];
    m_rows.moveTo(row, *m_rows.ref(row).folder, std::string(m.to));
    return true;
}

RenameExecutor::Batch RenameExecutor::prepare(size_t first, uint64_t firstSeq) const {
    const std::vector<RenameGroup>& groups = m_plan.groups;
    Batch batch{first, first, {}, {}, {}};
    size_t batchSteps = 0;
    do
        batchSteps += groups[batch.end++].count;
    while (batch.end < groups.size() && batchSteps + groups[batch.end].count <= kBatchSteps);
    batch.identities.reserve(batchSteps);
    batch.records.reserve(batchSteps);
    const std::unique_ptr<FolderSession> session = m_fs.folderSession();
    for (size_t i = first; i < batch.end; ++i) {
        EntryIdentity parked;
        for (const RenameStep& step : m_plan.stepsOf(groups[i])) {
            const Move m = moveOf(groups[i], step, false);
            // The entry that comes out of a cycle's temporary name is the one it parked there.
            const EntryIdentity identity =
                step.via == RenameStep::Via::outOfTemporary ? parked : identityOf(*session, m.folder, m.from, false);
            if (step.via == RenameStep::Via::intoTemporary)
                parked = identity;
            batch.identities.push_back(identity);
            batch.records.emplace_back(recordOf(step, m, identity));
        }
    }
    batch.formatted = m_journal.formatAhead(firstSeq, batch.records);
    return batch;
}

void RenameExecutor::takeBack(FolderSession& session, const RenameGroup& group, size_t made) {
    const std::span<const RenameStep> steps = m_plan.stepsOf(group);
    for (size_t back = made; back-- > 0;) {
        const Move m = moveOf(group, steps[back], true);
        const EntryIdentity identity = identityOf(session, m.folder, m.from, false);
        if (m_journal.begin(recordOf(steps[back], m, identity)))
            (void)make(session, steps[back], m, identity, nullptr);
    }
}

void RenameExecutor::countFailures(const RenameGroup& group, size_t failedAt, const std::string& error) {
    const std::span<const RenameStep> steps = m_plan.stepsOf(group);
    RunCounters& counters = m_task.counters();
    for (size_t rest = group.cycle() ? 0 : failedAt; rest < steps.size(); ++rest) {
        const RenameStep& failed = steps[rest];
        if (!failed.final())
            continue;
        const PlannedRename& r = (*m_plan.renames)[failed.rename];
        counters.addFailure(
            renameFailureLine(r.oldName, r.newName, rest == failedAt || group.cycle() ? error : targetTakenReason()));
    }
}

bool RenameExecutor::makeBatch(Batch& batch, SideThread& side) {
    const std::vector<RenameGroup>& groups = m_plan.groups;
    const std::unique_ptr<FolderSession> session = m_fs.folderSession();
    std::string batchError;
    const bool written = m_journal.beginBatch(batch.records, batch.formatted, &batchError);
    const auto planned = std::max<long long>(1, static_cast<long long>(m_plan.renames->size()));
    for (size_t i = batch.first, at = 0; i < batch.end; at += groups[i++].count) {
        if (i > batch.first && !goesOn()) {
            while (m_journal.unsettled() > 0)
                m_journal.abandon(); // written ahead, never tried
            return false;
        }
        const RenameGroup& group = groups[i];
        const std::span<const RenameStep> steps = m_plan.stepsOf(group);
        for (size_t k = 0; k < steps.size(); ++k) {
            std::string error = batchError;
            if (written && make(*session, steps[k], moveOf(group, steps[k], false), batch.identities[at + k], &error))
                continue;
            // The rest of the group waits on this entry's name: none of it can be made.
            for (size_t rest = k + 1; written && rest < steps.size(); ++rest)
                m_journal.abandon();
            if (group.cycle() && k > 0) {
                // A cycle takes back what it made, so every entry keeps its name. The batch ends
                // here, so the records of the take-backs follow every record before them.
                while (m_journal.unsettled() > 0)
                    m_journal.abandon();
                batch.end = i + 1;
                side.wait(); // read for a batch that no longer starts there
                takeBack(*session, group, k);
            }
            countFailures(group, k, error);
            break;
        }
        for (const RenameStep& step : steps)
            if (step.final())
                m_task.counters().addProcessed();
        m_made += static_cast<long long>(steps.size());
        m_task.setProgress(m_progressBase + m_made * (m_progressEnd - m_progressBase) / planned);
    }
    return true;
}

bool RenameExecutor::run() {
    const std::vector<RenameGroup>& groups = m_plan.groups;
    // The next batch's identities are read on a second thread while one batch is made: it reads
    // no name that the batch before it renames (each name is left by one rename, a name is taken
    // only after the rename leaving it, and folders are renamed after everything below them).
    // Its records are formatted there too; they are used only if the batch before took no extra
    // record (a cycle taking renames back ends its batch, and the next one is prepared afresh).
    Batch next;
    SideThread side; // declared after what its job uses, so it is finished first
    for (size_t first = 0; first < groups.size();) {
        if (!goesOn())
            return false;
        Batch batch;
        if (side.busy()) {
            side.wait();
            batch = std::move(next);
        } else {
            batch = prepare(first, m_journal.nextSeq());
        }
        if (batch.end < groups.size()) {
            const size_t end = batch.end;
            const uint64_t nextSeq = m_journal.nextSeq() + batch.records.size();
            (void)side.post([this, &next, end, nextSeq] { next = prepare(end, nextSeq); }); // else the next batch reads its own
        }
        if (!makeBatch(batch, side))
            return false;
        first = batch.end;
    }
    return true;
}

} // namespace qv
