#pragma once
// The numbering panel: consecutive counters in the base name and/or the extension, as decimal
// digits with leading zeros, Chinese numerals or letters, optionally restarting in every folder.

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <string>
#include <string_view>

namespace qv {

// `fromTemplate` is the "重新指定主名：" mode: the part becomes the typed text with "*" standing
// for the counter.
enum class NumberingPartMode { keep = 0, onCurrentText = 1, onNewText = 2, fromTemplate = 3 };

struct NumberingSettings {
    NumberingPartMode baseMode = NumberingPartMode::keep;
    std::string newBase{}; // {} so designated initializers may leave it out
    NumberingPartMode extensionMode = NumberingPartMode::keep;
    std::string newExtension{};
    bool counterOnLeft = true;
    bool letters = false;
    bool upperCase = false; // capital letters; for numbers: Chinese numerals
    bool equalDigits = false;
    bool moneyStyle = false;
    bool traditional = false;
    std::string extraText{}; // decoration attached to the counter ("、" by design default)
    bool extraOnLeft = false;
    long long startValue = 1;
    long long step = 1;
    long long zeroCount = 1;
    bool perFolder = false;
};

// The run state. The value is 64-bit (wrapping rather than overflowing on absurd steps).
struct NumberingCounter {
    long long value = 0;
    std::string lastFolder; // folder of the entry at which the counter last restarted
};

NumberingSettings readNumberingSettings(const PanelState& state);

// Prepares a run: the first entry will receive startValue. lastFolder is left as it is.
void startNumberingRun(const NumberingSettings& settings, NumberingCounter& counter);

// Advances the counter for this entry and returns its new whole name. `folder` is the entry's
// folder cell.
std::string applyNumbering(std::string_view name, std::string_view folder, const NumberingSettings& settings,
                           NumberingCounter& counter);

// The counter text: letters (1 a, 27 aa), decimal with zeros, or Chinese numerals.
std::string formatCounter(long long value, const NumberingSettings& settings);

// The folder at which the last run's counter last restarted, kept between runs.
std::string lastNumberingFolder();

// The pipeline's factory: settings read once, a counter started for this run.
NameTransform prepareNumbering(const PanelState& state, std::string& error);

} // namespace qv
