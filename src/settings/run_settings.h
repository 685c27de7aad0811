#pragma once
// The one place that assembles what a run, a preview or a load reads, for the desktop program
// and quorvane-cli alike: the panel controls (as the window holds them, or as stored over the
// design defaults), the keys single features keep in the INI file and read for every entry
// (the extract and append panels' 文本类型), and the program options that shape a load.

#include "core/panel_state.h"
#include "filelist/loader.h"
#include "settings/options.h"
#include "settings/settings_store.h"

#include <string>
#include <vector>

namespace qv {

struct RunSettings {
    PanelState state;        // every control, plus the feature-owned keys
    ProgramSettings program;
    LoadSettings load;       // the input filter and drop controls, with the input options
};

// `controls`: the panel controls as the window holds them; null: the stored ones over the
// design defaults. `assignments` ("NAME=VALUE", as --set gives them) apply on top of either;
// the first that cannot apply leaves its message (UTF-8) in `error` and the rest unapplied.
RunSettings assembleRunSettings(SettingsStore& store, const PanelState* controls = nullptr,
                                const std::vector<std::string>& assignments = {}, std::string* error = nullptr);

// The input options of the main window's menus, as the program options hold them.
InputOptions inputOptionsOf(const ProgramSettings& program);

} // namespace qv
