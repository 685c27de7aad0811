/*
 * Keeps, per panel number, the factory that prepares its name transform and the one that prepares
 * its per-entry step, in two arrays of function pointers that start null. The engine's own panels
 * are filled in on the first lookup or registration; later registrations overwrite a slot. One
 * mutex serialises every read and write.
 */
#include "engine/panel_registry.h"

#include "engine/attributes_times.h"
#include "engine/clear_insert.h"
#include "engine/convert.h"
#include "engine/extract.h"
#include "engine/numbering.h"
#include "engine/pinyin.h"
#include "engine/regex_panel.h"
#include "engine/replace_delete.h"
#include "engine/tag_panel.h"

#include <array>
#include <mutex>

namespace qv {
namespace {

struct Registry {
    std::array<NameTransformFactory, kPanelCount> transforms{};
    std::array<EntryStepFactory, kPanelCount> steps{};
};

// The engine's own panels; each module adds its line here.
void registerEnginePanels(Registry& r) {
    r.transforms[panelNumbering] = &prepareNumbering;
    r.transforms[panelReplace] = &prepareReplace;
    r.transforms[panelDelete] = &prepareDelete;
    r.transforms[panelConvert] = &prepareConvert;
    r.transforms[panelClear] = &prepareClear;
    r.transforms[panelInsert] = &prepareInsert;
    r.steps[panelAttributes] = &prepareAttributeStep;
    r.steps[panelTimes] = &prepareTimeStep;
    // The tags panel fills both slots: a transform and a step.
    r.transforms[panelTags] = &prepareTagReadTransform; // read mode only
    r.steps[panelTags] = &prepareTagStep;
    r.transforms[panelPinyin] = &preparePinyin;
    r.transforms[panelExtract] = &prepareExtract;
    r.transforms[panelRegex] = &prepareRegex;
}

Registry& registry() {
    // The table is built inside a function-local static initialiser, so it is filled exactly once,
    // on first use.
    static Registry r = [] {
        Registry init;
        registerEnginePanels(init);
        return init;
    }();
    return r;
}

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

} // namespace

NameTransformFactory nameTransformFactory(int panel) {
    // Out-of-range panels give nullptr here, while the register functions use at() and throw
    // std::out_of_range instead.
    if (panel < 0 || panel >= kPanelCount)
        return nullptr;
    std::lock_guard lock(registryMutex());
    return registry().transforms[panel];
}

EntryStepFactory entryStepFactory(int panel) {
    if (panel < 0 || panel >= kPanelCount)
        return nullptr;
    std::lock_guard lock(registryMutex());
    return registry().steps[panel];
}

void registerNameTransform(int panel, NameTransformFactory factory) {
    std::lock_guard lock(registryMutex());
    registry().transforms.at(panel) = factory;
}

void registerEntryStep(int panel, EntryStepFactory factory) {
    std::lock_guard lock(registryMutex());
    registry().steps.at(panel) = factory;
}

} // namespace qv
