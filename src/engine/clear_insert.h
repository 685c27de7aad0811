#pragma once
// The clear panel (remove whole classes of characters from one part of a name) and the insert
// panel (insert a text at a position counted in characters or bytes from either end).

#include "core/panel_state.h"
#include "core/text.h"
#include "engine/pipeline.h"

#include <string>
#include <string_view>

namespace qv {

struct ClearSettings {
    NameScope scope = NameScope::wholeName;
    bool clearHalfChars = false;
    bool clearHalfLetters = false;
    bool clearHalfDigits = false;
    bool clearHalfSymbols = false;
    bool clearLower = false;
    bool clearFullChars = false; // every multi-byte character, Chinese ones included
    bool clearFullLetters = false;
    bool clearFullDigits = false;
    bool clearFullSymbols = false;
    bool clearUpper = false;
};

struct InsertSettings {
    NameScope scope = NameScope::wholeName;
    bool fromRight = false;
    long long position = 0;
    bool byBytes = false;
    std::string insertText;
    bool skipOutOfRange = false;
};

ClearSettings readClearSettings(const PanelState& state);
InsertSettings readInsertSettings(const PanelState& state);

// The new whole name (empty when nothing is left).
std::string applyClear(std::string_view name, const ClearSettings& settings);
// The new whole name, or empty when the position is outside the part and skipOutOfRange is set.
std::string applyInsert(std::string_view name, const InsertSettings& settings);

NameTransform prepareClear(const PanelState& state, std::string& error);
NameTransform prepareInsert(const PanelState& state, std::string& error);

} // namespace qv
