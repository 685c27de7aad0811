#pragma once
// The file list store: the one ordered set of entries the program works on, nine text cells per
// row plus check, selection and icon. Rows are stored compactly (a folder table shared by the
// entries of one folder, the other cells packed and absent while empty, conflicts aside); whole
// rows are handed out as FileEntry values. Loads and runs write it from worker threads while the GUI
// reads it, so every operation takes the one mutex; the GUI polls `takeChanges()` every 100 ms
// and repaints in batches. No widgets here: the GUI turns icon names and fit plans into pixels.

#include "core/list_columns.h"
#include "core/task.h"
#include "engine/entry_rows.h"
#include "engine/journal.h"
#include "filelist/packed_cells.h"
#include "platform/filesystem.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

struct FileEntry {
    uint64_t id = 0; // given when the row is added; never changes while it is in the list
    std::array<std::string, kColumnCount> cells; // engine text
    bool checked = false;
    bool selected = false;
    int iconIndex = -1; // index into the image list (iconName)
    std::string conflict; // why the planned rename of this entry is refused (engine text)
};

// What a folder listing already told of an entry.
enum class EntryKind : char { unknown, file, folder };

// What a task takes of each row when it starts; results go back by id.
struct EntryRef {
    uint64_t id = 0;
    // The folder cell, ends with "/". Shared by the entries of one folder and never changed in
    // place: a move points the entry at another text, so a task may keep views into this one.
    // The snapshot (RowsSnapshot::folders) keeps it alive.
    const std::string* folder = nullptr;
    std::string name;
    bool checked = false;
    bool selected = false;
    bool isFolder = false;
};

// The rows a task took when it started.
struct RowsSnapshot {
    std::vector<EntryRef> refs;
    std::vector<std::shared_ptr<const std::string>> folders; // every text the refs point at
};

// copyCells kinds: 0-8 copy that column's cell; these two copy more.
constexpr int kCopyWholeRow = 9;
constexpr int kCopyFullPath = 10;

// How automatic fitting sizes one column.
enum class ColumnFit { hidden, toContent, toHeader };
struct FitPlan {
    std::array<ColumnFit, kColumnCount> fit{};
    // For toContent columns: the longest cell by bytes, so the GUI can measure one text.
    std::array<std::string, kColumnCount> longestCell;
};

// A program option the settings layer stores: section and key (UTF-8), boolean value.
struct OptionWrite {
    std::string section;
    std::string key;
    bool value = false;
};

// What changed since the GUI last asked.
struct ListChanges {
    uint64_t revision = 0;
    // Rows were removed, reordered or cleared: the view re-reads everything.
    bool rowsReset = false;
    int rowCount = 0;
    // Rows whose cells, check or selection changed (-1 when none); may include appended rows.
    int firstDirtyRow = -1;
    int lastDirtyRow = -1;
    // Widths, shown columns or header titles changed.
    bool columnsChanged = false;
    // autoFitColumns ran since the last call: the GUI sizes the columns by this plan.
    std::optional<FitPlan> fit;
};

class FileList : public EntryRows {
public:
    FileList();
    ~FileList() override;
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    // EntryRows. Out-of-range rows read as empty / unchecked and ignore writes, because the GUI
    // may still show rows a worker has just removed. Writing a name or folder cell moves the
    // entry (moveEntry), so a folder's rows carry the entries below it.
    int rowCount() const override;
    std::string cellText(int row, int column) const override;
    void setCellText(int row, int column, const std::string& text) override;
    std::string fullPath(int row) const override;
    bool isChecked(int row) const override;
    bool isColumnShown(int column) const override;
    uint64_t entryId(int row) const override;
    // By id while that row still shows the path, else by the path.
    bool setEntryCells(uint64_t entry, const std::string& fullPath,
                       const std::vector<std::pair<int, std::string>>& cells) override;

    // The one current task working on this list: loads, runs, undo and list file operations.
    TaskSlot& tasks() { return m_tasks; }
    const TaskSlot& tasks() const { return m_tasks; }
    // The record of the list's last run, which 撤销更名 undoes; every load and every run begins
    // by emptying it.
    RenameJournal& journal() { return m_journal; }
    const RenameJournal& journal() const { return m_journal; }
    // The 1-based row of the find window's last match, 0 when there is none.
    std::atomic<int>& lastFoundRow() { return m_lastFoundRow; }

