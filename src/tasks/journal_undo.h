#pragma once
// Undo of a journal: the records are walked in reverse order (so chains and a file renamed before
// its folder come back whole) under the same rules as a run. A record is applied only to the
// entry it recorded: anything whose identity changed since is skipped with a log line.

#include "engine/entry_rows.h"
#include "engine/journal.h"

#include <functional>
#include <string>

namespace qv {

struct UndoOutcome {
    bool undone = false; // false: nothing to undo ("不能撤销")
    int restored = 0;
    int failed = 0;      // failed or skipped records, each with a line in the log
    std::string failureLog;
};

// Why an entry must be left alone although its identity matches (a later run changed it again);
// empty when it may be restored.
using LaterChange = std::function<std::string(const EntryIdentity& entry)>;

// Undoes every record of `journal`, newest first, and rewrites the cells of the rows that show
// the entries. Counts go to the program's run counters as well.
UndoOutcome undoJournal(const JournalSource& journal, EntryRows& rows, const LaterChange& changedLater = {});

} // namespace qv
