/*
 * Stores a list of combined steps in the panel state under numbered keys, checks it, and builds
 * one run snapshot that chains the name transforms of the enabled steps. Each step keeps a panel
 * number, an on flag and its own settings under a per-step prefix. stepState() lays those settings
 * over the shared state before that step's snapshot is taken. takeStepsSnapshot() runs
 * stepsProblem() first, then chains the steps that give per-name transforms in order. An enabled
 * step without a transform is kept aside as lastStep for the runner.
 */
#include "engine/steps.h"

#include "core/codec.h"
#include "core/translate.h"
#include "engine/meta_variables.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"

#include <memory>

namespace qv {
namespace {

const std::string kCount = "组合步骤数";
const std::string kPrefix = "组合步骤";

// Keys are 1-based: index 0 gives the keys of step 1.
std::string stepKey(size_t index, const char* what) { return kPrefix + std::to_string(index + 1) + what; }
std::string settingsPrefix(size_t index) { return kPrefix + std::to_string(index + 1) + "/"; }

} // namespace

std::vector<StepEntry> readSteps(const PanelState& state) {
    std::vector<StepEntry> out;
    const long long count = state.number(kCount);
    const auto& values = state.values();
    // At most 1000 steps are read whatever the stored count, and a count of 0 or less reads none.
    for (long long i = 0; i < count && i < 1000; ++i) {
        const auto index = static_cast<size_t>(i);
        StepEntry step;
        step.panel = static_cast<int>(state.number(stepKey(index, "面板")));
        // Any value other than "0" counts as on.
        step.on = state.value(stepKey(index, "启用")) != "0";
        const std::string prefix = settingsPrefix(index);
        // The values are ordered, so all keys with the prefix follow lower_bound in one run. The
        // trailing "/" keeps step 1's keys apart from step 10's.
        for (auto it = values.lower_bound(prefix); it != values.end() && it->first.compare(0, prefix.size(), prefix) == 0;
             ++it)
            step.settings.set(it->first.substr(prefix.size()), it->second);
        out.push_back(std::move(step));
    }
    return out;
}

void writeSteps(PanelState& state, const std::vector<StepEntry>& steps) {
    // Clearing first leaves no keys behind from a longer list. The count key shares the prefix and
    // is written again right after.
    state.removePrefixed(kPrefix);
    state.set(kCount, std::to_string(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i) {
        state.set(stepKey(i, "面板"), std::to_string(steps[i].panel));
        state.setFlag(stepKey(i, "启用"), steps[i].on);
        const std::string prefix = settingsPrefix(i);
        for (const auto& [name, value] : steps[i].settings.values())
            state.set(prefix + name, value);
    }
}

PanelState stepState(const PanelState& state, const StepEntry& step) {
    // Step settings override shared values of the same name.
    PanelState out = state;
    for (const auto& [name, value] : step.settings.values())
        out.set(name, value);
    return out;
}

std::string stepsProblem(const std::vector<StepEntry>& steps) {
    int last = -1;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].on)
            last = static_cast<int>(i);
    if (last < 0)
        return trGb("“组合”里没有启用的步骤：请先在其他面板设好，再点“添加步骤”");
    // Only steps up to the last enabled one are checked. A lastOnly step is rejected anywhere but
    // at that last enabled position.
    for (int i = 0; i <= last; ++i) {
        const StepEntry& step = steps[static_cast<size_t>(i)];
        if (!step.on)
            continue;
        const StepRole role = stepRole(step.panel);
        if (role == StepRole::none)
            return trGb("第 %1 步不是可组合的面板", {std::to_string(i + 1)});
        if (role == StepRole::lastOnly && i != last)
            return trGb("第 %1 步“%2”作用于文件本身，只能作为最后一步",
                        {std::to_string(i + 1), trGb(panelTraits(step.panel).caption)});
    }
    return {};
}

std::string stepTrailText(const std::vector<int>& panels, const std::vector<std::string>& names) {
    std::string out;
    // One line per step, stopping at the shorter list, with lines joined by CRLF.
    for (size_t i = 0; i < names.size() && i < panels.size(); ++i) {
        if (i)
            out += "\r\n";
        out += std::to_string(i + 1) + "." + trGb(panelTraits(panels[i]).caption) + utf8ToGb(" → ") +
               visibleName(shownName(names[i]));
    }
    return out;
}

RunSnapshot takeStepsSnapshot(const PanelState& state, const EntryRows& rows) {
    RunSnapshot snap;
    snap.panel = panelSteps;
    snap.state = state;
    const std::vector<StepEntry> steps = readSteps(state);
    snap.error = stepsProblem(steps);
    if (!snap.error.empty())
        return snap;
    auto names = std::make_shared<std::vector<RunSnapshot>>();
    auto trail = std::make_shared<StepTrail>();
    std::string warnings;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].on)
            continue;
        RunSnapshot one = takeSnapshot(steps[i].panel, stepState(state, steps[i]), rows);
        const std::string label =
            trGb("第 %1 步（%2）：", {std::to_string(i + 1), trGb(panelTraits(steps[i].panel).caption)});
        // Notices from every step are gathered, even from a step that then fails.
        snap.notices.insert(snap.notices.end(), one.notices.begin(), one.notices.end());
        // A panel with its own walk (no per-entry work) is run last by the runner.
        if (!one.transform && !one.step && panelTraits(steps[i].panel).work != PanelWork::ownWalk) {
            snap.error = label + one.error;
            return snap;
        }
        if (!one.error.empty())
            warnings += (warnings.empty() ? "" : "\r\n") + label + one.error;
        if (one.transform) {
            trail->panels.push_back(one.panel);
            names->push_back(std::move(one));
        } else {
            snap.lastStep = std::make_shared<RunSnapshot>(std::move(one)); // the last step that is on
        }
    }
    // Reaching here means no step failed, so only the warnings remain as the error text.
    snap.error = warnings;
    if (names->empty())
        return snap; // only a step on files: the runner walks it
    snap.trail = trail;
    // Copies of this transform share names and trail. trail->names is rebuilt on each call, so it
    // shows the steps of the most recent name.
    snap.transform = [names, trail](const std::string& name, const std::string& fullPath) {
        trail->names.clear();
        std::string current = name;
        for (RunSnapshot& one : *names) {
            current = transformedName(one, current, fullPath);
            trail->names.push_back(current);
            // "空" ends the list: no step may give a name to an entry another step emptied.
            if (current.empty() || isEmptyMark(current))
                return std::string();
        }
        return current;
    };
    return snap;
}

} // namespace qv
