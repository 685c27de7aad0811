/*
 * Keeps the file list's rows behind one mutex. Each row stores its name, an index into a shared
 * table of folder texts, packed texts for the columns in between, its check and selection state,
 * an icon slot and a stable id that survives sorting. Every change widens a pending dirty range or
 * marks a reset, and bumps a revision; the view collects both with takeChanges. Rows are found by
 * id through a direct guess while ids are in row order, and through a sorted index otherwise. Disk
 * queries and icon-name lookups run outside the lock, and their results are written back by row,
 * id or path.
 */
#include "filelist/file_list.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/containers.h"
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

// The width every column starts with, and the width a hidden column returns to when nothing was
// remembered.
constexpr int kCreatedWidth = 100;
constexpr const char* kColumnChoiceSection = "选择列";
// Menu keys of "选择列"; the three time columns are called "日期" there, unlike their titles.
constexpr const char* kColumnChoiceKeys[kColumnCount] = {
    "", "文件预览", "文件大小", "文件类型", "文件属性", "创建日期", "访问日期", "修改日期", "所属目录"};
// Position by position with kColumnChoiceKeys, the first four columns are shown by default and the
// last five are not.
constexpr bool kShownByDefault[kColumnCount] = {true, true, true, true, false, false, false, false, false};

bool validColumn(int column) {
    return column >= 0 && column < kColumnCount;
}
// shownMask, the query masks and the written masks all use this layout: bit c stands for column c.
constexpr unsigned bit(int column) {
    return 1u << column;
}
constexpr unsigned kTimeColumns = bit(createdColumn) | bit(accessedColumn) | bit(modifiedColumn);

// The packed cells are the columns between the name and the folder.
constexpr int packedIndex(int column) {
    return column - previewColumn;
}
static_assert(previewColumn == nameColumn + 1 && folderColumn == modifiedColumn + 1 &&
              packedIndex(modifiedColumn) == PackedCells::kCount - 1);

// Leaves out the name and folder cells, which StoredRow keeps apart.
PackedCells::Texts packedTexts(const std::array<std::string, kColumnCount>& cells) {
    PackedCells::Texts texts;
    for (int c = previewColumn; c <= modifiedColumn; ++c)
        texts[packedIndex(c)] = cells[c];
    return texts;
}

// Titles are converted to GB once, by a lambda run on the first call. column is not
// bounds-checked, so callers pass a valid one.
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

// Remembered widths start at 0, which setColumnHiddenLocked reads as nothing remembered.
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

// Widens the pending range to include row: touching rows 5 and then 2 leaves first 2 and last 5.
// Once a reset is pending, the whole list is redrawn anyway and no range is kept.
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
    // The range is cleared because row numbers from before the reset no longer name the same rows.
    m_pending.firstDirtyRow = m_pending.lastDirtyRow = -1;
}

// Takes everything pending and starts afresh in one locked step, so a change made after this call
// lands in the next batch. The revision and row count are read at the same moment.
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

// Returns a view into the row's storage, valid only while the lock is held and the row unchanged;
// public callers copy it into a std::string.
std::string_view FileList::cellLocked(const StoredRow& row, int column) const {
    if (column == nameColumn)
        return row.name;
    if (column == folderColumn)
        return folderText(row);
    return row.cells.get(packedIndex(column));
}

// Writes storage only: no dirty range, no revision bump, and a new name or folder here does not
// carry along the rows below a folder.
void FileList::setCellLocked(StoredRow& row, int column, std::string_view text) {
    if (column == nameColumn)
        row.name = text;
    else if (column == folderColumn)
        row.folder = folderIndexLocked(text);
    else
        row.cells.set(packedIndex(column), text);
}

