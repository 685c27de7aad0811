/*
 * Reads the regex panel's settings and turns them into a per-name transform that runs one
 * RegexObject on the chosen part of each name.
 */
#include "engine/regex_panel.h"

#include "core/translate.h"

#include "core/codec.h"

namespace qv {

RegexSettings readRegexSettings(const PanelState& state) {
    RegexSettings s;
    s.scope = scopeFromBoxes(state.flag("单选框正则文件名"), state.flag("单选框正则主名"));
    s.pattern = state.text("编辑框正则_匹配");
    s.replacement = state.text("编辑框正则_替换");
    s.caseSensitive = state.flag("选择框正则_区分大小写");
    s.global = state.flag("选择框正则_全局匹配");
    return s;
}

std::string applyRegex(std::string_view name, RegexObject& regex, std::string_view replacement,
                       NameScope scope) {
    const std::string part = cutScope(name, scope);
    // Running execute() first means a part with no match gives an empty result, meaning no new
    // name; an invalid pattern also returns zero here.
    if (regex.execute(part) == 0)
        return {};
    return joinScope(name, scope, regex.replace(part, replacement));
}

NameTransform prepareRegex(const PanelState& state, std::string& error) {
    const RegexSettings s = readRegexSettings(state);
    RegexObject regex;
    // Case sensitivity is inverted into ignoreCase, and multiline is always off.
    if (!regex.create(s.pattern, !s.caseSensitive, false, s.global))
        error = trGb("正则表达式“%1”有误（第 %2 个字符）：%3",
                     {s.pattern, std::to_string(regex.errorOffset() + 1), regex.errorText()});
    // The lambda is mutable because execute() and replace() change the RegexObject; copying the
    // lambda copies it with fresh buffers.
    return [regex, s](const std::string& name, const std::string&) mutable {
        return applyRegex(name, regex, s.replacement, s.scope);
    };
}

} // namespace qv
