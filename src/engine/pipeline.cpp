#include "engine/pipeline.h"

#include "core/codec.h"
#include "engine/meta_variables.h"
#include "engine/panel_registry.h"
#include "engine/steps.h"
#include "platform/filesystem.h"

namespace qv {

const char* const kPanelNames[kPanelCount] = {"过滤", "递增", "替换", "删除", "转换", "清除",
                                              "插入", "属性", "时间", "标签", "拼音", "提取",
                                              "正则", "路径", "文本", "分割", "创建", "元变量",
                                              "组合"};

int panelNamed(std::string_view utf8) {
    for (int p = 0; p < kPanelCount; ++p)
        if (utf8 == kPanelNames[p])
            return p;
    return -1;
}

namespace {

const std::string& emptyMark() {
    static const std::string s = utf8ToGb("空");
    return s;
}

void warnHiddenColumns(int panel, const EntryRows& rows) {
    if (panel == panelAttributes && !rows.isColumnShown(attributeColumn)) {
        notifier().showBalloon(
            utf8ToGb("文件属性不可视"),
            utf8ToGb("由于您隐藏了超级列表框的文件属性列，因此不能预览文件属性的实际修改效果。要想预览到效果，"
                     "可通过菜单【选择显示或隐藏列】-【文件属性】来取消文件属性列的隐藏。"),
            2);
    }
    if (panel == panelTimes && !rows.isColumnShown(createdColumn) && !rows.isColumnShown(accessedColumn) &&
        !rows.isColumnShown(modifiedColumn)) {
        notifier().showBalloon(
            utf8ToGb("文件日期不可视"),
            utf8ToGb("由于您隐藏了超级列表框的文件日期列，因此不能预览文件日期的实际修改效果。要想预览到效果，"
                     "可通过菜单【选择显示或隐藏列】-【创建日期】或【访问日期】或【修改日期】来取消文件日期列的隐藏。"),
            2);
    }
}

} // namespace

bool expandsMetaVariables(int panel) {
    return panel == panelNumbering || panel == panelReplace || panel == panelInsert || panel == panelRegex;
}

void StepContext::finishName(const std::string& newName) {
    qv::finishName(mode, row, newName, rows, counters, journal);
}

std::string visibleName(const std::string& name) {
    if (name.find('\0') == std::string::npos)
        return name;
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

void finishName(RunMode mode, int row, const std::string& newName, EntryRows& rows, RunCounters& counters,
                RenameJournal& journal) {
    const std::string& result = shownName(newName);
    counters.addProcessed();
    if (mode != RunMode::renameMode || result == emptyMark()) {
        rows.setCellText(row, previewColumn, visibleName(result));
        return;
    }
    const std::string oldName = rows.cellText(row, nameColumn);
    const std::string folder = rows.cellText(row, folderColumn);
    const std::string failureLine =
        utf8ToGb("【") + oldName + utf8ToGb("】更改到【") + visibleName(result) + utf8ToGb("】");
    // A name holding "/" would move the entry elsewhere: refused like any failed rename.
    if (!isAcceptableName(result)) {
        counters.addFailure(failureLine);
        return;
    }
    // The record goes to the journal before the rename, so a killed run still knows of it.
    const NameRecord record{rows.entryId(row), folder + result, oldName, identityOf(folder + oldName, false)};
    std::string why;
    if (!journal.begin(record, &why)) {
        counters.addFailure(failureLine + utf8ToGb("：更名记录无法写入") + (why.empty() ? "" : utf8ToGb("（") + why + utf8ToGb("）")));
        return;
    }
    if (!fileSystem().rename(folder + oldName, folder + result)) {
        journal.abandon();
        counters.addFailure(failureLine);
        return;
    }
    journal.commit(record.identity); // a rename keeps the entry itself
    rows.setCellText(row, nameColumn, result);
}

RunSnapshot takeSnapshot(int panel, const PanelState& state, const EntryRows& rows) {
    RunSnapshot snap;
    snap.panel = panel;
    snap.state = state;
    if (panel == panelSteps)
        return takeStepsSnapshot(state, rows);
    snap.expandMeta = expandsMetaVariables(panel) && readMetaVariableSettings(state).expandEnabled;
    if (panel == panelFilter || panel == panelMetaVariables || panel == panelCreate)
        return snap;
    warnHiddenColumns(panel, rows);
    const NameTransformFactory names = nameTransformFactory(panel);
    const EntryStepFactory step = entryStepFactory(panel);
    if (names)
        snap.transform = names(snap.state, snap.error);
    // A panel may name entries under some settings only (the tag panel's read mode).
    if (step && !snap.transform && snap.error.empty()) {
        snap.step = step(snap.state, snap.error);
    } else if (!names && !step) {
        snap.error = utf8ToGb(std::string("“") + kPanelNames[panel] + "”面板尚未实现 (not built yet)");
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
    if (snapshot.trail)
        rows.setStepTrail(row, stepTrailText(snapshot.trail->panels, snapshot.trail->names));
    return name;
}

void computeEntry(RunMode mode, int row, RunSnapshot& snapshot, EntryRows& rows, RunCounters& counters,
                  RenameJournal& journal, Task* task) {
    if (snapshot.transform) {
        finishName(mode, row, computeName(row, snapshot, rows), rows, counters, journal);
    } else if (snapshot.step) {
        StepContext ctx{mode, row, rows, counters, journal, task};
        snapshot.step(ctx);
    }
}

int previewFirstRows(int panel, const PanelState& state, EntryRows& rows, RunCounters& counters,
                     std::vector<std::string>* newNames) {
    if (panel == panelFilter || panel == panelAppend || panel == panelMetaVariables || panel == panelCreate)
        return 0;
    const int count = std::min(rows.rowCount(), previewRowLimit);
    if (count == 0)
        return 0;
    RunSnapshot snap = takeSnapshot(panel, state, rows);
    // A list of steps previews its names; a step on files alone waits for the run.
    if (!snap.error.empty() || (panel == panelSteps && !snap.transform))
        return 0;
    RenameJournal unused;
    for (int row = 0; row < count; ++row) {
        if (snap.transform && newNames) {
            const std::string name = computeName(row, snap, rows);
            finishName(RunMode::previewMode, row, name, rows, counters, unused);
            newNames->push_back(shownName(name));
        } else {
            computeEntry(RunMode::previewMode, row, snap, rows, counters, unused);
        }
    }
    return count;
}

} // namespace qv
