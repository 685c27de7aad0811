#pragma once
// Plugs the panels of the task layer into the pipeline and the runner: path (13), append (14) and
// split (15) as per-row steps, create (16) as the runner's create task. startRun() calls it once
// before its first run; a front end may call it earlier (for the automatic preview). Idempotent.

namespace qv {

void registerTaskPanels();

} // namespace qv