    // Stable entries. A row is found by its id without a walk over the list; -1 once it has left it.
    RowsSnapshot snapshot() const;
    int rowOfId(uint64_t id) const;
    std::string cellTextById(uint64_t id, int column) const;
    void setCellTextById(uint64_t id, int column, const std::string& text);
    // The row of the first entry with this full path, -1 when none.
    int rowOfPath(const std::string& fullPath) const;
    // The entry now lives at newFolder + newName. When it is a folder, the folder cells of every
    // entry below it are rewritten in the same step, so the rows keep naming their files.
    void moveEntry(uint64_t id, const std::string& newFolder, const std::string& newName);
    void removeEntries(const std::vector<uint64_t>& ids);
    // Marks (or, with an empty reason, unmarks) a planned rename that cannot be made.
    void setConflict(uint64_t id, const std::string& reason);
    std::string conflict(int row) const;
    // Clears the conflicts and the step trails (both belong to the last preview or run).
    void clearConflicts();
    // The names a row's entry had after each step of the last 组合 preview or run (engine text,
    // lines joined by "\r\n"); the preview cell shows it as its tip.
    void setStepTrail(int row, const std::string& trail) override;
    void setStepTrailById(uint64_t id, const std::string& trail);
    std::string stepTrail(int row) const;

    // Room for this many more rows, so a large load appends without moving the rows it has.
    void reserveRows(size_t more);
    // Appends an unchecked row for the path (name cell, icon, then the other columns). With the
    // kind known and no shown column asking more of the entry, the file system is not asked.
    int addEntry(const std::string& path, EntryKind kind = EntryKind::unknown);
    // The same for the entry `name` of `folder` (absolute, ends with "/"), as a folder listing gives it.
    int addEntry(std::string_view folder, std::string_view name, EntryKind kind);
    // Appends a row exactly as given (the create panel's status rows, which stand for no entry).
    int addRow(FileEntry row) { return appendRow(std::move(row)); }
    // Fills columns 2-8 from the file system: shown columns only, the folder cell always.
    void fillColumns(int row, const std::string& path);
    // Index of the path's icon in the image list; one shared icon per extension except for
    // folders and exe/ico/lnk files, which carry their own.
    int iconFor(const std::string& path);
    std::string iconName(int index) const;
    int imageListSize() const;

    FileEntry entry(int row) const;
    std::vector<FileEntry> entries() const;

    void removeRow(int row);
    // Removes every row and empties the icon cache and image list.
    void clearList();
    // Removes every row; icons stay.
    void removeAllRows();

    void setChecked(int row, bool checked);
    void checkAll();
    void uncheckAll();
    void invertChecks();
    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    void selectAll();
    void deselectAll();
    // Makes the entry's row the only selected one; its row now, -1 when it left the list.
    int selectOnly(uint64_t id);
    void invertSelection();
    std::vector<int> selectedRows() const;

    // Column choice of "选择列" (column 0 is always shown).
    static bool columnShownByDefault(int column);
    // The key of the column's item in section "选择列" (UTF-8); empty for column 0.
    static const char* columnChoiceKey(int column);
    // Flips the column's check mark and hides or shows it; returns what to store.
    std::optional<OptionWrite> toggleColumn(int column);
    // Hide: remember the width, set 0. Show: back to the remembered width. False when out of
    // range or already in that state.
    bool setColumnHidden(int column, bool hidden);
    // Start-up: hides every column whose item is unchecked.
    void hideUncheckedColumns();
    int columnWidth(int column) const;
    // The GUI reports widths it set (fitting, the user dragging a divider).
    void setColumnWidth(int column, int width);
    std::string headerTitle(int column) const; // engine text, with the sort marker

    bool autoFitEnabled() const;
    void setAutoFitEnabled(bool on);
    OptionWrite toggleAutoFit();
    // Decides how every column is sized; nothing when the list is empty or fitting is off.
    // The plan is also handed to the GUI through takeChanges().
    std::optional<FitPlan> autoFitColumns();

    // Header click: flips the one direction flag and orders the rows by the column's text.
    void sortByColumn(int column);
    bool sortAscending() const;
    // Locale of the collation (BCP 47 name such as "zh_CN"); empty for the system locale.
    void setSortLocale(const std::string& name);

    // Text of the selected rows for the clipboard (engine text).
    std::string copyCells(int kind) const;
    // Renames the entry to newLabel in its own folder (never overwriting); on success the name
    // cell takes the new label (and a folder's contents follow, as moveEntry).
    bool renameInPlace(int row, const std::string& newLabel);

