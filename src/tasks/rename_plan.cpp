#include "tasks/rename_plan.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "engine/foreign_names.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace qv {

const std::string& sameTargetReason() {
    static const std::string s = trGb("另有项目要更名为同一名称");
    return s;
}

const std::string& targetTakenReason() {
    static const std::string s = trGb("目标名称已被占用");
    return s;
}

const std::string& caseTwinReason() {
    static const std::string s = trGb("另有项目要更名为只有大小写不同的名称（目标文件系统不区分大小写）");
    return s;
}

namespace {

int depthOf(std::string_view folder) { return static_cast<int>(std::count(folder.begin(), folder.end(), '/')); }

// The planned renames' folders as small numbers: renames of one folder usually follow each
// other and view one text, so most are told by that alone.
class FolderIds {
public:
    uint32_t idOf(std::string_view folder) {
        if (folder.data() == m_last.data() && folder.size() == m_last.size())
            return m_lastId;
        const auto [it, added] = m_ids.try_emplace(folder, static_cast<uint32_t>(m_folders.size()));
        if (added)
            m_folders.push_back(folder);
        m_last = folder;
        return m_lastId = it->second;
    }
    size_t count() const { return m_folders.size(); }
    std::string_view folder(uint32_t id) const { return m_folders[id]; }

private:
    std::unordered_map<std::string_view, uint32_t> m_ids;
    std::vector<std::string_view> m_folders;
    std::string_view m_last;
    uint32_t m_lastId = 0;
};

// The names of the renames as the tables compare them: as they are, or folded where the folder
// ignores case (`folded` holds rename i's old and new names at 2i and 2i + 1, or is empty).
class NameKeys {
public:
    NameKeys(const std::vector<PlannedRename>& renames, const std::vector<uint32_t>& folderOf,
             const std::vector<std::string>& folded)
        : m_renames(renames), m_folderOf(folderOf), m_folded(folded) {}
    std::string_view oldKey(size_t i) const { return m_folded.empty() ? m_renames[i].oldName : m_folded[2 * i]; }
    std::string_view newKey(size_t i) const { return m_folded.empty() ? m_renames[i].newName : m_folded[2 * i + 1]; }
    uint32_t folder(size_t i) const { return m_folderOf[i]; }

private:
    const std::vector<PlannedRename>& m_renames;
    const std::vector<uint32_t>& m_folderOf;
    const std::vector<std::string>& m_folded;
};

// The renames by their old (or new) name in their folder: an open-addressed table of rename
// numbers, at most half full, four bytes a slot; a name is compared where its rename keeps it.
class RenameIndex {
public:
    RenameIndex(const NameKeys& keys, bool byNewName, size_t count) : m_keys(keys), m_byNewName(byNewName) {
        size_t size = 16;
        while (size < count * 2)
            size *= 2;
        m_slots.assign(size, kNone);
        m_mask = size - 1;
    }
    // The first rename added under (folder, name); kNone when none.
    int find(uint32_t folder, std::string_view name) const { return m_slots[slotOf(folder, name)]; }
    // Adds rename i under its name unless one is there; returns the first rename under it.
    int add(int i) {
        int32_t& slot = m_slots[slotOf(m_keys.folder(i), keyOf(i))];
        if (slot == kNone)
            slot = i;
        return slot;
    }
    static constexpr int32_t kNone = -1;

private:
    std::string_view keyOf(size_t i) const { return m_byNewName ? m_keys.newKey(i) : m_keys.oldKey(i); }
    // The slot holding (folder, name), or the empty one where it would go.
    size_t slotOf(uint32_t folder, std::string_view name) const {
        const size_t h = std::hash<std::string_view>{}(name) ^ (folder * 0x9E3779B97F4A7C15ull);
        for (size_t i = (h ^ (h >> 29)) & m_mask;; i = (i + 1) & m_mask) {
            const int32_t r = m_slots[i];
            if (r == kNone || (m_keys.folder(r) == folder && keyOf(r) == name))
                return i;
        }
    }

    const NameKeys& m_keys;
    const bool m_byNewName;
    std::vector<int32_t> m_slots;
    size_t m_mask = 0;
};

enum class Refusal : unsigned char { none, sameTarget, caseTwin, targetTaken, foreignName };

} // namespace

