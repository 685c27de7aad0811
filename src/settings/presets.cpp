/*
 * Manages named preset files in a private folder: it turns preset names into file names and lists,
 * finds, saves, renames and removes presets. Saving builds a fresh IniDocument with a header
 * section that names the panel and the version, adds the panel's sections through writePanel, and
 * writes the file in one call. Loading resets each panel whose section is present to its defaults,
 * reads it through readPanel, and then appends the unknownKeys report of sections and keys this
 * version ignores. Names and messages are UTF-8, while IniDocument names and disk paths go through
 * the GB conversions.
 */
#include "settings/presets.h"

#include "core/codec.h"
#include "core/text.h"
#include "core/version.h"
#include "core/translate.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"
#include "engine/steps.h"
#include "platform/filesystem.h"
#include "platform/posix_io.h"
#include "settings/control_table.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <set>

namespace qv {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "方案";
const std::string kPanelKey = "面板";
const std::string kVersionKey = "版本";
constexpr size_t kMaxNameBytes = 240;

// Turns a UTF-8 name into the engine text that IniDocument uses for section and key names.
std::string g(const std::string& utf8) { return utf8ToGb(utf8); }
std::string shown(const fs::path& path) { return gbToUtf8(diskToGb(path.native())); }

// The panels whose sections a preset of `panel` holds.
std::vector<int> sectionsOf(int panel, const PanelState& state) {
    std::vector<int> out{panel};
    // A step list brings in the meta-variable section when any of its steps' panels expands
    // meta-variables, even if the list's own panel does not.
    bool expands = panelTraits(panel).expandsMeta;
    if (panelTraits(panel).composesSteps)
        for (const StepEntry& step : readSteps(state))
            expands = expands || panelTraits(step.panel).expandsMeta;
    if (expands)
        out.push_back(panelMetaVariables);
    return out;
}

// A panel with an empty section name never matches; -1 means that no panel owns the section.
int panelOfSection(const std::string& utf8) {
    for (int p = 0; p < kPanelCount; ++p)
        if (!panelSection(p).empty() && panelSection(p) == utf8)
            return p;
    return -1;
}

bool knowsKey(int panel, const std::string& keyUtf8) {
    for (const PanelKey& k : panelKeys(panel))
        if (k.key == keyUtf8)
            return true;
    return false;
}

// "[节] 键" of every key that no section of this version reads.
std::vector<std::string> unknownKeys(const IniDocument& doc) {
    std::vector<std::string> out;
    const std::string stepsSection = g(panelSection(panelSteps));
    // The step count decides which numbered step sections count as steps; a step section past the
    // count falls through to the checks for ordinary sections.
    const long long stepCount = integerValue(doc.value(stepsSection, g(kStepCountKey)).value_or(""));
    for (const std::string& section : doc.sections()) {
        const std::string name = gbToUtf8(section);
        const int panel = panelOfSection(name);
        const long long step = stepSectionIndex(name);
        int keysOf = panel;
        if (step > 0 && step <= stepCount) {
            const std::string stepValue = doc.value(stepsSection, g(kStepKeyPrefix + std::to_string(step))).value_or("");
            // The step's panel is the caption before ",,," in its step value, and the step
            // section's keys are checked against that panel's key names.
            keysOf = panelWithCaption(gbToUtf8(stepValue.substr(0, stepValue.find(",,,"))));
            if (keysOf < 0)
                continue; // the step itself is reported by the list's reader
        } else if (name != kHeader && panel < 0) {
            out.push_back(trUtf8("[%1]（整节）", {name}));
            continue;
        }
        for (const std::string& key : doc.keys(section)) {
            const std::string k = gbToUtf8(key);
            bool known = name == kHeader ? (k == kPanelKey || k == kVersionKey) : knowsKey(keysOf, k);
            // The count key also starts with the step prefix, which is why it is accepted here. A
            // step key is known only in its plain form within 1..count, so a key with a leading
            // zero or one past the count is reported.
            if (!known && panelTraits(panel).composesSteps && k.compare(0, kStepKeyPrefix.size(), kStepKeyPrefix) == 0) {
                const long long index = integerValue(k.substr(kStepKeyPrefix.size()));
                known = k == kStepCountKey || (index >= 1 && index <= stepCount &&
                                               k == kStepKeyPrefix + std::to_string(index));
            }
            if (!known)
                out.push_back("[" + name + "] " + k);
        }
    }
    return out;
}

// The part of a name that fits in `bytes` bytes without cutting a character (UTF-8).
std::string cutUtf8(const std::string& text, size_t bytes) {
    if (text.size() <= bytes)
        return text;
    size_t end = bytes;
    // Backs off while the byte at the cut is a UTF-8 continuation byte. For example, with a 3-byte
    // character at bytes 239..241 and a limit of 240, byte 240 is a continuation, so end goes to
    // 239 and the whole character is dropped.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

fs::path presetFolder() { return settingsFolder() / "方案"; }

bool makePresetFolder(std::string& error) {
    std::string why;
    if (posix::ensurePrivateFolder(presetFolder().native(), &why))
        return true;
    error = trUtf8("无法建立方案文件夹 %1：%2", {shown(presetFolder()), why});
    return false;
}

std::string presetFileName(std::string_view nameUtf8) {
    std::string name;
    for (const char c : nameUtf8) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they pass through
        // unchanged.
        name += (c == '/' || b < 0x20 || b == 0x7F) ? '_' : c;
    }
    // Dropping leading dots makes the file neither hidden nor "." or ".."; a name made only of
    // dots becomes empty.
    const size_t first = name.find_first_not_of('.');
    name = first == std::string::npos ? std::string() : name.substr(first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    name = cutUtf8(name, kMaxNameBytes);
    // An empty result tells each caller that the name cannot be used.
    return name.empty() ? std::string() : name + ".ini";
}

std::vector<PresetInfo> listPresets() {
    std::vector<PresetInfo> out;
    std::error_code ec;
    // An error while opening or advancing the folder ends the listing with what was gathered so
    // far; a missing folder gives an empty list.
    for (fs::directory_iterator it(presetFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // Entries are named by their stem, so a hand-made file keeps its own name even if
        // presetFileName would not produce it.
        if (path.extension() != ".ini" || !it->is_regular_file(ec))
            continue;
        out.push_back({path.stem().string(), path});
    }
    std::sort(out.begin(), out.end(), [](const PresetInfo& a, const PresetInfo& b) { return a.name < b.name; });
    return out;
}

fs::path findPreset(std::string_view nameOrFile) {
    std::error_code ec;
    const std::string text(nameOrFile);
    // Text that looks like a path but names no existing file is still tried as a preset name
    // below, where "/" becomes "_".
    const bool looksLikeFile =
        text.find('/') != std::string::npos || (text.size() > 4 && text.compare(text.size() - 4, 4, ".ini") == 0);
    // An existing file is returned as an absolute path, resolved against the current directory.
    if (looksLikeFile && fs::is_regular_file(text, ec))
        return fs::absolute(text, ec);
    const std::string file = presetFileName(text);
    if (!file.empty() && fs::is_regular_file(presetFolder() / file, ec))
        return presetFolder() / file;
    return {};
}

PresetLoad loadPreset(const fs::path& file, PanelState& state) {
    PresetLoad out;
    IniDocument doc;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || !readIniFile(file, doc)) {
        out.error = trUtf8("无法读取方案文件 %1", {shown(file)});
        return out;
    }
    out.panel = panelWithCaption(gbToUtf8(doc.value(g(kHeader), g(kPanelKey)).value_or("")));
    std::vector<std::string> sections = doc.sections();
    // Converted once so they can be compared exactly with panelSection, unlike IniDocument's own
    // lookups, which ignore Latin case.
    for (std::string& section : sections)
        section = gbToUtf8(section);
    bool any = false;
    for (int p = 0; p < kPanelCount; ++p) {
        if (std::find(sections.begin(), sections.end(), panelSection(p)) == sections.end())
            continue;
        // Defaults come first so that keys missing from the preset do not keep whatever the state
        // held before.
        applyPanelDefaults(p, state);
        readPanel(doc, p, state, &out.unknown);
        any = true;
    }
    // When no section belongs to any panel, the state is left untouched.
    if (!any) {
        out.error = trUtf8("方案文件 %1 里没有本程序认识的面板设置", {shown(file)});
        return out;
    }
    // readPanel has already reported unknown step panels; unknownKeys skips those steps, so they
    // are not listed twice.
    const std::vector<std::string> more = unknownKeys(doc);
    out.unknown.insert(out.unknown.end(), more.begin(), more.end());
    out.loaded = true;
    return out;
}

bool savePreset(std::string_view nameUtf8, int panel, const PanelState& state, std::string& error, fs::path* written) {
    const std::string file = presetFileName(nameUtf8);
    if (file.empty()) {
        error = trUtf8("方案名称不能为空");
        return false;
    }
    if (panel < 0 || panel >= kPanelCount || panelKeys(panel).empty()) {
        error = trUtf8("这个面板没有可保存的设置");
        return false;
    }
    if (!makePresetFolder(error))
        return false;
    // A fresh document, so saving replaces the whole file instead of merging into an older preset
    // of the same name.
    IniDocument doc;
    (void)doc.setValue(g(kHeader), g(kPanelKey), g(panelTraits(panel).caption));
    (void)doc.setValue(g(kHeader), g(kVersionKey), kProgramVersion);
    for (const int p : sectionsOf(panel, state))
        (void)writePanel(doc, p, state);
    const fs::path path = presetFolder() / file;
    std::string why;
    // Paths go to the file-system layer as disk text, and its reason comes back as GB text that is
    // converted for the message.
    if (!fileSystem().writeSettingsFile(diskToGb(path.native()), doc.serialize(), &why)) {
        error = trUtf8("无法写入方案文件 %1：%2", {shown(path), gbToUtf8(why)});
        return false;
    }
    if (written)
        *written = path;
    return true;
}

bool renamePreset(std::string_view oldName, std::string_view newName, std::string& error) {
    const std::string from = presetFileName(oldName), to = presetFileName(newName);
    if (from.empty() || to.empty()) {
        error = trUtf8("方案名称不能为空");
        return false;
    }
    // Names that map to the same file need no rename, for example "a/b" and "a_b".
    if (from == to)
        return true;
    std::string why;
    if (!fileSystem().rename(diskToGb((presetFolder() / from).native()), diskToGb((presetFolder() / to).native()), &why)) {
        // The message carries a reason only when the file-system layer gave one.
        error = why.empty() ? trUtf8("无法把方案“%1”改名为“%2”", {std::string(oldName), std::string(newName)})
                            : trUtf8("无法把方案“%1”改名为“%2”：%3", {std::string(oldName), std::string(newName), gbToUtf8(why)});
        return false;
    }
    return true;
}

bool removePreset(std::string_view nameUtf8, std::string& error) {
    const std::string file = presetFileName(nameUtf8);
    std::string why;
    // An empty file name fails with the message that has no reason, because why stays empty.
    if (file.empty() || !fileSystem().remove(diskToGb((presetFolder() / file).native()), &why)) {
        error = why.empty() ? trUtf8("无法删除方案“%1”", {std::string(nameUtf8)})
                            : trUtf8("无法删除方案“%1”：%2", {std::string(nameUtf8), gbToUtf8(why)});
        return false;
    }
    return true;
}

std::string unknownKeysText(const std::vector<std::string>& unknown) {
    std::string out;
    for (const std::string& line : unknown)
        out += (out.empty() ? "" : "\n") + line;
    return out;
}

} // namespace qv
