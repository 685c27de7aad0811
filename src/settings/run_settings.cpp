#include "settings/run_settings.h"

#include "engine/extract.h"
#include "engine/tag_panel.h"
#include "settings/control_table.h"
#include "tasks/append_text.h"

namespace qv {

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
    if (controls) {
        rs.state = *controls;
    } else {
        rs.state = defaultPanelState();
        store.loadAllPanels(rs.state);
    }
    rs.state.set(kAppendTextTypesKey, store.readOption("文本配置", "文本类型"));
    rs.state.set(kExtractTextTypesKey, store.readOption("提取配置", "文本类型"));
    rs.state.setFlag(kTagUtf16TextKey, store.readOptionBool("MP3标签", "UTF16文本"));
    for (const std::string& assignment : assignments) {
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
