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
// left out). A numbered plan makes each entry when asked, so a huge limit costs no memory.
class EntryPlan {
public:
    explicit EntryPlan(const CreateSettings& settings);
    long long size() const { return m_size; }
    PlannedEntry at(long long index) const;

private:
    bool m_numbered = false;
    std::string m_template;
    bool m_folders = false;
    long long m_size = 0;
    std::vector<PlannedEntry> m_listed;
};
std::vector<PlannedEntry> plannedEntries(const CreateSettings& settings);

// Why the plan cannot be made (engine text), empty when it can: a numbered plan with more entries
// than the target file system has room for.
std::string planProblem(const CreateSettings& settings);

// The preview shows at most this many planned entries, then one row telling how many there are.
inline constexpr int kPreviewedEntries = 1000;

// The preview: the list's rows are replaced by one row per planned entry (the first
// kPreviewedEntries of them), its preview cell showing the path; a last row tells the total or
// why the plan cannot be made. Nothing on disk is touched. `automatic` (the automatic preview)
// also does nothing for an empty dynamic path. Returns the number of planned entries.
long long listPlannedEntries(const CreateSettings& settings, FileList& list, bool automatic = false);

// The rename run: the rows are replaced by one status row per planned entry ("创建空白文件成功",
// "创建空白目录失败", ...), checkpoint("创建") before each; folders are made with all their
// parents, files only in an existing folder and never over an existing entry. The entries that
// exist afterwards are then loaded through loadBatch. Each entry counts as processed; a failure is
// counted and logged. A plan the file system has no room for is refused as a whole (one failure,
// nothing created). Returns the number created.
int createEntries(const CreateSettings& settings, FileList& list, const LoadSettings& load, Task& task);

// The runner's create task (setCreateTask): preview or create on the file list.
int runCreateTask(RunMode mode, const PanelState& state, FileList& list, Task& task);

} // namespace qv
