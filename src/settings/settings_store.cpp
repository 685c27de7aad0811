/*
 * Keeps the settings INI file in memory for the whole program behind one mutex, and maps panel
 * controls to and from its keys. The reading and writing methods take the mutex and call refresh,
 * which reloads the document when the file's path, existence, time or size changed. They then
 * read, or stage a change and flush the whole document at once; an in-process override map is
 * consulted before the file. A panel key holds several fields joined by ",,,", each encoded by its
 * control kind, and text the plain form would change is escaped. A list of steps uses a count key,
 * one key per step and one section per step.
 */
#include "settings/settings_store.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/text.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"
#include "engine/steps.h"
#include "platform/filesystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace qv {

// The count key begins with the step key prefix, so readers that test the prefix must also expect
// the count key.
const std::string kStepCountKey = "步骤数";
const std::string kStepSectionPrefix = "组合步骤";
const std::string kStepKeyPrefix = "步骤";

namespace {

namespace fs = std::filesystem;

// Fields inside one key are separated by ",,,"; line lists store their CR LF breaks as ";;;".
constexpr std::string_view fieldSeparator = ",,,";
constexpr std::string_view lineSeparator = ";;;";
constexpr std::string_view lineBreak = "\r\n";
// A text field that the plain form would not give back unchanged (one holding ",,,", a comma next
// to a separator, a leading empty line, a line break of its own) is written as this mark followed
// by the text with "%", ",", ";", CR and LF percent-encoded.
constexpr std::string_view escapeMark = "%%";

// Split at every separator, searching left to right: "a,,,,b" gives "a" and ",b".
std::vector<std::string> splitAll(std::string_view text, std::string_view separator) {
    // Always returns at least one piece, so empty text gives one empty piece.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        out.emplace_back(text.substr(start, at - start));
    out.emplace_back(text.substr(start));
    return out;
}

// The separator goes in only once the text joined so far is not empty, so leading empty pieces vanish.
std::string joinPieces(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (const std::string& piece : pieces) {
        // Empty pieces inside or at the end are kept: {"a", "", "b"} joined with ";;;" gives
        // "a;;;;;;b".
        if (!out.empty())
            out += separator;
        out += piece;
    }
    return out;
}

// '%' is encoded so decoding is unambiguous, and commas and semicolons are encoded so no separator
// can form inside an escaped field.
bool needsPercent(char c) { return c == '%' || c == ',' || c == ';' || c == '\r' || c == '\n'; }

std::string percentEncode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (!needsPercent(c)) {
            out += c;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        // For example, ',' (0x2C) becomes "%2C".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' that is not followed by two hex digits is kept as a literal character.
        if (text[i] == '%' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 &&
            hexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Whether a piece placed between ",,," separators reads back as itself.
bool isPlainField(std::string_view piece) {
    // A leading or trailing comma would merge with a neighbouring ",,,": the field "a," before "b"
    // is stored as "a,,,,b" and splits into "a" and ",b".
    return piece.find(fieldSeparator) == std::string_view::npos && piece.find_first_of("\r\n") == std::string_view::npos &&
           !startsWith(piece, escapeMark) && (piece.empty() || (piece.front() != ',' && piece.back() != ','));
}

std::string escaped(std::string_view text) { return std::string(escapeMark) + percentEncode(text); }

std::string encodeTextField(std::string_view text) { return isPlainField(text) ? std::string(text) : escaped(text); }

std::string decodeTextField(std::string_view field) {
    return startsWith(field, escapeMark) ? percentDecode(field.substr(escapeMark.size())) : std::string(field);
}

std::string storedToLines(std::string_view field) { return joinPieces(splitAll(field, lineSeparator), lineBreak); }

std::string encodeLinesField(std::string_view text) {
    // The plain form is kept only when it also reads back exactly. "\r\nx" joins to "x", which
    // reads back as "x", so it is escaped; a lone LF leaves a line break in the plain form and is
    // escaped too.
    const std::string plain = joinPieces(splitAll(text, lineBreak), lineSeparator);
    if (isPlainField(plain) && storedToLines(plain) == text)
        return plain;
    return escaped(text);
}

std::string decodeLinesField(std::string_view field) {
    return startsWith(field, escapeMark) ? percentDecode(field.substr(escapeMark.size())) : storedToLines(field);
}

// Dates as this program writes them ("YYYY-MM-DD HH:MM:SS"); "/" between the parts is read too.
CalendarTime parseStoredDate(std::string_view field) {
    std::string text(field);
    // Slashes are turned into dashes before parsing, so either separator is accepted.
    for (char& c : text)
        if (c == '/')
            c = '-';
    return parseDateText(text);
}

std::string gbName(std::string_view utf8) { return utf8ToGb(utf8); }

std::string encodeField(const ControlInfo& c, const PanelState& state) {
    // A control that the state does not hold is written with its design default, so every field
    // position is filled.
    const std::string value = state.has(c.name) ? state.value(c.name) : controlDefault(c);
    switch (c.kind) {
    case ControlKind::check:
    case ControlKind::radio:
        // Any value other than "1" is stored as false.
        return value == "1" ? iniTrueText() : iniFalseText();
    case ControlKind::combo:
        // Passed through integerValue so the stored index is a plain number.
        return std::to_string(integerValue(value));
    case ControlKind::edit:
        return encodeTextField(value);
    case ControlKind::date:
        return value;
    case ControlKind::lineList:
        return encodeLinesField(value);
    }
    return {};
}

// One stored piece into its control, as the widget takes it.
void applyField(const ControlInfo& c, std::string_view piece, PanelState& state) {
    switch (c.kind) {
    case ControlKind::check:
    case ControlKind::radio:
        // Any piece other than the engine's true text unchecks, and that includes an empty or
        // missing piece.
        setControl(state, c, piece == iniTrueText() ? "1" : "0");
        return;
    case ControlKind::combo: {
        // An index the box does not have selects its first item.
        long long index = integerValue(piece);
        if (index < 0 || index >= static_cast<long long>(c.items.size()))
            index = 0;
        setControl(state, c, std::to_string(index));
        return;
    }
    case ControlKind::edit:
        setControl(state, c, decodeTextField(piece));
        return;
    case ControlKind::date: {
        // A date box cannot show "no date": one that does not parse keeps what it shows.
        const CalendarTime t = parseStoredDate(piece);
        if (!t.isZero())
            state.setDate(c.name, t);
        return;
    }
    case ControlKind::lineList:
        setControl(state, c, decodeLinesField(piece));
        return;
    }
}

std::string fromDisk(const fs::path& path) { return gbToUtf8(diskToGb(path.native())); }

void readKey(const IniDocument& doc, const std::string& section, const PanelKey& key, PanelState& state) {
    const auto stored = doc.value(section, gbName(key.key));
    if (key.single) {
        // The filter's master switch is applied even when missing: it then reads false.
        applyField(*key.fields.front(), stored.value_or(std::string()), state);
        return;
    }
    // For a key with several fields, a missing or empty value leaves every field as it was.
    if (!stored || stored->empty())
        return;
    const std::vector<std::string> pieces = splitAll(*stored, fieldSeparator);
    // When there are fewer pieces than fields, each missing piece is applied as empty; a check
    // field past the stored pieces is therefore unchecked.
    for (size_t i = 0; i < key.fields.size(); ++i)
        applyField(*key.fields[i], i < pieces.size() ? std::string_view(pieces[i]) : std::string_view(), state);
}

std::string encodeKey(const PanelKey& key, const PanelState& state) {
    std::string out;
    for (size_t i = 0; i < key.fields.size(); ++i) {
        // Fields go in table order, so N fields always give N-1 separators and positions line up
        // with readKey.
        if (i)
            out += fieldSeparator;
        out += encodeField(*key.fields[i], state);
    }
    return out;
}

// The keys of one panel, in its own section or in `section` (engine text) when given.
void readKeys(const IniDocument& doc, int panel, PanelState& state, const std::string& section) {
    // An empty section means each key's own section from the table; a step copy passes its step
    // section, so every key of that panel goes there.
    for (const PanelKey& key : panelKeys(panel))
        readKey(doc, section.empty() ? gbName(key.section) : section, key, state);
}

bool writeKeys(IniDocument& doc, int panel, const PanelState& state, const std::string& section) {
    bool changed = false;
    for (const PanelKey& key : panelKeys(panel))
        changed |= doc.setValue(section.empty() ? gbName(key.section) : section, gbName(key.key), encodeKey(key, state));
    return changed;
}

// A list of steps: [组合配置] 步骤数=N and 步骤<i>=panel,,,on; each step's copy in [组合步骤<i>], under
// its panel's own key names.
void readStepList(const IniDocument& doc, PanelState& state, std::vector<std::string>* unknown) {
    const std::string section = gbName(panelSection(panelSteps));
    const long long count = integerValue(doc.value(section, gbName(kStepCountKey)).value_or(""));
    std::vector<StepEntry> steps;
    // At most 1000 steps are read, whatever the count says.
    for (long long i = 1; i <= count && i <= 1000; ++i) {
        const std::string key = kStepKeyPrefix + std::to_string(i);
        const std::vector<std::string> fields = splitAll(doc.value(section, gbName(key)).value_or(""), fieldSeparator);
        StepEntry step;
        // fields[0] exists even for a missing key, because splitAll always yields one piece.
        step.panel = panelWithCaption(gbToUtf8(fields[0]));
        // An unknown or non-step panel is skipped and reported; the steps after it keep reading
        // their own numbered sections.
        if (stepRole(step.panel) == StepRole::none) {
            if (unknown)
                unknown->push_back(trUtf8("[%1] %2：未知的面板“%3”", {panelSection(panelSteps), key, gbToUtf8(fields[0])}));
            continue;
        }
        // A step is on unless its second field is exactly the false text, so a missing second
        // field means on.
        step.on = fields.size() < 2 || fields[1] != iniFalseText();
        // Each step reads into a fresh default state, so keys missing from its section take design
        // defaults instead of the main panel's values; only that panel's controls are copied into
        // the step.
        PanelState copy = defaultPanelState();
        readKeys(doc, step.panel, copy, gbName(stepSectionName(i)));
        for (const ControlInfo* c : panelControls(step.panel))
            step.settings.set(c->name, copy.value(c->name));
        steps.push_back(std::move(step));
    }
    writeSteps(state, steps);
}

bool writeStepList(IniDocument& doc, const PanelState& state) {
    const std::string section = gbName(panelSection(panelSteps));
    const std::vector<StepEntry> steps = readSteps(state);
    // Steps are numbered from 1 in both their keys and their sections.
    bool changed = doc.setValue(section, gbName(kStepCountKey), std::to_string(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string key = kStepKeyPrefix + std::to_string(i + 1);
        const std::string panel = panelTraits(steps[i].panel).caption;
        changed |= doc.setValue(section, gbName(key),
                                gbName(panel) + std::string(fieldSeparator) + (steps[i].on ? iniTrueText() : iniFalseText()));
        // Step settings are laid over defaults, so controls the step does not hold are written
        // with default values.
        PanelState copy = defaultPanelState();
        for (const auto& [name, value] : steps[i].settings.values())
            copy.set(name, value);
        changed |= writeKeys(doc, steps[i].panel, copy, gbName(stepSectionName(static_cast<long long>(i) + 1)));
    }
    // Sections of steps the list no longer has go, so a shorter list reads back as itself.
    for (const std::string& name : doc.sections()) {
        const long long index = stepSectionIndex(gbToUtf8(name));
        // Shrinking from 5 steps to 3 removes sections 4 and 5; a section that is not a step
        // section has index 0, which never exceeds the size.
        if (index > static_cast<long long>(steps.size())) {
            doc.removeSection(name);
            changed = true;
        }
    }
    return changed;
}

} // namespace

std::string stepSectionName(long long index) { return kStepSectionPrefix + std::to_string(index); }

long long stepSectionIndex(std::string_view utf8) {
    // The name must be the prefix followed by one to six digits and nothing else, so "组合步骤12"
    // gives 12; anything else gives 0, which no step uses.
    if (utf8.substr(0, kStepSectionPrefix.size()) != kStepSectionPrefix || utf8.size() == kStepSectionPrefix.size())
        return 0;
    const std::string_view digits = utf8.substr(kStepSectionPrefix.size());
    for (const char c : digits)
        if (c < '0' || c > '9')
            return 0;
    return digits.size() > 6 ? 0 : integerValue(digits);
}

void readPanel(const IniDocument& doc, int panel, PanelState& state, std::vector<std::string>* unknown) {
    readKeys(doc, panel, state, {});
    // The step list is read after the panel's own keys, into the same state.
    if (panelTraits(panel).composesSteps)
        readStepList(doc, state, unknown);
}

bool writePanel(IniDocument& doc, int panel, const PanelState& state) {
    bool changed = writeKeys(doc, panel, state, {});
    if (panelTraits(panel).composesSteps)
        changed |= writeStepList(doc, state);
    return changed;
}

bool readIniFile(const fs::path& path, IniDocument& doc, std::string* error) {
    std::string bytes;
    // The path is passed in disk form, and the bytes are decoded by decodeFileText before parsing.
    if (!fileSystem().readFile(diskToGb(path.native()), bytes, error))
        return false;
    doc.parse(decodeFileText(bytes).text);
    return true;
}

const std::string& iniTrueText() {
    // Built once on first use; booleans throughout the file are compared against these exact
    // texts.
    static const std::string t = utf8ToGb("真");
    return t;
}
const std::string& iniFalseText() {
    static const std::string t = utf8ToGb("假");
    return t;
}

fs::path settingsFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    // XDG_CONFIG_HOME is used only when it is absolute; otherwise the folder is $HOME/.config,
    // falling back to Qt's home path when HOME is unset or empty.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && home[0] ? std::string(home) : QFile::encodeName(QDir::homePath()).toStdString()) /
               ".config";
    }
    return base / "Quorvane";
}

fs::path defaultSettingsFile() { return settingsFolder() / "Quorvane.ini"; }

SettingsStore::SettingsStore(fs::path file) : m_file(std::move(file)) {}

fs::path SettingsStore::file() const {
    std::lock_guard lock(m_mutex);
    return resolvedFile();
}

void SettingsStore::setFile(fs::path file) {
    std::lock_guard lock(m_mutex);
    m_file = std::move(file);
    m_loaded = false;
}

// An empty path means the default file, so setFile with an empty path returns to the default.
fs::path SettingsStore::resolvedFile() const { return m_file.empty() ? defaultSettingsFile() : m_file; }

// Each shown caller holds the mutex. When the path and the stamp of existence, time and size match
// the last load, nothing is read.
void SettingsStore::refresh() {
    const fs::path path = resolvedFile();
    std::error_code ec;
    Stamp now;
    now.exists = fs::is_regular_file(path, ec);
    if (now.exists) {
        now.modified = fs::last_write_time(path, ec);
        now.size = fs::file_size(path, ec);
    }
    if (m_loaded && path == m_loadedFrom && now == m_stamp)
        return;
    // Any reload also drops edits that were staged but not yet flushed.
    m_doc = IniDocument();
    m_dirty = false;
    m_unreadable = false;
    // A missing file loads as an empty document, so the defaults apply and the next write creates
    // the file.
    if (now.exists) {
        std::string error;
        if (!readIniFile(path, m_doc, &error)) {
            // Tried again at the next access; meanwhile the defaults are in effect.
            m_doc = IniDocument();
            m_unreadable = true;
            m_error = trUtf8("无法读取配置文件 %1：%2", {fromDisk(path), gbToUtf8(error)});
            // The path is still recorded, so flush refuses to write over this file while
            // m_unreadable holds.
            m_loadedFrom = path;
            return;
        }
    }
    m_loaded = true;
    m_loadedFrom = path;
    m_stamp = now;
}

bool SettingsStore::flush() {
    const fs::path& path = m_loadedFrom;
    // Writing now would replace the file with the empty document that stands in for it, so the
    // write is refused.
    if (m_unreadable) {
        m_error = trUtf8("配置文件 %1 无法读取，未写入（以免丢失其中的设置）", {fromDisk(path)});
        return false;
    }
    std::error_code ec;
    // Parent folders are created first so a save can go into a config folder that does not exist
    // yet.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    std::string error;
    // engine text is GB18030 already
    if (!fileSystem().writeSettingsFile(diskToGb(path.native()), m_doc.serialize(), &error)) {
        m_error = trUtf8("无法写入配置文件 %1：%2", {fromDisk(path), gbToUtf8(error)});
        return false;
    }
    m_error.clear();
    // The stamp is taken from the written file, so the next refresh treats the store's own write
    // as unchanged and keeps the document.
    m_stamp.exists = true;
    m_stamp.modified = fs::last_write_time(path, ec);
    m_stamp.size = fs::file_size(path, ec);
    return true;
}

bool SettingsStore::flushIfDirty() {
    // The store stays dirty after a failed write, so the next flushIfDirty tries again.
    if (m_dirty)
        m_dirty = !flush();
    return !m_dirty;
}

bool SettingsStore::stageValue(std::string_view section, std::string_view key, std::string_view value) {
    // Line breaks are refused because the INI form keeps one key per line.
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        m_error = trUtf8("配置值含有换行，未保存：[%1] %2", {std::string(section), std::string(key)});
        return false;
    }
    // Section and key arrive as UTF-8 and are converted; the value is expected to be engine text
    // already.
    if (m_doc.setValue(gbName(section), gbName(key), value))
        m_dirty = true;
    return true;
}

