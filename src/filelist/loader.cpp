/*
 * Reads panel settings into filter, drag-drop and load records, collects candidate paths from
 * folder listings, path lists or drops into a compact LoadCandidates store, and adds the ones that
 * pass InputFilter as rows of a FileList. Loader is the entry point: loadFromTree, loadPaths and
 * dropPaths gather candidates, then loadBatch clears the list if the source's option says so,
 * filters (never for drops), adds rows, counts names needing repair and reports timing and
 * problems. Folder-reading problems build up in m_problems until loadBatch moves them into its
 * result. Drops come one path per call to handleDroppedPath, which keeps a count and batch between
 * calls and loads only when the drop's last path arrives.
 */
#include "filelist/loader.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/containers.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "core/text.h"
#include "engine/journal.h"
#include "engine/name_repair.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace qv {

// ---- settings records ----

FilterSettings readFilterSettings(const PanelState& s) {
    // Copies each filter box, combo index, date and edit text from the panel state by its key;
    // indexes stay raw here and are read by InputFilter's rules.
    FilterSettings f;
    f.enabled = s.flag("选择框允许过滤");
    f.byAttribute = s.flag("选择框按属性");
    f.attrReadOnly = s.flag("选择框按属性只读");
    f.attrHidden = s.flag("选择框按属性隐藏");
    f.attrSystem = s.flag("选择框按属性系统");
    f.attrDirectory = s.flag("选择框按属性目录");
    f.attrArchive = s.flag("选择框按属性存档");
    f.attrContains = s.flag("选择框包含属性");
    f.attrInvert = s.flag("选择框按属性取反");
    f.byDate = s.flag("选择框按日期");
    f.dateKind = s.index("组合框按日期时间类型");
    f.date = s.date("日期框按日期数据");
    f.dateDirection = s.index("组合框按日期方向");
    f.dateInvert = s.flag("选择框按日期取反");
    f.bySize = s.flag("选择框按大小");
    f.sizeDirection = s.index("组合框按大小方向");
    f.sizeValue = s.text("编辑框按大小数值");
    // A missing size-unit key falls back to index 1, which scales sizes by 1024 in sizeRule.
    f.sizeUnit = s.has("组合框按大小单位") ? s.index("组合框按大小单位") : 1;
    f.sizeInvert = s.flag("选择框按大小取反");
    f.byWildcard = s.flag("选择框按通配");
    f.wildcardText = s.text("编辑框按通配元文本");
    f.wildcardCaseSensitive = s.flag("选择框按通配区分大小写");
    f.wildcardFuzzy = s.flag("选择框按通配模糊匹配");
    f.wildcardInvert = s.flag("选择框按通配取反");
    f.byRegex = s.flag("选择框按正则");
    f.regexText = s.text("编辑框按正则元文本");
    f.regexIgnoreCase = s.flag("选择框按正则忽略大小写");
    f.regexExact = s.flag("选择框按正则精确匹配");
    f.regexInvert = s.flag("选择框按正则取反");
    f.byGarbled = s.flag("选择框按乱码");
    f.garbledInvert = s.flag("选择框按乱码取反");
    return f;
}

DragDropSettings readDragDropSettings(const PanelState& s) {
    DragDropSettings d;
    d.traverseSubfolders = s.flag("选择框拖放_遍历子目录");
    d.ignoreFirstLevelFolders = s.flag("选择框拖放_忽略首层目录");
    d.ignoreFolders = s.flag("选择框拖放_忽略目录");
    d.ignoreFiles = s.flag("选择框拖放_忽略文件");
    d.applyToTree = s.flag("选择框拖放_应用到目录树输入");
    return d;
}

LoadSettings readLoadSettings(const PanelState& state, const InputOptions& options) {
    // Bundles both panel-derived records with the caller's input options so every load call takes
    // one settings value.
    return LoadSettings{readFilterSettings(state), readDragDropSettings(state), options};
}

