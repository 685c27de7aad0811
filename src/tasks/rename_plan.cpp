#include "tasks/rename_plan.h"

#include "core/codec.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace qv {

const std::string& sameTargetReason() {
    static const std::string s = utf8ToGb("另有项目要更名为同一名称");
    return s;
}

const std::string& targetTakenReason() {
    static const std::string s = utf8ToGb("目标名称已被占用");
    return s;
}

namespace {

int depthOf(std::string_view folder) { return static_cast<int>(std::count(folder.begin(), folder.end(), '/')); }

std::string joined(std::string_view folder, const std::string& name) {
    std::string path;
    path.reserve(folder.size() + name.size());
    return path.append(folder).append(name);
}

} // namespace

RenamePlan planRenames(const std::vector<PlannedRename>& renames, const std::function<bool(const std::string&)>& exists,
                       bool withSteps) {
    const int n = static_cast<int>(renames.size());
    RenamePlan plan;
    std::vector<std::string> targets(n);
    std::unordered_map<std::string, int> sourceOf;
    std::unordered_map<std::string, int> targetCount;
    sourceOf.reserve(n);
    targetCount.reserve(n);
    for (int i = 0; i < n; ++i) {
        targets[i] = joined(renames[i].folder, renames[i].newName);
        sourceOf.emplace(joined(renames[i].folder, renames[i].oldName), i);
        ++targetCount[targets[i]];
    }

    // dependsOn[i]: the rename that must free i's target first; dependent[j]: the one waiting on j
    // (targets are unique once duplicates are refused, so there is at most one).
    std::vector<int> dependsOn(n, -1), dependent(n, -1);
    std::vector<std::string> reason(n);
    for (int i = 0; i < n; ++i) {
        if (targetCount[targets[i]] > 1) {
            reason[i] = sameTargetReason();
            continue;
        }
        if (const auto it = sourceOf.find(targets[i]); it != sourceOf.end()) {
            dependsOn[i] = it->second;
            dependent[it->second] = i;
        } else if (exists(targets[i])) {
            reason[i] = targetTakenReason();
        }
    }
    // A rename waiting on a refused one would find its target still taken.
    for (int i = 0; i < n; ++i)
        for (int j = i; !reason[j].empty() && dependent[j] >= 0 && reason[dependent[j]].empty();) {
            j = dependent[j];
            reason[j] = targetTakenReason();
        }
    for (int i = 0; i < n; ++i)
        if (!reason[i].empty())
            plan.conflicts.push_back({i, reason[i]});
    if (!withSteps)
        return plan;

    plan.renames = &renames;
    plan.steps.reserve(n);
    plan.groups.reserve(n);
    // Every group's steps follow each other in plan.steps.
    auto close = [&plan](RenameGroup& group) {
        group.count = static_cast<uint32_t>(plan.steps.size() - group.first);
        plan.groups.push_back(group);
    };
    std::vector<bool> done(n, false);
    // Chains, from their free end.
    for (int i = 0; i < n; ++i) {
        if (!reason[i].empty() || dependsOn[i] >= 0)
            continue;
        RenameGroup group;
        group.first = static_cast<uint32_t>(plan.steps.size());
        for (int j = i; j >= 0; j = dependent[j]) {
            plan.steps.push_back({j});
            done[j] = true;
        }
        close(group);
    }
    // What is left are cycles.
    std::unordered_set<std::string> taken;
    int parked = 0;
    for (int i = 0; i < n; ++i) {
        if (!reason[i].empty() || done[i])
            continue;
        const std::string_view folder = renames[i].folder;
        std::string temporary;
        do {
            temporary = joined(folder, ".quorvane-swap-" + std::to_string(++parked));
        } while (sourceOf.count(temporary) || targetCount.count(temporary) || taken.count(temporary) ||
                 exists(temporary));
        taken.insert(temporary);
        RenameGroup group;
        group.cycle = true;
        group.temporary = static_cast<int>(plan.temporaries.size());
        plan.temporaries.push_back(std::move(temporary));
        group.first = static_cast<uint32_t>(plan.steps.size());
        plan.steps.push_back({i, RenameStep::Via::intoTemporary});
        done[i] = true;
        for (int j = dependent[i]; j != i; j = dependent[j]) {
            plan.steps.push_back({j});
            done[j] = true;
        }
        plan.steps.push_back({i, RenameStep::Via::outOfTemporary});
        close(group);
    }

    // Deepest folders first; the list order otherwise.
    std::vector<int> depth(n);
    for (int i = 0; i < n; ++i)
        depth[i] = depthOf(renames[i].folder);
    const auto deeper = [&](const RenameGroup& a, const RenameGroup& b) {
        return depth[plan.steps[a.first].rename] > depth[plan.steps[b.first].rename];
    };
    // Renames in one folder are in order already, and a sort would take a second copy of the groups.
    if (!std::is_sorted(plan.groups.begin(), plan.groups.end(), deeper))
        std::stable_sort(plan.groups.begin(), plan.groups.end(), deeper);
    return plan;
}

std::string RenamePlan::from(const RenameGroup& group, const RenameStep& step) const {
    const PlannedRename& r = (*renames)[step.rename];
    return step.via == RenameStep::Via::outOfTemporary ? temporaries[group.temporary] : joined(r.folder, r.oldName);
}

std::string RenamePlan::to(const RenameGroup& group, const RenameStep& step) const {
    const PlannedRename& r = (*renames)[step.rename];
    return step.via == RenameStep::Via::intoTemporary ? temporaries[group.temporary] : joined(r.folder, r.newName);
}

std::string_view RenamePlan::fromName(const RenameGroup& group, const RenameStep& step) const {
    const PlannedRename& r = (*renames)[step.rename];
    // A cycle's temporary lies in the folder of its renames.
    return step.via == RenameStep::Via::outOfTemporary
               ? std::string_view(temporaries[group.temporary]).substr(r.folder.size())
               : std::string_view(r.oldName);
}

std::string_view RenamePlan::toName(const RenameGroup& group, const RenameStep& step) const {
    const PlannedRename& r = (*renames)[step.rename];
    return step.via == RenameStep::Via::intoTemporary
               ? std::string_view(temporaries[group.temporary]).substr(r.folder.size())
               : std::string_view(r.newName);
}

} // namespace qv