    uint64_t revision() const { return m_revision.load(); }
    ListChanges takeChanges();

private:
    // What the store keeps of a row: about 64 bytes while only the name and folder are filled.
    struct StoredRow {
        uint64_t id = 0;
        std::string name;
        PackedCells cells;   // previewColumn to modifiedColumn
        uint32_t folder = 0; // index into m_folders
        int iconIndex = -1;
        bool checked = false;
        bool selected = false;
    };

    // The entry is folder + name (or, with no folder, the path in `name`).
    int addIconLocked(const std::string& extension, bool isFolder, std::string_view folder, std::string_view name);
    int addEntryAt(std::string_view folderCell, std::string_view name, const std::string& extension,
                   const std::string* path, EntryKind kind);
    int appendRow(FileEntry row);
    int appendStoredLocked(StoredRow row, std::string_view folder);
    std::string_view cellLocked(const StoredRow& row, int column) const;
    void setCellLocked(StoredRow& row, int column, std::string_view text);
    const std::string& folderText(const StoredRow& row) const { return *m_folders[row.folder]; }
    uint32_t folderIndexLocked(std::string_view text);
    FileEntry entryLocked(const StoredRow& row) const;
    const std::string* conflictLocked(uint64_t id) const;
    static const std::string* markLocked(const std::unordered_map<uint64_t, std::string>& marks, uint64_t id);
    std::string markOf(const std::unordered_map<uint64_t, std::string>& marks, int row) const;
    void setMarkLocked(std::unordered_map<uint64_t, std::string>& marks, int row, const std::string& text);
    void forgetRowsLocked();
    void writeCells(int row, const std::array<std::string, kColumnCount>& cells, unsigned mask);
    static EntryStatus queryEntry(const std::string& path, unsigned shownMask);
    // Every cell but the name and the folder.
    std::array<std::string, kColumnCount> computeCells(const std::string& extension, const EntryStatus& status,
                                                       unsigned shownMask, unsigned& written) const;
    unsigned shownMask() const;
    void forAllRows(void (*change)(StoredRow&));
    void touchRowLocked(int row);
    void resetRowsLocked();
    void bumpLocked();
    int rowOfIdLocked(uint64_t id) const;
    int rowOfPathLocked(const std::string& fullPath) const;
    bool showsPathLocked(int row, const std::string& fullPath) const;
    void setCellTextLocked(int row, int column, const std::string& text);
    bool isFolderLocked(const StoredRow& row) const;
    void moveLocked(int row, const std::string& newFolder, const std::string& newName);
    std::optional<FitPlan> autoFitLocked();
    void clearSortMarkerLocked();
    bool setColumnHiddenLocked(int column, bool hidden);

    mutable std::mutex m_mutex;
    std::vector<StoredRow> m_rows;
    uint64_t m_nextId = 0;
    // Rows are appended with rising ids and removals keep the order, so until a sort a row is
    // found by its id with a binary search over the rows themselves. After a sort: the rows in
    // id order, rebuilt when rows were removed or reordered.
    bool m_idOrdered = true;
    mutable std::vector<int> m_byId;
    mutable bool m_indexStale = false;
    // Folder texts, shared with the snapshots of tasks; a move points rows at another one.
    // Emptied with the rows.
    std::vector<std::shared_ptr<const std::string>> m_folders;
    std::unordered_map<std::string_view, uint32_t> m_folderIndex; // views into m_folders
    // Why a planned rename is refused, by entry id; few rows ever have one.
    std::unordered_map<uint64_t, std::string> m_conflicts;
    std::unordered_map<uint64_t, std::string> m_stepTrails;
    TaskSlot m_tasks;
    RenameJournal m_journal;
    std::atomic<int> m_lastFoundRow{0};
    struct ImageSlot {
        std::string path; // the entry whose icon this is
        bool isFolder = false;
        std::string name; // freedesktop icon name, once looked up
        bool resolved = false;
    };
    mutable std::vector<ImageSlot> m_imageList;
    // Extension -> icon index of the first entry with it; a map, so a folder of many different
    // extensions does not search a growing list for every row.
    std::unordered_map<std::string, int> m_iconCache;
    std::array<int, kColumnCount> m_widths{};
    std::array<int, kColumnCount> m_rememberedWidths{};
    std::array<bool, kColumnCount> m_shown{};
    std::array<std::string, kColumnCount> m_titles;
    bool m_sortAscending = false;
    bool m_sortMarked = false; // a header title carries the sort marker
    bool m_autoFit = true;
    std::string m_sortLocale;

    std::atomic<uint64_t> m_revision{0};
    ListChanges m_pending;
};

} // namespace qv