// Flips the chosen option in place and returns its section, key and new value; an enum value
// outside the switch changes nothing and returns an empty record.
OptionWrite toggleInputOption(InputOptions& o, InputOption which) {
    switch (which) {
    case InputOption::clearBeforeDrop:
        o.clearBeforeDrop = !o.clearBeforeDrop;
        return {"输入文件", "拖放前清空", o.clearBeforeDrop};
    case InputOption::clearBeforeRead:
        o.clearBeforeRead = !o.clearBeforeRead;
        return {"输入文件", "读入前清空", o.clearBeforeRead};
    case InputOption::clearBeforeImport:
        o.clearBeforeImport = !o.clearBeforeImport;
        return {"输入文件", "导入前清空", o.clearBeforeImport};
    case InputOption::singleClickLoad:
        o.singleClickLoad = !o.singleClickLoad;
        return {"鼠标输入", "单击输入", o.singleClickLoad};
    }
    return {};
}

// ---- wildcard ----

std::string wildcardToRegex(std::string_view pattern) {
    // Dots are escaped first so the dots that "*" turns into are not escaped too; "*" becomes ".*"
    // and "?" becomes ".?". Example: "a*.txt" gives "a.*\.txt".
    std::string s = replaceAll(pattern, ".", "\\.");
    s = replaceAll(s, "*", ".*");
    return replaceAll(s, "?", ".?");
}

bool WildcardMatcher::prepare(const std::string& pattern, bool caseSensitive, bool fuzzy) {
    m_pattern = pattern;
    m_caseSensitive = caseSensitive;
    m_fuzzy = fuzzy;
    // Only the first match is ever consulted, so one match is all the object collects.
    return m_regex.create(wildcardToRegex(pattern), !caseSensitive, true, false);
}

// An empty pattern never matches. In fuzzy mode a match anywhere counts; otherwise the first match
// must start at byte 0 and span the whole text, so "a*.txt" accepts "ab.txt" but not
// "xab.txt.bak".
bool WildcardMatcher::matches(std::string_view text) {
    if (m_pattern.empty())
        return false;
    if (m_fuzzy)
        return m_regex.test(text);
    if (m_regex.execute(text) == 0)
        return false;
    const RegexMatch& first = m_regex.matches().front();
    return first.byteOffset == 0 && first.byteLength == text.size();
}

// ---- the filter ----

InputFilter::InputFilter(const FilterSettings& settings) : m_settings(settings) {
    // Builds everything the rules reuse per path once: the attribute bit mask, the parsed size
    // value and the compiled wildcard and regex.
    const FilterSettings& f = m_settings;
    if (f.byAttribute) {
        const std::pair<bool, uint32_t> boxes[] = {{f.attrReadOnly, attrReadOnly},
                                                   {f.attrHidden, attrHidden},
                                                   {f.attrSystem, attrSystem},
                                                   {f.attrDirectory, attrDirectory},
                                                   {f.attrArchive, attrArchive}};
        for (const auto& [checked, bit] : boxes)
            if (checked)
                m_attributeMask |= bit;
    }
    // The size text is parsed only when the size rule is on; otherwise m_sizeValue keeps its
    // initial value and is never read.
    if (f.bySize)
        m_sizeValue = integerValue(f.sizeValue);
    // A pattern that fails to compile leaves a message in m_problem; both failures are joined by
    // CRLF so loadBatch can show them in one notice.
    if (f.byWildcard && !m_wildcard.prepare(f.wildcardText, f.wildcardCaseSensitive, f.wildcardFuzzy))
        m_problem = trGb("通配符元文本无效：") + m_wildcard.errorMessage();
    if (f.byRegex && !m_regex.create(f.regexText, f.regexIgnoreCase, true, false)) {
        if (!m_problem.empty())
            m_problem += "\r\n";
        m_problem += trGb("正则元文本无效：") + m_regex.errorMessage();
    }
}

