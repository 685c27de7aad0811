#pragma once
// Loading: candidate paths from a folder, a drop, an import or the create task become rows of
// the file list through one batch operation and the five-rule input filter of panel 0.
// Long work runs on the caller's thread (a worker) inside a task of the list (its pause, stop and
// progress). The panes, the progress bar and the timer belong to the GUI,
// which follows through LoadHooks.

#include "core/formats.h"
#include "core/panel_state.h"
#include "engine/regex_object.h"
#include "filelist/file_list.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class LoadSource { fromTree, fromDrop, fromImport };

// Panel 0, group 分组框输入过滤.
struct FilterSettings {
    bool enabled = false;
    bool byAttribute = false;
    bool attrReadOnly = false, attrHidden = false, attrSystem = false, attrDirectory = false,
         attrArchive = false;
    bool attrContains = false;
    bool attrInvert = false;
    bool byDate = false;
    int dateKind = 0;      // 0 创建时间, 1 访问时间, 2 修改时间
    CalendarTime date;     // reference day
    int dateDirection = 0; // 0 之前, 1 今天, 2 之后
    bool dateInvert = false;
    bool bySize = false;
    int sizeDirection = 0; // 0 小于, 1 等于, 2 约等, 3 大于
    std::string sizeValue; // edit-box text
    int sizeUnit = 1;      // 1024 to this power: 0 B ... 6 EB
    bool sizeInvert = false;
    bool byWildcard = false;
    std::string wildcardText;
    bool wildcardCaseSensitive = false, wildcardFuzzy = false, wildcardInvert = false;
    bool byRegex = false;
    std::string regexText;
    bool regexIgnoreCase = false, regexExact = false, regexInvert = false;
    bool byGarbled = false; // names that are not UTF-8 on disk or that the repair would change
    bool garbledInvert = false;
};
FilterSettings readFilterSettings(const PanelState& state);

// Group 分组框拖放控制.
struct DragDropSettings {
    bool traverseSubfolders = false;
    bool ignoreFirstLevelFolders = false;
    bool ignoreFolders = false;
    bool ignoreFiles = false;
    bool applyToTree = false;
};
DragDropSettings readDragDropSettings(const PanelState& state);

// Check items of the main window's menus; the settings layer stores them.
struct InputOptions {
    bool clearBeforeDrop = false;  // "&1、拖放列表前清空"
    bool clearBeforeRead = true;   // "&2、读入列表前清空"
    bool clearBeforeImport = true; // "&3、导入列表前清空"
    bool singleClickLoad = false;  // "&1、单击输入"
    bool showHidden = false;       // "显示隐藏文件": folders give their "." entries too
};
enum class InputOption { clearBeforeDrop, clearBeforeRead, clearBeforeImport, singleClickLoad };
// Flips one item; returns what to store (section 输入文件 or 鼠标输入).
OptionWrite toggleInputOption(InputOptions& options, InputOption which);

// Everything one load reads, taken once when it starts.
struct LoadSettings {
    FilterSettings filter;
    DragDropSettings dragDrop;
    InputOptions options;
};
LoadSettings readLoadSettings(const PanelState& state, const InputOptions& options);

// Turns a wildcard pattern into the expression it stands for: "." -> "\.", then "*" -> ".*",
// then "?" -> ".?"; nothing else is escaped, so "|" separates alternatives.
std::string wildcardToRegex(std::string_view pattern);

// Matches names against a wildcard pattern (shared with the find window). Characters, not bytes:
// "?" stands for zero or one character of either width.
class WildcardMatcher {
public:
    // False when the converted pattern is not a valid expression (it then matches nothing).
    bool prepare(const std::string& pattern, bool caseSensitive, bool fuzzy);
    // Empty pattern: false. Fuzzy: found anywhere. Otherwise the first match must be the whole text.
    bool matches(std::string_view text);
    const std::string& pattern() const { return m_pattern; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool fuzzy() const { return m_fuzzy; }
    std::string errorMessage() const { return m_regex.errorMessage(); }

private:
    RegexObject m_regex;
    std::string m_pattern;
    bool m_caseSensitive = false;
    bool m_fuzzy = false;
};

// The filter of one batch: masks, numbers and matchers prepared once.
class InputFilter {
public:
    explicit InputFilter(const FilterSettings& settings);
    // The five rules in order attribute, date, size, wildcard, regex; the first that fails rejects.
    bool passesFilter(const std::string& path);
    uint32_t attributeMask() const { return m_attributeMask; }
    long long sizeValue() const { return m_sizeValue; }
    // Why a rule's pattern cannot work (engine text), empty when both compiled.
    const std::string& problem() const { return m_problem; }

private:
    bool attributeRule(const std::string& path) const;
    bool dateRule(const std::string& path) const;
    bool sizeRule(const std::string& path) const;
    bool regexRule(const std::string& name);

