#include "filelist/file_list.h"

#include "core/codec.h"
#include "core/formats.h"
#include "core/paths.h"
#include "engine/pipeline.h"
#include "platform/filesystem.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace qv {
namespace {

constexpr int kCreatedWidth = 100;
constexpr const char* kColumnChoiceSection = "选择列";
// Menu keys of "选择列"; the three time columns are called "日期" there, unlike their titles.
constexpr const char* kColumnChoiceKeys[kColumnCount] = {
    "", "文件预览", "文件大小", "文件类型", "文件属性", "创建日期", "访问日期", "修改日期", "所属目录"};
constexpr bool kShownByDefault[kColumnCount] = {true, true, true, true, false, false, false, false, false};

bool validColumn(int column) {
    return column >= 0 && column < kColumnCount;
}
constexpr unsigned bit(int column) {
    return 1u << column;
}
constexpr unsigned kTimeColumns = bit(createdColumn) | bit(accessedColumn) | bit(modifiedColumn);

const std::string& gbTitle(int column) {
    static const std::array<std::string, kColumnCount> titles = [] {
        std::array<std::string, kColumnCount> t;
        for (int c = 0; c < kColumnCount; ++c)
            t[c] = utf8ToGb(kColumnTitles[c]);
        return t;
    }();
    return titles[column];
}

// Types that carry an icon of their own per file, so their icon is never shared.
bool ownIconType(const std::string& ext) {
    return ext == "exe" || ext == "ico" || ext == "lnk";
}

} // namespace

FileList::FileList() {
    m_widths.fill(kCreatedWidth);
    m_rememberedWidths.fill(0);
    for (int c = 0; c < kColumnCount; ++c) {
        m_shown[c] = kShownByDefault[c];
        m_titles[c] = gbTitle(c);
    }
}

FileList::~FileList() = default;

// ---- change tracking ----

void FileList::bumpLocked() {
    ++m_revision;
}

void FileList::touchRowLocked(int row) {
    if (m_pending.rowsReset)
        return;
    if (m_pending.firstDirtyRow < 0 || row < m_pending.firstDirtyRow)
        m_pending.firstDirtyRow = row;
    m_pending.lastDirtyRow = std::max(m_pending.lastDirtyRow, row);
}

void FileList::resetRowsLocked() {
    // Every caller removed or reordered rows.
    m_indexStale = true;
    m_pending.rowsReset = true;
    m_pending.firstDirtyRow = m_pending.lastDirtyRow = -1;
}

ListChanges FileList::takeChanges() {
    std::lock_guard lock(m_mutex);
    ListChanges out = std::move(m_pending);
    m_pending = ListChanges{};
    out.revision = m_revision.load();
    out.rowCount = static_cast<int>(m_rows.size());
    return out;
}

// ---- EntryRows ----

int FileList::rowCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_rows.size());
}

std::string FileList::cellText(int row, int column) const {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !validColumn(column))
        return {};
    return m_rows[row].cells[column];
}

void FileList::setCellText(int row, int column, const std::string& text) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !validColumn(column))
        return;
    if (column == nameColumn || column == folderColumn) {
        const auto& cells = m_rows[row].cells;
        const std::string folder = column == folderColumn ? text : cells[folderColumn];
        const std::string name = column == nameColumn ? text : cells[nameColumn];
        moveLocked(row, folder, name);
        return;
    }
    m_rows[row].cells[column] = text;
    touchRowLocked(row);
    bumpLocked();
}

std::string FileList::fullPath(int row) const {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    return m_rows[row].cells[folderColumn] + m_rows[row].cells[nameColumn];
}

bool FileList::isChecked(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) && m_rows[row].checked;
}

bool FileList::isColumnShown(int column) const {
    std::lock_guard lock(m_mutex);
    return validColumn(column) && m_shown[column];
}

uint64_t FileList::entryId(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row].id : 0;
}

// ---- stable entries ----

int FileList::rowOfIdLocked(uint64_t id) const {
    if (m_indexStale) {
        m_rowOfId.clear();
        for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
            m_rowOfId.emplace(m_rows[r].id, r);
        m_indexStale = false;
    }
    const auto it = m_rowOfId.find(id);
    return it == m_rowOfId.end() ? -1 : it->second;
}