bool InputFilter::attributeRule(const std::string& path) const {
    const uint32_t a = fileSystem().attributes(path);
    // With "contains" set, a file passes when it has at least every checked bit (read-only plus
    // archive passes a read-only mask); without it, its attributes must equal the mask exactly.
    return m_settings.attrContains ? (a & m_attributeMask) == m_attributeMask : a == m_attributeMask;
}

bool InputFilter::dateRule(const std::string& path) const {
    FileTimes times;
    if (!fileSystem().readFileTimes(path, times))
        times = FileTimes{}; // unreadable times count as the all-zero day, before any reference
    // dateKind 0 picks creation time, 1 last access, any other value modification time.
    const CalendarTime& t = m_settings.dateKind == 0   ? times.created
                            : m_settings.dateKind == 1 ? times.accessed
                                                       : times.modified;
    // Tuples of year, month and day compare in that order, so the time of day is ignored and
    // 2020-12-31 is before 2021-01-01.
    const auto day = std::tie(t.year, t.month, t.day);
    const auto reference = std::tie(m_settings.date.year, m_settings.date.month, m_settings.date.day);
    // Direction 0 means before the reference day, 1 the same day, anything else after it.
    switch (m_settings.dateDirection) {
    case 0:
        return day < reference;
    case 1:
        return day == reference;
    default:
        return day > reference;
    }
}

bool InputFilter::sizeRule(const std::string& path) const {
    // The byte size is divided by 1024 to the power of the unit index, so with unit 2 a file of
    // 3145728 bytes becomes 3.0.
    double s = static_cast<double>(fileSystem().fileSize(path));
    if (m_settings.sizeUnit > 0)
        s /= std::pow(1024.0, m_settings.sizeUnit);
    // Directions 0, 1 and 3 compare with a tolerance of 1e-7 so a scaled size that lands on the
    // value counts as equal.
    const double d = s - static_cast<double>(m_sizeValue);
    switch (m_settings.sizeDirection) {
    case 0:
        return d < -0.0000001;
    case 1:
        return std::fabs(d) <= 0.0000001;
    case 2:
        // Direction 2 is a looser match: in bytes it accepts sizes within 10 of the value, in
        // larger units it drops the fraction, so 3.7 with a value of 3 passes.
        return m_settings.sizeUnit <= 0 ? std::fabs(d) < 10
                                        : std::trunc(s) == static_cast<double>(m_sizeValue);
    default:
        return d > 0.0000001;
    }
}

bool InputFilter::regexRule(const std::string& name) {
    // Without the exact box any match in the name passes; with it the first match must cover the
    // whole name, as in WildcardMatcher::matches.
    if (m_regex.execute(name) == 0)
        return false;
    if (!m_settings.regexExact)
        return true;
    const RegexMatch& first = m_regex.matches().front();
    return first.byteOffset == 0 && first.byteLength == name.size();
}

bool InputFilter::passesFilter(const std::string& path) {
    const FilterSettings& f = m_settings;
    // Each rule: off passes; otherwise its result, negated by its invert box.
    if (f.byAttribute && attributeRule(path) == f.attrInvert)
        return false;
    if (f.byDate && dateRule(path) == f.dateInvert)
        return false;
    if (f.bySize && sizeRule(path) == f.sizeInvert)
        return false;
    // Attribute, date and size rules read the file through its path; the name is taken out only
    // when a name-based rule is on.
    if (!f.byWildcard && !f.byRegex && !f.byGarbled)
        return true;
    const std::string name = fileNameOf(path);
    if (f.byGarbled && needsRepair(name) == f.garbledInvert)
        return false;
    if (f.byWildcard && m_wildcard.matches(name) == f.wildcardInvert)
        return false;
    if (f.byRegex && regexRule(name) == f.regexInvert)
        return false;
    return true;
}

// ---- collecting ----

