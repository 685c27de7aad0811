#pragma once
// The pinyin panel: Chinese characters become their pinyin (no tone marks, u-umlaut written "v"),
// then an output expression in which "?" stands for the converted text is filled in. A character
// reads as in the word it is in, each run of Chinese characters being split into its likeliest
// words, else by its most frequent reading (see pinyin_table.py).

#include "core/panel_state.h"
#include "core/text.h"
#include "engine/pipeline.h"

#include <string>
#include <string_view>

namespace qv {

enum class PinyinCase { capitalizeFirst = 1, capitalizeEach = 2, allUpper = 3, allLower = 4 };

struct PinyinSettings {
    NameScope scope = NameScope::wholeName;
    PinyinCase caseMode = PinyinCase::capitalizeEach;
    std::string separator = " ";
    bool initialsOnly = false;
    std::string expression;  // engine text; default "? - [主名]"
    bool expandMeta = false; // 选择框启用元变量, applied to the expression
};

PinyinSettings readPinyinSettings(const PanelState& state);

// The most frequent reading of one character (its bytes) in lower-case letters; empty when unknown.
std::string pinyinOf(std::string_view character);
// The first letter of that reading (lower case), as initials input matches it; '\0' when unknown.
char pinyinInitial(std::string_view character);
// A Chinese character: a two-byte character of the GBK hanzi areas, or a four-byte character
// that has a reading.
bool isHanzi(std::string_view character);

// The part with its Chinese characters turned into pinyin, one syllable per character, read by
// words within each run of Chinese characters. A Chinese character without a reading stays as
// it is and counts as not Chinese.
std::string pinyinText(std::string_view part, const PinyinSettings& settings);

// The same with another table than the built-in one, to compare tables.
struct PinyinTable;
const PinyinTable& builtInPinyinTable();
std::string pinyinText(std::string_view part, const PinyinSettings& settings, const PinyinTable& table);

// The new whole name for the entry at `fullPath`.
std::string applyPinyin(std::string_view name, const std::string& fullPath, const PinyinSettings& settings);

NameTransform preparePinyin(const PanelState& state, std::string& error);

} // namespace qv
