#include "engine/clear_insert.h"

#include "engine/width.h"

#include <algorithm>

namespace qv {
namespace {

// Keeps the characters of `part` for which `remove` is false.
template <typename Pred>
void removeChars(std::string& part, Pred remove) {
    std::string kept;
    kept.reserve(part.size());
    for (size_t i = 0; i < part.size();) {
        const size_t n = charBytesAt(part, i);
        const std::string_view ch = std::string_view(part).substr(i, n);
        if (!remove(ch))
            kept.append(ch);
        i += n;
    }
    part.swap(kept);
}

bool isFull(std::string_view ch) { return ch.size() > 1; }
bool isHalf(std::string_view ch) { return ch.size() == 1; }

} // namespace

ClearSettings readClearSettings(const PanelState& state) {
    ClearSettings s;
    s.scope = scopeFromBoxes(state.flag("单选框清除文件名"), state.flag("单选框清除主名"));
    s.clearHalfChars = state.flag("选择框清除半角字符");
    s.clearHalfLetters = state.flag("选择框清除半角字母");
    s.clearHalfDigits = state.flag("选择框清除半角数字");
    s.clearHalfSymbols = state.flag("选择框清除半角符号");
    s.clearLower = state.flag("选择框清除小写字母");
    s.clearFullChars = state.flag("选择框清除全角字符");
    s.clearFullLetters = state.flag("选择框清除全角字母");
    s.clearFullDigits = state.flag("选择框清除全角数字");
    s.clearFullSymbols = state.flag("选择框清除全角符号");
    s.clearUpper = state.flag("选择框清除大写字母");
    return s;
}

InsertSettings readInsertSettings(const PanelState& state) {
    InsertSettings s;
    s.scope = scopeFromBoxes(state.flag("单选框插入文件名"), state.flag("单选框插入主名"));
    s.fromRight = state.index("组合框插入方向") == 1;
    s.position = state.number("编辑框插入位置");
    s.byBytes = state.index("组合框按字符") == 1;
    s.insertText = state.text("编辑框插入字符");
    s.skipOutOfRange = state.flag("选择框越位不插");
    return s;
}

std::string applyClear(std::string_view name, const ClearSettings& s) {
    std::string part = cutScope(name, s.scope);
    if (s.clearFullChars) {
        removeChars(part, isFull);
    } else {
        if (s.clearFullDigits)
            removeChars(part, [](std::string_view c) { return isFull(c) && isDigitForm(c); });
        if (s.clearFullLetters)
            removeChars(part, [](std::string_view c) { return isFull(c) && isLetterForm(c); });
        if (s.clearFullSymbols)
            removeChars(part, [](std::string_view c) { return isFull(c) && isSymbolForm(c); });
    }
    if (s.clearHalfChars) {
        removeChars(part, isHalf);
    } else {
        if (s.clearHalfDigits)
            removeChars(part, [](std::string_view c) { return isHalf(c) && isDigitForm(c); });
        if (s.clearHalfLetters)
            removeChars(part, [](std::string_view c) { return isHalf(c) && isLetterForm(c); });
        if (s.clearHalfSymbols)
            removeChars(part, [](std::string_view c) { return isHalf(c) && isSymbolForm(c); });
    }
    if (s.clearUpper)
        removeChars(part, isCapitalForm);
    if (s.clearLower)
        removeChars(part, isSmallForm);
    return joinScope(name, s.scope, part);
}

std::string applyInsert(std::string_view name, const InsertSettings& s) {
    const std::string part = cutScope(name, s.scope);
    const long long n = s.byBytes ? static_cast<long long>(part.size()) : charCount(part);
    if (s.skipOutOfRange && (s.position < 1 || s.position > n))
        return {};
    const long long h = std::clamp(s.position, 1LL, n + 1);
    const long long headUnits = s.fromRight ? n - h + 1 : h - 1;
    const auto left = s.byBytes ? leftBytes(part, headUnits) : leftChars(part, headUnits);
    const auto right = s.byBytes ? rightBytes(part, n - headUnits) : rightChars(part, n - headUnits);
    return joinScope(name, s.scope, left + s.insertText + right);
}

NameTransform prepareClear(const PanelState& state, std::string&) {
    const ClearSettings settings = readClearSettings(state);
    return [settings](const std::string& name, const std::string&) { return applyClear(name, settings); };
}

NameTransform prepareInsert(const PanelState& state, std::string&) {
    const InsertSettings settings = readInsertSettings(state);
    return [settings](const std::string& name, const std::string&) { return applyInsert(name, settings); };
}

} // namespace qv