namespace {

// Whether the system can name the path at all (its on-disk form, with the terminating NUL,
// must fit PATH_MAX). An on-disk byte takes at most 1.5 engine-text bytes' room, so short paths
// are never converted.
bool pathTooLong(std::string_view folder, std::string_view name) {
    const size_t size = folder.size() + name.size();
    // The cheap bound is checked first: if the engine-text length L gives L*3/2+1 within PATH_MAX
    // the path surely fits and gbToDisk is never called.
    return size * 3 / 2 + 1 > static_cast<size_t>(PATH_MAX) && gbToDisk(joinedPath(folder, name)).size() + 1 > PATH_MAX;
}

} // namespace

void LoadCandidates::addPath(std::string_view path, EntryKind kind) {
    // Whole paths are marked with kWholePath instead of a folder index; like names, their bytes
    // are appended to the one shared m_text and found by offset and length.
    m_items.push_back(Item{kWholePath, static_cast<uint32_t>(m_text.size()), static_cast<uint32_t>(path.size()), kind});
    m_text.append(path);
}

uint32_t LoadCandidates::addFolder(std::string folder) {
    // Returns the new folder's index, which addEntry stores so many entries share one folder
    // string.
    m_folders.push_back(std::move(folder));
    return static_cast<uint32_t>(m_folders.size() - 1);
}

void LoadCandidates::addEntry(uint32_t folder, std::string_view name, EntryKind kind) {
    m_items.push_back(Item{folder, static_cast<uint32_t>(m_text.size()), static_cast<uint32_t>(name.size()), kind});
    m_text.append(name);
}

void LoadCandidates::reserve(size_t more, size_t textBytes) {
    reserveMore(m_items, more);
    reserveMore(m_text, textBytes);
}

std::string_view LoadCandidates::folderOf(size_t i) const {
    const uint32_t folder = m_items[i].folder;
    // Whole-path items give an empty folder, which loadBatch uses to tell the two item kinds
    // apart.
    return folder == kWholePath ? std::string_view() : std::string_view(m_folders[folder]);
}

std::string LoadCandidates::path(size_t i) const { return joinedPath(folderOf(i), nameOf(i)); }

CollectResult collectDirectory(const std::string& folder, bool recurse, bool ignoreFolders, bool ignoreFiles,
                               LoadCandidates& out, std::vector<std::string>* problems, bool includeHidden,
                               Task* task) {
    // Ignoring both files and folders without recursion could add nothing, so the listing is not
    // even read.
    if (ignoreFiles && ignoreFolders && !recurse)
        return CollectResult::completed;
    FileSystem& fs = fileSystem();
    const std::string prefix = withTrailingSlash(folder);
    FolderListing listing;
    std::string error;
    // An unreadable folder gives nothing and the load goes on, but it is said.
    if (!fs.readListing(folder, listing, &error) && problems)
        problems->push_back(error + trGb("（") + folder + trGb("）"));
    // A relative folder's entries go as whole paths, which FileList::addEntry splits its own way.
    const uint32_t kept = isAbsolutePath(prefix) && !listing.entries.empty() ? out.addFolder(prefix) : 0;
    const auto add = [&](std::string_view name, EntryKind kind) {
        if (isAbsolutePath(prefix))
            out.addEntry(kept, name, kind);
        else
            out.addPath(prefix + std::string(name), kind);
    };
    // Reserves room for this level only; deeper levels reserve their own as they are listed.
    out.reserve(listing.size(), listing.text.size());
    std::vector<const FolderListing::Entry*> subfolders;
    for (const FolderListing::Entry& e : listing.entries) {
        if (task && !task->checkpoint("计算"))
            return CollectResult::stopped;
        const std::string_view name = listing.name(e);
        // Names starting with a dot are treated as hidden and skipped unless the showHidden option
        // is on.
        if (!includeHidden && !name.empty() && name[0] == '.')
            continue;
        if (pathTooLong(prefix, name)) {
            if (problems)
                problems->push_back(trGb("路径过长，无法处理（") + joinedPath(prefix, name) + trGb("）"));
            continue;
        }
        // Files are added as they are met, while subfolders are held back, so within one folder
        // all file rows come before its folder rows.
        if (!e.isFolder) {
            if (!ignoreFiles)
                add(name, EntryKind::file);
        } else if (!ignoreFolders || recurse) {
            subfolders.push_back(&e);
        }
    }
    // Subfolders are kept for recursion even when ignored as rows, which is why the list of
    // subfolders and the rows added from it are kept apart.
    if (!ignoreFolders)
        for (const FolderListing::Entry* sub : subfolders)
            add(listing.name(*sub), EntryKind::folder);
    // Recursion is depth first and runs after this folder's rows are added; symbolic links to
    // folders may be listed but are never descended into, and a stop anywhere ends the whole walk.
    if (recurse)
        for (const FolderListing::Entry* sub : subfolders) {
            if (sub->isSymlink)
                continue;
            if (collectDirectory(joinedPath(prefix, listing.name(*sub)), true, ignoreFolders, ignoreFiles, out, problems,
                                 includeHidden, task) == CollectResult::stopped)
                return CollectResult::stopped;
        }
    return CollectResult::completed;
}

