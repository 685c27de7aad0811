#pragma once
// The append panel (panel 14): inserts a text into every checked text file at its head, its tail,
// the start or end of a line, or a byte or character position; or empties the files. Rename runs
// only. Contents are read as UTF-8 or GB18030 and written back in the same encoding, atomically.

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <string>
#include <string_view>

namespace qv {

// The PanelState key of the accepted file types (INI section 文本配置, key 文本类型); no control.
// A state without it accepts "txt".
inline constexpr const char* kAppendTextTypesKey = "文本配置/文本类型";

enum class AppendPosition : int { head = 0, tail, lineStart, lineEnd, bytePosition, charPosition };

struct AppendSettings {
    AppendPosition appendPosition = AppendPosition::head; // 组合框文本追加位置
    long long positionNumber = 0;                         // 编辑框追加文本位置
    std::string appendText;                               // 编辑框追加的文本 (meta-variables always expanded)
    bool clearOnly = false;                               // 选择框清空内容
    std::string textTypes = "txt";                        // extensions, "," between them
};

AppendSettings readAppendSettings(const PanelState& state);

// True when the extension occurs in the type list, ignoring case (a substring test, so "t"
// passes for "txt" and a file without an extension always passes).
bool isAcceptedTextType(const std::string& extension, const std::string& textTypes);

// The byte offset of the start (atStart) or the end of line n. Lines end at "\r\n" or at a lone
// "\n"; n is brought into 1..line count. The end of a line is just before its line break.
long long insertOffset(std::string_view content, long long n, bool atStart);

// The per-row work of a rename run. The preview cell says what happened: "追加完毕",
// "非文本文件，不能追加", or a failure (counted and logged, the file untouched): an unreadable
// file, a position inside a character, or a write that failed.
void appendToFile(StepContext& ctx, const AppendSettings& settings);

// The pipeline's factory for panel 14.
EntryStep prepareAppendText(const PanelState& state, std::string& error);

} // namespace qv
