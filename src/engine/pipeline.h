#pragma once
// The rename pipeline: turns one row of the list into its result under the active panel.
// A run takes a snapshot once (the panel's settings record and whatever must be prepared once,
// such as a compiled expression or the numbering counter), then computes each row.

#include "core/panel_state.h"
#include "core/run_control.h"
#include "core/task.h"
#include "engine/entry_rows.h"
#include "engine/journal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

enum class RunMode : int { previewMode = 0, renameMode = 1 };

enum PanelKind : int {
    panelFilter = 0,
    panelNumbering = 1,
    panelReplace = 2,
    panelDelete = 3,
    panelConvert = 4,
    panelClear = 5,
    panelInsert = 6,
    panelAttributes = 7,
    panelTimes = 8,
    panelTags = 9,
    panelPinyin = 10,
    panelExtract = 11,
    panelRegex = 12,
    panelPath = 13,
    panelAppend = 14,
    panelSplit = 15,
    panelCreate = 16,
    panelMetaVariables = 17,
    panelSteps = 18,
};
constexpr int kPanelCount = 19; // what each is: engine/panel_traits.h

constexpr int previewRowLimit = 20;

// Everything one row's work may touch.
struct StepContext {
    RunMode mode;
    int row;
    EntryRows& rows;
    RunCounters& counters;
    RenameJournal& journal;
    // The task the row is worked in, for pause and stop inside long steps; null in previews.
    Task* task = nullptr;

    bool checkpoint(const std::string& labelUtf8) const { return !task || task->checkpoint(labelUtf8); }
    std::string name() const { return rows.cellText(row, nameColumn); }
    std::string folder() const { return rows.cellText(row, folderColumn); }
    std::string fullPath() const { return rows.fullPath(row); }
    // Shows the row's result in the preview column and counts the row (showResult).
    void showResult(const std::string& text);
};

// A name panel's transform, prepared once per run: the complete new name for the entry's current
// name cell (an empty result means no new name).
using NameTransform = std::function<std::string(const std::string& name, const std::string& fullPath)>;
// Any other panel's per-row work (attributes, times, tags, path, append, split).
using EntryStep = std::function<void(StepContext&)>;

// The names after each name step of a 组合 run, for the row computed last.
struct StepTrail {
    std::vector<int> panels;
    std::vector<std::string> names;
};

struct RunSnapshot {
    int panel = panelFilter;
    PanelState state;
    bool expandMeta = false; // expand meta-variables on the transform's result
    NameTransform transform; // set for the name panels
    EntryStep step;          // set for the others
    // Set when the panel cannot run with these settings, or is not available; shown once.
    std::string error;
    std::shared_ptr<StepTrail> trail;       // 组合: filled by the transform
    std::shared_ptr<RunSnapshot> lastStep;  // 组合: a last step acting on files, run after the renames
    // What the caller should tell the user before the rows are worked (a hidden column, say).
    std::vector<TaskNotice> notices;
};

// Prepares the run of `panel` from the settings. `rows` is consulted for the hidden-column
// notices of the attribute and time panels.
RunSnapshot takeSnapshot(int panel, const PanelState& state, const EntryRows& rows);

// A name panel's transform of `name`, meta-variables expanded as the panel asks.
std::string transformedName(RunSnapshot& snapshot, const std::string& name, const std::string& fullPath);

// One row's work under the snapshot. A name panel only shows the row's new name: its renames
// are planned and made together by the task runner (tasks/runner.h, startRun).
void computeEntry(RunMode mode, int row, RunSnapshot& snapshot, EntryRows& rows, RunCounters& counters,
                  RenameJournal& journal, Task* task = nullptr);

// The new name a name panel gives the row (before the "空" rule of showResult); empty when the
// panel is not a name panel. A 组合 run leaves the names after each step on the row.
std::string computeName(int row, RunSnapshot& snapshot, EntryRows& rows);

// The text shown for a computed name: "空" for an empty or literal "空" result.
const std::string& shownName(const std::string& newName);
bool isEmptyMark(const std::string& name);

// The common tail of a row's work: the result in the preview column ("空" for an empty or
// literal "空" result, a NUL as visibleName shows it), and the row counted as processed.
void showResult(int row, const std::string& result, EntryRows& rows, RunCounters& counters);

// The name as the preview and the failure log show it: a NUL byte (a name can never hold one,
// but a line of a file can) as the two characters "\0", so nothing after it is cut off.
std::string visibleName(const std::string& name);
// True for a name that may be given to a file: not empty, no "/" and no NUL, not "." or "..".
bool isAcceptableName(const std::string& name);

// The automatic preview of the first 20 rows, for the panels that preview by themselves (the
// create panel's list is made by its own task). Counters are not reset and the journal is not touched.
// Returns the number of rows previewed. For a name panel `newNames` (when given) receives each
// previewed row's new name as a run would give it, so renames that cannot be made can be marked.
int previewFirstRows(int panel, const PanelState& state, EntryRows& rows, RunCounters& counters,
                     std::vector<std::string>* newNames = nullptr, std::vector<TaskNotice>* notices = nullptr);

} // namespace qv