// ---- loading ----

namespace {

// Tree reads and path lists both use the read option; drops and imports have their own.
bool clearsBefore(LoadSource source, const InputOptions& o) {
    switch (source) {
    case LoadSource::fromDrop:
        return o.clearBeforeDrop;
    case LoadSource::fromTree:
        return o.clearBeforeRead;
    case LoadSource::fromImport:
        return o.clearBeforeImport;
    }
    return false;
}

} // namespace

Loader::Loader(FileList& list, LoadHooks hooks) : m_list(list), m_hooks(std::move(hooks)) {}

// The hooks are optional; -1 is passed while the total is still unknown, before loadBatch reports
// the real count.
void Loader::readingStarted(long long total) const {
    if (m_hooks.readingStarted)
        m_hooks.readingStarted(total);
}

void Loader::readingFinished() const {
    if (m_hooks.readingFinished)
        m_hooks.readingFinished();
}

LoadResult Loader::loadFromTree(const std::string& folder, const LoadSettings& settings, Task* given) {
    // If no task scope can be had, nothing is read and an empty result is returned.
    const TaskScope task(m_list.tasks(), given, "读入");
    if (!task)
        return {};
    // Only real folders load; anything else the tree may offer is passed over silently.
    if (!isAbsolutePath(folder))
        return {};
    m_problems.clear();
    const DragDropSettings& d = settings.dragDrop;
    LoadCandidates paths;
    CollectResult collected;
    // Only when the drag-drop settings are set to apply to the tree do they shape the read;
    // otherwise only the folder's direct files and subfolders are taken, none ignored.
    if (d.applyToTree) {
        if (d.traverseSubfolders)
            m_list.tasks().presenter().showBalloon(
                trGb("正在计算子目录"),
                trGb("由于您选择了读取子目录，因此程序正在计算子目录的具体下级数据...\r\n"
                         "如果您选择的是一个包含有很多层级子目录的顶级目录，那么计算过程可能需要一段时间，请"
                         "稍等..."),
                1);
        readingStarted(-1);
        collected = collectDirectory(folder, d.traverseSubfolders, d.ignoreFolders, d.ignoreFiles, paths, &m_problems,
                                     settings.options.showHidden, task.get());
    } else {
        readingStarted(-1);
        collected = collectDirectory(folder, false, false, false, paths, &m_problems,
                                     settings.options.showHidden, task.get());
    }
    // A stopped collection closes the reading state and loads none of what was gathered.
    if (collected == CollectResult::stopped) {
        readingFinished();
        return {};
    }
    return loadBatch(paths, LoadSource::fromTree, settings, task.get());
}

