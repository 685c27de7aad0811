/*
 * Runs one of the list's file operations over the rows selected when it starts. runListFileOp
 * rejects unknown codes by their empty label and takes or opens a task. It snapshots the selection
 * in TaskRows, then asks the front end for a folder or a delete confirmation through FileOpHooks.
 * It then works row by row with the list disabled, advancing the task's progress and collecting
 * failure lines. The rows of deleted entries are removed in one call after the loop, and the
 * failures are gathered into a single tip.
 */
#include "tasks/list_file_ops.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "core/text.h"
#include "platform/desktop.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/runner.h"
#include "tasks/shell_link.h"
#include "tasks/task_rows.h"

#include <vector>

namespace qv {

namespace {

// Enables the list again however the work ends.
class ListDisabled {
public:
    // Holds the hooks by reference, so the FileOpHooks must outlive the guard. The destructor
    // re-enables the list on every exit from the block, exceptions included.
    explicit ListDisabled(const FileOpHooks& hooks) : m_hooks(hooks) {
        if (m_hooks.setListEnabled)
            m_hooks.setListEnabled(false);
    }
    ~ListDisabled() {
        if (m_hooks.setListEnabled)
            m_hooks.setListEnabled(true);
    }
    // A copy would enable the list a second time when it is destroyed.
    ListDisabled(const ListDisabled&) = delete;
    ListDisabled& operator=(const ListDisabled&) = delete;

private:
    const FileOpHooks& m_hooks;
};

// The entry a folder cell stands for, as the file manager should show it: the folder itself.
std::string folderEntry(const std::string& folder) {
    // "/a/b/" becomes "/a/b"; "/" stays as it is, because size 1 is kept, and an empty cell reads
    // as the root.
    if (folder.size() > 1 && folder.back() == '/')
        return folder.substr(0, folder.size() - 1);
    return folder.empty() ? std::string("/") : folder;
}

} // namespace

// Any int is cast, and a value outside the enum matches none of the three, so it gives false.
bool listFileOpNeedsFolder(int code) {
    const auto op = static_cast<ListFileOp>(code);
    return op == ListFileOp::move || op == ListFileOp::copy || op == ListFileOp::createLink;
}

std::string listFileOpLabel(int code) {
    switch (static_cast<ListFileOp>(code)) {
    case ListFileOp::move:
        return trGb("移动所选择的文件或目录");
    case ListFileOp::copy:
        return trGb("复制所选择的文件或目录");
    case ListFileOp::remove:
        return trGb("删除所选择的文件或目录");
    case ListFileOp::createLink:
        return trGb("创建所选择的文件或目录的快捷方式");
    case ListFileOp::open:
        return trGb("打开文件");
    case ListFileOp::locate:
        return trGb("定位文件");
    case ListFileOp::locateParent:
        return trGb("定位上级");
    }
    // Reached for codes outside 1 to 7; runListFileOp treats this empty label as an unknown code.
    return {};
}

std::string deleteQuestion(bool toTrash) {
    if (toTrash)
        return trGb("确定要把所选择的文件或目录移到回收站吗？\r\n（可以从回收站还原）");
    return trGb("确定要删除所选择的文件或目录吗？\r\n删除是永久的：它们不会进入回收站，也无法撤销！");
}

FileOpOutcome runListFileOp(int code, FileList& list, const std::string& lastFolder, const FileOpHooks& hooks,
                            Task* given) {
    FileOpOutcome out;
    const std::string label = listFileOpLabel(code);
    if (label.empty())
        return out;
    // When the scope holds no task, the operation stops before any dialog is shown, and ran stays
    // false.
    const TaskScope task(list.tasks(), given, "文件操作");
    if (!task)
        return out;
    const auto op = static_cast<ListFileOp>(code);
    TaskRows rows(list, true);
    if (rows.rowCount() == 0) {
        task->notices().showBalloon(trGb("尚未选择文件"), trGb("您尚未选择文件，因此不能操作！"), 1);
        return out;
    }
    // The elapsed time counts from here, so it includes the time spent in the folder dialog or the
    // delete question.
    const long long start = nowMs();

    std::string target;
    if (listFileOpNeedsFolder(code)) {
        const std::string chosen = hooks.chooseFolder ? hooks.chooseFolder(label, lastFolder) : std::string();
        if (chosen.empty())
            return out;
        out.chosenFolder = chosen;
        // The trailing "/" lets target + name form the destination: "/dst" and "a.txt" give
        // "/dst/a.txt".
        target = withTrailingSlash(chosen);
    } else if (op == ListFileOp::remove) {
        const std::string question = deleteQuestion(hooks.deleteToTrash);
        // Asked by the front end; one that cannot ask deletes nothing.
        if (!hooks.confirm || !hooks.confirm(question))
            return out;
    }
    // Set only after every dialog has been answered; a cancel before this point returns with
    // processed at 0.
    out.ran = true;

    static const std::string moveTo = trGb("移动到【"), copyTo = trGb("复制到【"), linkTo = trGb("链接到【"),
                             close = trGb("】"), notDeleted = trGb("无法删除"),
                             notOpened = trGb("无法打开"), notShown = trGb("无法定位");
    FileSystem& fs = fileSystem();
    std::vector<uint64_t> deleted;
    std::vector<std::string> failures;
    {
        // The guard's scope ends after removeEntries and the summary, so the list is enabled again
        // before the failure tip is shown.
        ListDisabled disabled(hooks);
        task->setTotal(rows.rowCount());
        for (int row = 0; row < rows.rowCount(); ++row) {
            // Name and folder are copied, not referenced, because moveTo rewrites the row in the
            // move case.
            const std::string name = rows.ref(row).name;
            const std::string folder = *rows.ref(row).folder;
            const std::string path = folder + name;
            std::string error;
            std::string failure;
            switch (op) {
            case ListFileOp::move:
                if (fs.rename(path, target + name, &error))
                    rows.moveTo(row, target, name);
                else
                    failure = moveTo + target + name + close;
                break;
            case ListFileOp::copy:
                if (!fs.copy(path, target + name, &error))
                    failure = copyTo + target + name + close;
                break;
            case ListFileOp::remove:
                if (hooks.deleteToTrash ? fs.moveToTrash(path, &error) : fs.remove(path, &error))
                    deleted.push_back(rows.entryId(row));
                else
                    failure = notDeleted;
                break;
            case ListFileOp::createLink: {
                // The shortcut is named after the base name without its extension: "/src/a.txt"
                // copied into "/dst/" gives shellLinkPath("/dst/a").
                const std::string link = shellLinkPath(target + splitBaseExtension(name).first);
                if (!createShellLink(link, path, &error))
                    failure = linkTo + link + close;
                break;
            }
            case ListFileOp::open:
                if (!desktop().openPath(path))
                    failure = notOpened;
                break;
            case ListFileOp::locate:
                if (!desktop().showItem(path))
                    failure = notShown;
                break;
            case ListFileOp::locateParent:
                // Shows the folder that holds the entry, not the entry itself.
                if (!desktop().showItem(folderEntry(folder)))
                    failure = notShown;
                break;
            }
            // Counted whether the row succeeded or failed, so after the loop processed equals the
            // row count.
            ++out.processed;
            task->setProgress(out.processed);
            if (!failure.empty())
                failures.push_back(failureLine(name, failure, error));
        }
        // Exactly the rows of the deleted entries go, wherever they now are in the list.
        list.removeEntries(deleted);
        out.elapsedMs = nowMs() - start;
        out.summary = taskSummary(label + trGb("执行完毕"), out.processed, out.elapsedMs);
    }

    // The lines are joined with CR LF between them and none after the last.
    out.failed = static_cast<int>(failures.size());
    for (const std::string& line : failures)
        out.failureLog += (out.failureLog.empty() ? "" : "\r\n") + line;
    if (out.failed > 0)
        task->notices().showTip(trGb("操作失败！"),
                                trGb("有 %1 个项目操作失败！具体请看：\r\n\r\n", {std::to_string(out.failed)}) + out.failureLog);
    return out;
}

} // namespace qv