uint32_t FileList::folderIndexLocked(std::string_view text) {
    // A load appends the entries of one folder after each other, mostly of the newest folder.
    if (!m_folders.empty() && *m_folders.back() == text)
        return static_cast<uint32_t>(m_folders.size() - 1);
    // Otherwise the map finds an existing text, so each distinct folder text is stored once.
    if (const auto it = m_folderIndex.find(text); it != m_folderIndex.end())
        return it->second;
    // Indices never change once given: the table only grows until forgetRowsLocked empties it.
    const auto index = static_cast<uint32_t>(m_folders.size());
    m_folders.push_back(std::make_shared<const std::string>(text));
    m_folderIndex.emplace(*m_folders.back(), index);
    return index;
}

// An out-of-range row or column gives an empty string rather than failing.
std::string FileList::cellText(int row, int column) const {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !validColumn(column))
        return {};
    return std::string(cellLocked(m_rows[row], column));
}

void FileList::setCellText(int row, int column, const std::string& text) {
    std::lock_guard lock(m_mutex);
    setCellTextLocked(row, column, text);
}

// A name or folder edit is treated as a move, so the rows listed below a renamed folder follow it.
// Any other column is written in place.
void FileList::setCellTextLocked(int row, int column, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !validColumn(column))
        return;
    if (column == nameColumn || column == folderColumn) {
        const StoredRow& r = m_rows[row];
        const std::string folder = column == folderColumn ? text : folderText(r);
        const std::string name = column == nameColumn ? text : r.name;
        moveLocked(row, folder, name);
        return;
    }
    setCellLocked(m_rows[row], column, text);
    touchRowLocked(row);
    bumpLocked();
}

std::string FileList::fullPath(int row) const {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    // Folder texts end with "/", as fillColumns and addEntry store them, so concatenation gives
    // the full path.
    return folderText(m_rows[row]) + m_rows[row].name;
}

// Compares in pieces, so a path search never builds folder + name for each row.
bool FileList::showsPathLocked(int row, const std::string& fullPath) const {
    const std::string& folder = folderText(m_rows[row]);
    const std::string& name = m_rows[row].name;
    return fullPath.size() == folder.size() + name.size() && fullPath.compare(0, folder.size(), folder) == 0 &&
           fullPath.compare(folder.size(), std::string::npos, name) == 0;
}

bool FileList::isChecked(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) && m_rows[row].checked;
}

bool FileList::isColumnShown(int column) const {
    std::lock_guard lock(m_mutex);
    return validColumn(column) && m_shown[column];
}

// 0 for a row out of range.
uint64_t FileList::entryId(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row].id : 0;
}

// ---- stable entries ----

int FileList::rowOfIdLocked(uint64_t id) const {
    if (m_rows.empty())
        return -1;
    // Rows stay in ascending id order until a sort. Appends keep that order because each new id is
    // larger, removals keep it, and emptying the list restores the flag.
    if (m_idOrdered) {
        // Without removals the ids have no gaps: the first guess is the row.
        const uint64_t first = m_rows.front().id;
        // For example, with first id 10 and wanted 13, row 3 is tried directly. After a removal
        // the guess can miss; binary search then still works because the order is kept.
        if (id >= first && id - first < m_rows.size() && m_rows[id - first].id == id)
            return static_cast<int>(id - first);
        const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), id,
                                         [](const StoredRow& r, uint64_t wanted) { return r.id < wanted; });
        return it != m_rows.end() && it->id == id ? static_cast<int>(it - m_rows.begin()) : -1;
    }
    // After a sort, an array of row numbers ordered by id is rebuilt once per reset and searched
    // by binary search. Resets and appends to an unordered list mark it stale.
    if (m_indexStale) {
        m_byId.resize(m_rows.size());
        std::iota(m_byId.begin(), m_byId.end(), 0);
        std::sort(m_byId.begin(), m_byId.end(), [this](int a, int b) { return m_rows[a].id < m_rows[b].id; });
        m_indexStale = false;
    }
    const auto it = std::lower_bound(m_byId.begin(), m_byId.end(), id,
                                     [this](int row, uint64_t wanted) { return m_rows[row].id < wanted; });
    return it != m_byId.end() && m_rows[*it].id == id ? *it : -1;
}

