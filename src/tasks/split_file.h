#pragma once
// The split panel (panel 15): cuts every checked file into pieces of N bytes, of N characters, or
// at every occurrence of a marker, and writes the pieces to numbered new files whose path comes
// from a template with meta-variables and "*" (the piece number).

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <string>

namespace qv {

enum class SplitKind : int { everyBytes = 0, everyChars = 1, atMarker = 2 };

struct SplitSettings {
    SplitKind splitKind = SplitKind::everyBytes; // 组合框分割类型
    long long pieceSize = 5000;                  // 编辑框分割参数
    long long pieceLimit = 0;                    // 编辑框分割上限; 0 or less: no limit
    std::string outputTemplate;                  // 编辑框分割路径 (meta-variables always expanded)
    std::string marker;                          // 分割标志字符串 (kept while the program runs)
};

SplitSettings readSplitSettings(const PanelState& state);

// The template expanded for the entry; empty when it is not an absolute path.
std::string splitTemplate(const SplitSettings& settings, const std::string& fullPath);
// The path of piece k: every "*" of the expanded template replaced by k.
std::string piecePath(const std::string& expandedTemplate, long long k);

// The per-row work. Preview: the preview cell shows the template with "【递增的数字】" for "*".
// Rename: the pieces are written as new files (never replacing one), ctx.checkpoint("分割") between
// pieces; the cell ends as "分割完毕" or "分割停止". Bytes are cut from the raw file; characters
// and markers from its text, each piece written in the file's own encoding. A piece that cannot
// be written ends the row as a logged failure ("分割失败").
void splitFile(StepContext& ctx, const SplitSettings& settings);

// The pipeline's factory for panel 15. Settings that cannot split (a piece size below 1, an empty
// marker) refuse the run with a message.
EntryStep prepareSplitFile(const PanelState& state, std::string& error);

} // namespace qv
