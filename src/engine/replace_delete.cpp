/*
 * Implements the replace and delete panels: each cuts the chosen part from the name, edits it and
 * joins it back into the whole name. Delete works either around an occurrence of a target string
 * or around a 1-based position, then adds the substitute where the removed side was. The prepare
 * functions capture their settings once by value and never report an error.
 */
#include "engine/replace_delete.h"

namespace qv {
namespace {

// The string rules: positions are bytes, the occurrence found at a character start.
std::string deleteAroundString(const std::string& part, const DeleteSettings& s) {
    const size_t hit = s.reverse ? findLastChars(part, s.target, s.targetCaseSensitive)
                                 : findChars(part, s.target, 0, s.targetCaseSensitive);
    if (hit == std::string::npos)
        return part;
    // Example: part "abXcd", target "X", hit 2, after 3. deleteLeft gives "Xcd" with keepTarget
    // and "cd" without; deleteRight gives "abX" or "ab".
    const size_t after = hit + s.target.size();
    switch (s.direction) {
    case DeleteDirection::deleteLeft:
        return part.substr(s.keepTarget ? hit : after);
    case DeleteDirection::deleteRight:
        return part.substr(0, s.keepTarget ? after : hit);
    case DeleteDirection::swapSides:
        break;
    }
    // The typed target, not the occurrence: with case ignored they may differ in case.
    return part.substr(after) + (s.keepTarget ? s.target : std::string()) + part.substr(0, hit);
}

// The position rules. The unit at the position always goes with the deleted side or starts the
// swapped text; the byte and character helpers clamp differently at the low edge, on purpose.
std::string deleteAroundPosition(const std::string& part, const DeleteSettings& s) {
    const long long n = integerValue(s.target);
    const bool bytes = s.positionInBytes;
    const long long count = bytes ? static_cast<long long>(part.size()) : charCount(part);
    // h is always a 1-based position from the left: with count 10 and n 3, reverse gives h = 8.
    const long long h = s.reverse ? count - n + 1 : n;
    auto left = [&](long long k) { return bytes ? leftBytes(part, k) : leftChars(part, k); };
    auto right = [&](long long k) { return bytes ? rightBytes(part, k) : rightChars(part, k); };
    switch (s.direction) {
    case DeleteDirection::deleteLeft:
        // With count 10 and h 8, deleteLeft keeps right(2), so unit 8 goes with the left side, and
        // deleteRight keeps left(7).
        return right(count - h);
    case DeleteDirection::deleteRight:
        return left(h - 1);
    case DeleteDirection::swapSides:
        break;
    }
    // The swap for that case is right(3) + left(7), so unit 8 starts the swapped text.
    return right(count - h + 1) + left(h - 1);
}

} // namespace

ReplaceSettings readReplaceSettings(const PanelState& state) {
    ReplaceSettings s;
    s.scope = scopeFromBoxes(state.flag("单选框替换文件名"), state.flag("单选框替换主名"));
    s.findText = state.text("编辑框替换源");
    s.replaceText = state.text("编辑框替换标");
    s.caseSensitive = state.flag("选择框替换区分大小写");
    s.maxCount = state.number("编辑框替换次数");
    return s;
}

DeleteSettings readDeleteSettings(const PanelState& state) {
    DeleteSettings s;
    s.scope = scopeFromBoxes(state.flag("单选框删除文件名"), state.flag("单选框删除主名"));
    s.byPosition = state.flag("单选框删除目标位置");
    s.target = state.text("编辑框删除源");
    const int direction = state.index("组合框删除方向");
    s.direction = direction == 1   ? DeleteDirection::deleteRight
                  : direction == 2 ? DeleteDirection::swapSides
                                   : DeleteDirection::deleteLeft;
    s.reverse = state.flag("选择框逆向寻找");
    s.keepTarget = state.flag("选择框保留目标字符串");
    s.targetCaseSensitive = state.flag("选择框目标字符串区分大小写");
    s.positionInBytes = state.flag("选择框目标位置按字节");
    s.substitute = state.text("编辑框代替文本");
    return s;
}

std::string applyReplace(std::string_view name, const ReplaceSettings& s) {
    // With no search text there is no new name.
    if (s.findText.empty())
        return {};
    const std::string part = cutScope(name, s.scope);
    return joinScope(name, s.scope, replaceChars(part, s.findText, s.replaceText, s.caseSensitive, s.maxCount));
}

std::string applyDelete(std::string_view name, const DeleteSettings& s) {
    // In string mode an empty target gives no new name; position mode goes on and lets
    // integerValue read it.
    if (!s.byPosition && s.target.empty())
        return {};
    const std::string before = cutScope(name, s.scope);
    std::string part = s.byPosition ? deleteAroundPosition(before, s) : deleteAroundString(before, s);
    // The substitute is added only when something was removed. The swap never gets one.
    if (s.direction == DeleteDirection::deleteRight && part != before)
        part += s.substitute;
    else if (s.direction == DeleteDirection::deleteLeft && part != before)
        part.insert(0, s.substitute);
    return joinScope(name, s.scope, part);
}

NameTransform prepareReplace(const PanelState& state, std::string&) {
    return [settings = readReplaceSettings(state)](const std::string& name, const std::string&) {
        return applyReplace(name, settings);
    };
}

NameTransform prepareDelete(const PanelState& state, std::string&) {
    return [settings = readDeleteSettings(state)](const std::string& name, const std::string&) {
        return applyDelete(name, settings);
    };
}

} // namespace qv