LoadResult Loader::loadPaths(const std::vector<std::string>& paths, const LoadSettings& settings, Task* given) {
    const TaskScope task(m_list.tasks(), given, "读入");
    if (!task)
        return {};
    readingStarted(-1);
    LoadCandidates batch;
    for (const std::string& path : paths) {
        // Plain paths go in whole; each folder adds its direct entries, one level deep, with
        // nothing ignored.
        if (!fileSystem().isFolder(path)) {
            batch.addPath(path);
        } else if (collectDirectory(path, false, false, false, batch, &m_problems, settings.options.showHidden,
                                    task.get()) == CollectResult::stopped) {
            readingFinished();
            return {};
        }
    }
    // Path lists count as tree reads, so the read option decides clearing and the filter applies.
    return loadBatch(batch, LoadSource::fromTree, settings, task.get());
}

LoadResult Loader::loadBatch(const std::vector<std::string>& paths, LoadSource source, const LoadSettings& settings,
                             Task* task) {
    // Wraps each string as a whole-path item so both overloads share one loading path.
    LoadCandidates candidates;
    candidates.reserve(paths.size());
    for (const std::string& path : paths)
        candidates.addPath(path);
    return loadBatch(candidates, source, settings, task);
}

LoadResult Loader::loadBatch(const LoadCandidates& candidates, LoadSource source, const LoadSettings& settings,
                             Task* given) {
    LoadResult result;
    const TaskScope task(m_list.tasks(), given, "读入");
    if (!task)
        return result;
    // The problems gathered during collection go to this result, and the member is cleared so the
    // next load starts empty.
    result.problems = std::move(m_problems);
    m_problems.clear();
    // An empty batch shows either a "no data" notice or the gathered problems, never both.
    if (candidates.empty()) {
        if (result.problems.empty())
            m_list.tasks().presenter().showBalloon(trGb("不存在子目录数据"), trGb("您选择的目录下不存在子目录数据！"), 1);
        else
            reportProblems(result.problems);
        readingFinished();
        return result;
    }
    // The journal is discarded before the list changes.
    discardJournal();
    task->setProgress(0);
    task->setTotal(static_cast<long long>(candidates.size()));
    readingStarted(static_cast<long long>(candidates.size()));
    if (clearsBefore(source, settings.options))
        m_list.clearList();

    // Dropped paths are never filtered; other sources are filtered only when the filter box is on.
    const bool filtered = source != LoadSource::fromDrop && settings.filter.enabled;
    std::optional<InputFilter> filter;
    if (filtered) {
        filter.emplace(settings.filter);
        // A pattern that cannot compile matches nothing; say so once instead of loading nothing silently.
        if (!filter->problem().empty())
            m_list.tasks().presenter().showBalloon(trGb("过滤规则无效"), filter->problem(), 2);
    }
    const long long start = nowMs();
    m_list.reserveRows(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        // A stop keeps the rows already added and still runs the report below for them.
        if (!task->checkpoint("读入"))
            break;
        if (!filtered || filter->passesFilter(candidates.path(i))) {
            const std::string_view folder = candidates.folderOf(i);
            if (folder.empty())
                m_list.addEntry(std::string(candidates.nameOf(i)), candidates.kind(i));
            else
                m_list.addEntry(folder, candidates.nameOf(i), candidates.kind(i));
            ++result.rowsAdded;
            // Only the last path component is checked, so a whole path's folder names do not count
            // toward garbled names.
            if (needsRepair(folder.empty() ? fileNameOf(candidates.nameOf(i)) : std::string(candidates.nameOf(i))))
                ++result.garbledNames;
        }
        task->setProgress(static_cast<long long>(i) + 1);
    }

    m_list.autoFitColumns();
    readingFinished();
    m_list.checkAll();

    result.loaded = true;
    // rowCount is the whole list after loading, so rows kept from before (when not cleared) count
    // too and the average divides by them: 2000 ms over 400 rows gives 5 ms each.
    result.rowCount = m_list.rowCount();
    result.elapsedMs = nowMs() - start;
    const double average =
        result.rowCount > 0 ? static_cast<double>(result.elapsedMs) / result.rowCount : 0.0;
    result.report = trGb("共载入 %1 个文件\r\n总消耗 %2\r\n平均每条 %3",
                         {std::to_string(result.rowCount), formatDuration(static_cast<double>(result.elapsedMs)),
                          formatDuration(average)});
    if (result.garbledNames > 0)
        result.report += trGb("\r\n其中乱码文件名 %1 个", {std::to_string(result.garbledNames)});
    if (m_hooks.statusText)
        m_hooks.statusText(result.report);
    m_list.tasks().presenter().showBalloon(trGb("载入列表完毕"), result.report, 1);
    reportProblems(result.problems);
    return result;
}