bool FileList::isFolderLocked(const FileEntry& row) const {
    return row.iconIndex >= 0 && row.iconIndex < static_cast<int>(m_imageList.size()) &&
           m_imageList[row.iconIndex].isFolder;
}

std::vector<EntryRef> FileList::snapshot() const {
    std::lock_guard lock(m_mutex);
    std::vector<EntryRef> out;
    out.reserve(m_rows.size());
    std::shared_ptr<const std::string> folder;
    for (const FileEntry& r : m_rows) {
        if (!folder || *folder != r.cells[folderColumn])
            folder = std::make_shared<const std::string>(r.cells[folderColumn]);
        out.push_back(EntryRef{r.id, folder, r.cells[nameColumn], r.checked, r.selected, isFolderLocked(r)});
    }
    return out;
}

int FileList::findEntry(uint64_t entry, const std::string& fullPath) const {
    if (const int row = rowOfId(entry); row >= 0 && this->fullPath(row) == fullPath)
        return row;
    return rowOfPath(fullPath);
}

int FileList::rowOfId(uint64_t id) const {
    std::lock_guard lock(m_mutex);
    return rowOfIdLocked(id);
}

std::string FileList::cellTextById(uint64_t id, int column) const {
    std::lock_guard lock(m_mutex);
    const int row = rowOfIdLocked(id);
    return row < 0 || !validColumn(column) ? std::string() : m_rows[row].cells[column];
}

void FileList::setCellTextById(uint64_t id, int column, const std::string& text) {
    std::lock_guard lock(m_mutex);
    const int row = rowOfIdLocked(id);
    if (row < 0 || !validColumn(column))
        return;
    m_rows[row].cells[column] = text;
    touchRowLocked(row);
    bumpLocked();
}

int FileList::rowOfPath(const std::string& fullPath) const {
    std::lock_guard lock(m_mutex);
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const auto& cells = m_rows[r].cells;
        const std::string& folder = cells[folderColumn];
        if (fullPath.size() == folder.size() + cells[nameColumn].size() && fullPath.compare(0, folder.size(), folder) == 0 &&
            fullPath.compare(folder.size(), std::string::npos, cells[nameColumn]) == 0)
            return r;
    }
    return -1;
}

void FileList::moveLocked(int row, const std::string& newFolder, const std::string& newName) {
    FileEntry& moved = m_rows[row];
    const std::string oldPrefix = moved.cells[folderColumn] + moved.cells[nameColumn] + "/";
    moved.cells[folderColumn] = newFolder;
    moved.cells[nameColumn] = newName;
    touchRowLocked(row);
    if (isFolderLocked(moved)) {
        const std::string newPrefix = newFolder + newName + "/";
        for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
            std::string& folder = m_rows[r].cells[folderColumn];
            if (folder.size() >= oldPrefix.size() && folder.compare(0, oldPrefix.size(), oldPrefix) == 0) {
                folder.replace(0, oldPrefix.size(), newPrefix);
                touchRowLocked(r);
            }
        }
    }
    bumpLocked();
}

void FileList::moveEntry(uint64_t id, const std::string& newFolder, const std::string& newName) {
    std::lock_guard lock(m_mutex);
    if (const int row = rowOfIdLocked(id); row >= 0)
        moveLocked(row, newFolder, newName);
}

void FileList::removeEntries(const std::vector<uint64_t>& ids) {
    if (ids.empty())
        return;
    const std::unordered_set<uint64_t> gone(ids.begin(), ids.end());
    std::lock_guard lock(m_mutex);
    std::erase_if(m_rows, [&](const FileEntry& r) { return gone.count(r.id) != 0; });
    resetRowsLocked();
    bumpLocked();
}

void FileList::setConflict(uint64_t id, const std::string& reason) {
    std::lock_guard lock(m_mutex);
    const int row = rowOfIdLocked(id);
    if (row < 0 || m_rows[row].conflict == reason)
        return;
    m_rows[row].conflict = reason;
    touchRowLocked(row);
    bumpLocked();
}

