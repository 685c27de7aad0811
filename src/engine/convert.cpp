#include "engine/convert.h"

#include "engine/chinese_numeral.h"
#include "engine/chinese_script.h"
#include "engine/code_conversion.h"
#include "engine/foreign_names.h"
#include "engine/letter_case.h"
#include "engine/name_repair.h"
#include "engine/width.h"

namespace qv {
namespace {

// Combo indexes outside the list switch the conversion off.
int comboIndex(const PanelState& state, const std::string& name, int itemCount) {
    const int i = state.index(name);
    return i >= 0 && i < itemCount ? i : 0;
}

ConvertSettings readControls(const PanelState& state, const std::string& suffix) {
    ConvertSettings s;
    s.numeralMode = comboIndex(state, "组合框数字到汉字" + suffix, 5);
    s.letterCase = comboIndex(state, "组合框字母大小写" + suffix, 3);
    s.chineseScript = comboIndex(state, "组合框汉字大小写" + suffix, 3);
    s.codeConversion = comboIndex(state, "组合框内码转换" + suffix, kCodeConversionCount);
    s.refHead = state.text("编辑框头连接符" + suffix);
    s.refTail = state.text("编辑框尾连接符" + suffix);
    s.widthMode = comboIndex(state, "组合框全半角转换" + suffix, 3);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every maximal run of ASCII digits becomes the numeral of its value. Runs are found character
// by character, so the digit-valued bytes inside a four-byte character never count.
std::string numeralsOf(std::string_view part, int mode) {
    const bool money = mode >= 3;
    const bool simplified = mode == 1 || mode == 3;
    std::string out;
    out.reserve(part.size() * 2);
    for (size_t i = 0; i < part.size();) {
        if (!isDigit(part[i])) {
            const size_t n = charBytesAt(part, i);
            out.append(part.substr(i, n));
            i += n;
            continue;
        }
        size_t end = i;
        while (end < part.size() && isDigit(part[end]))
            ++end;
        out += chineseNumeralOfDigits(part.substr(i, end - i), money, simplified);
        i = end;
    }
    return out;
}

// Where the code conversion runs: one that reads the bytes of a name as they were written (the
// repair, ANSI to UTF-8 on disk) before any text conversion, one that writes bytes on disk after
// all of them, any other in its own place.
enum class CodeStep { none, first, inOrder, last };

CodeStep codeStepOf(const ConvertSettings& s) {
    if (s.codeConversion == noCodeConversion)
        return CodeStep::none;
    if (s.codeConversion == repairGarbled || (s.onDiskNames && s.codeConversion == ansiToUtf8))
        return CodeStep::first;
    return s.onDiskNames && s.codeConversion == utf8ToAnsi ? CodeStep::last : CodeStep::inOrder;
}

std::string convertedCode(std::string_view part, const ConvertSettings& s) {
    return s.onDiskNames ? convertNameCode(part, s.codeConversion, s.refHead, s.refTail)
                         : convertCode(part, s.codeConversion, s.refHead, s.refTail);
}

} // namespace

ConvertSettings readConvertSettings(const PanelState& state) {
    ConvertSettings s = readControls(state, "");
    s.onDiskNames = true;
    s.scope = scopeFromBoxes(state.flag("单选框转换文件名"), state.flag("单选框转换主名"));
    s.foreignSafe = state.flag("选择框适配外部文件系统");
    return s;
}

ConvertSettings readTagConvertSettings(const PanelState& state) {
    return readControls(state, "1");
}

std::string applyConvert(std::string_view name, const ConvertSettings& s) {
    if (name.empty())
        return {};
    std::string part = cutScope(name, s.scope);
    const CodeStep codeStep = codeStepOf(s);
    if (codeStep == CodeStep::first)
        part = convertedCode(part, s);
    if (s.numeralMode != 0)
        part = numeralsOf(part, s.numeralMode);
    if (s.letterCase != 0)
        part = s.letterCase == 1 ? toUpperLatin(part) : toLowerLatin(part);
    if (s.chineseScript != 0)
        part = s.chineseScript == 1 ? toTraditionalScript(part) : toSimplifiedScript(part);
    if (codeStep == CodeStep::inOrder)
        part = convertedCode(part, s);
    if (s.widthMode != 0)
        part = s.widthMode == 1 ? toFullWidth(part) : toHalfWidth(part);
    if (codeStep == CodeStep::last)
        part = convertedCode(part, s);
    // A conversion that leaves nothing (malformed input of a decoding item) gives no name, never
    // the bare extension.
    if (part.empty())
        return {};
    // What a file system refuses (a trailing dot, a device name) is a matter of the whole name.
    return s.foreignSafe ? safeForeignName(joinScope(name, s.scope, part)) : joinScope(name, s.scope, part);
}

std::string convertSettingsError(const ConvertSettings& settings) {
    return settings.chineseScript != 0 ? chineseScriptError() : std::string();
}

NameTransform prepareConvert(const PanelState& state, std::string& error) {
    const ConvertSettings settings = readConvertSettings(state);
    error = convertSettingsError(settings);
    return [settings](const std::string& name, const std::string&) { return applyConvert(name, settings); };
}

} // namespace qv