void SettingsStore::overrideValue(std::string_view section, std::string_view key, std::string value) {
    std::lock_guard lock(m_mutex);
    // Keyed by the UTF-8 section and key; a later override of the same key replaces the earlier
    // one.
    m_overrides[{std::string(section), std::string(key)}] = std::move(value);
}

bool SettingsStore::writeOverrides() {
    std::lock_guard lock(m_mutex);
    refresh();
    // Stops at the first value with a line break; the overrides before it stay staged and are
    // written by the next flush.
    for (const auto& [place, value] : m_overrides)
        if (!stageValue(place.first, place.second, value))
            return false;
    return flushIfDirty();
}

std::string SettingsStore::readValue(std::string_view section, std::string_view key, std::string_view fallback) {
    std::lock_guard lock(m_mutex);
    // An override wins without touching the file, so it holds even while the file is unreadable.
    if (const auto o = m_overrides.find({std::string(section), std::string(key)}); o != m_overrides.end())
        return o->second;
    refresh();
    const auto v = m_doc.value(gbName(section), gbName(key));
    // A key that is present with an empty value returns empty, not the fallback.
    return v ? *v : std::string(fallback);
}

bool SettingsStore::hasValue(std::string_view section, std::string_view key) {
    std::lock_guard lock(m_mutex);
    refresh();
    // Looks only at the file; overrides do not count here.
    return m_doc.value(gbName(section), gbName(key)).has_value();
}

