#pragma once
// The path panel (panel 13): moves, copies or links every checked entry into a folder built per
// entry from a template with meta-variables.

#include "core/panel_state.h"
#include "engine/pipeline.h"

#include <string>

namespace qv {

enum class PathOperation : int { moveFiles = 0, copyFiles = 1, createLinks = 2 };

struct PathSettings {
    std::string targetTemplate; // 编辑框目录路径, engine text
    PathOperation operation = PathOperation::moveFiles; // 组合框目录操作
};

PathSettings readPathSettings(const PanelState& state);

// The target folder of the entry: the template with its meta-variables expanded (always), ending
// with "/". Empty when the result is not an absolute path (or holds a NUL).
std::string pathTarget(const PathSettings& settings, const std::string& fullPath);

// The per-row work. Preview: the preview cell shows the target folder. Rename: the folder chain is
// made, then the entry is moved or copied there (never overwriting; the folder cell follows) or
// a link to it is made there. A target that is not absolute shows "无效的目录格式，无法预览或更名"
// in both modes and touches nothing. A step that fails is counted and logged.
void applyPathPanel(StepContext& ctx, const PathSettings& settings);

// The pipeline's factory for panel 13.
EntryStep preparePathPanel(const PanelState& state, std::string& error);

// Creates every missing folder of the absolute path, parents first. False when one cannot be
// made (or a part of the path is a file); `error` then says why.
bool ensureFolderChain(const std::string& folder, std::string* error = nullptr);

} // namespace qv
