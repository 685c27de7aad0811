#pragma once
// The 组合 panel: an ordered list of steps, each a panel with its own copy of that panel's
// settings. The name steps are composed into one transform, so a run makes one rename per
// entry; a panel that acts on files may only come last and runs after the renames.
//
// In a PanelState the list is kept under names of its own, beside the controls:
//   组合步骤数 = count;  组合步骤<i>面板 = panel index;  组合步骤<i>启用 = "1"/"0";
//   组合步骤<i>/<control name> = that control's value in the step's copy   (i from 1).

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <string>
#include <vector>

namespace qv {

struct StepEntry {
    int panel = -1;
    bool on = true;
    PanelState settings; // the step panel's controls only
};

std::vector<StepEntry> readSteps(const PanelState& state);
// Replaces the list held in `state`.
void writeSteps(PanelState& state, const std::vector<StepEntry>& steps);

// The settings a step runs with: `state` with the step panel's controls taken from its copy (the
// meta-variable switch and the feature keys stay the window's).
PanelState stepState(const PanelState& state, const StepEntry& step);

// Why the list cannot run (engine text), empty when it can: no step switched on, or a panel that
// acts on files before the last step that is on.
std::string stepsProblem(const std::vector<StepEntry>& steps);

// The run of the list: one composed transform of the name steps (with `trail` filled for each
// name it computes) and, when the last step acts on files, that step in `lastStep` (a list of
// that step alone has no transform).
RunSnapshot takeStepsSnapshot(const PanelState& state, const EntryRows& rows);

// "1.替换 → name" lines joined by "\r\n" (engine text): the tip of a 组合 preview cell.
std::string stepTrailText(const std::vector<int>& panels, const std::vector<std::string>& names);

} // namespace qv
