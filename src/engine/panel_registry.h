#pragma once
// Which code prepares each panel's per-row work. Each panel's module registers its factory in
// registerPanels() (panel_registry.cpp); panels of the task layer (path, append, split) register
// theirs with registerEntryStep before the first run.

#include "engine/pipeline.h"

namespace qv {

// A factory reads the panel's settings record from the state and prepares what must be prepared
// once per run. On settings that cannot run (an invalid expression, say) it may still return a
// transform and put the reason into `error` (engine text).
using NameTransformFactory = NameTransform (*)(const PanelState& state, std::string& error);
using EntryStepFactory = EntryStep (*)(const PanelState& state, std::string& error);

NameTransformFactory nameTransformFactory(int panel);
EntryStepFactory entryStepFactory(int panel);

void registerNameTransform(int panel, NameTransformFactory factory);
void registerEntryStep(int panel, EntryStepFactory factory);

} // namespace qv
