#include "tasks/runner.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/side_thread.h"
#include "core/text.h"
#include "engine/attributes_times.h"
#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/name_repair.h"
#include "engine/tag_panel.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/journal_undo.h"
#include "tasks/run_history.h"
#include "tasks/rename_plan.h"
#include "tasks/task_panels.h"
#include "tasks/task_rows.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace qv {
namespace {

std::string g(const char* utf8) { return utf8ToGb(utf8); }

CreateTask& createTask() {
    static CreateTask task;
    return task;
}

std::string renameLine(const std::string& oldName, const std::string& newName, const std::string& reason = {}) {
    return failureLine(oldName, g("更改到【") + newName + g("】"), reason);
}

// Whether a walk may go on: not stopped or interrupted, and the journal still writable.
bool goesOn(Task& task) { return task.checkpoint() && !renameJournal().broken(); }

// The names of one folder's listing, found by hashing: a flat table of entry numbers over the
// listing's one block of names, with no string or node per name.
class ListedNames {
public:
    explicit ListedNames(FolderListing listing) : m_listing(std::move(listing)) {
        size_t room = 16;
        while (room < m_listing.size() * 2)
            room *= 2;
        m_mask = room - 1;
        m_slots.assign(room, kEmpty);
        for (uint32_t i = 0; i < m_listing.size(); ++i)
            m_slots[slotOf(m_listing.name(i))] = i;
    }

    bool contains(std::string_view name) const { return m_slots[slotOf(name)] != kEmpty; }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;

    // The slot that holds the name, or the empty one where it would go.
    size_t slotOf(std::string_view name) const {
        const size_t h = std::hash<std::string_view>{}(name);
        for (size_t i = (h ^ (h >> 29)) & m_mask;; i = (i + 1) & m_mask)
            if (m_slots[i] == kEmpty || m_listing.name(m_slots[i]) == name)
                return i;
    }

    FolderListing m_listing;
    std::vector<uint32_t> m_slots;
    size_t m_mask = 0;
};

// Whether a planned target is taken on disk. A folder that many renames go into is read once
// (its names listed afresh, as files may have come since the load) instead of being asked name by
// name; the rename itself never overwrites anyway.
class TakenNames {
public:
    TakenNames(FileSystem& fs, const std::vector<PlannedRename>& planned) : m_fs(fs) {
        // Renames of one folder view one text and mostly follow each other.
        std::string_view last;
        int* count = nullptr;
        for (const PlannedRename& r : planned) {
            if (!count || r.folder.data() != last.data() || r.folder.size() != last.size())
                count = &m_renamesInto[last = r.folder];
            ++*count;
        }
    }

