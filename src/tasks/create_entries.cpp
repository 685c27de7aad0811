#include "tasks/create_entries.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "core/text.h"
#include "platform/filesystem.h"
#include "tasks/failure_line.h"
#include "tasks/path_panel.h"

namespace qv {

namespace {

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
    s.createLimit = state.number("编辑框创建上限");
    return s;
}

std::vector<PlannedEntry> plannedEntries(const CreateSettings& s) {
    std::vector<PlannedEntry> planned;
    if (s.useDynamicPath) {
        for (long long i = 1; i <= s.createLimit; ++i)
            planned.push_back({replaceAll(s.dynamicPath, "*", std::to_string(i)), s.createKind != CreateKind::files});
        return planned;
    }
    const std::string separator = s.separator.empty() ? std::string("\r\n") : s.separator;
    size_t start = 0;
    while (start <= s.pathList.size()) {
        size_t end = findChars(s.pathList, separator, start);
        if (end == std::string::npos)
            end = s.pathList.size();
        std::string item = trimLineBreaks(std::string_view(s.pathList).substr(start, end - start));
        bool folder = s.createKind == CreateKind::folders;
        if (s.createKind == CreateKind::mixed && !item.empty() && item.front() == '?') {
            item.erase(0, 1);
            folder = true;
        }
        if (!item.empty())
            planned.push_back({std::move(item), folder});
        start = end + separator.size();
    }
    return planned;
}

int listPlannedEntries(const CreateSettings& settings, FileList& list, bool automatic) {
    if (settings.useDynamicPath && automatic && settings.dynamicPath.empty())
        return 0;
    if (settings.useDynamicPath && settings.createLimit < 1)
        return 0;
    const std::vector<PlannedEntry> planned = plannedEntries(settings);
    list.removeAllRows();
    for (const PlannedEntry& entry : planned)
        addStatusRow(list, entry.path);
    list.autoFitColumns();
    return static_cast<int>(planned.size());
}

int createEntries(const CreateSettings& settings, FileList& list, const LoadSettings& load) {
    static const std::string fileLabel = utf8ToGb("创建空白文件"), folderLabel = utf8ToGb("创建空白目录"),
                             success = utf8ToGb("成功"), failure = utf8ToGb("失败"),
                             notAbsolute = utf8ToGb("不是完整的路径");
    if (settings.useDynamicPath && settings.createLimit < 1)
        return 0;
    const std::vector<PlannedEntry> planned = plannedEntries(settings);
    list.removeAllRows();
    FileSystem& fs = fileSystem();
    runState() = RunState::running;

    std::vector<std::string> present;
    std::vector<std::string> failures;
    int created = 0, processed = 0;
    for (const PlannedEntry& entry : planned) {
        if (!checkpoint("创建"))
            break;
        std::string error;
        bool ok = false;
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
        if (fs.exists(entry.path))
            present.push_back(entry.path);
    }

    // The load starts afresh (it discards the journal and resets the counters), so this run's
    // figures are counted after it.
    if (!present.empty())
        Loader(list).loadBatch(std::move(present), LoadSource::fromTree, load);
    RunCounters& counters = runCounters();
    counters.addProcessed(processed);
    for (const std::string& line : failures)
        counters.addFailure(line);
    list.autoFitColumns();
    return created;
}

int runCreateTask(RunMode mode, const PanelState& state, EntryRows& rows) {
    auto* list = dynamic_cast<FileList*>(&rows);
    if (!list)
        return 0;
    const CreateSettings settings = readCreateSettings(state);
    if (mode == RunMode::previewMode)
        return listPlannedEntries(settings, *list);
    return createEntries(settings, *list, readLoadSettings(state, InputOptions{}));
}

} // namespace qv
