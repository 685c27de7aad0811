#pragma once
// Orders the renames of one run so that every rename is valid when it is made, and finds the
// ones that cannot be made. Renames stay inside their entry's folder, so:
// - folders are handled deepest first: an entry is renamed while the folders above it still have
//   the names it was planned with, and a folder is renamed after everything below it;
// - in one folder, a chain (1→11, 11→111) runs from its free end (11→111 first, then 1→11);
// - a cycle (a↔b, a→b→c→a) parks one entry under a temporary name in the same folder, moves the
//   others into the names just freed, then gives the parked entry its new name.
// Nothing is ever overwritten: two renames onto one name, or a rename onto an existing entry
// that is not itself renamed away, are refused before anything changes.

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct PlannedRename {
    std::string folder; // ends with "/"
    std::string oldName;
    std::string newName; // differs from oldName and is an acceptable name
};

struct RenameStep {
    int rename = -1; // index into the planned renames
    std::string from, to; // full paths
    bool final = true;    // false for the move onto a temporary name
};

// The steps of one chain or cycle, to be made in this order. When a step of a cycle fails, the
// steps made before it are taken back in reverse order.
struct RenameGroup {
    bool cycle = false;
    std::vector<RenameStep> steps;
};

struct RenameConflict {
    int rename = -1;
    std::string reason; // engine text
};

struct RenamePlan {
    std::vector<RenameGroup> groups;
    std::vector<RenameConflict> conflicts; // in the order of the planned renames
};

// `exists` tells whether a full path names an entry on disk now. Without `withSteps` only the
// conflicts are found (what a preview shows); the groups stay empty.
RenamePlan planRenames(const std::vector<PlannedRename>& renames, const std::function<bool(const std::string&)>& exists,
                       bool withSteps = true);

// The reasons given for refused renames (engine text).
const std::string& sameTargetReason();
const std::string& targetTakenReason();

} // namespace qv
