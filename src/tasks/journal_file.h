#pragma once
// The journal of a run written to a file, so that a later process can undo it (quorvane-cli
// --journal / --undo). Records hold full paths, so the file does not depend on row order.
// Format: JSON (UTF-8); engine texts are stored as UTF-8, on-disk name escapes included.

#include "engine/journal.h"

#include <string>

namespace qv {

// Writes the journal's records atomically. False with a reason on failure.
bool saveJournalFile(const RenameJournal& journal, const std::string& path, std::string& error);
// Replaces the journal's records by the file's. False with a reason when it cannot be read.
bool loadJournalFile(RenameJournal& journal, const std::string& path, std::string& error);

} // namespace qv
