/*
 * Builds the path panel's per-entry step. The target template and operation are read from the
 * panel state, and the template is expanded per entry into a target folder. In rename mode the
 * folder chain is created before the entry is moved, copied or linked there. preparePathPanel
 * captures the settings once in the returned step, and applyPathPanel runs for each row, writing
 * the preview or folder cell and reporting counts and failures through the step context.
 */
#include "tasks/path_panel.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/meta_variables.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/shell_link.h"

namespace qv {

PathSettings readPathSettings(const PanelState& state) {
    PathSettings s;
    s.targetTemplate = state.text("编辑框目录路径");
    const int op = state.index("组合框目录操作");
    // An index outside 0 to 2, such as -1 when nothing is chosen, keeps the default move.
    if (op >= 0 && op <= 2)
        s.operation = static_cast<PathOperation>(op);
    return s;
}

std::string pathTarget(const PathSettings& settings, const std::string& fullPath) {
    const std::string expanded = expandMetaVariables(settings.targetTemplate, fullPath);
    // Tested before the "/" is added, so an empty result is refused rather than read as the root.
    if (!isAbsolutePath(expanded) || expanded.find('\0') != std::string::npos)
        return {};
    // "/a/b" becomes "/a/b/"; a result that already ends in "/" is returned as it is.
    return withTrailingSlash(expanded);
}

bool ensureFolderChain(const std::string& folder, std::string* error) {
    static const std::string notAbsolute = trGb("不是完整的目录路径"),
                             notFolder = trGb("路径中有一部分不是目录：");
    std::string path = folder;
    // The trailing "/" is removed so that the last prefix tested is the folder itself.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (!isAbsolutePath(path)) {
        if (error)
            *error = notAbsolute;
        return false;
    }
    FileSystem& fs = fileSystem();
    // Each prefix that ends before a "/", then the whole path; the root itself always exists.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        // For "/a/b/c" the prefixes are "/a", then "/a/b", then "/a/b/c" once find returns npos,
        // since substr(0, npos) takes the whole path.
        const std::string prefix = path.substr(0, slash);
        // A prefix that ends in "/" comes from a doubled slash ("/a//b" gives "/a/") and is
        // skipped, as is the bare root.
        if (prefix.size() > 1 && prefix.back() != '/') {
            if (!fs.exists(prefix)) {
                // Another task may make the same folder at the same moment.
                if (!fs.createFolder(prefix, error) && !fs.isFolder(prefix))
                    return false;
            } else if (!fs.isFolder(prefix)) {
                if (error)
                    *error = notFolder + prefix;
                return false;
            }
        }
        if (slash == std::string::npos)
            return true;
    }
}

void applyPathPanel(StepContext& ctx, const PathSettings& settings) {
    static const std::string invalid = trGb("无效的目录格式，无法预览或更名"), moveTo = trGb("移动到【"),
                             copyTo = trGb("复制到【"), linkTo = trGb("链接到【"), close = trGb("】");
    const std::string fullPath = ctx.fullPath();
    const std::string target = pathTarget(settings, fullPath);
    // An invalid target is neither counted as processed nor as a failure.
    if (target.empty()) {
        ctx.rows.setCellText(ctx.row, previewColumn, invalid);
        return;
    }
    // Counted before the operation runs, so a failure below is counted both as processed and as
    // failed.
    ctx.counters.addProcessed();
    if (ctx.mode == RunMode::previewMode) {
        ctx.rows.setCellText(ctx.row, previewColumn, target);
        return;
    }

    const std::string name = ctx.name();
    std::string destination = target + name;
    // The verb only shapes the failure line, which names the destination the step tried to reach.
    const std::string* verb = &moveTo;
    if (settings.operation == PathOperation::copyFiles) {
        verb = &copyTo;
    } else if (settings.operation == PathOperation::createLinks) {
        verb = &linkTo;
        // As in the list's file operations, the shortcut is named after the base name without its
        // extension.
        destination = shellLinkPath(target + splitBaseExtension(name).first);
    }
    std::string error;
    // Folders are created only in rename mode; preview returned earlier without touching the disk.
    bool done = ensureFolderChain(target, &error);
    if (done) {
        FileSystem& fs = fileSystem();
        switch (settings.operation) {
        case PathOperation::moveFiles:
            done = fs.rename(fullPath, destination, &error);
            break;
        case PathOperation::copyFiles:
            done = fs.copy(fullPath, destination, &error);
            break;
        case PathOperation::createLinks:
            done = createShellLink(destination, fullPath, &error);
            break;
        }
    }
    if (!done) {
        ctx.counters.addFailure(failureLine(name, *verb + destination + close, error));
        return;
    }
    // A moved entry lives in the new folder; a copied row stands for the copy from now on.
    if (settings.operation != PathOperation::createLinks)
        ctx.rows.setCellText(ctx.row, folderColumn, target);
}

EntryStep preparePathPanel(const PanelState& state, std::string&) {
    // The settings are read once and copied into the step, so later edits to the panel do not
    // change a step already prepared.
    return [settings = readPathSettings(state)](StepContext& ctx) { applyPathPanel(ctx, settings); };
}

} // namespace qv
