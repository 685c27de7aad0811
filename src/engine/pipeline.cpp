/*
 * Turns one panel's settings into a prepared run and works rows through it. takeSnapshot reads
 * panelTraits to decide what to prepare: a 组合 list is handed whole to takeStepsSnapshot, a name
 * panel gets a NameTransform from the registry, and any other per-entry panel gets an EntryStep,
 * with hidden-column notices gathered first. computeEntry then either shows a transform's new name
 * through showResult or hands the row to the step. previewFirstRows does the same for at most
 * previewRowLimit rows, using a scratch journal.
 */
#include "engine/pipeline.h"

#include "core/translate.h"

#include "core/codec.h"
#include "engine/meta_variables.h"
#include "engine/panel_registry.h"
#include "engine/panel_traits.h"
#include "engine/steps.h"

namespace qv {

namespace {

// Converted to the engine's GB text on the first call only and shared after, so shownName and
// isEmptyMark compare against the same bytes.
const std::string& emptyMark() {
    static const std::string s = utf8ToGb("空");
    return s;
}

void warnHiddenColumns(const PanelTraits& traits, const EntryRows& rows, std::vector<TaskNotice>& notices) {
    if (traits.attributeColumn && !rows.isColumnShown(attributeColumn)) {
        notices.push_back(TaskNotice{
            trGb("文件属性不可视"),
            trGb("由于您隐藏了超级列表框的文件属性列，因此不能预览文件属性的实际修改效果。要想预览到效果，"
                     "可通过菜单【选择显示或隐藏列】-【文件属性】来取消文件属性列的隐藏。"),
            2});
    }
    // Unlike the attribute check, this one warns only when all three time columns are hidden,
    // because a single shown column still shows the change.
    if (traits.timeColumns && !rows.isColumnShown(createdColumn) && !rows.isColumnShown(accessedColumn) &&
        !rows.isColumnShown(modifiedColumn)) {
        notices.push_back(TaskNotice{
            trGb("文件日期不可视"),
            trGb("由于您隐藏了超级列表框的文件日期列，因此不能预览文件日期的实际修改效果。要想预览到效果，"
                     "可通过菜单【选择显示或隐藏列】-【创建日期】或【访问日期】或【修改日期】来取消文件日期列的隐藏。"),
            2});
    }
}

} // namespace

void StepContext::showResult(const std::string& text) { qv::showResult(row, text, rows, counters); }

std::string visibleName(const std::string& name) {
    if (name.find('\0') == std::string::npos)
        return name;
    // Each NUL becomes a backslash and a zero, so a name of "a", NUL, "b" shows as the four
    // characters a\0b.
    std::string out;
    for (char c : name) {
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

bool isAcceptableName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

const std::string& shownName(const std::string& newName) { return newName.empty() ? emptyMark() : newName; }

bool isEmptyMark(const std::string& name) { return name == emptyMark(); }

void showResult(int row, const std::string& result, EntryRows& rows, RunCounters& counters) {
    counters.addProcessed();
    rows.setCellText(row, previewColumn, visibleName(shownName(result)));
}

RunSnapshot takeSnapshot(int panel, const PanelState& state, const EntryRows& rows) {
    RunSnapshot snap;
    snap.panel = panel;
    snap.state = state;
    const PanelTraits& traits = panelTraits(panel);
    // A 組合 snapshot is built entirely by takeStepsSnapshot, so expandMeta, the notices and the
    // factories below are never set here for it.
    if (traits.composesSteps)
        return takeStepsSnapshot(state, rows);
    snap.expandMeta = traits.expandsMeta && readMetaVariableSettings(state).expandEnabled;
    // Panels of kind none or ownWalk get no transform, step or error, only panel, state and
    // expandMeta.
    if (traits.work != PanelWork::nameTransform && traits.work != PanelWork::entryStep)
        return snap;
    warnHiddenColumns(traits, rows, snap.notices);
    const NameTransformFactory names = nameTransformFactory(panel);
    const EntryStepFactory step = entryStepFactory(panel);
    if (names)
        snap.transform = names(snap.state, snap.error);
    // A panel may name entries under some settings only (the tag panel's read mode).
    if (step && !snap.transform && snap.error.empty()) {
        snap.step = step(snap.state, snap.error);
    } else if (!names && !step) {
        snap.error = trGb("“%1”面板尚未实现 (not built yet)", {trGb(traits.caption)});
    }
    return snap;
}

std::string transformedName(RunSnapshot& snapshot, const std::string& name, const std::string& fullPath) {
    std::string out = snapshot.transform(name, fullPath);
    if (snapshot.expandMeta)
        out = expandMetaVariables(out, fullPath);
    return out;
}

std::string computeName(int row, RunSnapshot& snapshot, EntryRows& rows) {
    if (!snapshot.transform)
        return {};
    std::string name = transformedName(snapshot, rows.cellText(row, nameColumn), rows.fullPath(row));
    // The 组合 transform fills the trail while computing the name, so the trail is only read after
    // that call.
    if (snapshot.trail)
        rows.setStepTrail(row, stepTrailText(snapshot.trail->panels, snapshot.trail->names));
    return name;
}

void computeEntry(RunMode mode, int row, RunSnapshot& snapshot, EntryRows& rows, RunCounters& counters,
                  RenameJournal& journal, Task* task) {
    if (snapshot.transform) {
        showResult(row, computeName(row, snapshot, rows), rows, counters);
    } else if (snapshot.step) {
        StepContext ctx{mode, row, rows, counters, journal, task};
        snapshot.step(ctx);
    }
}

int previewFirstRows(int panel, const PanelState& state, EntryRows& rows, RunCounters& counters,
                     std::vector<std::string>* newNames, std::vector<TaskNotice>* notices) {
    // An ownWalk panel never previews rows here, even when it autoPreviews.
    if (const PanelTraits& traits = panelTraits(panel); !traits.autoPreviews || traits.work == PanelWork::ownWalk)
        return 0;
    const int count = std::min(rows.rowCount(), previewRowLimit);
    if (count == 0)
        return 0;
    RunSnapshot snap = takeSnapshot(panel, state, rows);
    if (notices)
        notices->insert(notices->end(), snap.notices.begin(), snap.notices.end());
    // A list of steps previews its names; a step on files alone waits for the run.
    if (!snap.error.empty() || (!snap.transform && !snap.step))
        return 0;
    // Previews record nothing: this journal is dropped when the function returns.
    RenameJournal unused;
    for (int row = 0; row < count; ++row) {
        // When newNames is given, a name panel goes through computeName so the same name can be
        // collected. Otherwise computeEntry runs in preview mode with no task, so checkpoints
        // always continue.
        if (snap.transform && newNames) {
            const std::string name = computeName(row, snap, rows);
            showResult(row, name, rows, counters);
            newNames->push_back(shownName(name));
        } else {
            computeEntry(RunMode::previewMode, row, snap, rows, counters, unused);
        }
    }
    return count;
}

} // namespace qv