    bool operator()(std::string_view folder, std::string_view name) {
        if (!m_names || folder != m_namesFolder) {
            m_names = nullptr;
            if (const auto it = m_renamesInto.find(folder); it != m_renamesInto.end() && it->second >= kReadFolderFrom) {
                auto [listed, added] = m_listed.try_emplace(std::string(folder));
                if (added) {
                    FolderListing names;
                    // Else unlisted: asked name by name, as also where names are found whatever their case.
                    if (!m_fs.nameRules(listed->first).caseInsensitive && m_fs.readNames(listed->first, names))
                        listed->second.emplace(std::move(names));
                }
                if (listed->second) {
                    m_names = &*listed->second;
                    m_namesFolder = listed->first;
                }
            }
        }
        if (m_names)
            return m_names->contains(name);
        return m_fs.exists(joinedPath(folder, name));
    }

private:
    static constexpr int kReadFolderFrom = 32;
    FileSystem& m_fs;
    std::unordered_map<std::string_view, int> m_renamesInto; // views into the planned renames
    std::unordered_map<std::string, std::optional<ListedNames>> m_listed;
    const ListedNames* m_names = nullptr; // the listed folder asked last
    std::string_view m_namesFolder;
};

// Whether a computed name (as shown) asks for a rename of an entry now called `name`.
bool asksRename(const std::string& shown, const std::string& name) {
    return !isEmptyMark(shown) && shown != name && isAcceptableName(shown);
}

// Orders the planned renames; each one that cannot be made is marked on its entry's row.
// `entryOf` gives the entry id of a planned rename.
RenamePlan planAndMark(const std::vector<PlannedRename>& planned, const std::function<uint64_t(int)>& entryOf,
                       FileList& list, const TakenName& exists, bool withSteps) {
    RenamePlan plan = planRenames(planned, exists, withSteps,
                                  [](std::string_view folder) { return fileSystem().nameRules(std::string(folder)); });
    for (const RenameConflict& c : plan.conflicts)
        list.setConflict(entryOf(c.rename), c.reason);
    return plan;
}

// A name panel's run: every new name first (in list order, so numbering follows the list), then
// the renames in an order that keeps each of them valid. False when it stopped early.
bool runNamePanel(RunMode mode, RunSnapshot& snap, TaskRows& rows, FileList& list, Task& task) {
    RunCounters& counters = task.counters();
    const int count = rows.rowCount();
    const bool renaming = mode == RunMode::renameMode;
    // Sized once: a million renames never move the ones already planned.
    int checked = 0;
    for (int i = 0; i < count; ++i)
        checked += rows.isChecked(i) ? 1 : 0;
    std::vector<PlannedRename> planned;
    std::vector<int> plannedRow;
    planned.reserve(checked);
    plannedRow.reserve(checked);
    for (int i = 0; i < count; ++i) {
        if (!rows.isChecked(i))
            continue;
        if (!goesOn(task))
            return false;
        std::string shown = computeName(i, snap, rows);
        if (shown.empty())
            shown = shownName(shown);
        task.setProgress(renaming ? (i + 1) / 2 : i + 1);
        const EntryRef& ref = rows.ref(i);
        // A planned rename counts as processed when it is made (or refused), so a stopped run
        // counts what it reached.
        if (!renaming || isEmptyMark(shown)) {
            counters.addProcessed();
            rows.setCellText(i, previewColumn, shown);
            if (renaming || !asksRename(shown, ref.name))
                continue;
        } else if (!isAcceptableName(shown)) {
            // A name holding "/" would move the entry elsewhere: refused like any failed rename.
            counters.addProcessed();
            counters.addFailure(renameLine(ref.name, shown));
            continue;
        } else if (shown == ref.name) {
            counters.addProcessed();
            continue; // renaming an entry to its own name changes nothing
        }
        planned.push_back({*ref.folder, ref.name, std::move(shown)}); // TaskRows keeps every folder text it gave alive
        plannedRow.push_back(i);
    }

    FileSystem& fs = fileSystem();
    TakenNames taken(fs, planned);
    const RenamePlan plan = planAndMark(
        planned, [&](int rename) { return rows.entryId(plannedRow[rename]); }, list,
        [&taken](std::string_view folder, std::string_view name) { return taken(folder, name); }, renaming);
    if (!renaming)
        return true;
    for (const RenameConflict& c : plan.conflicts) {
        counters.addProcessed();
        counters.addFailure(renameLine(planned[c.rename].oldName, planned[c.rename].newName, c.reason));
    }

    RenameJournal& journal = renameJournal();
    const long long base = count / 2;
    long long made = 0;
    struct Move {
        std::string_view folder, from, to;
    };
    const auto moveOf = [&plan](const RenameGroup& group, const RenameStep& step, bool back) {
        Move m{plan.folderOf(step), plan.fromName(group, step), plan.toName(group, step)};
        if (back)
            std::swap(m.from, m.to);
        return m;
    };
    // Each real step is a record, written ahead so a killed run still knows of the change.
    const auto recordOf = [&](const RenameStep& step, const Move& m, const EntryIdentity& identity) {
        return NameRecord{rows.entryId(plannedRow[step.rename]), joinedPath(m.folder, m.to), std::string(m.from), identity};
    };
    // Makes a step whose record is begun, settles the record and moves the entry's row.
    // Each folder as the run found it: a folder swapped for another (a link put in its place)
    // since is not followed.
    std::unordered_map<std::string_view, std::pair<uint64_t, uint64_t>> folders;
    for (const PlannedRename& r : planned) {
        if (const auto [it, added] = folders.try_emplace(r.folder); added) {
            EntryStamp st;
            std::string path(r.folder);
            while (path.size() > 1 && path.back() == '/')
                path.pop_back();
            if (fs.stampOf(path, true, st))
                it->second = {st.device, st.inode};
        }
    }
    const auto sameFolder = [&folders](FolderSession& session, std::string_view folder) {
        EntryStamp st;
        const auto it = folders.find(folder);
        return it == folders.end() || it->second.second == 0 ||
               (session.folderStamp(folder, st) && st.device == it->second.first && st.inode == it->second.second);
    };
    const auto make = [&](FolderSession& session, const RenameStep& step, const Move& m, const EntryIdentity& identity,
                          std::string* error) {
        if (!sameFolder(session, m.folder)) {
            journal.abandon();
            if (error)
                *error = g("所在目录已不是读入时的那个目录（已被移走或换成了链接），未更名");
            return false;
        }
        // Checked at the moment of change: what was read ahead (and journalled) must still be
        // there, else another program put something else at the name and it is left alone.
        if (!identityOf(session, m.folder, m.from, false).sameEntry(identity)) {
            journal.abandon();
            if (error)
                *error = g("该项目在读入后已被其他程序替换或移走，未更名");
            return false;
        }
        if (!session.rename(m.folder, m.from, m.to, error)) {
            journal.abandon();
            return false;
        }
        journal.commit(identity); // a rename keeps the entry itself
        const int row = plannedRow[step.rename];
        rows.moveTo(row, *rows.ref(row).folder, std::string(m.to));
        return true;
    };

    // The records of the next groups' steps are written ahead together, one write for up to
    // kBatchSteps renames, and each batch finds its folders afresh: nothing found before it is
    // trusted longer than a batch takes.
    constexpr size_t kBatchSteps = 256;
    const std::vector<RenameGroup>& groups = plan.groups;
    // A batch: the groups up to `end`, the identity of every entry their steps move, and their
    // records, numbered from `firstSeq` and formatted for the journal file.
    struct Batch {
        size_t end = 0;
        std::vector<EntryIdentity> identities;
        std::vector<JournalRecord> records;
        RenameJournal::Formatted formatted;
    };
    const auto prepare = [&fs, &plan, &groups, &moveOf, &recordOf, &journal](size_t first, uint64_t firstSeq) {
        Batch batch{first, {}, {}, {}};
        size_t batchSteps = 0;
        do
            batchSteps += groups[batch.end++].count;
        while (batch.end < groups.size() && batchSteps + groups[batch.end].count <= kBatchSteps);
        const std::unique_ptr<FolderSession> session = fs.folderSession();
        for (size_t i = first; i < batch.end; ++i) {
            EntryIdentity parked;
            for (const RenameStep& step : plan.stepsOf(groups[i])) {
                const Move m = moveOf(groups[i], step, false);
                // The entry that comes out of a cycle's temporary name is the one it parked there.
                const EntryIdentity identity = step.via == RenameStep::Via::outOfTemporary
                                                   ? parked
                                                   : identityOf(*session, m.folder, m.from, false);
                if (step.via == RenameStep::Via::intoTemporary)
                    parked = identity;
                batch.identities.push_back(identity);
                batch.records.emplace_back(recordOf(step, m, identity));
            }
        }
        batch.formatted = journal.formatAhead(firstSeq, batch.records);
        return batch;
    };
    // The next batch's identities are read on a second thread while one batch is made: it reads
    // no name that the batch before it renames (each name is left by one rename, a name is taken
    // only after the rename leaving it, and folders are renamed after everything below them).
    // Its records are formatted there too; they are used only if the batch before took no extra
    // record (a cycle taking renames back ends its batch, and the next one is prepared afresh).
    Batch next;
    SideThread side; // declared after what its job uses, so it is finished first
    for (size_t first = 0; first < groups.size();) {
        if (!goesOn(task))
            return false;
        Batch batch;
        if (side.busy()) {
            side.wait();
            batch = std::move(next);
        } else {
            batch = prepare(first, journal.nextSeq());
        }
        size_t end = batch.end;
        if (end < groups.size()) {
            const uint64_t nextSeq = journal.nextSeq() + batch.records.size();
            (void)side.post([&next, &prepare, end, nextSeq] { next = prepare(end, nextSeq); }); // else the next batch reads its own
        }
        const std::vector<EntryIdentity>& identities = batch.identities;
        const std::unique_ptr<FolderSession> session = fs.folderSession();
        std::string batchError;
        const bool written = journal.beginBatch(batch.records, batch.formatted, &batchError);
        for (size_t i = first, at = 0; i < end; at += groups[i++].count) {
            if (i > first && !goesOn(task)) {
                while (journal.unsettled() > 0)
                    journal.abandon(); // written ahead, never tried
                return false;
            }
            const RenameGroup& group = groups[i];
            const std::span<const RenameStep> steps = plan.stepsOf(group);
            for (size_t k = 0; k < steps.size(); ++k) {
                std::string error = batchError;
                if (written && make(*session, steps[k], moveOf(group, steps[k], false), identities[at + k], &error))
                    continue;
                // The rest of the group waits on this entry's name: none of it can be made.
                for (size_t rest = k + 1; written && rest < steps.size(); ++rest)
                    journal.abandon();
                if (group.cycle && k > 0) {
                    // A cycle takes back what it made, so every entry keeps its name. The batch
                    // ends here, so the records of the take-backs follow every record before them.
                    while (journal.unsettled() > 0)
                        journal.abandon();
                    end = i + 1;
                    side.wait(); // read for a batch that no longer starts there
                    for (size_t back = k; back-- > 0;) {
                        const Move m = moveOf(group, steps[back], true);
                        const EntryIdentity identity = identityOf(*session, m.folder, m.from, false);
                        if (journal.begin(recordOf(steps[back], m, identity)))
                            (void)make(*session, steps[back], m, identity, nullptr);
                    }
                }
                for (size_t rest = group.cycle ? 0 : k; rest < steps.size(); ++rest) {
                    const RenameStep& failed = steps[rest];
                    if (!failed.final())
                        continue;
                    const PlannedRename& r = planned[failed.rename];
                    counters.addFailure(renameLine(r.oldName, r.newName, rest == k || group.cycle ? error : targetTakenReason()));
                }
                break;
            }
            for (const RenameStep& step : steps)
                if (step.final())
                    counters.addProcessed();
            made += static_cast<long long>(steps.size());
            task.setProgress(base + made * (count - base) / std::max<long long>(1, static_cast<long long>(planned.size())));
        }
        first = end;
    }
    return true;
}

// A panel's per-entry work over the checked rows. False when it stopped early.
bool walkEntries(RunMode mode, RunSnapshot& snap, TaskRows& rows, Task& task) {
    const int count = rows.rowCount();
    for (int i = 0; i < count; ++i) {
        if (rows.isChecked(i)) {
            if (!goesOn(task))
                return false;
            computeEntry(mode, i, snap, rows, task.counters(), renameJournal(), &task);
        }
        task.setProgress(i + 1);
    }
    return true;
}

// The last step of a 组合 run that acts on files, after the renames and into the same journal (one
// undo takes both back). A preview shows the names only: the files are acted on by the run.
bool runLastStep(RunMode mode, RunSnapshot& last, TaskRows& rows, FileList& list, Task& task, std::string& warning) {
    if (mode == RunMode::previewMode) {
        warning += (warning.empty() ? "" : "\r\n") + g("最后一步“") + g(kPanelNames[last.panel]) +
                   g("”作用于文件本身：预览只显示更名的结果，执行时才处理文件");
        return true;
    }
    RunCounters& counters = task.counters();
    const int before = counters.processed();
    if (last.panel == panelCreate) {
        if (createTask())
            createTask()(mode, last.state, list, task);
        return goesOn(task);
    }
    const bool done = walkEntries(mode, last, rows, task);
    // An entry renamed and then acted on counts once.
    counters.addProcessed(-std::min(before, counters.processed() - before));
    return done;
}

// A repair that had to guess between readings that scored alike marks its previewed row with
// the readings that were possible, for the user to check before the run.
void markRepairTies(int panel, const PanelState& state, FileList& list, int rows) {
    if (panel != panelConvert)
        return;
    const ConvertSettings settings = readConvertSettings(state);
    if (settings.codeConversion != repairGarbled)
        return;
    for (int row = 0; row < rows; ++row) {
        const NameRepair repair = repairName(cutScope(list.cellText(row, nameColumn), settings.scope));
        if (repair.tied())
            list.setConflict(list.entryId(row), tieNote(repair));
    }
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

int previewListHead(int panel, const PanelState& state, FileList& list, RunCounters& counters) {
    list.clearConflicts();
    std::vector<std::string> newNames;
    const int count = previewFirstRows(panel, state, list, counters, &newNames);
    markRepairTies(panel, state, list, count);
    std::vector<PlannedRename> planned;
    std::vector<uint64_t> entries;
    std::vector<std::string> folders; // what the planned renames view; sized once, so the texts never move
    folders.reserve(newNames.size());
    for (int row = 0; row < static_cast<int>(newNames.size()); ++row) {
        const std::string name = list.cellText(row, nameColumn);
        if (list.isChecked(row) && asksRename(newNames[row], name)) {
            folders.push_back(list.cellText(row, folderColumn));
            planned.push_back({folders.back(), name, newNames[row]});
            entries.push_back(list.entryId(row));
        }
    }
    if (planned.empty())
        return count;
    FileSystem& fs = fileSystem();
    planAndMark(
        planned, [&entries](int rename) { return entries[rename]; }, list,
        [&](std::string_view folder, std::string_view name) {
            const std::string path = joinedPath(folder, name);
            if (!fs.exists(path))
                return false;
            // A checked entry below the previewed rows may be renamed away by the run: no collision yet.
            const int row = list.rowOfPath(path);
            return row < count || !list.isChecked(row);
        },
        false);
    return count;
}

RunOutcome startRun(RunMode mode, int panel, const PanelState& state, FileList& list, Task* given) {
    registerTaskPanels();
    RunOutcome out;
    const TaskScope task(list.tasks(), given, "更名");
    if (!task) {
        out.error = g("当前有任务在执行，请先停止该任务！");
        return out;
    }
    RunCounters& counters = task->counters();
    counters.reset(nowMs());
    if (list.rowCount() == 0 && panel != panelCreate) {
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
        snap = takeSnapshot(panel, state, list);
        if (!snap.transform && !snap.step && !snap.lastStep) {
            out.error = snap.error;
            return out;
        }
        out.warning = snap.error;
    }

    task->setProgress(0);
    discardJournal();
    list.clearConflicts();
    counters.reset(nowMs());
    out.started = true;

    if (panel == panelAppend && mode == RunMode::previewMode) {
        notifier().showBalloon(g("追加文本"), g("追加文本不允许预览！"), 1);
    } else if (panel == panelCreate) {
        if (createTask())
            createTask()(mode, state, list, *task);
        else
            out.error = g("“创建”面板尚未实现 (not built yet)");
    } else if (walks) {
        TaskRows rows(list);
        task->setTotal(rows.rowCount());
        if (snap.transform)
            out.stoppedEarly = !runNamePanel(mode, snap, rows, list, *task);
        else if (snap.step)
            out.stoppedEarly = !walkEntries(mode, snap, rows, *task);
        if (snap.lastStep && !out.stoppedEarly)
            out.stoppedEarly = !runLastStep(mode, *snap.lastStep, rows, list, *task, out.warning);
    }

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

UndoOutcome undoLastRun(FileList& list, Task* given) {
    UndoOutcome out;
    const TaskScope task(list.tasks(), given, "撤销");
    if (!task)
        return out;
    task->counters().reset(nowMs());
    RenameJournal& journal = renameJournal();
    if (!journal.holdsRun()) {
        notifier().showBalloon(g("不能撤销"), g("当前不能撤销，因为尚未有更名记录或更名记录已被删除！"), 2);
        return out;
    }
    // Every record, newest first: a chain, a swap or a file renamed before its folder comes back
    // whole; the list finds each entry by its id and a folder's rows carry those below it.
    if (const std::string stored = journal.storedRun(); !stored.empty()) {
        const JournalFileUndo undo = undoJournalFile(stored, list);
        if (undo.refused != UndoRefusal::none) {
            notifier().showBalloon(g("不能撤销"), undo.error, 2);
            return out; // a busy journal stays the list's last run
        }
        out = undo.outcome;
    } else {
        out = undoJournal(journal, list);
    }
    discardJournal();
    return out;
}

} // namespace qv
