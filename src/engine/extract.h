#pragma once
// The extract panel: the new name is line N of a text file or the title of a web page.

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <string>

namespace qv {

// The PanelState key of the accepted text types (INI section 提取配置, key 文本类型); no control.
// A state without it accepts "txt"; an empty value accepts every file.
inline constexpr const char* kExtractTextTypesKey = "提取配置/文本类型";

struct ExtractSettings {
    bool webTitle = false;
    long long lineNumber = 0; // below 1 means line 1
    bool skipEmptyLines = false;
    std::string textTypes = "txt"; // extensions separated by ","
};

ExtractSettings readExtractSettings(const PanelState& state);

// Only the first part of a larger file is read: a line or title that does not end within it
// gives no name.
inline constexpr long long kExtractReadLimit = 8LL << 20;

// The new whole name for the file at `fullPath`; empty for a file outside the text types, an
// unreadable file, a missing title, a line beyond the end or an empty line.
std::string applyExtract(const std::string& fullPath, const ExtractSettings& settings);

NameTransform prepareExtract(const PanelState& state, std::string& error);

} // namespace qv