std::string FileList::conflict(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row].conflict : std::string();
}

void FileList::clearConflicts() {
    std::lock_guard lock(m_mutex);
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
        if (!m_rows[r].conflict.empty()) {
            m_rows[r].conflict.clear();
            touchRowLocked(r);
        }
    bumpLocked();
}

unsigned FileList::shownMask() const {
    std::lock_guard lock(m_mutex);
    unsigned mask = 0;
    for (int c = 0; c < kColumnCount; ++c)
        if (m_shown[c])
            mask |= bit(c);
    return mask;
}

// ---- building rows ----

// File-system queries run without the lock so the GUI never waits on the disk.
EntryStatus FileList::queryEntry(const std::string& path, unsigned shownMask) {
    unsigned query = 0;
    if (shownMask & bit(sizeColumn))
        query |= FileSystem::querySize;
    if (shownMask & bit(attributeColumn))
        query |= FileSystem::queryDosFlags;
    if (shownMask & kTimeColumns)
        query |= FileSystem::queryTimes;
    return fileSystem().entryStatus(path, query);
}

std::array<std::string, kColumnCount> FileList::computeCells(const std::string& path, const EntryStatus& status,
                                                             unsigned shownMask, unsigned& written) const {
    static const std::string folderType = utf8ToGb("文件夹");
    std::array<std::string, kColumnCount> cells;
    written = 0;
    if (shownMask & bit(sizeColumn)) {
        cells[sizeColumn] = formatSize(status.size);
        written |= bit(sizeColumn);
    }
    if (shownMask & bit(typeColumn)) {
        cells[typeColumn] = (status.attributes & attrDirectory) ? folderType : typeDescription(extensionOf(path));
        written |= bit(typeColumn);
    }
    if (shownMask & bit(attributeColumn)) {
        cells[attributeColumn] = attributeText(status.attributes);
        written |= bit(attributeColumn);
    }
    if (shownMask & kTimeColumns) {
        const FileTimes times = status.hasTimes ? status.times : FileTimes{};
        const std::pair<int, const CalendarTime*> each[] = {{createdColumn, &times.created},
                                                            {accessedColumn, &times.accessed},
                                                            {modifiedColumn, &times.modified}};
        for (const auto& [column, time] : each)
            if (shownMask & bit(column)) {
                cells[column] = fileTimeText(*time);
                written |= bit(column);
            }
    }
    cells[folderColumn] = folderOf(path) + "/";
    written |= bit(folderColumn);
    return cells;
}

void FileList::writeCells(int row, const std::array<std::string, kColumnCount>& cells, unsigned mask) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    for (int c = 0; c < kColumnCount; ++c)
        if (mask & bit(c))
            m_rows[row].cells[c] = cells[c];
    touchRowLocked(row);
    bumpLocked();
}

void FileList::fillColumns(int row, const std::string& path) {
    const unsigned mask = shownMask();
    unsigned written = 0;
    const auto cells = computeCells(path, queryEntry(path, mask), mask, written);
    writeCells(row, cells, written);
}

int FileList::appendRow(FileEntry row) {
    std::lock_guard lock(m_mutex);
    clearSortMarkerLocked(); // new rows arrive in load order, not in the sorted order
    row.id = ++m_nextId;
    if (!m_indexStale)
        m_rowOfId.emplace(row.id, static_cast<int>(m_rows.size()));
    m_rows.push_back(std::move(row));
    bumpLocked();
    return static_cast<int>(m_rows.size()) - 1;
}

void FileList::reserveRows(size_t more) {
    std::lock_guard lock(m_mutex);
    m_rows.reserve(m_rows.size() + more);
    if (!m_indexStale)
        m_rowOfId.reserve(m_rows.size() + more);
}