// Whether a row is a folder is stored only in its icon slot; an out-of-range icon index counts as
// a file.
bool FileList::isFolderLocked(const StoredRow& row) const {
    return row.iconIndex >= 0 && row.iconIndex < static_cast<int>(m_imageList.size()) &&
           m_imageList[row.iconIndex].isFolder;
}

// Copying the vector of shared pointers keeps each folder text alive as long as the snapshot. That
// is what keeps the raw folder pointers in every EntryRef usable after the lock is released.
RowsSnapshot FileList::snapshot() const {
    std::lock_guard lock(m_mutex);
    RowsSnapshot out;
    out.folders = m_folders;
    out.refs.reserve(m_rows.size());
    for (const StoredRow& r : m_rows)
        out.refs.push_back(EntryRef{r.id, m_folders[r.folder].get(), r.name, r.checked, r.selected, isFolderLocked(r)});
    return out;
}

// The id is tried first. If that row has gone, or now shows another path after a rename or move,
// the path is searched row by row. Returns false when neither finds the entry.
bool FileList::setEntryCells(uint64_t entry, const std::string& fullPath,
                             const std::vector<std::pair<int, std::string>>& cells) {
    std::lock_guard lock(m_mutex);
    int row = rowOfIdLocked(entry);
    if (row < 0 || !showsPathLocked(row, fullPath))
        row = rowOfPathLocked(fullPath);
    if (row < 0)
        return false;
    for (const auto& [column, text] : cells)
        setCellTextLocked(row, column, text);
    return true;
}

int FileList::rowOfId(uint64_t id) const {
    std::lock_guard lock(m_mutex);
    return rowOfIdLocked(id);
}

std::string FileList::cellTextById(uint64_t id, int column) const {
    std::lock_guard lock(m_mutex);
    const int row = rowOfIdLocked(id);
    return row < 0 || !validColumn(column) ? std::string() : std::string(cellLocked(m_rows[row], column));
}

// Unlike setCellText, a name or folder written by id is stored directly, without moving the rows
// below a folder.
void FileList::setCellTextById(uint64_t id, int column, const std::string& text) {
    std::lock_guard lock(m_mutex);
    const int row = rowOfIdLocked(id);
    if (row < 0 || !validColumn(column))
        return;
    setCellLocked(m_rows[row], column, text);
    touchRowLocked(row);
    bumpLocked();
}

int FileList::rowOfPath(const std::string& fullPath) const {
    std::lock_guard lock(m_mutex);
    return rowOfPathLocked(fullPath);
}

// A linear scan that returns the first row showing the path.
int FileList::rowOfPathLocked(const std::string& fullPath) const {
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
        if (showsPathLocked(r, fullPath))
            return r;
    return -1;
}