bool SettingsStore::writeValue(std::string_view section, std::string_view key, std::string_view value) {
    std::lock_guard lock(m_mutex);
    refresh();
    // Writes the file at once when the value changed; an unchanged value costs no write and still
    // returns true.
    return stageValue(section, key, value) && flushIfDirty();
}

bool SettingsStore::readBool(std::string_view section, std::string_view key, bool fallback) {
    std::lock_guard lock(m_mutex);
    if (const auto o = m_overrides.find({std::string(section), std::string(key)}); o != m_overrides.end())
        return o->second == iniTrueText();
    refresh();
    const auto v = m_doc.value(gbName(section), gbName(key));
    return v ? *v == iniTrueText() : fallback;
}

bool SettingsStore::storeToggle(std::string_view section, std::string_view key, bool state) {
    return writeValue(section, key, state ? iniTrueText() : iniFalseText());
}

std::string SettingsStore::readOption(std::string_view section, std::string_view key) {
    const ProgramOption* option = findOption(section, key);
    // The option table supplies the fallback; an option it does not list falls back to empty.
    return readValue(section, key, option ? optionDefault(*option) : std::string());
}

bool SettingsStore::readOptionBool(std::string_view section, std::string_view key) {
    return readOption(section, key) == iniTrueText();
}

void SettingsStore::loadPanel(int panel, PanelState& state) {
    std::lock_guard lock(m_mutex);
    refresh();
    // The state is not reset to defaults: keys missing from the file leave their controls as they
    // were, except single-key switches, which read false.
    readPanel(m_doc, panel, state);
}