int FileList::addEntry(const std::string& path, EntryKind kind) {
    // One query serves the icon and every shown cell; none when the listing said enough.
    const unsigned mask = shownMask();
    const bool asks = kind == EntryKind::unknown ||
                      (mask & (bit(sizeColumn) | bit(attributeColumn) | kTimeColumns)) != 0;
    EntryStatus status;
    if (asks) {
        status = queryEntry(path, mask);
    } else {
        status.exists = true;
        status.attributes = kind == EntryKind::folder ? static_cast<uint32_t>(attrDirectory) : 0u;
    }
    FileEntry row;
    row.iconIndex = addIcon(path, status.attributes & attrDirectory);
    unsigned written = 0;
    row.cells = computeCells(path, status, mask, written);
    row.cells[nameColumn] = fileNameOf(path);
    return appendRow(std::move(row));
}

// ---- icons ----

int FileList::iconFor(const std::string& path) {
    return addIcon(path, fileSystem().attributes(path) & attrDirectory);
}

int FileList::addIcon(const std::string& path, bool isFolder) {
    const std::string ext = extensionOf(path);
    const bool cacheable = !isFolder && !ownIconType(ext);
    auto lookUp = [&]() -> int {
        const auto it = m_iconCache.find(ext);
        return it == m_iconCache.end() ? -1 : it->second;
    };
    if (cacheable) {
        std::lock_guard lock(m_mutex);
        if (const int hit = lookUp(); hit >= 0)
            return hit;
    }
    std::lock_guard lock(m_mutex);
    if (cacheable)
        if (const int hit = lookUp(); hit >= 0) // another thread got there first
            return hit;
    // The icon name is looked up when the view first asks: a headless run never pays for it.
    m_imageList.push_back(ImageSlot{path, isFolder, {}, false});
    const int index = static_cast<int>(m_imageList.size()) - 1;
    if (cacheable)
        m_iconCache.emplace(ext, index);
    return index;
}

std::string FileList::iconName(int index) const {
    ImageSlot slot;
    {
        std::lock_guard lock(m_mutex);
        if (index < 0 || index >= static_cast<int>(m_imageList.size()))
            return {};
        if (m_imageList[index].resolved)
            return m_imageList[index].name;
        slot = m_imageList[index];
    }
    const std::string name = iconNameFor(slot.path, slot.isFolder);
    std::lock_guard lock(m_mutex);
    // The list may have been cleared meanwhile; only a slot still standing for this path is filled.
    if (index < static_cast<int>(m_imageList.size()) && m_imageList[index].path == slot.path) {
        m_imageList[index].name = name;
        m_imageList[index].resolved = true;
    }
    return name;
}

int FileList::imageListSize() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_imageList.size());
}

// ---- whole rows ----

FileEntry FileList::entry(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row] : FileEntry{};
}

std::vector<FileEntry> FileList::entries() const {
    std::lock_guard lock(m_mutex);
    return m_rows;
}

void FileList::removeRow(int row) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_rows.erase(m_rows.begin() + row);
    resetRowsLocked();
    bumpLocked();
}

void FileList::clearSortMarkerLocked() {
    if (!m_sortMarked)
        return;
    for (int c = 0; c < kColumnCount; ++c)
        m_titles[c] = gbTitle(c);
    m_sortMarked = false;
    m_pending.columnsChanged = true;
}

void FileList::clearList() {
    std::lock_guard lock(m_mutex);
    clearSortMarkerLocked();
    m_rows.clear();
    m_iconCache.clear();
    m_imageList.clear();
    resetRowsLocked();
    bumpLocked();
}

void FileList::removeAllRows() {
    std::lock_guard lock(m_mutex);
    m_rows.clear();
    resetRowsLocked();
    bumpLocked();
}

// ---- check and selection ----

void FileList::setChecked(int row, bool checked) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_rows[row].checked = checked;
    touchRowLocked(row);
    bumpLocked();
}

bool FileList::isSelected(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) && m_rows[row].selected;
}

void FileList::setSelected(int row, bool selected) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_rows[row].selected = selected;
    touchRowLocked(row);
    bumpLocked();
}

void FileList::forAllRows(void (*change)(FileEntry&)) {
    std::lock_guard lock(m_mutex);
    if (m_rows.empty())
        return;
    for (FileEntry& r : m_rows)
        change(r);
    touchRowLocked(0);
    touchRowLocked(static_cast<int>(m_rows.size()) - 1);
    bumpLocked();
}

