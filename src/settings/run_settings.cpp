/*
 * Builds a RunSettings in a fixed order. Program-option assignments go into the store first, so
 * the feature keys and program options read later see them. The remaining assignments are treated
 * as panel controls and applied over either the window's controls or the stored panels laid over
 * the defaults. ProgramSettings is read last and also feeds the load settings through
 * inputOptionsOf.
 */
#include "settings/run_settings.h"

#include "core/translate.h"

#include "core/codec.h"
#include "engine/extract.h"
#include "engine/tag_panel.h"
#include "settings/control_table.h"
#include "tasks/append_text.h"

namespace qv {

bool overrideOption(SettingsStore& store, std::string_view assignment, std::string& error) {
    const size_t eq = assignment.find('=');
    const std::string_view name = assignment.substr(0, eq);
    const size_t slash = name.find('/');
    // No "=" or no "/" in the name means this is not an option assignment; false lets the caller
    // try it as a control.
    if (eq == std::string_view::npos || slash == std::string_view::npos)
        return false;
    const ProgramOption* option = findOption(name.substr(0, slash), name.substr(slash + 1));
    if (!option)
        return false;
    const std::string_view typed = assignment.substr(eq + 1);
    std::string value = utf8ToGb(typed);
    // Each boolean value has three accepted spellings, and it is stored as the engine's own true
    // or false text, which readBool compares against.
    if (option->kind == OptionKind::boolean) {
        if (typed == "真" || typed == "true" || typed == "1")
            value = iniTrueText();
        else if (typed == "假" || typed == "false" || typed == "0")
            value = iniFalseText();
        else {
            error = trUtf8("选项“%1”只接受 真/假、true/false 或 1/0，而不是“%2”", {std::string(name), std::string(typed)});
            // Returns true together with an error: the name was an option, so the caller must not
            // retry it as a control.
            return true;
        }
    } else if (value.find_first_of("\r\n") != std::string::npos) {
        error = trUtf8("选项“%1”的值不能含换行", {std::string(name)});
        return true;
    }
    // The override lives only in the store for this process; readValue returns it ahead of the
    // file.
    store.overrideValue(option->section, option->key, std::move(value));
    return true;
}

ExportSettings storedExportSettings(SettingsStore& store) {
    ExportSettings s{store.readOption("导出", "导出项目"), store.readOption("导出", "导出列")};
    // Only the exact text "UTF-8" selects UTF-8 with LF; any other text, lower case included,
    // gives CR LF.
    s.utf8 = store.readOption("导出", "文件编码") == "UTF-8";
    s.crLf = !s.utf8;
    return s;
}

InputOptions inputOptionsOf(const ProgramSettings& program) {
    InputOptions o;
    o.clearBeforeDrop = program.clearBeforeDrop;
    o.clearBeforeRead = program.clearBeforeRead;
    o.clearBeforeImport = program.clearBeforeImport;
    o.singleClickLoad = program.singleClickLoad;
    o.showHidden = program.showHidden;
    return o;
}

RunSettings assembleRunSettings(SettingsStore& store, const PanelState* controls,
                                const std::vector<std::string>& assignments, std::string* error) {
    RunSettings rs;
    std::vector<std::string_view> controlAssignments;
    for (const std::string& assignment : assignments) {
        std::string problem;
        if (!overrideOption(store, assignment, problem))
            controlAssignments.push_back(assignment);
        else if (!problem.empty() && error && error->empty())
            *error = problem;
    }
    // An option error drops every control assignment, so a bad option leaves no control changed;
    // error keeps the first problem.
    if (error && !error->empty())
        controlAssignments.clear();
    if (controls) {
        rs.state = *controls;
    } else {
        rs.state = defaultPanelState();
        store.loadAllPanels(rs.state);
    }
    // These keys come from the program options, after any override, whichever source supplied the
    // controls.
    rs.state.set(kAppendTextTypesKey, store.readOption("文本配置", "文本类型"));
    rs.state.set(kExtractTextTypesKey, store.readOption("提取配置", "文本类型"));
    rs.state.setFlag(kTagUtf16TextKey, store.readOptionBool("MP3标签", "UTF16文本"));
    for (const std::string_view assignment : controlAssignments) {
        // Stops at the first failing assignment; the assignments before it stay applied.
        const std::string problem = applyAssignment(rs.state, Utf8View(assignment));
        if (!problem.empty()) {
            if (error)
                *error = problem;
            break;
        }
    }
    rs.program = readProgramSettings(store);
    rs.load = readLoadSettings(rs.state, inputOptionsOf(rs.program));
    return rs;
}

} // namespace qv
