#pragma once
// The regular-expression panel: a replacement through RegexObject on one part of a name.

#include "core/panel_state.h"
#include "core/text.h"
#include "engine/pipeline.h"
#include "engine/regex_object.h"

#include <string>
#include <string_view>

namespace qv {

struct RegexSettings {
    NameScope scope = NameScope::wholeName;
    std::string pattern;
    std::string replacement; // $ references of RegexObject; meta-variables expand afterwards
    bool caseSensitive = false;
    bool global = false;
};

RegexSettings readRegexSettings(const PanelState& state);

// The new whole name; empty when the part has no match (an invalid expression never matches).
std::string applyRegex(std::string_view name, RegexObject& regex, std::string_view replacement,
                       NameScope scope);

// On an invalid pattern `error` names the pattern and where it goes wrong; every entry then has
// no match.
NameTransform prepareRegex(const PanelState& state, std::string& error);

} // namespace qv
