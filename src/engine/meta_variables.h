#pragma once
// Meta-variables: bracketed names such as "[父目录]" or "[修改年]" that expand per entry into a
// value from its path, its file-system data, its file times, the current time or a random source.
// All texts here are engine text (GB18030).

#include "core/formats.h"
#include "core/panel_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Replaces the 61 classic meta-variables, then the photo variables ([拍摄年] ... [拍摄星期],
// [相机品牌], [相机型号], [图像宽度], [图像高度]; EXIF is read only when one occurs) and the media
// variables [时长] and [时长(转)] (playing time of audio), in `text` for the entry at `fullPath`, one
// variable after the other in a fixed order. Each variable is looked for before its value is
// computed, and one value serves all its occurrences (two "[随机数字]" give the same digit). A later step also expands
// what an earlier value brought in; an earlier name brought in by a later value stays literal.
// The file times are read once per call. Never fails: unreadable data gives zero or empty values.
std::string expandMetaVariables(std::string_view text, const std::string& fullPath);
// Whether expanding `text` reads the contents of files (the digest of a whole file, a photo's or a
// song's details, a font's name): work too slow for the GUI thread on large files.
bool metaVariablesReadFiles(std::string_view text);

// Rounding up as the quarter and week-of-month variables use it: x is reduced to single precision
// first, then rounded up (2.0000000001 gives 2).
long long ceilingOf(double x);

// One random two-byte hanzi of the GB2312 area (lead 0xB0-0xF7, trail 0xA1-0xFE). The five
// unassigned codes 0xD7FA-0xD7FE are drawn again so the result is always a real character.
std::string randomHanzi();

// The names shown on the meta-variable tab, without brackets, in catalogue order (engine text): the
// 57 classic names, then the photo and media names. The four file-time weekday variables expand but are not
// listed.
const std::vector<std::string>& metaVariableCatalog();
// The description shown for catalogue item `index` (0-based): its own sentence for the first 16
// classic names and for every photo and media name, "返回" + the name for the others, empty for an index out of range.
std::string metaVariableDescription(size_t index);

// Settings record of the meta-variable panel.
struct MetaVariableSettings {
    bool expandEnabled = true; // 选择框启用元变量: expand in the panel results
    std::string trialText;     // 编辑框元变量测试: the input assistant's try-out box, no effect
};
// Reads `选择框启用元变量` and `编辑框元变量测试`; a state without the check box keeps the default.
MetaVariableSettings readMetaVariableSettings(const PanelState& state);

// The current local date and time as the 系统 variables see it (weekday filled in).
CalendarTime currentLocalTime();
// Fixes the time `currentLocalTime` returns for the whole process (tests, reproducible runs);
// std::nullopt goes back to the real clock.
void setFixedLocalTime(std::optional<CalendarTime> now);

} // namespace qv
