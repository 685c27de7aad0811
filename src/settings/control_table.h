#pragma once
// The control table: every control of the nineteen panels, declared once. The settings store
// reads and writes the INI file from it, the GUI builds and names its widgets from it, the CLI
// applies --set overrides and prints it. Names, captions and items are UTF-8 (control names are
// the keys of PanelState); values in a PanelState are engine text (GB18030).

#include "core/panel_state.h"

#include <string>
#include "core/codec.h"

#include <string_view>
#include <vector>

namespace qv {

enum class ControlKind { check, radio, combo, edit, date, lineList };

// Where a control lives in the INI file.
struct IniPlace {
    std::string section; // empty: the control is not stored
    std::string key;
    int field = -1; // 0-based position in the key's ",,," field list; -1: the key holds this value alone
};

struct ControlInfo {
    int panel = 0;       // 0 to 18
    std::string name;    // e.g. "编辑框替换源"
    ControlKind kind = ControlKind::check;
    std::string group;   // radio boxes: the group they share (unique across panels)
    std::string caption; // the box's own text, or the label in front of an edit, combo or date box
    std::string hint;    // a note shown beside the box, if any
    std::vector<std::string> items; // combo boxes
    // The design default in PanelState form (UTF-8): "1"/"0", the combo index, the text, lines
    // joined by "\r\n"; empty for date boxes, whose default is today.
    std::string defaultValue;
    bool integerInput = false; // the edit box takes whole numbers only
    bool metaInput = false;    // the edit box has the meta-variable input assistant
    bool hasWidget = true;     // false: a value kept without a box of its own (edited by a dialog)
    IniPlace ini;

    // The rules of the control, which the window applies and the CLI and the tests ask.
    // In effect only while every box named here is on (a leading "!": off); else disabled in the
    // window, and a --set of it is said to have no effect.
    std::vector<std::string> enabledBy;
    // Shown only while the combo box `shownBy` has the index `shownAt`.
    std::string shownBy;
    int shownAt = -1;
    // A change of it starts the automatic preview (a radio box: only the box that came on), while
    // every control named in `previewNeeds` is on (boxes) or filled in (edit boxes).
    bool startsPreview = true;
    std::vector<std::string> previewNeeds;
    // A radio box that, when it comes on, moves the focus to this control.
    std::string focusOnSelect;
    // A radio or check box that, when it comes on, shows this note.
    std::string noteTitle, note;
    // An edit box that takes a whole number (shown centred) while this box is on.
    std::string integerWhen;
    // A radio box that brings forward the page of this page control at its place in its group.
    std::string pageControl;
};

// One stored key of a panel: its controls in field order.
struct PanelKey {
    int panel = 0;
    std::string section;
    std::string key;
    bool single = false; // the key holds one value, not a field list
    std::vector<const ControlInfo*> fields;
};

// Every control, by panel and in stored field order within each key.
const std::vector<ControlInfo>& controlTable();
const ControlInfo* findControl(std::string_view name);
std::vector<const ControlInfo*> panelControls(int panel);
// The INI keys of one panel, in stored order.
const std::vector<PanelKey>& panelKeys(int panel);
// The INI section of a panel ("过滤配置", "递增配置", ...).
const std::string& panelSection(int panel);
// The other radio boxes of a radio box's group.
std::vector<const ControlInfo*> radioGroup(const ControlInfo& radio);
// A radio box's place in its group, from 0.
int radioIndex(const ControlInfo& radio);

// Whether `control` is in effect under `state` (its enabledBy rule).
bool controlInEffect(const ControlInfo& control, const PanelState& state);
// Whether `control` is shown under `state` (its shownBy rule).
bool controlShown(const ControlInfo& control, const PanelState& state);
// Whether a change of `control` to its value in `state` starts the automatic preview (the
// panel's traits first: a panel that does not preview by itself never does).
bool changeStartsPreview(const ControlInfo& control, const PanelState& state);
// Whether `control` takes whole numbers under `state`.
bool takesIntegers(const ControlInfo& control, const PanelState& state);
// Why a value given for `control` changes nothing in a run of `panel` under `state` (UTF-8, for
// the command line's warning); empty when it may. The filter's and the meta-variables' controls
// act in every run.
std::string noEffectReason(const ControlInfo& control, int panel, const PanelState& state);
// The controls whose rules read `name`.
const std::vector<const ControlInfo*>& controlsRuledBy(std::string_view name);

const char* controlKindName(ControlKind kind); // "check", "radio", "combo", "edit", "date", "lines"

// The design default of one control as engine text; a date box gets today at midnight.
std::string controlDefault(const ControlInfo& control);
// Every control of every panel at its design default.
PanelState defaultPanelState();
// The controls of one panel at their defaults (other controls untouched).
void applyPanelDefaults(int panel, PanelState& state);

// Sets one control as the widget would: checking a radio box clears the rest of its group.
void setControl(PanelState& state, const ControlInfo& control, std::string gbValue);

// The CLI's "--set NAME=VALUE": validates the UTF-8 value typed by the user and sets the control.
// Booleans as 真/假, true/false or 1/0; combo boxes by index (or by item text); dates as
// YYYY-MM-DD[ HH:MM:SS]; whole-number boxes as integers. Returns the empty text on success, else
// a message (UTF-8) that names the control.
std::string setControlFromUser(PanelState& state, std::string_view name, Utf8View value);
// The same for "NAME=VALUE" in one text.
std::string applyAssignment(PanelState& state, Utf8View assignment);

// A control's value for people (UTF-8): 真/假, "index (item)", the text; lines joined by "\n".
std::string displayValue(const ControlInfo& control, const std::string& gbValue);

// Program options and feature-owned keys of the INI file.
enum class OptionKind { boolean, text };
struct ProgramOption {
    std::string section;
    std::string key;
    OptionKind kind = OptionKind::boolean;
    // UTF-8 default when the key is missing: "真"/"假" or the text; "~" stands for the home folder.
    std::string defaultValue;
    std::string meaning;        // the menu item or feature it mirrors (UTF-8)
    bool featureOwned = false;  // read and written by one feature when it runs
};
const std::vector<ProgramOption>& programOptions();
const ProgramOption* findOption(std::string_view section, std::string_view key);
// The default as engine text, with "~" resolved to the home folder (ending with "/").
std::string optionDefault(const ProgramOption& option);

} // namespace qv
