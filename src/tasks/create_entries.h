#pragma once
// The create panel (panel 16): empty files and folders from a list of paths, or from a template
// numbered 1 to N; then loaded into the list. It does not walk the rows: the runner hands the
// panel over whole.

#include "core/panel_state.h"
#include "engine/pipeline.h"
#include "filelist/file_list.h"
#include "filelist/loader.h"

#include <string>
#include <vector>

namespace qv {

enum class CreateKind : int { files = 0, folders = 1, mixed = 2 };

struct CreateSettings {
    std::string pathList;  // 路径列表 (edited through the text input dialog)
    std::string separator; // 编辑框路径符; empty: "\r\n"
    CreateKind createKind = CreateKind::files; // 单选框创建文件 / 单选框创建目录 / 单选框混合创建
    bool useDynamicPath = false;               // 选择框动态路径
    std::string dynamicPath;                   // 编辑框动态路径; every "*" becomes the number
    long long createLimit = 50;                // 编辑框创建上限
};

CreateSettings readCreateSettings(const PanelState& state);

struct PlannedEntry {
    std::string path; // without the "?" that marks a folder in mixed mode
    bool folder = false;
};

// The entries to create: the dynamic path numbered 1 to createLimit, or the items of the list
// (split at the separator; items that are empty once line breaks around them are dropped are
// left out).
std::vector<PlannedEntry> plannedEntries(const CreateSettings& settings);

// The preview: the list's rows are replaced by one row per planned entry, its preview cell showing
// the path. Nothing on disk is touched. `automatic` (the automatic preview) also does nothing for
// an empty dynamic path. Returns the number of rows listed.
int listPlannedEntries(const CreateSettings& settings, FileList& list, bool automatic = false);

// The rename run: the rows are replaced by one status row per planned entry ("创建空白文件成功",
// "创建空白目录失败", ...), checkpoint("创建") before each; folders are made with all their
// parents, files only in an existing folder and never over an existing entry. The entries that
// exist afterwards are then loaded through loadBatch. Each entry counts as processed; a failure is
// counted and logged. Returns the number created.
int createEntries(const CreateSettings& settings, FileList& list, const LoadSettings& load);

// The runner's create task (setCreateTask): preview or create on the file list.
int runCreateTask(RunMode mode, const PanelState& state, EntryRows& rows);

} // namespace qv