// oldPrefix is taken before the row changes, since the old folder and name are gone afterwards.
void FileList::moveLocked(int row, const std::string& newFolder, const std::string& newName) {
    StoredRow& moved = m_rows[row];
    const bool isFolder = isFolderLocked(moved);
    const std::string oldPrefix = isFolder ? folderText(moved) + moved.name + "/" : std::string();
    if (folderText(moved) != newFolder) // a rename keeps the folder
        moved.folder = folderIndexLocked(newFolder);
    moved.name = newName;
    touchRowLocked(row);
    if (isFolder) {
        // Each folder text below it is rewritten once; its rows then point at the new text.
        const std::string newPrefix = newFolder + newName + "/";
        // Only texts that existed before the move are scanned, so texts this loop appends are not
        // visited again.
        const auto known = static_cast<uint32_t>(m_folders.size());
        std::vector<uint32_t> rewritten;
        for (uint32_t f = 0; f < known; ++f) {
            const std::string& text = *m_folders[f];
            if (text.compare(0, oldPrefix.size(), oldPrefix) != 0)
                continue;
            // The old-to-new map starts as the identity and is built only when a text matches, so
            // a folder with nothing listed below it costs no pass over the rows. Moving "C:/a/" +
            // "b" to "C:/x/" + "b" turns "C:/a/b/c/" into "C:/x/b/c/".
            if (rewritten.empty()) {
                rewritten.resize(known);
                std::iota(rewritten.begin(), rewritten.end(), 0u);
            }
            rewritten[f] = folderIndexLocked(newPrefix + text.substr(oldPrefix.size()));
        }
        if (!rewritten.empty())
            for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
                uint32_t& folder = m_rows[r].folder;
                // Rows are repointed to the new texts and dirtied; the old texts stay in the
                // table.
                if (folder < known && rewritten[folder] != folder) {
                    folder = rewritten[folder];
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
    // The id set is built before the lock is taken, keeping the locked span short. The erase keeps
    // the remaining rows in their order.
    const std::unordered_set<uint64_t> gone(ids.begin(), ids.end());
    std::lock_guard lock(m_mutex);
    std::erase_if(m_rows, [&](const StoredRow& r) { return gone.count(r.id) != 0; });
    for (const uint64_t id : ids) {
        m_conflicts.erase(id);
        m_stepTrails.erase(id);
    }
    // An emptied list also drops its folder table and goes back to id order.
    if (m_rows.empty())
        forgetRowsLocked();
    resetRowsLocked();
    bumpLocked();
}

// An empty text removes the mark. Setting the text a row already has changes nothing and does not
// dirty the row.
void FileList::setMarkLocked(std::unordered_map<uint64_t, std::string>& marks, int row, const std::string& text) {
    const uint64_t id = m_rows[row].id;
    const std::string* now = markLocked(marks, id);
    if ((now ? *now : std::string()) == text)
        return;
    if (text.empty())
        marks.erase(id);
    else
        marks[id] = text;
    touchRowLocked(row);
    bumpLocked();
}

// Shared by conflicts and step trails. The pointer it returns points into the map and is valid
// until that map changes.
const std::string* FileList::markLocked(const std::unordered_map<uint64_t, std::string>& marks, uint64_t id) {
    if (marks.empty())
        return nullptr;
    const auto it = marks.find(id);
    return it == marks.end() ? nullptr : &it->second;
}

const std::string* FileList::conflictLocked(uint64_t id) const { return markLocked(m_conflicts, id); }

void FileList::setConflict(uint64_t id, const std::string& reason) {
    std::lock_guard lock(m_mutex);
    if (const int row = rowOfIdLocked(id); row >= 0)
        setMarkLocked(m_conflicts, row, reason);
}

std::string FileList::markOf(const std::unordered_map<uint64_t, std::string>& marks, int row) const {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    const std::string* mark = markLocked(marks, m_rows[row].id);
    return mark ? *mark : std::string();
}

std::string FileList::conflict(int row) const { return markOf(m_conflicts, row); }

void FileList::setStepTrail(int row, const std::string& trail) {
    std::lock_guard lock(m_mutex);
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        setMarkLocked(m_stepTrails, row, trail);
}

void FileList::setStepTrailById(uint64_t id, const std::string& trail) {
    std::lock_guard lock(m_mutex);
    if (const int row = rowOfIdLocked(id); row >= 0)
        setMarkLocked(m_stepTrails, row, trail);
}

std::string FileList::stepTrail(int row) const { return markOf(m_stepTrails, row); }

// Clears both conflicts and step trails, dirtying each row that had either so the view drops its
// marks.
void FileList::clearConflicts() {
    std::lock_guard lock(m_mutex);
    for (auto* marks : {&m_conflicts, &m_stepTrails}) {
        for (const auto& [id, text] : *marks)
            if (const int row = rowOfIdLocked(id); row >= 0)
                touchRowLocked(row);
        marks->clear();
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
    // Only what the shown columns need is asked for. For example, with size and the modified time
    // shown, querySize and queryTimes are requested.
    unsigned query = 0;
    if (shownMask & bit(sizeColumn))
        query |= FileSystem::querySize;
    if (shownMask & bit(attributeColumn))
        query |= FileSystem::queryDosFlags;
    if (shownMask & kTimeColumns)
        query |= FileSystem::queryTimes;
    return fileSystem().entryStatus(path, query);
}

// written reports which cells were filled, so writeCells leaves the rest as they were. Cells of
// columns not shown stay empty in the array.
std::array<std::string, kColumnCount> FileList::computeCells(const std::string& extension, const EntryStatus& status,
                                                             unsigned shownMask, unsigned& written) const {
    static const std::string folderType = trGb("文件夹");
    std::array<std::string, kColumnCount> cells;
    written = 0;
    if (shownMask & bit(sizeColumn)) {
        cells[sizeColumn] = formatSize(status.size);
        written |= bit(sizeColumn);
    }
    if (shownMask & bit(typeColumn)) {
        cells[typeColumn] = (status.attributes & attrDirectory) ? folderType : typeDescription(extension);
        written |= bit(typeColumn);
    }
    if (shownMask & bit(attributeColumn)) {
        cells[attributeColumn] = attributeText(status.attributes);
        written |= bit(attributeColumn);
    }
    if (shownMask & kTimeColumns) {
        // A status without times gives default times, never values left over from another query.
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
    return cells;
}

// Only columns whose bit is set in mask are written: the packed cells are unpacked, those cells
// replaced and the whole set packed again.
void FileList::writeCells(int row, const std::array<std::string, kColumnCount>& cells, unsigned mask) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    StoredRow& r = m_rows[row];
    PackedCells::Texts packed = r.cells.all();
    for (int c = previewColumn; c <= modifiedColumn; ++c)
        if (mask & bit(c))
            packed[packedIndex(c)] = cells[c];
    r.cells.assign(packed);
    if (mask & bit(nameColumn))
        r.name = cells[nameColumn];
    if (mask & bit(folderColumn))
        r.folder = folderIndexLocked(cells[folderColumn]);
    touchRowLocked(row);
    bumpLocked();
}

// Queries the disk outside the lock and then rewrites the shown cells of an existing row. The
// folder cell is always included in the write.
void FileList::fillColumns(int row, const std::string& path) {
    const unsigned mask = shownMask();
    unsigned written = 0;
    auto cells = computeCells(extensionOf(path), queryEntry(path, mask), mask, written);
    cells[folderColumn] = folderOf(path) + "/";
    writeCells(row, cells, written | bit(folderColumn));
}

// The cells are packed before the lock is taken; only the append and the conflict mark need the
// lock.
int FileList::appendRow(FileEntry row) {
    StoredRow stored;
    stored.name = std::move(row.cells[nameColumn]);
    stored.cells.assign(packedTexts(row.cells));
    stored.iconIndex = row.iconIndex;
    stored.checked = row.checked;
    stored.selected = row.selected;
    std::lock_guard lock(m_mutex);
    const int added = appendStoredLocked(std::move(stored), row.cells[folderColumn]);
    if (!row.conflict.empty())
        m_conflicts[m_rows[added].id] = std::move(row.conflict);
    return added;
}

int FileList::appendStoredLocked(StoredRow row, std::string_view folder) {
    clearSortMarkerLocked(); // new rows arrive in load order, not in the sorted order
    row.id = ++m_nextId; // above every id in the list, so an id-ordered list stays so
    row.folder = folderIndexLocked(folder);
    m_rows.push_back(std::move(row));
    // With rows out of id order, the id index must be rebuilt so it includes the new row.
    if (!m_idOrdered)
        m_indexStale = true;
    bumpLocked();
    return static_cast<int>(m_rows.size()) - 1;
}

// Only reserves capacity: rows, revision and dirty range stay as they are.
void FileList::reserveRows(size_t more) {
    std::lock_guard lock(m_mutex);
    reserveMore(m_rows, more);
}

// Splits the path into a folder cell ending in "/" and the name, and passes the path itself so it
// is not rebuilt.
int FileList::addEntry(const std::string& path, EntryKind kind) {
    return addEntryAt(folderOf(path) + "/", fileNameOf(path), extensionOf(path), &path, kind);
}

int FileList::addEntry(std::string_view folder, std::string_view name, EntryKind kind) {
    return addEntryAt(folder, name, extensionOf(name), nullptr, kind);
}

// `path` is folderCell + name where the caller has it; it is only made when needed.
int FileList::addEntryAt(std::string_view folderCell, std::string_view name, const std::string& extension,
                         const std::string* path, EntryKind kind) {
    // One query serves the icon and every shown cell; none when the listing said enough.
    const unsigned mask = shownMask();
    // For example, a known folder with only the name, preview and type columns shown asks nothing
    // of the disk. Its type cell then comes from the directory attribute set below.
    const bool asks = kind == EntryKind::unknown ||
                      (mask & (bit(sizeColumn) | bit(attributeColumn) | kTimeColumns)) != 0;
    EntryStatus status;
    if (asks) {
        status = queryEntry(path ? *path : joinedPath(folderCell, name), mask);
    } else {
        status.exists = true;
        status.attributes = kind == EntryKind::folder ? static_cast<uint32_t>(attrDirectory) : 0u;
    }
    StoredRow row;
    unsigned written = 0;
    row.cells.assign(packedTexts(computeCells(extension, status, mask, written)));
    row.name = name;
    const bool isFolder = status.attributes & attrDirectory;
    std::lock_guard lock(m_mutex);
    // With a full path the icon slot stores it whole; otherwise folder and name are joined only
    // when a new slot is made.
    row.iconIndex = path ? addIconLocked(extension, isFolder, {}, *path) : addIconLocked(extension, isFolder, folderCell, name);
    return appendStoredLocked(std::move(row), folderCell);
}

// ---- icons ----

int FileList::iconFor(const std::string& path) {
    // The attribute query runs before the lock is taken.
    const bool isFolder = fileSystem().attributes(path) & attrDirectory;
    std::lock_guard lock(m_mutex);
    return addIconLocked(extensionOf(path), isFolder, {}, path);
}

int FileList::addIconLocked(const std::string& extension, bool isFolder, std::string_view folder, std::string_view name) {
    // Folders and types with icons of their own get a new slot on every call. Other extensions
    // share one slot per extension through the cache.
    const bool cacheable = !isFolder && !ownIconType(extension);
    if (cacheable)
        if (const auto it = m_iconCache.find(extension); it != m_iconCache.end())
            return it->second;
    // The icon name is looked up when the view first asks: a headless run never pays for it.
    m_imageList.push_back(ImageSlot{joinedPath(folder, name), isFolder, {}, false});
    const int index = static_cast<int>(m_imageList.size()) - 1;
    if (cacheable)
        m_iconCache.emplace(extension, index);
    return index;
}

// The slot is copied under the lock and its name is resolved without the lock, then stored under
// the lock again. Two callers may both resolve the same slot.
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

FileEntry FileList::entryLocked(const StoredRow& row) const {
    FileEntry out;
    out.id = row.id;
    for (int c = 0; c < kColumnCount; ++c)
        out.cells[c] = cellLocked(row, c);
    out.checked = row.checked;
    out.selected = row.selected;
    out.iconIndex = row.iconIndex;
    if (const std::string* reason = conflictLocked(row.id))
        out.conflict = *reason;
    return out;
}

FileEntry FileList::entry(int row) const {
    std::lock_guard lock(m_mutex);
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? entryLocked(m_rows[row]) : FileEntry{};
}

std::vector<FileEntry> FileList::entries() const {
    std::lock_guard lock(m_mutex);
    std::vector<FileEntry> out;
    out.reserve(m_rows.size());
    for (const StoredRow& r : m_rows)
        out.push_back(entryLocked(r));
    return out;
}

void FileList::removeRow(int row) {
    std::lock_guard lock(m_mutex);
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_conflicts.erase(m_rows[row].id);
    // Removing a row shifts the later rows up, so the pending range is replaced by a full reset
    // below.
    m_rows.erase(m_rows.begin() + row);
    if (m_rows.empty())
        forgetRowsLocked();
    resetRowsLocked();
    bumpLocked();
}

// Icon slots and the icon cache are not touched here: removeAllRows keeps them, while clearList
// drops them too.
void FileList::forgetRowsLocked() {
    // Snapshots keep the folder texts they hold.
    m_rows.clear();
    m_folders.clear();
    m_folderIndex.clear();
    m_conflicts.clear();
    m_idOrdered = true;
}

// Restores the plain titles, dropping a sort's arrow, and flags the header for redraw. Does
// nothing when no sort marked the titles.
void FileList::clearSortMarkerLocked() {
    if (!m_sortMarked)
        return;
    for (int c = 0; c < kColumnCount; ++c)
        m_titles[c] = gbTitle(c);
    m_sortMarked = false;
    m_pending.columnsChanged = true;
}

// Unlike removeAllRows, this also drops the sort arrow, the icon cache and every icon slot, so
// earlier icon indices no longer refer to anything.
void FileList::clearList() {
    std::lock_guard lock(m_mutex);
    clearSortMarkerLocked();
    forgetRowsLocked();
    m_iconCache.clear();
    m_imageList.clear();
    resetRowsLocked();
    bumpLocked();
}

void FileList::removeAllRows() {
    std::lock_guard lock(m_mutex);
    forgetRowsLocked();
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

// The selection of any row may change, so the dirty range is widened to run from the first row to
// the last.
int FileList::selectOnly(uint64_t id) {
    std::lock_guard lock(m_mutex);
    const int row = rowOfIdLocked(id);
    if (row < 0)
        return -1;
    for (StoredRow& r : m_rows)
        r.selected = false;
    m_rows[row].selected = true;
    touchRowLocked(0);
    touchRowLocked(static_cast<int>(m_rows.size()) - 1);
    bumpLocked();
    return row;
}

// Takes a plain function pointer, so the captureless lambdas below convert to it. An empty list
// returns without a revision bump.
void FileList::forAllRows(void (*change)(StoredRow&)) {
    std::lock_guard lock(m_mutex);
    if (m_rows.empty())
        return;
    for (StoredRow& r : m_rows)
        change(r);
    touchRowLocked(0);
    touchRowLocked(static_cast<int>(m_rows.size()) - 1);
    bumpLocked();
}

void FileList::checkAll() {
    forAllRows([](StoredRow& r) { r.checked = true; });
}
void FileList::uncheckAll() {
    forAllRows([](StoredRow& r) { r.checked = false; });
}
void FileList::invertChecks() {
    forAllRows([](StoredRow& r) { r.checked = !r.checked; });
}
void FileList::selectAll() {
    forAllRows([](StoredRow& r) { r.selected = true; });
}
void FileList::deselectAll() {
    forAllRows([](StoredRow& r) { r.selected = false; });
}
void FileList::invertSelection() {
    forAllRows([](StoredRow& r) { r.selected = !r.selected; });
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

// Column 0, the name, cannot be toggled. The new state hides or restores the width and is returned
// as the option to save under the column's menu key.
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
    // A width of 0 is what hidden means, so a column fitted down to 0 also counts as hidden.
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

// Zeroes the width of each column that is switched off, from column 1 on, so the name is never
// hidden this way.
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

// Negative or unchanged widths are ignored and record no change.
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

// Returns the new setting as an option for the caller to save; no pending change is recorded.
OptionWrite FileList::toggleAutoFit() {
    std::lock_guard lock(m_mutex);
    m_autoFit = !m_autoFit;
    return OptionWrite{"列宽调节", "自动调节", m_autoFit};
}

std::optional<FitPlan> FileList::autoFitColumns() {
    std::lock_guard lock(m_mutex);
    return autoFitLocked();
}

// For each column, switched off (the name excepted) means hidden with width 0. If no cell is
// longer in bytes than the title, the column fits to the header; otherwise the longest cell goes
// to the view to measure. Lengths are byte counts of GB text.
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
                                       [&](const StoredRow& r) { return cellLocked(r, c).size() > titleBytes; });
        if (wide == m_rows.end()) {
            plan.fit[c] = ColumnFit::toHeader;
            continue;
        }
        plan.fit[c] = ColumnFit::toContent;
        // The search goes on from the first wide row, since every earlier row is no longer than
        // the title and so shorter than that row.
        std::string_view longest = cellLocked(*wide, c);
        for (auto it = wide; it != m_rows.end(); ++it)
            if (const std::string_view cell = cellLocked(*it, c); cell.size() > longest.size())
                longest = cell;
        plan.longestCell[c] = longest;
    }
    // The plan is also left in the pending changes, so the view receives it with its next
    // takeChanges.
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

// Each call flips the direction, whichever column is clicked. The title gets ↓ when the new order
// is ascending and ↑ when it is descending.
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

    // An empty locale name uses the default locale.
    QCollator collator(m_sortLocale.empty() ? QLocale() : QLocale(QString::fromStdString(m_sortLocale)));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_rows.size());
    for (const StoredRow& r : m_rows)
        // Folded first: the C locale's collator ignores the case-insensitivity setting.
        keys.push_back(collator.sortKey(gbToQString(cellLocked(r, column)).toCaseFolded()));
    std::vector<size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const bool ascending = m_sortAscending;
    // Stable both ways: rows with equal texts keep their relative order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int cmp = keys[a].compare(keys[b]);
        return ascending ? cmp < 0 : cmp > 0;
    });
    std::vector<StoredRow> sorted;
    sorted.reserve(m_rows.size());
    // Rows are moved, not copied, into the new order.
    for (size_t i : order)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
    // Rows are no longer in id order, so later id lookups use the sorted index, rebuilt after the
    // reset.
    m_idOrdered = false;
    resetRowsLocked();
    m_pending.columnsChanged = true;
    bumpLocked();
    // Refits the columns when auto-fit is on; the plan reaches the view through the pending
    // changes.
    autoFitLocked();
}

