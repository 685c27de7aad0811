/*
 * Turns the create panel's settings into a plan of empty files and folders, then either previews
 * that plan in the file list or creates the entries on disk. readCreateSettings reads the panel;
 * EntryPlan expands the settings into entries by index; planProblem checks a numbered plan against
 * the target file system's free entry count. Both listPlannedEntries and createEntries replace the
 * list's rows, and both consult planProblem before showing or creating anything. createEntries
 * then loads the entries that exist, and only after that adds its own counts to the task.
 */
#include "tasks/create_entries.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "core/text.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/path_panel.h"

#include <algorithm>

namespace qv {

namespace {

// Strips only CR and LF at both ends, so spaces and tabs stay part of the path; "\r\nabc\n"
// becomes "abc".
std::string trimLineBreaks(std::string_view item) {
    while (!item.empty() && (item.front() == '\r' || item.front() == '\n'))
        item.remove_prefix(1);
    while (!item.empty() && (item.back() == '\r' || item.back() == '\n'))
        item.remove_suffix(1);
    return std::string(item);
}

// A status row: empty cells but the preview cell.
int addStatusRow(FileList& list, const std::string& text) {
    FileEntry row;
    row.cells[previewColumn] = text;
    return list.addRow(std::move(row));
}

} // namespace

// The radio flags are tested in order and the first one set wins; when none is set the kind falls
// back to files.
CreateSettings readCreateSettings(const PanelState& state) {
    CreateSettings s;
    s.pathList = state.text("路径列表");
    s.separator = state.text("编辑框路径符");
    s.createKind = state.flag("单选框创建文件")   ? CreateKind::files
                   : state.flag("单选框创建目录") ? CreateKind::folders
                   : state.flag("单选框混合创建") ? CreateKind::mixed
                                                  : CreateKind::files;
    s.useDynamicPath = state.flag("选择框动态路径");
    s.dynamicPath = state.text("编辑框动态路径");
    // The limit is taken as given; a negative or zero limit is dealt with by EntryPlan and by the
    // early returns of the preview and the run.
    s.createLimit = state.number("编辑框创建上限");
    return s;
}

EntryPlan::EntryPlan(const CreateSettings& s) {
    if (s.useDynamicPath) {
        m_numbered = true;
        m_template = s.dynamicPath;
        m_folders = s.createKind != CreateKind::files;
        // A negative limit gives an empty plan rather than a negative size.
        m_size = std::max(0LL, s.createLimit);
        return;
    }
    const std::string separator = s.separator.empty() ? std::string("\r\n") : s.separator;
    size_t start = 0;
    // The test is <= so the text after the last separator is still read; an empty list makes one
    // empty item, which is then dropped.
    while (start <= s.pathList.size()) {
        size_t end = findChars(s.pathList, separator, start);
        if (end == std::string::npos)
            end = s.pathList.size();
        std::string item = trimLineBreaks(std::string_view(s.pathList).substr(start, end - start));
        bool folder = s.createKind == CreateKind::folders;
        // The '?' marker counts only in mixed mode. In folders mode "?logs" stays a path with its
        // '?', while in mixed mode it becomes the folder "logs".
        if (s.createKind == CreateKind::mixed && !item.empty() && item.front() == '?') {
            item.erase(0, 1);
            folder = true;
        }
        if (!item.empty())
            m_listed.push_back({std::move(item), folder});
        // When the last item ran to the end of the list, start now lies past its size and the loop
        // ends.
        start = end + separator.size();
    }
    m_size = static_cast<long long>(m_listed.size());
}

// The index is not checked and must be below size(). A numbered entry uses index + 1, so with the
// template "/tmp/f*.txt" index 4 gives "/tmp/f5.txt".
PlannedEntry EntryPlan::at(long long index) const {
    if (!m_numbered)
        return m_listed[static_cast<size_t>(index)];
    return {replaceAll(m_template, "*", std::to_string(index + 1)), m_folders};
}

// Builds every entry at once, so a large numbered plan is fully held in memory here.
std::vector<PlannedEntry> plannedEntries(const CreateSettings& settings) {
    const EntryPlan plan(settings);
    std::vector<PlannedEntry> planned;
    for (long long i = 0; i < plan.size(); ++i)
        planned.push_back(plan.at(i));
    return planned;
}

std::string planProblem(const CreateSettings& settings) {
    // Only a numbered plan with a positive limit and an absolute template is checked; every other
    // plan reports no problem.
    if (!settings.useDynamicPath || settings.createLimit < 1 || !isAbsolutePath(settings.dynamicPath))
        return {};
    // The nearest existing folder above the first numbered part is where the entries land.
    std::string folder = folderOf(std::string_view(settings.dynamicPath).substr(0, settings.dynamicPath.find('*')));
    FileSystem& fs = fileSystem();
    // Climbs one folder at a time until it reaches one that exists; an empty result is checked as
    // "/".
    while (!folder.empty() && !fs.isFolder(folder))
        folder = folderOf(folder);
    const long long room = fs.freeEntries(folder.empty() ? "/" : folder);
    // A negative room is taken as nothing to check. With a limit of 100 and room for 80, the
    // message carries 100 and 80.
    if (room < 0 || settings.createLimit <= room)
        return {};
    return trGb("创建上限 %1 超过了目标磁盘还能容纳的文件和目录数（%2），请减小创建上限",
                {std::to_string(settings.createLimit), std::to_string(room)});
}

long long listPlannedEntries(const CreateSettings& settings, FileList& list, bool automatic) {
    // These early returns leave the list's current rows as they were.
    if (settings.useDynamicPath && automatic && settings.dynamicPath.empty())
        return 0;
    if (settings.useDynamicPath && settings.createLimit < 1)
        return 0;
    const EntryPlan plan(settings);
    list.removeAllRows();
    const long long shown = std::min<long long>(plan.size(), kPreviewedEntries);
    for (long long i = 0; i < shown; ++i)
        addStatusRow(list, plan.at(i).path);
    // A problem row takes the place of the total row, so at most one of the two is shown.
    if (const std::string problem = planProblem(settings); !problem.empty())
        addStatusRow(list, problem);
    else if (shown < plan.size())
        addStatusRow(list, trGb("…… 共 %1 项，预览只列出前 %2 项", {std::to_string(plan.size()), std::to_string(shown)}));
    list.autoFitColumns();
    return plan.size();
}

int createEntries(const CreateSettings& settings, FileList& list, const LoadSettings& load, Task& task) {
    // Translated once, on the first run, and reused by every later run.
    static const std::string fileLabel = trGb("创建空白文件"), folderLabel = trGb("创建空白目录"),
                             success = trGb("成功"), failure = trGb("失败"),
                             notAbsolute = trGb("不是完整的路径");
    if (settings.useDynamicPath && settings.createLimit < 1)
        return 0;
    // A plan that does not fit is refused before the rows are cleared, so nothing is created and
    // the list keeps its rows.
    if (const std::string problem = planProblem(settings); !problem.empty()) {
        task.counters().addFailure(problem);
        task.notices().showBalloon(trGb("创建上限过大"), problem, 2);
        return 0;
    }
    const EntryPlan plan(settings);
    list.removeAllRows();
    FileSystem& fs = fileSystem();

    std::vector<std::string> present;
    std::vector<std::string> failures;
    int created = 0, processed = 0;
    for (long long i = 0; i < plan.size(); ++i) {
        // A false checkpoint ends the run. Entries not reached are neither processed nor counted
        // as failures, and the ones already made are still loaded.
        if (!task.checkpoint("创建"))
            break;
        const PlannedEntry entry = plan.at(i);
        std::string error;
        bool ok = false;
        // A relative path fails without touching the disk.
        if (!isAbsolutePath(entry.path))
            error = notAbsolute;
        else if (entry.folder)
            ok = ensureFolderChain(entry.path, &error);
        else
            ok = fs.createEmptyFile(entry.path, &error);
        const std::string& label = entry.folder ? folderLabel : fileLabel;
        addStatusRow(list, label + (ok ? success : failure));
        ++processed;
        if (ok)
            ++created;
        else
            failures.push_back(failureLine(entry.path, label + failure, error));
        // Any path that exists after the attempt is loaded, even a failed one; a file that was
        // already there shows up in the list that way.
        if (fs.exists(entry.path))
            present.push_back(entry.path);
    }

    // The load discards the journal and counts its own progress, so this run's figures are
    // counted after it.
    if (!present.empty())
        Loader(list).loadBatch(std::move(present), LoadSource::fromTree, load, &task);
    RunCounters& counters = task.counters();
    counters.addProcessed(processed);
    for (const std::string& line : failures)
        counters.addFailure(line);
    list.autoFitColumns();
    return created;
}

// In preview mode nothing is created, and the number of planned entries is returned.
int runCreateTask(RunMode mode, const PanelState& state, FileList& list, Task& task) {
    const CreateSettings settings = readCreateSettings(state);
    if (mode == RunMode::previewMode)
        return listPlannedEntries(settings, list);
    return createEntries(settings, list, readLoadSettings(state, InputOptions{}), task);
}

} // namespace qv