RenamePlan planRenames(const std::vector<PlannedRename>& renames, const TakenName& exists, bool withSteps,
                       const FolderRulesOf& rulesOf) {
    const int n = static_cast<int>(renames.size());
    RenamePlan plan;
    FolderIds folders;
    std::vector<uint32_t> folderOf(n);
    for (int i = 0; i < n; ++i)
        folderOf[i] = folders.idOf(renames[i].folder);

    std::vector<FolderNameRules> rules(rulesOf ? folders.count() : 0);
    for (uint32_t f = 0; f < rules.size(); ++f)
        rules[f] = rulesOf(folders.folder(f));
    const auto ignoresCase = [&](uint32_t f) { return !rules.empty() && rules[f].caseInsensitive; };
    std::vector<std::string> folded;
    bool anyFolded = false;
    for (uint32_t f = 0; f < rules.size(); ++f)
        anyFolded = anyFolded || ignoresCase(f);
    if (anyFolded) {
        folded.resize(2 * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const bool fold = ignoresCase(folderOf[i]);
            folded[2 * i] = fold ? caseFoldedName(renames[i].oldName) : renames[i].oldName;
            folded[2 * i + 1] = fold ? caseFoldedName(renames[i].newName) : renames[i].newName;
        }
    }

    const NameKeys keys(renames, folderOf, folded);
    RenameIndex sources(keys, false, renames.size()), targets(keys, true, renames.size());
    // At the first rename into each name: how many go into it, and whether they differ in case.
    std::vector<uint32_t> targetCount(n, 0);
    std::vector<bool> caseVariants(n, false);
    for (int i = 0; i < n; ++i) {
        (void)sources.add(i);
        const int first = targets.add(i);
        if (first != i && renames[first].newName != renames[i].newName)
            caseVariants[first] = true;
        ++targetCount[first];
    }

    // waits[i]: another rename must free i's target first; dependent[j]: the one waiting on j
    // (targets are unique once duplicates are refused, so there is at most one). Where case is
    // ignored, a rename that changes only the case depends on itself: a cycle of one.
    std::vector<bool> waits(n, false);
    std::vector<int> dependent(n, -1);
    std::vector<Refusal> refused(n, Refusal::none);
    std::unordered_map<int, std::string> foreignReasons;
    for (int i = 0; i < n; ++i) {
        const int first = targets.find(folderOf[i], keys.newKey(i));
        const int source = sources.find(folderOf[i], keys.newKey(i));
        const FolderNameRules* folderRules = rules.empty() ? nullptr : &rules[folderOf[i]];
        std::string problem;
        if (folderRules && folderRules->windowsNames && !(problem = foreignNameProblem(renames[i].newName)).empty()) {
            refused[i] = Refusal::foreignName;
            foreignReasons[i] = trGb("目标文件系统（%1）不能保存此名称：%2", {utf8ToGb(folderRules->fileSystem), problem});
        } else if (targetCount[first] > 1) {
            refused[i] = caseVariants[first] ? Refusal::caseTwin : Refusal::sameTarget;
        } else if (source != RenameIndex::kNone) {
            waits[i] = true;
            dependent[source] = i;
        } else if (exists(renames[i].folder, renames[i].newName)) {
            refused[i] = Refusal::targetTaken;
        }
    }
    std::vector<uint32_t>().swap(targetCount); // the plan's steps take their room
    // A rename waiting on a refused one would find its target still taken.
    for (int i = 0; i < n; ++i)
        for (int j = i; refused[j] != Refusal::none && dependent[j] >= 0 && refused[dependent[j]] == Refusal::none;) {
            j = dependent[j];
            refused[j] = Refusal::targetTaken;
        }
    for (int i = 0; i < n; ++i) {
        switch (refused[i]) {
        case Refusal::none: break;
        case Refusal::sameTarget: plan.conflicts.push_back({i, sameTargetReason()}); break;
        case Refusal::caseTwin: plan.conflicts.push_back({i, caseTwinReason()}); break;
        case Refusal::targetTaken: plan.conflicts.push_back({i, targetTakenReason()}); break;
        case Refusal::foreignName: plan.conflicts.push_back({i, foreignReasons[i]}); break;
        }
    }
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
        if (refused[i] != Refusal::none || waits[i])
            continue;
        RenameGroup group;
        group.first = static_cast<uint32_t>(plan.steps.size());
        for (int j = i; j >= 0; j = dependent[j]) {
            plan.steps.push_back({j});
            done[j] = true;
        }
        close(group);
    }
    const auto nameUsed = [&](uint32_t folder, const std::string& name) {
        return sources.find(folder, name) != RenameIndex::kNone || targets.find(folder, name) != RenameIndex::kNone;
    };
    // What is left are cycles. Each parks an entry under a name of its own (the number grows
    // with every try), one that no rename uses and nothing on disk holds.
    int parked = 0;
    for (int i = 0; i < n; ++i) {
        if (refused[i] != Refusal::none || done[i])
            continue;
        std::string name;
        do
            name = ".quorvane-swap-" + std::to_string(++parked);
        while (nameUsed(folderOf[i], ignoresCase(folderOf[i]) ? caseFoldedName(name) : name) ||
               exists(renames[i].folder, name));
        RenameGroup group;
        group.temporary = static_cast<int>(plan.temporaries.size());
        plan.temporaries.push_back(std::move(name));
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
    std::vector<int> depth(folders.count());
    for (uint32_t f = 0; f < folders.count(); ++f)
        depth[f] = depthOf(folders.folder(f));
    const auto deeper = [&](const RenameGroup& a, const RenameGroup& b) {
        return depth[folderOf[plan.steps[a.first].rename]] > depth[folderOf[plan.steps[b.first].rename]];
    };
    // Renames in one folder are in order already, and a sort would take a second copy of the groups.
    if (!std::is_sorted(plan.groups.begin(), plan.groups.end(), deeper))
        std::stable_sort(plan.groups.begin(), plan.groups.end(), deeper);
    return plan;
}

std::string_view RenamePlan::fromName(const RenameGroup& group, const RenameStep& step) const {
    return step.via == RenameStep::Via::outOfTemporary ? temporaries[group.temporary] : (*renames)[step.rename].oldName;
}

std::string_view RenamePlan::toName(const RenameGroup& group, const RenameStep& step) const {
    return step.via == RenameStep::Via::intoTemporary ? temporaries[group.temporary] : (*renames)[step.rename].newName;
}

} // namespace qv