void Loader::reportProblems(const std::vector<std::string>& problems) const {
    if (problems.empty())
        return;
    // At most five problems are listed, though the header counts all: with 7 it says 7, lists the
    // first five and ends with an ellipsis.
    constexpr size_t kShown = 5;
    std::string text = trGb("有 %1 处无法读取，已略过：", {std::to_string(problems.size())});
    for (size_t i = 0; i < problems.size() && i < kShown; ++i)
        text += "\r\n" + problems[i];
    if (problems.size() > kShown)
        text += utf8ToGb("\r\n……");
    if (m_hooks.statusText)
        m_hooks.statusText(text);
    m_list.tasks().presenter().showBalloon(trGb("部分内容无法读取"), text, 2);
}

std::optional<LoadResult> Loader::handleDroppedPath(const std::string& directory, const std::string& name,
                                                    int total, const LoadSettings& settings, Task* task) {
    // The busy test is asked once per drop, so a refused drop shows one notice, not one per path.
    if (m_dropCount == 0) {
        // A drop is refused only when no task was given and the list's task set refuses while
        // busy.
        m_dropRefused = !task && m_list.tasks().refuseWhenBusy();
        m_problems.clear();
    }
    ++m_dropCount;
    if (!m_dropRefused) {
        const std::string full = directory + name;
        const bool isFolder = fileSystem().attributes(full) & attrDirectory;
        const DragDropSettings& d = settings.dragDrop;
        // A dropped folder becomes a row itself unless first-level folders are ignored, and its
        // contents are added only when subfolders are traversed.
        if (!(d.ignoreFirstLevelFolders && isFolder))
            m_dropBatch.addPath(full);
        if (d.traverseSubfolders && isFolder)
            collectDirectory(full, true, d.ignoreFolders, d.ignoreFiles, m_dropBatch, &m_problems,
                             settings.options.showHidden, task); // kept also when stopped
    }
    // Until the drop's last path arrives nothing loads and the caller gets no result.
    if (m_dropCount < total)
        return std::nullopt;
    // The per-drop state is reset before loading, so the next drop starts from a count of zero
    // whatever loadBatch does.
    const LoadCandidates batch = std::move(m_dropBatch);
    const bool refused = m_dropRefused;
    m_dropBatch = LoadCandidates();
    m_dropCount = 0;
    m_dropRefused = false;
    if (refused)
        return std::nullopt;
    return loadBatch(batch, LoadSource::fromDrop, settings, task);
}

std::optional<LoadResult> Loader::dropPaths(const std::vector<std::string>& paths, const LoadSettings& settings,
                                            Task* task) {
    std::optional<LoadResult> result;
    const int total = static_cast<int>(paths.size());
    for (std::string p : paths) {
        // The size check keeps a lone "/" whole.
        if (p.size() > 1 && p.back() == '/')
            p.pop_back(); // a folder given with its trailing "/" is still named by its last part
        const std::string name = fileNameOf(p);
        // The directory part keeps its trailing slash, so "/a/b/" becomes directory "/a/" and name
        // "b", and handleDroppedPath joins them by plain concatenation.
        result = handleDroppedPath(p.substr(0, p.size() - name.size()), name, total, settings, task);
    }
    return result;
}

} // namespace qv
