#pragma once
// The INI settings file Quorvane.ini: every panel's controls, the program options and the keys
// owned by single features. Section and key names are UTF-8 (as in the control table); values
// are engine text (GB18030). The file is written in GB18030 with CR LF and read in GB18030 or
// UTF-8. It is kept in memory and each change is written through atomically (a temporary file
// renamed into place), so the file on disk is never half-written. A change made on disk by
// another process is picked up at the next read or write. Safe to use from several threads.

#include "core/panel_state.h"
#include "settings/control_table.h"
#include "settings/ini_document.h"

#include <filesystem>
#include <mutex>
#include <map>
#include <string>
#include <string_view>

namespace qv {

// $XDG_CONFIG_HOME/Quorvane (an absolute XDG_CONFIG_HOME only), else ~/.config/Quorvane.
// It also holds 打印配置.txt.
std::filesystem::path settingsFolder();
std::filesystem::path defaultSettingsFile(); // settingsFolder() / "Quorvane.ini"

// Booleans as the program's own files store them: "真" and "假" (engine text).
const std::string& iniTrueText();
const std::string& iniFalseText();

class SettingsStore {
public:
    // The user's Quorvane.ini, found again on every access (so a changed XDG_CONFIG_HOME counts).
    SettingsStore() = default;
    // Another file, such as the CLI's --ini FILE.
    explicit SettingsStore(std::filesystem::path file);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::filesystem::path file() const;
    void setFile(std::filesystem::path file);

    // The stored value, or `fallback` when the key is absent.
    std::string readValue(std::string_view section, std::string_view key, std::string_view fallback = {});
    bool hasValue(std::string_view section, std::string_view key);
    // Creates or replaces the key and writes the file. A value holding a line break is refused
    // (it would break the file apart). False when refused or when the file cannot be written;
    // lastError() says why, and the value stays in effect for this run.
    bool writeValue(std::string_view section, std::string_view key, std::string_view value);

    // A value that every read of this store sees in place of the stored one, for this process
    // only (quorvane-cli --set 节/键=值); nothing is written.
    void overrideValue(std::string_view section, std::string_view key, std::string value);
    // Writes the overriding values into the file (quorvane-cli --save).
    bool writeOverrides();

    // Booleans: true exactly when the stored text is "真".
    bool readBool(std::string_view section, std::string_view key, bool fallback);
    bool storeToggle(std::string_view section, std::string_view key, bool state);
    // A program option or feature-owned key with its table default when missing.
    std::string readOption(std::string_view section, std::string_view key);
    bool readOptionBool(std::string_view section, std::string_view key);

    // Puts the panel's stored values into `state`; controls whose key is missing keep their value.
    void loadPanel(int panel, PanelState& state);
    bool savePanel(int panel, const PanelState& state);
    void loadAllPanels(PanelState& state);
    bool saveAllPanels(const PanelState& state);

    // Deletes the file (restoring the defaults); true when no file is left.
    bool removeFile();

    // Why the last failed write failed (UTF-8); empty after a success.
    std::string lastError() const;

private:
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type modified{};
        uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::filesystem::path resolvedFile() const;
    void refresh();
    bool flush();
    bool flushIfDirty();
    bool savePanels(int first, int last, const PanelState& state);
    bool stageValue(std::string_view section, std::string_view key, std::string_view value);

    mutable std::mutex m_mutex;
    std::filesystem::path m_file;   // empty: the default file
    std::filesystem::path m_loadedFrom;
    bool m_loaded = false;
    Stamp m_stamp;
    IniDocument m_doc;
    std::map<std::pair<std::string, std::string>, std::string> m_overrides; // (section, key) -> engine text
    bool m_dirty = false;
    // The file is there but could not be read: it is never written over, so its settings survive.
    bool m_unreadable = false;
    std::string m_error;
};

// Reads an INI file (GB18030 or UTF-8, CR LF or LF) into `doc`; false, with the reason in
// `error` (engine text), when it cannot be read.
bool readIniFile(const std::filesystem::path& path, IniDocument& doc, std::string* error = nullptr);

// One panel's keys in an INI document, as Quorvane.ini and presets store them. The 组合 panel also
// keeps its list of steps: [组合配置] 步骤数 and 步骤<i> (panel,,,on), each step's copy of its panel's
// keys in [组合步骤<i>]. A step naming a panel this version does not know is skipped and noted in
// `unknown` (UTF-8).
void readPanel(const IniDocument& doc, int panel, PanelState& state, std::vector<std::string>* unknown = nullptr);
bool writePanel(IniDocument& doc, int panel, const PanelState& state); // true when the text changed
extern const std::string kStepCountKey;  // "步骤数"
extern const std::string kStepKeyPrefix; // "步骤"
extern const std::string kStepSectionPrefix; // "组合步骤"
std::string stepSectionName(long long index); // "组合步骤<index>" (UTF-8)
long long stepSectionIndex(std::string_view utf8); // <index> of such a section name, else 0

// The program's own store on the user's Quorvane.ini.
SettingsStore& settingsStore();

} // namespace qv