void FileList::checkAll() {
    forAllRows([](FileEntry& r) { r.checked = true; });
}
void FileList::uncheckAll() {
    forAllRows([](FileEntry& r) { r.checked = false; });
}
void FileList::invertChecks() {
    forAllRows([](FileEntry& r) { r.checked = !r.checked; });
}
void FileList::selectAll() {
    forAllRows([](FileEntry& r) { r.selected = true; });
}
void FileList::deselectAll() {
    forAllRows([](FileEntry& r) { r.selected = false; });
}
void FileList::invertSelection() {
    forAllRows([](FileEntry& r) { r.selected = !r.selected; });
}

std::vector<int> FileList::selectedRows() const {
    std::lock_guard lock(m_mutex);
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (m_rows[i].selected)
            out.push_back(i);
    return out;
}

// ---- columns ----

bool FileList::columnShownByDefault(int column) {
    return validColumn(column) && kShownByDefault[column];
}

const char* FileList::columnChoiceKey(int column) {
    return validColumn(column) ? kColumnChoiceKeys[column] : "";
}

std::optional<OptionWrite> FileList::toggleColumn(int column) {
    if (column < 1 || column >= kColumnCount)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    m_shown[column] = !m_shown[column];
    setColumnHiddenLocked(column, !m_shown[column]);
    m_pending.columnsChanged = true;
    bumpLocked();
    return OptionWrite{kColumnChoiceSection, kColumnChoiceKeys[column], m_shown[column]};
}

bool FileList::setColumnHidden(int column, bool hidden) {
    std::lock_guard lock(m_mutex);
    return setColumnHiddenLocked(column, hidden);
}

bool FileList::setColumnHiddenLocked(int column, bool hidden) {
    if (!validColumn(column))
        return false;
    const bool isHidden = m_widths[column] == 0;
    if (isHidden == hidden)
        return false; // already so; a second hide keeps the width of the first
    if (hidden) {
        m_rememberedWidths[column] = m_widths[column];
        m_widths[column] = 0;
    } else {
        // A column zeroed by fitting before it was ever hidden has nothing remembered; it comes
        // back at its created width instead of staying invisible.
        m_widths[column] = m_rememberedWidths[column] > 0 ? m_rememberedWidths[column] : kCreatedWidth;
    }
    m_pending.columnsChanged = true;
    bumpLocked();
    return true;
}

void FileList::hideUncheckedColumns() {
    std::lock_guard lock(m_mutex);
    for (int c = 1; c < kColumnCount; ++c)
        if (!m_shown[c])
            setColumnHiddenLocked(c, true);
}

int FileList::columnWidth(int column) const {
    std::lock_guard lock(m_mutex);
    return validColumn(column) ? m_widths[column] : 0;
}

void FileList::setColumnWidth(int column, int width) {
    std::lock_guard lock(m_mutex);
    if (!validColumn(column) || width < 0 || m_widths[column] == width)
        return;
    m_widths[column] = width;
    m_pending.columnsChanged = true;
    bumpLocked();
}

std::string FileList::headerTitle(int column) const {
    std::lock_guard lock(m_mutex);
    return validColumn(column) ? m_titles[column] : std::string();
}

bool FileList::autoFitEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_autoFit;
}

void FileList::setAutoFitEnabled(bool on) {
    std::lock_guard lock(m_mutex);
    m_autoFit = on;
}

OptionWrite FileList::toggleAutoFit() {
    std::lock_guard lock(m_mutex);
    m_autoFit = !m_autoFit;
    return OptionWrite{"列宽调节", "自动调节", m_autoFit};
}

std::optional<FitPlan> FileList::autoFitColumns() {
    std::lock_guard lock(m_mutex);
    return autoFitLocked();
}

