#include "tasks/runner.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/attributes_times.h"
#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/name_repair.h"
#include "engine/panel_traits.h"
#include "engine/tag_panel.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/journal_undo.h"
#include "tasks/run_history.h"
#include "tasks/rename_executor.h"
#include "tasks/rename_plan.h"
#include "tasks/task_panels.h"
#include "tasks/task_rows.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace qv {
namespace {

CreateTask& createTask() {
    static CreateTask task;
    return task;
}

// Whether a walk may go on: not stopped or interrupted, and the journal still writable.
bool goesOn(Task& task, const RenameJournal& journal) { return task.checkpoint() && !journal.broken(); }

// Whether a planned target is taken on disk. A folder that many renames go into is read once
// (its names listed afresh, as files may have come since the load) instead of being asked name by
// name; the rename itself never overwrites anyway. Of a listing only what the plan asks is kept:
// one bit per planned rename, found by its folder and new name in a flat table of rename numbers.
// A name no rename goes into (a cycle's temporary name) is asked of the disk.
class TakenNames {
public:
    TakenNames(FileSystem& fs, const std::vector<PlannedRename>& planned) : m_fs(fs), m_planned(planned) {
        // Renames of one folder view one text and mostly follow each other.
        m_folderOf.reserve(planned.size());
        std::string_view last;
        Folder* folder = nullptr;
        for (const PlannedRename& r : planned) {
            if (!folder || r.folder.data() != last.data() || r.folder.size() != last.size()) {
                const auto [it, added] = m_folders.try_emplace(last = r.folder);
                if (added)
                    it->second.id = static_cast<uint32_t>(m_folders.size() - 1);
                folder = &it->second;
            }
            ++folder->renames;
            m_folderOf.push_back(folder->id);
        }
        // Read before the plan is made, so a listing never shares the memory of a run with the plan.
        for (auto& [text, f] : m_folders)
            if (f.renames >= kReadFolderFrom)
                read(text, f);
    }

    bool operator()(std::string_view folder, std::string_view name) {
        // Asked for the renames in plan order: mostly the folder asked last, by the same text.
        if (folder.data() != m_lastText.data() || folder.size() != m_lastText.size()) {
            const auto it = m_folders.find(folder);
            m_last = it == m_folders.end() ? nullptr : &it->second;
            m_lastText = folder;
        }
        if (m_last && m_last->listed)
            if (const int32_t r = m_slots[slotOf(m_last->id, name)]; r != kNone)
                return m_taken[static_cast<size_t>(r)];
        return m_fs.exists(joinedPath(folder, name));
    }

private:
    static constexpr int kReadFolderFrom = 32;
    static constexpr int32_t kNone = -1;
    struct Folder {
        uint32_t id = 0;
        int renames = 0;
        bool listed = false;
    };

    // Lists the folder and marks the planned targets its listing holds. Else unlisted: asked
    // name by name, as also where names are found whatever their case.
    void read(std::string_view folder, Folder& f) {
        const std::string path(folder);
        FolderListing names;
        if (m_fs.nameRules(path).caseInsensitive || !m_fs.readNames(path, names))
            return;
        if (m_slots.empty())
            index();
        for (size_t i = 0; i < names.size(); ++i)
            if (const int32_t r = m_slots[slotOf(f.id, names.name(i))]; r != kNone)
                m_taken[static_cast<size_t>(r)] = true;
        f.listed = true;
    }

    // The planned renames by folder and new name (the first of each), at most half full.
    void index() {
        size_t room = 16;
        while (room < m_planned.size() * 2)
            room *= 2;
        m_mask = room - 1;
        m_slots.assign(room, kNone);
        m_taken.assign(m_planned.size(), false);
        for (size_t i = 0; i < m_planned.size(); ++i) {
            int32_t& slot = m_slots[slotOf(m_folderOf[i], m_planned[i].newName)];
            if (slot == kNone)
                slot = static_cast<int32_t>(i);
        }
    }

    // The slot holding (folder, name), or the empty one where it would go.
    size_t slotOf(uint32_t folder, std::string_view name) const {
        const size_t h = std::hash<std::string_view>{}(name) ^ (folder * 0x9E3779B97F4A7C15ull);
        for (size_t i = (h ^ (h >> 29)) & m_mask;; i = (i + 1) & m_mask) {
            const int32_t r = m_slots[i];
            if (r == kNone || (m_folderOf[static_cast<size_t>(r)] == folder && m_planned[static_cast<size_t>(r)].newName == name))
                return i;
        }
    }

