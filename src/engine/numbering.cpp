/*
 * Builds the numbering panel's per-row name transform: settings are read once, a counter is primed
 * one step below the start, and each call advances it or restarts it in a new folder, formats it
 * as letters, padded decimal or Chinese numerals, and splices it into the base name and/or
 * extension. The counter lives only in its transform; the folder of the latest restart is one
 * process-wide string behind a mutex, read when a run starts.
 */
#include "engine/numbering.h"

#include "core/codec.h"
#include "core/text.h"
#include "engine/chinese_numeral.h"

#include <algorithm>
#include <mutex>

namespace qv {
namespace {

// Zeros beyond a file name's length can only make names the file system refuses; the cap keeps
// an absurd count from eating memory.
constexpr long long kMaxZeroCount = 255;

// Adds in unsigned arithmetic so the sum wraps modulo 2^64 instead of overflowing a signed value.
long long wrappingAdd(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

// The first flag set wins, in this order; none set means keep.
NumberingPartMode readPartMode(const PanelState& state, const char* onCurrent, const char* onNew,
                               const char* fromTemplate) {
    if (state.flag(onCurrent))
        return NumberingPartMode::onCurrentText;
    if (state.flag(onNew))
        return NumberingPartMode::onNewText;
    if (state.flag(fromTemplate))
        return NumberingPartMode::fromTemplate;
    return NumberingPartMode::keep;
}

// Bijective base 26, with no zero digit: remainder 0 writes 'z' and borrows one. 27 gives 'a' then
// 1 gives 'a', so "aa"; 26 gives 'z' and 25/26 = 0, so "z". Values of zero or below give an empty
// string.
std::string lettersOf(long long value, bool upper) {
    std::string text;
    const char first = upper ? 'A' : 'a';
    while (value > 0) {
        const long long r = value % 26;
        if (r == 0) {
            text.insert(text.begin(), static_cast<char>(first + 25));
            --value;
        } else {
            text.insert(text.begin(), static_cast<char>(first + r - 1));
        }
        value /= 26;
    }
    return text;
}

std::string decimalOf(long long value, long long zeroCount, bool equalDigits) {
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The zeros always go in front, clamped to 0..255, and the sign before them: zeroCount 1 turns
    // 5 into "05" and -5 into "-05".
    std::string text(static_cast<size_t>(std::clamp(zeroCount, 0LL, kMaxZeroCount)), '0');
    text += std::to_string(magnitude);
    if (value < 0)
        text.insert(text.begin(), '-');
    if (equalDigits) {
        // Only the last zeroCount + 1 characters stay: longer numbers lose their leading digits.
        const long long keep = zeroCount + 1;
        // The cut uses the unclamped count: zeroCount 2 keeps three characters, so "001234"
        // becomes "234"; a negative count leaves nothing.
        if (keep <= 0)
            return {};
        if (static_cast<unsigned long long>(keep) < text.size())
            text.erase(0, text.size() - static_cast<size_t>(keep));
    }
    return text;
}

std::string numberedPart(NumberingPartMode mode, const std::string& current, const std::string& newText,
                         const std::string& counter, const NumberingSettings& s) {
    switch (mode) {
    case NumberingPartMode::keep:
        return current;
    case NumberingPartMode::fromTemplate:
        return replaceAll(newText, "*", counter);
    case NumberingPartMode::onCurrentText:
    case NumberingPartMode::onNewText:
        break;
    }
    // Counter and extraText join first, then go before or after the chosen text: counter "01",
    // with extraText "、" on its right and the counter on the left, turns "photo" into "01、photo".
    const std::string decorated = s.extraOnLeft ? s.extraText + counter : counter + s.extraText;
    const std::string& text = mode == NumberingPartMode::onCurrentText ? current : newText;
    return s.counterOnLeft ? decorated + text : text + decorated;
}

std::mutex& lastFolderMutex() {
    static std::mutex m;
    return m;
}
std::string& sharedLastFolder() {
    static std::string folder;
    return folder;
}

} // namespace

NumberingSettings readNumberingSettings(const PanelState& state) {
    NumberingSettings s;
    s.baseMode = readPartMode(state, "单选框原前缀递增", "单选框新前缀递增", "单选框前缀统一");
    s.newBase = state.text("编辑框新前缀");
    s.extensionMode = readPartMode(state, "单选框原后缀递增", "单选框新后缀递增", "单选框后缀统一");
    s.newExtension = state.text("编辑框新后缀");
    s.counterOnLeft = state.flag("选择框递增左边");
    s.letters = state.flag("选择框递增字母");
    s.upperCase = state.flag("选择框递增大写");
    s.equalDigits = state.flag("选择框数位相等");
    s.moneyStyle = state.flag("选择框数字到金额");
    s.traditional = state.flag("选择框数字到繁体");
    s.extraText = state.text("编辑框附加的文本");
    s.extraOnLeft = state.flag("选择框附加于左边");
    s.startValue = state.number("编辑框数字起始值");
    s.step = state.number("编辑框数字间隔值");
    s.zeroCount = state.number("编辑框数字位数");
    s.perFolder = state.flag("选择框文件夹内独立");
    return s;
}

void startNumberingRun(const NumberingSettings& settings, NumberingCounter& counter) {
    // applyNumbering adds step before each use, so the value starts one step below: start 1, step
    // 1 gives 0 and the first entry gets 1.
    counter.value = wrappingAdd(settings.startValue, static_cast<long long>(0ULL - static_cast<unsigned long long>(settings.step)));
}

std::string formatCounter(long long value, const NumberingSettings& s) {
    if (s.letters)
        return lettersOf(value, s.upperCase);
    // With upperCase but no letters the counter is Chinese numerals, padded by the numeral for
    // zero repeated zeroCount times; equalDigits does not shorten them.
    if (!s.upperCase)
        return decimalOf(value, s.zeroCount, s.equalDigits);
    const bool simplified = !s.traditional;
    std::string text;
    const long long zeros = std::clamp(s.zeroCount, 0LL, kMaxZeroCount);
    const std::string zero = chineseNumeral(0, s.moneyStyle, simplified);
    for (long long i = 0; i < zeros; ++i)
        text += zero;
    return text + chineseNumeral(value, s.moneyStyle, simplified);
}

std::string applyNumbering(std::string_view name, std::string_view folder, const NumberingSettings& s,
                           NumberingCounter& counter) {
    // A restart takes startValue without adding step; with perFolder off, lastFolder is never
    // changed.
    if (s.perFolder && folder != counter.lastFolder) {
        counter.value = s.startValue;
        counter.lastFolder = std::string(folder);
    } else {
        counter.value = wrappingAdd(counter.value, s.step);
    }
    auto [base, extension] = splitBaseExtension(name);
    if (s.baseMode != NumberingPartMode::keep || s.extensionMode != NumberingPartMode::keep) {
        const std::string counterText = formatCounter(counter.value, s);
        base = numberedPart(s.baseMode, base, s.newBase, counterText, s);
        extension = numberedPart(s.extensionMode, extension, s.newExtension, counterText, s);
    }
    // The dot goes in only between two non-empty parts.
    if (base.empty() || extension.empty())
        return base + extension;
    return base + "." + extension;
}

std::string lastNumberingFolder() {
    std::lock_guard lock(lastFolderMutex());
    return sharedLastFolder();
}

NameTransform prepareNumbering(const PanelState& state, std::string&) {
    NumberingSettings settings = readNumberingSettings(state);
    NumberingCounter counter;
    counter.lastFolder = lastNumberingFolder();
    startNumberingRun(settings, counter);
    // The counter belongs to this run only, so a preview and a run never disturb each other;
    // the folder of each restart is kept for the next run.
    return [settings = std::move(settings), counter = std::move(counter)](const std::string& name,
                                                                          const std::string& fullPath) mutable {
        // The folder is fullPath with the name's length cut off its end; a path shorter than the
        // name gives an empty folder.
        const std::string_view folder =
            std::string_view(fullPath).substr(0, fullPath.size() >= name.size() ? fullPath.size() - name.size() : 0);
        // Decided before applyNumbering, which overwrites counter.lastFolder; only restarts
        // publish the folder, under the mutex, so the shared string is written once per restart.
        const bool restart = settings.perFolder && folder != counter.lastFolder;
        std::string result = applyNumbering(name, folder, settings, counter);
        if (restart) {
            std::lock_guard lock(lastFolderMutex());
            sharedLastFolder() = counter.lastFolder;
        }
        return result;
    };
}

} // namespace qv
