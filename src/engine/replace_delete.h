#pragma once
// The replace and delete panels: both edit one part of the name (whole name, base or extension)
// and return the complete new name; an empty result means no new name.

#include "core/panel_state.h"
#include "core/text.h"
#include "engine/pipeline.h"

#include <string>
#include <string_view>

namespace qv {

struct ReplaceSettings {
    NameScope scope = NameScope::wholeName;
    std::string findText;
    std::string replaceText;
    bool caseSensitive = false; // else A-Z match either case
    long long maxCount = 0;     // below 1: replace all
};

enum class DeleteDirection { deleteLeft = 0, deleteRight = 1, swapSides = 2 };

struct DeleteSettings {
    NameScope scope = NameScope::wholeName;
    bool byPosition = false; // target is a 1-based position, else a string
    std::string target;
    DeleteDirection direction = DeleteDirection::deleteLeft;
    bool reverse = false;             // string: last occurrence; position: counted from the right
    bool keepTarget = false;          // string mode only
    bool targetCaseSensitive = false; // string mode only
    bool positionInBytes = false;     // position mode only
    std::string substitute;           // put where the deleted side was
};

ReplaceSettings readReplaceSettings(const PanelState& state);
DeleteSettings readDeleteSettings(const PanelState& state);

std::string applyReplace(std::string_view name, const ReplaceSettings& settings);
std::string applyDelete(std::string_view name, const DeleteSettings& settings);

// The pipeline's factories.
NameTransform prepareReplace(const PanelState& state, std::string& error);
NameTransform prepareDelete(const PanelState& state, std::string& error);

} // namespace qv
