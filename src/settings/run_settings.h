#pragma once
// The one place that assembles what a run, a preview or a load reads, for the desktop program
// and quorvane-cli alike: the panel controls (as the window holds them, or as stored over the
// design defaults), the keys single features keep in the INI file and read for every entry
// (the extract and append panels' 文本类型), and the program options that shape a load.

#include "core/panel_state.h"
#include "filelist/loader.h"
#include "settings/options.h"
#include "settings/settings_store.h"
#include "tasks/list_export.h"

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
// A NAME "节/键" that names a program option of the INI file (MP3标签/UTF16文本, 导出/导出列, ...)
// sets that option in `store` for this process (see SettingsStore::overrideValue).
RunSettings assembleRunSettings(SettingsStore& store, const PanelState* controls = nullptr,
                                const std::vector<std::string>& assignments = {}, std::string* error = nullptr);

// Applies one "节/键=值" assignment of a program option to `store` for this process: false when
// NAME names no option; true otherwise, with `error` (UTF-8) set when the value does not fit.
bool overrideOption(SettingsStore& store, std::string_view assignment, std::string& error);

// The export form of section 导出: rows, columns, and the file's encoding with its line end
// (文件编码 "UTF-8": UTF-8 and LF; anything else: GB18030 and CR LF).
ExportSettings storedExportSettings(SettingsStore& store);

// The input options of the main window's menus, as the program options hold them.
InputOptions inputOptionsOf(const ProgramSettings& program);

} // namespace qv