    FileSystem& m_fs;
    const std::vector<PlannedRename>& m_planned;
    std::unordered_map<std::string_view, Folder> m_folders; // views into the planned renames
    std::vector<uint32_t> m_folderOf;                       // each planned rename's folder id
    std::vector<int32_t> m_slots;
    std::vector<bool> m_taken; // by planned rename: its new name is in its folder's listing
    size_t m_mask = 0;
    std::string_view m_lastText;
    Folder* m_last = nullptr;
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

// The renames a name run asks for, in list order (so numbering follows the list), and the row
// of each. A preview shows every new name; a run refuses at once a name it can never give.
struct Collected {
    std::vector<PlannedRename> planned;
    std::vector<int> rows;
};

// False when it stopped early.
bool collectRenames(RunMode mode, RunSnapshot& snap, TaskRows& rows, Task& task, const RenameJournal& journal,
                    Collected& out) {
    RunCounters& counters = task.counters();
    const int count = rows.rowCount();
    const bool renaming = mode == RunMode::renameMode;
    // Sized once: a million renames never move the ones already planned.
    int checked = 0;
    for (int i = 0; i < count; ++i)
        checked += rows.isChecked(i) ? 1 : 0;
    out.planned.reserve(checked);
    out.rows.reserve(checked);
    for (int i = 0; i < count; ++i) {
        if (!rows.isChecked(i))
            continue;
        if (!goesOn(task, journal))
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
            rows.setCellText(i, previewColumn, visibleName(shown));
            if (renaming || !asksRename(shown, ref.name))
                continue;
        } else if (!isAcceptableName(shown)) {
            // A name holding "/" would move the entry elsewhere: refused like any failed rename.
            counters.addProcessed();
            counters.addFailure(renameFailureLine(ref.name, shown));
            continue;
        } else if (shown == ref.name) {
            counters.addProcessed();
            continue; // renaming an entry to its own name changes nothing
        }
        out.planned.push_back({*ref.folder, ref.name, std::move(shown)}); // TaskRows keeps every folder text it gave alive
        out.rows.push_back(i);
    }
    return true;
}

// A panel's per-entry work over the checked rows. False when it stopped early.
bool walkEntries(RunMode mode, RunSnapshot& snap, TaskRows& rows, RenameJournal& journal, Task& task) {
    const int count = rows.rowCount();
    for (int i = 0; i < count; ++i) {
        if (rows.isChecked(i)) {
            if (!goesOn(task, journal))
                return false;
            computeEntry(mode, i, snap, rows, task.counters(), journal, &task);
        }
        task.setProgress(i + 1);
    }
    return true;
}

// The last step of a 组合 run that acts on files, after the renames and into the same journal (one
// undo takes both back). A preview shows the names only: the files are acted on by the run.
bool runLastStep(RunMode mode, RunSnapshot& last, TaskRows& rows, FileList& list, Task& task, std::string& warning) {
    if (mode == RunMode::previewMode) {
        warning += (warning.empty() ? "" : "\r\n") +
                   trGb("最后一步“%1”作用于文件本身：预览只显示更名的结果，执行时才处理文件",
                        {trGb(panelTraits(last.panel).caption)});
        return true;
    }
    RunCounters& counters = task.counters();
    const int before = counters.processed();
    if (panelTraits(last.panel).work == PanelWork::ownWalk) {
        if (createTask())
            createTask()(mode, last.state, list, task);
        return goesOn(task, list.journal());
    }
    const bool done = walkEntries(mode, last, rows, list.journal(), task);
    // An entry renamed and then acted on counts once.
    counters.addProcessed(-std::min(before, counters.processed() - before));
    return done;
}

// A name panel's run: every new name first, then the renames in an order that keeps each of
// them valid (rename_plan.h), made by the executor. False when it stopped early.
bool runNamePanel(RunMode mode, RunSnapshot& snap, TaskRows& rows, FileList& list, Task& task) {
    Collected c;
    if (!collectRenames(mode, snap, rows, task, list.journal(), c))
        return false;
    const bool renaming = mode == RunMode::renameMode;
    FileSystem& fs = fileSystem();
    RenamePlan plan;
    {
        // The listings read for the plan are let go before the renames.
        TakenNames taken(fs, c.planned);
        plan = planAndMark(
            c.planned, [&](int rename) { return rows.entryId(c.rows[rename]); }, list,
            [&taken](std::string_view folder, std::string_view name) { return taken(folder, name); }, renaming);
    }
    if (!renaming)
        return true;
    RunCounters& counters = task.counters();
    for (const RenameConflict& conflict : plan.conflicts) {
        counters.addProcessed();
        counters.addFailure(renameFailureLine(c.planned[conflict.rename].oldName, c.planned[conflict.rename].newName,
                                              conflict.reason));
    }
    const int count = rows.rowCount();
    RenameExecutor executor(plan, c.rows, rows, task, list.journal(), fs, count / 2, count);
    return executor.run();
}

// A repair that had to guess between readings that scored alike marks its previewed row with
// the readings that were possible, for the user to check before the run.
void markRepairTies(int panel, const PanelState& state, FileList& list, int rows) {
    if (!repairsNames(panel, state))
        return;
    const ConvertSettings settings = readConvertSettings(state);
    for (int row = 0; row < rows; ++row) {
        const NameRepair repair = repairName(cutScope(list.cellText(row, nameColumn), settings.scope));
        if (repair.tied())
            list.setConflict(list.entryId(row), tieNote(repair));
    }
}

} // namespace

void setCreateTask(CreateTask task) { createTask() = std::move(task); }