// ---- clipboard and label edit ----

std::string FileList::copyCells(int kind) const {
    // kind is a column number or one of the two special kinds, up to kCopyFullPath. Each selected
    // row gives one line and lines are joined with CRLF; rows whose text is empty add no line. A
    // whole row joins its non-empty cells with " - ".
    if (kind < 0 || kind > kCopyFullPath)
        return {};
    std::lock_guard lock(m_mutex);
    std::string out;
    for (const StoredRow& r : m_rows) {
        if (!r.selected)
            continue;
        std::string text;
        if (kind == kCopyFullPath) {
            text = folderText(r) + r.name;
        } else if (kind == kCopyWholeRow) {
            for (int c = 0; c < kColumnCount; ++c) {
                const std::string_view cell = cellLocked(r, c);
                if (cell.empty())
                    continue;
                if (!text.empty())
                    text += " - ";
                text += cell;
            }
        } else {
            text = cellLocked(r, kind);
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
    // The paths are taken under the lock, and the disk rename runs without it. The list changes
    // only after the rename succeeds.
    std::string folder, oldPath;
    uint64_t id = 0;
    {
        std::lock_guard lock(m_mutex);
        if (row < 0 || row >= static_cast<int>(m_rows.size()))
            return false;
        id = m_rows[row].id;
        folder = folderText(m_rows[row]);
        oldPath = folder + m_rows[row].name;
    }
    if (!fileSystem().rename(oldPath, folder + newLabel))
        return false;
    std::lock_guard lock(m_mutex);
    // The rows may have moved while the disk worked: the entry is found by its id.
    if (const int now = rowOfIdLocked(id); now >= 0) {
        m_rows[now].cells.set(packedIndex(previewColumn), {}); // the preview was of the old name
        // The move keeps the folder; if the row is a folder, the rows below it follow the new
        // name.
        moveLocked(now, folder, newLabel);
    }
    // Returns true once the disk rename succeeded, even when the row has since left the list.
    return true;
}

} // namespace qv
