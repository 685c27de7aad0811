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

#include "platform/filesystem.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct PlannedRename {
    std::string_view folder; // ends with "/"; the caller keeps the text alive while the plan is used
    std::string oldName;
    std::string newName; // differs from oldName and is an acceptable name
};

struct RenameStep {
    int rename = -1; // index into the planned renames
    // A cycle parks its first entry under the group's temporary name, then takes it from there.
    enum class Via : unsigned char { none, intoTemporary, outOfTemporary } via = Via::none;
    bool final() const { return via != Via::intoTemporary; }
};

// The steps of one chain or cycle (steps[first, first + count) of the plan), to be made in this
// order. When a step of a cycle fails, the steps made before it are taken back in reverse order.
struct RenameGroup {
    uint32_t first = 0, count = 0;
    int temporary = -1; // a cycle's index into RenamePlan::temporaries; -1 for a chain
    bool cycle() const { return temporary >= 0; }
};

struct RenameConflict {
    int rename = -1;
    std::string reason; // engine text
};

// Steps hold indices, not paths, so a plan of a million renames stays small; the paths are made
// when a step is taken. A plan reads the renames it was made from: they must outlive it.
struct RenamePlan {
    std::vector<RenameGroup> groups;
    std::vector<RenameStep> steps;
    std::vector<RenameConflict> conflicts; // in the order of the planned renames
    std::vector<std::string> temporaries;   // names in the cycle's folder, one per cycle
    const std::vector<PlannedRename>* renames = nullptr;

    std::span<const RenameStep> stepsOf(const RenameGroup& group) const {
        return {steps.data() + group.first, group.count};
    }
    // The full paths a step moves an entry from and to.
    // The same as the step's folder and the names in it.
    std::string_view folderOf(const RenameStep& step) const { return (*renames)[step.rename].folder; }
    std::string_view fromName(const RenameGroup& group, const RenameStep& step) const;
    std::string_view toName(const RenameGroup& group, const RenameStep& step) const;
};

// Whether the folder (ending with "/") holds an entry of that name on disk now.
using TakenName = std::function<bool(std::string_view folder, std::string_view name)>;
// The naming rules of the file system holding a folder (asked once per folder).
using FolderRulesOf = std::function<FolderNameRules(std::string_view folder)>;

// Without `withSteps` only the conflicts are found (what a preview shows); the groups stay empty.
// With `rulesOf`, a folder that ignores case compares names folded: two targets that differ only
// in case collide, and a rename that changes only the case goes through a temporary name (the
// same entry answers to both names there). A name a Windows-lineage file system cannot hold is
// refused with the reason.
RenamePlan planRenames(const std::vector<PlannedRename>& renames, const TakenName& exists, bool withSteps = true,
                       const FolderRulesOf& rulesOf = {});

// The reasons given for refused renames (engine text).
const std::string& sameTargetReason();
const std::string& targetTakenReason();
const std::string& caseTwinReason();

} // namespace qv
