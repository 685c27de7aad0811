/*
 * Registers the path, append and split steps and the create task through std::call_once, so
 * repeated or concurrent calls do the work a single time.
 */
#include "tasks/task_panels.h"

#include "engine/panel_registry.h"
#include "tasks/append_text.h"
#include "tasks/create_entries.h"
#include "tasks/path_panel.h"
#include "tasks/runner.h"
#include "tasks/split_file.h"

#include <mutex>

namespace qv {

void registerTaskPanels() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerEntryStep(panelPath, &preparePathPanel);
        registerEntryStep(panelAppend, &prepareAppendText);
        registerEntryStep(panelSplit, &prepareSplitFile);
        setCreateTask(&runCreateTask);
    });
}

} // namespace qv