std::optional<FitPlan> FileList::autoFitLocked() {
    if (m_rows.empty() || !m_autoFit)
        return std::nullopt;
    FitPlan plan;
    for (int c = 0; c < kColumnCount; ++c) {
        if (c != nameColumn && !m_shown[c]) {
            plan.fit[c] = ColumnFit::hidden;
            m_widths[c] = 0;
            continue;
        }
        const size_t titleBytes = m_titles[c].size();
        const auto wide = std::find_if(m_rows.begin(), m_rows.end(),
                                       [&](const FileEntry& r) { return r.cells[c].size() > titleBytes; });
        if (wide == m_rows.end()) {
            plan.fit[c] = ColumnFit::toHeader;
            continue;
        }
        plan.fit[c] = ColumnFit::toContent;
        const std::string* longest = &wide->cells[c];
        for (auto it = wide; it != m_rows.end(); ++it)
            if (it->cells[c].size() > longest->size())
                longest = &it->cells[c];
        plan.longestCell[c] = *longest;
    }
    m_pending.fit = plan;
    m_pending.columnsChanged = true;
    bumpLocked();
    return plan;
}

// ---- sorting ----

bool FileList::sortAscending() const {
    std::lock_guard lock(m_mutex);
    return m_sortAscending;
}

void FileList::setSortLocale(const std::string& name) {
    std::lock_guard lock(m_mutex);
    m_sortLocale = name;
}

void FileList::sortByColumn(int column) {
    std::lock_guard lock(m_mutex);
    if (!validColumn(column) || m_rows.empty())
        return;
    static const std::string down = utf8ToGb("↓"), up = utf8ToGb("↑");
    const bool old = m_sortAscending;
    m_sortAscending = !old;
    for (int c = 0; c < kColumnCount; ++c)
        m_titles[c] = gbTitle(c);
    m_titles[column] += old ? up : down;
    m_sortMarked = true;

    QCollator collator(m_sortLocale.empty() ? QLocale() : QLocale(QString::fromStdString(m_sortLocale)));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_rows.size());
    for (const FileEntry& r : m_rows)
        // Folded first: the C locale's collator ignores the case-insensitivity setting.
        keys.push_back(collator.sortKey(gbToQString(r.cells[column]).toCaseFolded()));
    std::vector<size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const bool ascending = m_sortAscending;
    // Stable both ways: rows with equal texts keep their relative order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int cmp = keys[a].compare(keys[b]);
        return ascending ? cmp < 0 : cmp > 0;
    });
    std::vector<FileEntry> sorted;
    sorted.reserve(m_rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
    resetRowsLocked();
    m_pending.columnsChanged = true;
    bumpLocked();
    autoFitLocked();
}

// ---- clipboard and label edit ----

std::string FileList::copyCells(int kind) const {
    if (kind < 0 || kind > kCopyFullPath)
        return {};
    std::lock_guard lock(m_mutex);
    std::string out;
    for (const FileEntry& r : m_rows) {
        if (!r.selected)
            continue;
        std::string text;
        if (kind == kCopyFullPath) {
            text = r.cells[folderColumn] + r.cells[nameColumn];
        } else if (kind == kCopyWholeRow) {
            for (const std::string& cell : r.cells) {
                if (cell.empty())
                    continue;
                if (!text.empty())
                    text += " - ";
                text += cell;
            }
        } else {
            text = r.cells[kind];
        }
        if (text.empty())
            continue;
        if (!out.empty())
            out += "\r\n";
        out += text;
    }
    return out;
}

bool FileList::renameInPlace(int row, const std::string& newLabel) {
    // A label that names another folder (or no name at all) must never move the file.
    if (!isAcceptableName(newLabel))
        return false;
    std::string folder, oldPath;
    uint64_t id = 0;
    {
        std::lock_guard lock(m_mutex);
        if (row < 0 || row >= static_cast<int>(m_rows.size()))
            return false;
        id = m_rows[row].id;
        folder = m_rows[row].cells[folderColumn];
        oldPath = folder + m_rows[row].cells[nameColumn];
    }
    if (!fileSystem().rename(oldPath, folder + newLabel))
        return false;
    std::lock_guard lock(m_mutex);
    // The rows may have moved while the disk worked: the entry is found by its id.
    if (const int now = rowOfIdLocked(id); now >= 0) {
        m_rows[now].cells[previewColumn].clear(); // the preview was of the old name
        moveLocked(now, folder, newLabel);
    }
    return true;
}

} // namespace qv