std::string runSummary(RunMode mode, int processed, long long elapsedMs) {
    return taskSummary(mode == RunMode::renameMode ? trGb("更名完毕") : trGb("预览完毕"), processed, elapsedMs);
}

std::string taskSummary(const std::string& head, int processed, long long elapsedMs) {
    const double average = processed > 0 ? static_cast<double>(elapsedMs) / processed : 0.0;
    return head + "\r\n" +
           trGb("%1 个文件参与执行\r\n总耗时 %2\r\n平均单文件耗时 %3",
                {std::to_string(processed), formatDuration(static_cast<double>(elapsedMs)), formatDuration(average)});
}

int previewListHead(int panel, const PanelState& state, FileList& list, RunCounters& counters) {
    list.clearConflicts();
    std::vector<std::string> newNames;
    std::vector<TaskNotice> notices;
    const int count = previewFirstRows(panel, state, list, counters, &newNames, &notices);
    for (const TaskNotice& n : notices)
        list.tasks().presenter().showBalloon(n.title, n.text, n.iconKind);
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
        out.error = trGb("当前有任务在执行，请先停止该任务！");
        return out;
    }
    RunCounters& counters = task->counters();
    counters.reset(nowMs());
    const PanelTraits& traits = panelTraits(panel);
    if (list.rowCount() == 0 && traits.needsRows) {
        task->notices().showTip(trGb("尚未载入文件名"), trGb("您尚未载入待操作的文件名列表\r\n\r\n>>> 点击载入文件名到列表"));
        out.error = trGb("您尚未载入待操作的文件名列表");
        return out;
    }
    if (!traits.startable) {
        task->notices().showBalloon(trGb("尚未指定更名类型"), trGb("您尚未选定控制面板里的焦点更名板块"), 2);
        out.error = trGb("您尚未选定控制面板里的焦点更名板块");
        return out;
    }

    RunSnapshot snap;
    const bool silent = mode == RunMode::previewMode && !traits.previews;
    const bool walks = (traits.work == PanelWork::nameTransform || traits.work == PanelWork::entryStep) && !silent;
    if (walks) {
        snap = takeSnapshot(panel, state, list);
        for (const TaskNotice& n : snap.notices)
            task->notices().showBalloon(n.title, n.text, n.iconKind);
        if (!snap.transform && !snap.step && !snap.lastStep) {
            out.error = snap.error;
            return out;
        }
        out.warning = snap.error;
    }

    task->setProgress(0);
    list.journal().clear();
    list.clearConflicts();
    counters.reset(nowMs());
    out.started = true;

    if (silent) {
        if (traits.noPreviewTitle)
            task->notices().showBalloon(trGb(traits.noPreviewTitle), trGb(traits.noPreviewText), 1);
    } else if (traits.work == PanelWork::ownWalk) {
        if (createTask())
            createTask()(mode, state, list, *task);
        else
            out.error = trGb("“创建”面板尚未实现 (not built yet)");
    } else if (walks) {
        TaskRows rows(list);
        task->setTotal(rows.rowCount());
        if (snap.transform)
            out.stoppedEarly = !runNamePanel(mode, snap, rows, list, *task);
        else if (snap.step)
            out.stoppedEarly = !walkEntries(mode, snap, rows, list.journal(), *task);
        if (snap.lastStep && !out.stoppedEarly)
            out.stoppedEarly = !runLastStep(mode, *snap.lastStep, rows, list, *task, out.warning);
    }

    out.elapsedMs = nowMs() - counters.startTime();
    out.processed = counters.processed();
    out.failed = counters.failed();
    out.failureLog = counters.failureLog();
    out.summary = runSummary(mode, out.processed, out.elapsedMs);
    task->notices().showBalloon(trGb("任务已经完成"), out.summary, 1);
    if (out.failed > 0)
        task->notices().showTip(trGb("操作失败！"),
                                trGb("有 %1 个项目无法更名！具体请看：\r\n\r\n", {std::to_string(out.failed)}) + out.failureLog);
    return out;
}

UndoOutcome undoLastRun(FileList& list, Task* given) {
    UndoOutcome out;
    const TaskScope task(list.tasks(), given, "撤销");
    if (!task)
        return out;
    task->counters().reset(nowMs());
    RenameJournal& journal = list.journal();
    if (!journal.holdsRun()) {
        task->notices().showBalloon(trGb("不能撤销"), trGb("当前不能撤销，因为尚未有更名记录或更名记录已被删除！"), 2);
        return out;
    }
    // Every record, newest first: a chain, a swap or a file renamed before its folder comes back
    // whole; the list finds each entry by its id and a folder's rows carry those below it.
    if (const std::string stored = journal.storedRun(); !stored.empty()) {
        const JournalFileUndo undo = undoJournalFile(stored, list);
        if (undo.refused != UndoRefusal::none) {
            task->notices().showBalloon(trGb("不能撤销"), undo.error, 2);
            return out; // a busy journal stays the list's last run
        }
        out = undo.outcome;
    } else {
        out = undoJournal(journal, list);
    }
    journal.clear();
    return out;
}

} // namespace qv