bool SettingsStore::savePanels(int first, int last, const PanelState& state) {
    std::lock_guard lock(m_mutex);
    refresh();
    // The range includes last, and one flush covers every panel in it.
    for (int panel = first; panel <= last; ++panel)
        if (writePanel(m_doc, panel, state))
            m_dirty = true;
    return flushIfDirty();
}

bool SettingsStore::savePanel(int panel, const PanelState& state) { return savePanels(panel, panel, state); }

void SettingsStore::loadAllPanels(PanelState& state) {
    std::lock_guard lock(m_mutex);
    refresh();
    for (int panel = 0; panel < kPanelCount; ++panel)
        readPanel(m_doc, panel, state);
}

bool SettingsStore::saveAllPanels(const PanelState& state) { return savePanels(0, kPanelCount - 1, state); }

bool SettingsStore::removeFile() {
    std::lock_guard lock(m_mutex);
    const fs::path path = resolvedFile();
    std::error_code ec;
    // Success is judged by whether anything still exists at the path, a symbolic link included,
    // not by remove's error code; a file that was already missing counts as removed.
    fs::remove(path, ec);
    // The document will be reloaded at the next access, and pending edits are dropped.
    m_loaded = false;
    m_dirty = false;
    if (fs::exists(fs::symlink_status(path, ec))) {
        m_error = trUtf8("无法删除配置文件 %1", {fromDisk(path)});
        return false;
    }
    m_error.clear();
    return true;
}

std::string SettingsStore::lastError() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

SettingsStore& settingsStore() {
    // One instance for the process, created on the first call.
    static SettingsStore store;
    return store;
}

} // namespace qv
