#pragma once
// What each of the nineteen panels is, in one place: its texts, its INI section, what kind of
// work it does and when it previews. Every layer asks this table instead of comparing panel
// numbers, so "when does this panel preview?" has one answer.

#include "core/panel_state.h"

#include <cstdint>
#include <string_view>

namespace qv {

// How a panel works through the list.
enum class PanelWork : uint8_t {
    none,          // nothing to run (过滤 acts while loading, 元变量 only sets options)
    nameTransform, // a new name per entry, applied by the rename planner (chains, swaps, journal)
    entryStep,     // its own change per entry (attributes, times, tags, path, append, split)
    ownWalk,       // its own task over its own settings, not over the rows (创建)
};

struct PanelTraits {
    const char* caption; // tab and button caption, UTF-8: "递增"
    const char* button;  // the objectName of its button on the panel strip: "控制_递增"
    const char* tip;     // that button's tip
    const char* section; // its INI section: "递增配置"
    PanelWork work = PanelWork::none;
    bool previews = false;      // 预览效果 computes results
    bool autoPreviews = false;  // a change of its settings previews the first rows
    bool expandsMeta = false;   // meta-variables are expanded on its result (when switched on)
    bool showsPreview = false;  // a preview or run brings the 预览 column into view
    bool needsRows = true;      // runs over loaded entries (创建 makes its own)
    bool startable = true;      // 开始更名 starts a run (过滤 is no kind of rename: it says so)
    bool attributeColumn = false; // writes what the 文件属性 column shows
    bool timeColumns = false;     // writes what the three time columns show
    bool showsPaths = false;      // after a run its rows are told by their paths (moved, copied, made)
    bool composesSteps = false;   // runs a list of other panels' settings as one run (组合)
    // Why 预览效果 does nothing for it, shown as a balloon (title, text); null: it previews or
    // says nothing.
    const char* noPreviewTitle = nullptr;
    const char* noPreviewText = nullptr;

    bool runs() const { return work != PanelWork::none; }
    bool namesEntries() const { return work == PanelWork::nameTransform; }
};

// The traits of `panel` (0 to 18); a panel out of range gets a row that does nothing.
const PanelTraits& panelTraits(int panel);

// The panel whose caption is `utf8` ("替换", the source text), -1 when none.
int panelWithCaption(std::string_view utf8);

// What a panel may be in a list of steps: a name step anywhere, a step on files (or one that
// makes files) only last, or nothing (过滤, 元变量, 组合 itself).
enum class StepRole : uint8_t { none, name, lastOnly };
StepRole stepRole(int panel);

// Whether a run of `panel` under `state` repairs garbled names (the convert panel's repair), whose
// previewed rows then note the readings it had to choose between.
bool repairsNames(int panel, const PanelState& state);

} // namespace qv
