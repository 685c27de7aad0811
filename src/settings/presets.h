#pragma once
// Presets: one panel's settings, or a list of steps, saved under a name as an INI file in the
// form of Quorvane.ini holding only the sections it needs, in $XDG_CONFIG_HOME/Quorvane/方案/
// (a private folder, 0700), so users can pass them on as files. Names and messages are UTF-8.

#include "core/panel_state.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

std::filesystem::path presetFolder();
// Makes the folder (0700) when missing; false with `error` when it cannot be, or is a link.
bool makePresetFolder(std::string& error);

// The file name a preset name is saved under: "/" and control characters become "_", leading
// dots are dropped, at most 240 bytes (whole characters), then ".ini". Empty when nothing is left.
std::string presetFileName(std::string_view nameUtf8);

struct PresetInfo {
    std::string name; // the file name without ".ini"
    std::filesystem::path file;
};
// The presets in the folder, sorted by name.
std::vector<PresetInfo> listPresets();

// What `--preset NAME|FILE` names: a text holding "/" or ending in ".ini" that names a file is that
// file; otherwise the preset of that name in the folder. Empty when neither exists.
std::filesystem::path findPreset(std::string_view nameOrFile);

struct PresetLoad {
    bool loaded = false;
    int panel = -1;                   // the panel the preset was saved from (-1: not said)
    std::vector<std::string> unknown; // "[节] 键" this version does not know; skipped
    std::string error;
};
// Puts every panel section of the file into `state` (each such panel first at its defaults, so
// a preset gives the same settings wherever it is loaded); keys it does not know are listed.
PresetLoad loadPreset(const std::filesystem::path& file, PanelState& state);

// Saves `panel` (and, for a panel that expands meta-variables or a list of steps, the
// meta-variable switch) under the name; replaces a preset of that name. The written file goes to
// `written` when given.
bool savePreset(std::string_view nameUtf8, int panel, const PanelState& state, std::string& error,
                std::filesystem::path* written = nullptr);
// Never replaces another preset.
bool renamePreset(std::string_view oldName, std::string_view newName, std::string& error);
bool removePreset(std::string_view nameUtf8, std::string& error);

// The unknown-key report as one text (UTF-8): a line per key.
std::string unknownKeysText(const std::vector<std::string>& unknown);

} // namespace qv
