#pragma once
// The list's file operations: move, copy, delete, create shortcut, open, locate and locate the
// parent, over the selected rows at once. The caller supplies the folder choice and the delete
// question (dialogs in the desktop program) and runs this on a worker.

#include "filelist/file_list.h"

#include <functional>
#include <string>

namespace qv {

enum class ListFileOp : int {
    move = 1,
    copy = 2,
    remove = 3,
    createLink = 4,
    open = 5,
    locate = 6,
    locateParent = 7,
};

// "移动所选择的文件或目录", ..., "创建所选择的文件或目录的快捷方式", "打开文件", "定位文件",
// "定位上级" (engine text); empty for an unknown code.
std::string listFileOpLabel(int code);

struct FileOpHooks {
    // The folder browser of codes 1, 2 and 4: title and first folder -> the chosen folder, empty
    // when cancelled. Unset: those codes do nothing.
    std::function<std::string(const std::string& title, const std::string& initialFolder)> chooseFolder;
    // The question before deleting; unset: nothing is deleted.
    std::function<bool(const std::string& question)> confirm;
    // Disables the list while the rows are worked on, and enables it again.
    std::function<void(bool enabled)> setListEnabled;
    // A delete moves entries to the desktop's trash instead of removing them for good.
    bool deleteToTrash = false;
};

// Whether code `code` needs a folder chosen (move, copy, shortcut).
bool listFileOpNeedsFolder(int code);
// The question asked before a delete (engine text); it says whether the delete is permanent.
std::string deleteQuestion(bool toTrash);

struct FileOpOutcome {
    bool ran = false;         // false: nothing selected, cancelled, or an unknown code
    int processed = 0;        // selected rows worked on
    int failed = 0;
    std::string failureLog;   // "\r\n" between lines, engine text
    std::string summary;      // for panel 3 of the status bar
    std::string chosenFolder; // codes 1, 2 and 4: to be stored under 文件操作/最后目录
    long long elapsedMs = 0;
};

// Runs the operation over the selected rows in list order. A successful move sets the row's
// folder cell; a delete removes exactly the rows whose entries were deleted. Moves, copies and
// shortcuts never replace an existing entry. Open and locate go through the platform desktop.
// Failures are counted and shown in the tip "操作失败！"; the rows of failed entries keep their
// cells. `lastFolder` is where the folder browser starts.
// The operation is a task of the list: `task` when given (already current), else one of its own,
// refused with the busy balloon while another task is current. The selection is taken when it
// starts and rows are written back by entry id; a moved folder carries the rows below it.
FileOpOutcome runListFileOp(int code, FileList& list, const std::string& lastFolder, const FileOpHooks& hooks,
                            Task* task = nullptr);

} // namespace qv
