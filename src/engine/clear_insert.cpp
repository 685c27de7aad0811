/*
 * Builds name transforms for the clear and insert panels. The settings are read once from panel
 * state and captured by value. Each transform cuts the chosen part of the name with cutScope,
 * edits that part, and rejoins it with joinScope. Clear drops characters by width, where one byte
 * is half width and more is full width, and by letter case. Insert splits the part at a position
 * counted in characters or bytes from either end.
 */
#include "engine/clear_insert.h"

#include "engine/width.h"

#include <algorithm>

namespace qv {
namespace {

// Keeps the characters of `part` for which `remove` is false.
template <typename Pred> void removeChars(std::string& part, Pred remove) {
    // The kept characters go into a new string that replaces `part`. The walk advances by
    // charBytesAt, so a multi-byte character is tested and kept or dropped as a whole.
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

bool isFull(std::string_view ch) {
    // Width is decided by byte count alone, so every two-byte GB character, Chinese ones included,
    // counts as full width.
    return ch.size() > 1;
}
bool isHalf(std::string_view ch) {
    return ch.size() == 1;
}

// One width group: every character of that width, or else its digits, letters and symbols.
void clearGroup(std::string& part, bool (*ofWidth)(std::string_view), bool all, bool digits, bool letters,
                bool symbols) {
    // When `all` is set, the digit, letter and symbol flags of that group are ignored. Otherwise
    // each set flag makes its own pass over the part.
    if (all) {
        removeChars(part, ofWidth);
        return;
    }
    if (digits)
        removeChars(part, [ofWidth](std::string_view c) { return ofWidth(c) && isDigitForm(c); });
    if (letters)
        removeChars(part, [ofWidth](std::string_view c) { return ofWidth(c) && isLetterForm(c); });
    if (symbols)
        removeChars(part, [ofWidth](std::string_view c) { return ofWidth(c) && isSymbolForm(c); });
}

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
    // The full-width group is cleared before the half-width one. Upper and lower case removal then
    // runs on what remains, across both widths.
    clearGroup(part, isFull, s.clearFullChars, s.clearFullDigits, s.clearFullLetters, s.clearFullSymbols);
    clearGroup(part, isHalf, s.clearHalfChars, s.clearHalfDigits, s.clearHalfLetters, s.clearHalfSymbols);
    if (s.clearUpper)
        removeChars(part, isCapitalForm);
    if (s.clearLower)
        removeChars(part, isSmallForm);
    return joinScope(name, s.scope, part);
}

std::string applyInsert(std::string_view name, const InsertSettings& s) {
    const std::string part = cutScope(name, s.scope);
    // `n` is the part's length in the chosen unit, bytes or characters.
    const long long n = s.byBytes ? static_cast<long long>(part.size()) : charCount(part);
    if (s.skipOutOfRange && (s.position < 1 || s.position > n))
        return {};
    // Out-of-range positions are clamped when not skipped. For example, part "abcde" has n = 5.
    // Position 2 from the left gives headUnits 1, so the result is "a" + text + "bcde". From the
    // right it gives 5 - 2 + 1 = 4, so the result is "abcd" + text + "e". Position 0 clamps to 1,
    // which is the start from the left or the end from the right. Position 9 clamps to 6, which is
    // the end from the left.
    const long long h = std::clamp(s.position, 1LL, n + 1);
    const long long headUnits = s.fromRight ? n - h + 1 : h - 1;
    const auto left = s.byBytes ? leftBytes(part, headUnits) : leftChars(part, headUnits);
    const auto right = s.byBytes ? rightBytes(part, n - headUnits) : rightChars(part, n - headUnits);
    return joinScope(name, s.scope, left + s.insertText + right);
}

// The transform ignores its second argument, and the error argument is not used.
NameTransform prepareClear(const PanelState& state, std::string&) {
    const ClearSettings settings = readClearSettings(state);
    return [settings](const std::string& name, const std::string&) { return applyClear(name, settings); };
}

NameTransform prepareInsert(const PanelState& state, std::string&) {
    const InsertSettings settings = readInsertSettings(state);
    return [settings](const std::string& name, const std::string&) { return applyInsert(name, settings); };
}

} // namespace qv