    FilterSettings m_settings;
    uint32_t m_attributeMask = 0;
    long long m_sizeValue = 0;
    WildcardMatcher m_wildcard;
    RegexObject m_regex;
    std::string m_problem;
};

// The entries a load is to add. A listed folder's entries are kept as the folder's text and their
// names (in one block), so no full path is built only to be split again; other paths as given.
class LoadCandidates {
public:
    // A path as FileList::addEntry(path) takes it.
    void addPath(std::string_view path, EntryKind kind = EntryKind::unknown);
    // A listed folder (absolute, ending with "/"); its number is what addEntry takes.
    uint32_t addFolder(std::string folder);
    // An entry of a folder added with addFolder; `name` holds no "/".
    void addEntry(uint32_t folder, std::string_view name, EntryKind kind);
    // Room for this many more entries and bytes of their names.
    void reserve(size_t more, size_t textBytes = 0);

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    EntryKind kind(size_t i) const { return m_items[i].kind; }
    // The entry's folder text, empty for a path given whole.
    std::string_view folderOf(size_t i) const;
    // The entry's name, or the whole path given with addPath.
    std::string_view nameOf(size_t i) const { return {m_text.data() + m_items[i].offset, m_items[i].size}; }
    std::string path(size_t i) const;

private:
    static constexpr uint32_t kWholePath = UINT32_MAX;
    struct Item {
        uint32_t folder = kWholePath; // index into m_folders
        uint32_t offset = 0, size = 0; // of the name (or the whole path) in m_text
        EntryKind kind = EntryKind::unknown;
    };
    std::vector<std::string> m_folders;
    std::string m_text;
    std::vector<Item> m_items;
};

enum class CollectResult { completed, stopped };

// Appends the folder's files, then its sub-folders, then (recursing) each sub-folder's content in
// the same order. task->checkpoint("计算") before each entry (when a task is given); a stop
// returns at once. Symbolically linked folders are listed but not entered, so a link to an
// ancestor cannot loop. A folder that cannot be read and an entry whose path is too long for the
// system are left out with a line (engine text) in `problems`, when given. Entries whose names
// start with "." are passed over, as file managers hide them, unless `includeHidden`. Each entry
// carries its kind as the folder listing told it.
CollectResult collectDirectory(const std::string& folder, bool recurse, bool ignoreFolders, bool ignoreFiles,
                               LoadCandidates& out, std::vector<std::string>* problems = nullptr,
                               bool includeHidden = false, Task* task = nullptr);

// What the GUI does around a load.
struct LoadHooks {
    // Show the reading pane (with pause and stop); total is the candidate count for the progress
    // bar and its 100 ms timer, -1 while folders are still being collected.
    std::function<void(long long total)> readingStarted;
    // Stop the timer, fill and hide the progress bar, release pause, hide the reading pane.
    std::function<void()> readingFinished;
    // Panel 3 of the status bar.
    std::function<void(const std::string& text)> statusText;
};

struct LoadResult {
    bool loaded = false; // a batch ran (false: refused, cancelled, stopped while collecting, or nothing)
    int rowsAdded = 0;
    int garbledNames = 0; // of the rows added, names not UTF-8 on disk or that the repair would change
    int rowCount = 0;
    long long elapsedMs = 0;
    std::string report; // engine text, also shown in the balloon
    std::vector<std::string> problems; // what could not be read (engine text lines), also shown
};

class Loader {
public:
    explicit Loader(FileList& list, LoadHooks hooks = {});

    // Each call works in `task` when one is given (the caller made it current), else in a task
    // of its own on the list, refused with the busy balloon while another one is current.

    // Reads a folder chosen in the tree: asks before discarding an undo record, collects the
    // folder (recursively when the drop settings apply to the tree) and loads the batch.
    LoadResult loadFromTree(const std::string& folder, const LoadSettings& settings, Task* task = nullptr);
    // Paths named on a command line: a file is a row, a folder gives its entries (not its
    // sub-folders' entries).
    LoadResult loadPaths(const std::vector<std::string>& paths, const LoadSettings& settings, Task* task = nullptr);
    // The common batch: clears when the source's option says so, filters (never drops), appends,
    // checks every row and reports. An entry's known kind spares a query when no shown column
    // needs one.
    LoadResult loadBatch(const LoadCandidates& candidates, LoadSource source, const LoadSettings& settings,
                         Task* task = nullptr);
    LoadResult loadBatch(const std::vector<std::string>& paths, LoadSource source, const LoadSettings& settings,
                         Task* task = nullptr);
    // One path of a drop of `total` paths; directory ends with "/". The batch loads when the
    // last path arrives. A drop that meets a running task is ignored as a whole.
    // Returns the batch's result on the drop's last path.
    std::optional<LoadResult> handleDroppedPath(const std::string& directory, const std::string& name,
                                                int total, const LoadSettings& settings, Task* task = nullptr);
    // A whole drop of full paths (each split at its last "/").
    std::optional<LoadResult> dropPaths(const std::vector<std::string>& paths, const LoadSettings& settings,
                                        Task* task = nullptr);

    FileList& list() { return m_list; }

private:
    void readingStarted(long long total) const;
    void readingFinished() const;
    void reportProblems(const std::vector<std::string>& problems) const;

    FileList& m_list;
    LoadHooks m_hooks;
    // The drop in progress (GUI thread only).
    int m_dropCount = 0;
    bool m_dropRefused = false;
    LoadCandidates m_dropBatch;
    std::vector<std::string> m_problems; // of the folders collected for the coming batch
};

} // namespace qv
