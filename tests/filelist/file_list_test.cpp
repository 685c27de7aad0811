/*
 * Exercises FileList on an installed fake file system: how addEntry fills each cell from file
 * system queries, how shown and hidden columns govern both the cell text and the number of
 * queries, and how rows keep their identity through sorts, removals and folder moves. Further
 * tests cover column widths and auto-fit plans, sorting and header markers, clipboard text,
 * in-place renaming, the change record polled with takeChanges, and a worker thread appending
 * while another thread reads. Each test that adds entries first builds its own fake so the list's
 * queries reach its map.
 */
#include "filelist/file_list.h"
#include "support/fake_filesystem.h"

#include "core/formats.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace qv;
using qv::test::calendarAt;
using FakeFileSystem = qv::test::InstalledFakeFileSystem;
using qv::test::gb;

namespace {

// Shows every column, as a user who ticked all of "选择列" would.
void showAllColumns(FileList& list) {
    // Column 0 is skipped, and only hidden columns are toggled, because toggling a shown column
    // would hide it.
    for (int c = 1; c < kColumnCount; ++c)
        if (!list.isColumnShown(c))
            list.toggleColumn(c);
}

TEST(FileListRows, CellsOfFilesAndFolders) {
    FakeFileSystem fs;
    // Created and modified differ in every field, so a cell filled from the wrong time field would
    // fail the comparison.
    const CalendarTime created = calendarAt(2009, 3, 5, 14, 5, 9), modified = calendarAt(2024, 1, 2, 3, 4, 5);
    auto& folder = fs.addFolder("/data/docs");
    // The first time field feeds the created column and the third the modified column, as both of
    // the first two cases below show.
    folder.times = {created, created, modified};
    auto& readOnly = fs.addFile("/data/ro.txt", 10, attrReadOnly | attrArchive);
    readOnly.times = {created, modified, modified};
    fs.addFile("/a.b/x.txt", 1024);
    fs.addFile("/data/README", 0);

    struct Case {
        std::string path, name, size, type, attributes, created, modified, folder;
    };
    const std::string zero = fileTimeText(CalendarTime{});
    // Sizes follow 1024-byte units: 1024 bytes is "1 KB"; the unknown path expects "-1 B" and the
    // fallback type text of an extensionless file.
    const Case cases[] = {
        // Folders and read-only files show their real times, not zeros.
        {"/data/docs", "docs", "0 B", gb("文件夹"), gb("目录"), fileTimeText(created), fileTimeText(modified),
         "/data/"},
        {"/data/ro.txt", "ro.txt", "10 B", typeDescription("txt"), gb("只读,存档"), fileTimeText(created),
         fileTimeText(modified), "/data/"},
        // The dot of the folder does not make an extension; a plain file's attributes are empty.
        {"/a.b/x.txt", "x.txt", "1 KB", typeDescription("txt"), "", zero, zero, "/a.b/"},
        {"/data/README", "README", "0 B", gb("无格式文件"), "", zero, zero, "/data/"},
        // A path the file system does not know: whatever the queries give, all-zero times.
        {"/gone/x", "x", "-1 B", gb("无格式文件"), "", zero, zero, "/gone/"},
    };
    FileList list;
    showAllColumns(list);
    // Every column is shown, so each case checks the cells filled from a single addEntry call.
    for (const Case& c : cases) {
        const int row = list.addEntry(c.path);
        EXPECT_EQ(list.cellText(row, nameColumn), c.name) << c.path;
        EXPECT_EQ(list.cellText(row, previewColumn), "") << c.path;
        EXPECT_EQ(list.cellText(row, sizeColumn), c.size) << c.path;
        EXPECT_EQ(list.cellText(row, typeColumn), c.type) << c.path;
        EXPECT_EQ(list.cellText(row, attributeColumn), c.attributes) << c.path;
        EXPECT_EQ(list.cellText(row, createdColumn), c.created) << c.path;
        EXPECT_EQ(list.cellText(row, modifiedColumn), c.modified) << c.path;
        EXPECT_EQ(list.cellText(row, folderColumn), c.folder) << c.path;
        EXPECT_EQ(list.fullPath(row), c.path);
        EXPECT_FALSE(list.isChecked(row)) << "new rows are unchecked";
    }
}

TEST(FileListRows, SizeTexts) {
    FakeFileSystem fs;
    // Units step at 1024 and round down: 1048575 bytes is 1023.999 KB and shows "1023 KB"; 5 << 32
    // is 21474836480 bytes, exactly 20 GB.
    const std::pair<int64_t, const char*> cases[] = {{0, "0 B"},           {1023, "1023 B"},
                                                     {1024, "1 KB"},       {1048575, "1023 KB"},
                                                     {1073741824, "1 GB"}, {5LL << 32, "20 GB"}};
    FileList list;
    for (const auto& [bytes, want] : cases) {
        const std::string path = "/s/" + std::to_string(bytes);
        fs.addFile(path, bytes);
        EXPECT_EQ(list.cellText(list.addEntry(path), sizeColumn), want);
    }
}

TEST(FileListRows, HiddenColumnsStayEmptyAndCostNoQueries) {
    FakeFileSystem fs;
    // Only the modified time is set; the default columns include no time column, so the row must
    // be built without any time query.
    fs.addFile("/d/a.txt", 2048).times.modified = calendarAt(2020, 1, 1);
    FileList list; // default choice: preview, size and type shown
    const int row = list.addEntry("/d/a.txt");
    EXPECT_EQ(list.cellText(row, sizeColumn), "2 KB");
    EXPECT_EQ(list.cellText(row, attributeColumn), "");
    EXPECT_EQ(list.cellText(row, modifiedColumn), "");
    EXPECT_EQ(list.cellText(row, folderColumn), "/d/") << "the folder cell is always written";
    EXPECT_EQ(fs.timeReads, 0);

    // Showing a column later does not fill it; building the row again does.
    list.toggleColumn(modifiedColumn);
    EXPECT_EQ(list.cellText(row, modifiedColumn), "");
    fs.sizeReads = 0;
    // Size is shown by default, so this toggle hides it; the planted "old" text then shows that
    // fillColumns skips hidden columns.
    list.toggleColumn(sizeColumn);
    list.setCellText(row, sizeColumn, "old");
    list.fillColumns(row, "/d/a.txt");
    EXPECT_EQ(list.cellText(row, modifiedColumn), fileTimeText(calendarAt(2020, 1, 1)));
    EXPECT_EQ(list.cellText(row, sizeColumn), "old") << "a hidden column is not rewritten";
    // Hidden size costs no size query, and the single time read below fills every shown time
    // column.
    EXPECT_EQ(fs.sizeReads, 0);
    EXPECT_EQ(fs.timeReads, 1) << "one time query serves all three time columns";
}

TEST(FileListRows, RemoveAndClear) {
    FakeFileSystem fs;
    FileList list;
    for (const char* p : {"/d/a.txt", "/d/b.txt", "/d/c.txt"})
        list.addEntry(p);
    // Removing row 1 shifts c.txt up into row 1.
    list.removeRow(1);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cellText(1, nameColumn), "c.txt");
    // Out-of-range rows are ignored by removeRow, read as empty by cellText and dropped by
    // setCellText.
    list.removeRow(7); // out of range: nothing
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cellText(9, nameColumn), "");
    list.setCellText(9, nameColumn, "x"); // ignored, no crash
    list.removeAllRows();
    EXPECT_EQ(list.rowCount(), 0);
    // The three .txt rows share one icon, which removeAllRows keeps while clearList drops the
    // image list.
    EXPECT_EQ(list.imageListSize(), 1) << "removeAllRows keeps the icons";
    list.clearList();
    EXPECT_EQ(list.imageListSize(), 0);
}

TEST(FileListRows, PackedCellsKeepEachTextWhateverItsLength) {
    // Lengths from empty to past one length byte (127/128) and two (16383/16384).
    const std::string lengths[] = {"", "a", std::string(127, 'b'), std::string(128, 'c'), std::string(16384, 'd'),
                                   gb("中文"), std::string(16383, 'e')};
    PackedCells cells;
    for (int i = 0; i < PackedCells::kCount; ++i)
        cells.set(i, lengths[i]);
    for (int i = 0; i < PackedCells::kCount; ++i)
        EXPECT_EQ(cells.get(i), lengths[i]) << i;
    // Shortening cell 4 from 16384 bytes to 5 changes where the following texts lie, yet cells 3
    // and 5 must read back unchanged.
    cells.set(4, "short"); // a change in the middle leaves its neighbours as they were
    EXPECT_EQ(cells.get(3), lengths[3]);
    EXPECT_EQ(cells.get(4), "short");
    EXPECT_EQ(cells.get(5), lengths[5]);
    // The views from all() point into the very storage that assign replaces, and cell 6 must still
    // read back intact.
    cells.assign(cells.all()); // built from views into its own block
    EXPECT_EQ(cells.get(6), lengths[6]);
    for (int i = 0; i < PackedCells::kCount; ++i)
        cells.set(i, "");
    EXPECT_EQ(cells.get(2), "");
    // Indices below zero or at kCount read as empty rather than failing.
    EXPECT_EQ(cells.get(-1), "");
    EXPECT_EQ(cells.get(PackedCells::kCount), "");
}

TEST(FileListEntries, IdsFindTheirRowsThroughSortsRemovalsAndAppends) {
    FakeFileSystem fs;
    FileList list;
    for (const char* p : {"/d/c", "/d/a", "/d/e", "/d/b", "/d/d"})
        list.addEntry(p);
    std::map<uint64_t, std::string> nameOf;
    // An empty expected name marks an id whose row was removed, so rowOfId must give -1; otherwise
    // the lookup by row and the lookup by id must both give the recorded name.
    auto agrees = [&](const char* when) {
        for (const auto& [id, name] : nameOf) {
            const int row = list.rowOfId(id);
            if (name.empty()) {
                EXPECT_EQ(row, -1) << when;
                continue;
            }
            ASSERT_GE(row, 0) << when << " " << name;
            EXPECT_EQ(list.cellText(row, nameColumn), name) << when;
            EXPECT_EQ(list.cellTextById(id, nameColumn), name) << when;
        }
    };
    for (int r = 0; r < list.rowCount(); ++r)
        nameOf[list.entryId(r)] = list.cellText(r, nameColumn);
    agrees("appended");
    // entryId(1) is read before the removal, since afterwards row 1 holds another entry.
    nameOf[list.entryId(1)].clear();
    list.removeRow(1); // ids now have a gap
    agrees("after a removal");
    list.sortByColumn(nameColumn);
    agrees("sorted");
    // Rows appended after a sort must still be found by id even though row order no longer matches
    // insertion order.
    nameOf[list.entryId(list.addEntry("/d/f"))] = "f";
    agrees("appended after a sort");
    nameOf[list.entryId(0)].clear();
    list.removeEntries({list.entryId(0)});
    agrees("removed after a sort");
    // Id 0 and an id never issued both find no row.
    EXPECT_EQ(list.rowOfId(0), -1);
    EXPECT_EQ(list.rowOfId(999), -1);
    list.clearList();
    // clearList forgets every id; the first entry of the fresh list is then found at row 0.
    EXPECT_EQ(list.rowOfId(nameOf.rbegin()->first), -1);
    EXPECT_EQ(list.rowOfId(list.entryId(list.addEntry("/d/g"))), 0);
}

TEST(FileListEntries, AMovedFolderCarriesEverythingBelowIt) {
    FakeFileSystem fs;
    fs.addFolder("/t/a");
    fs.addFolder("/t/a/sub");
    FileList list;
    // /t/ab/z and /t/a2 share only the text prefix /t/a, so moving the folder /t/a must leave them
    // alone while rewriting /t/a/x, /t/a/sub and /t/a/sub/y.
    for (const char* p : {"/t/a", "/t/a/x", "/t/a/sub", "/t/a/sub/y", "/t/ab/z", "/t/a2"})
        list.addEntry(p);
    const RowsSnapshot before = list.snapshot();
    // The conflict set on row 5 must survive both moves unchanged.
    list.setConflict(list.entryId(5), "taken");
    list.moveEntry(list.entryId(0), "/t/", "b");
    const std::string want[] = {"/t/b", "/t/b/x", "/t/b/sub", "/t/b/sub/y", "/t/ab/z", "/t/a2"};
    for (int r = 0; r < list.rowCount(); ++r)
        EXPECT_EQ(list.fullPath(r), want[r]);
    EXPECT_EQ(list.rowOfPath("/t/b/sub/y"), 3);
    EXPECT_EQ(*before.refs[3].folder, "/t/a/sub/") << "a task's snapshot keeps the folder it was given";
    // Moved back, the rows share the folder texts they had; nothing else of a row changed.
    list.moveEntry(list.entryId(0), "/t/", "a");
    EXPECT_EQ(list.fullPath(3), "/t/a/sub/y");
    EXPECT_EQ(list.snapshot().refs[3].folder, before.refs[3].folder);
    // The conflict reads the same through the row accessor and through the entry record.
    EXPECT_EQ(list.conflict(5), "taken");
    EXPECT_EQ(list.entry(5).conflict, "taken");
    list.setConflict(list.entryId(5), "");
    EXPECT_EQ(list.conflict(5), "");
}

TEST(FileListRows, ChecksAndSelection) {
    FakeFileSystem fs;
    FileList list;
    for (const char* p : {"/d/a", "/d/b", "/d/c"})
        list.addEntry(p);
    list.setChecked(0, true);
    // invertChecks flips each row: row 0 goes from checked to unchecked, rows 1 and 2 become
    // checked.
    list.invertChecks();
    EXPECT_FALSE(list.isChecked(0));
    EXPECT_TRUE(list.isChecked(1));
    list.checkAll();
    EXPECT_TRUE(list.isChecked(0) && list.isChecked(2));
    list.uncheckAll();
    EXPECT_FALSE(list.isChecked(1));

    list.setSelected(2, true);
    // Only row 2 was selected, so inverting leaves rows 0 and 1.
    list.invertSelection();
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    list.selectAll();
    EXPECT_EQ(list.selectedRows().size(), 3u);
    list.deselectAll();
    EXPECT_TRUE(list.selectedRows().empty());
}

TEST(FileListIcons, SharedPerExtensionExceptOwnIcons) {
    FakeFileSystem fs;
    fs.addFolder("/d/f1");
    fs.addFolder("/d/f2");
    FileList list;
    struct Case {
        const char* path;
        bool sharesWithPrevious;
    };
    const Case cases[] = {
        {"/d/a.txt", false}, {"/d/b.txt", true},  {"/x.y/c.txt", true}, // txt shares one icon
        {"/d/a.exe", false}, {"/d/b.exe", false},                       // exe, ico, lnk: one each
        {"/d/a.ico", false}, {"/d/b.ico", false}, {"/d/a.lnk", false},
        {"/d/b.lnk", false}, {"/d/A.EXE", false}, {"/d/B.EXE", true}, // exact, case-sensitive test
        {"/d/f1", false},    {"/d/f2", false},                        // folders: one each
        {"/d/noext", false}, {"/d/noext2", true},                     // empty extension is cached
    };
    int previous = -1;
    for (const Case& c : cases) {
        // Each row's icon index is compared with the one before it to tell a shared icon from a
        // new one.
        const int icon = list.entry(list.addEntry(c.path)).iconIndex;
        EXPECT_EQ(icon == previous, c.sharesWithPrevious) << c.path;
        EXPECT_FALSE(list.iconName(icon).empty()) << c.path;
        previous = icon;
    }
    // Eleven images: txt 1, the exe, ico and lnk pairs 2 each, A.EXE 1 shared by B.EXE, the two
    // folders 2 and the empty extension 1, so 1+6+1+2+1.
    EXPECT_EQ(list.imageListSize(), 11);
    // A later .txt path reuses index 0, the first txt icon, without adding an image.
    EXPECT_EQ(list.iconFor("/d/z.txt"), 0) << "still cached after the loads";
    list.clearList();
    // After clearList the cache starts over: txt takes index 0 again and doc the next, 1.
    EXPECT_EQ(list.iconFor("/d/z.txt"), 0) << "a fresh image list starts at 0";
    EXPECT_EQ(list.iconFor("/d/y.doc"), 1);
}

TEST(FileListColumns, ChoiceDefaultsAndToggle) {
    FileList list;
    // Columns 0 to 3 start shown; the later tests use 3 as the type column and 5 as the created
    // column.
    const bool defaults[] = {true, true, true, true, false, false, false, false, false};
    for (int c = 0; c < kColumnCount; ++c)
        EXPECT_EQ(list.isColumnShown(c), defaults[c]) << c;
    EXPECT_FALSE(list.toggleColumn(nameColumn).has_value()) << "column 0 is always shown";

    // toggleColumn returns the setting to store: section, key and the new shown state.
    auto write = list.toggleColumn(createdColumn);
    ASSERT_TRUE(write.has_value());
    EXPECT_EQ(write->section, "选择列");
    EXPECT_EQ(write->key, "创建日期");
    EXPECT_TRUE(write->value);
    EXPECT_TRUE(list.isColumnShown(createdColumn));
    // Preview starts shown, so this toggle hides it, stores false and zeroes its width.
    write = list.toggleColumn(previewColumn);
    EXPECT_EQ(write->key, "文件预览");
    EXPECT_FALSE(write->value);
    EXPECT_EQ(list.columnWidth(previewColumn), 0);

    // Auto-fit starts enabled, so the first toggle turns it off and stores false.
    auto fit = list.toggleAutoFit();
    EXPECT_EQ(fit.section, "列宽调节");
    EXPECT_EQ(fit.key, "自动调节");
    EXPECT_FALSE(fit.value);
}

TEST(FileListColumns, HideAndShowRememberWidths) {
    FileList list;
    // Out of range does nothing.
    EXPECT_FALSE(list.setColumnHidden(-1, true));
    EXPECT_FALSE(list.setColumnHidden(kColumnCount, true));

    // Showing a column that was never hidden leaves its width.
    list.setColumnWidth(sizeColumn, 140);
    // Showing a column that is not hidden returns false and keeps the width set just before.
    EXPECT_FALSE(list.setColumnHidden(sizeColumn, false));
    EXPECT_EQ(list.columnWidth(sizeColumn), 140);

    // Hide then show restores the previous width.
    EXPECT_TRUE(list.setColumnHidden(sizeColumn, true));
    EXPECT_EQ(list.columnWidth(sizeColumn), 0);
    EXPECT_TRUE(list.setColumnHidden(sizeColumn, false));
    EXPECT_EQ(list.columnWidth(sizeColumn), 140);

    // Hidden twice in a row: comes back at the width before the first hide.
    list.setColumnWidth(typeColumn, 77);
    EXPECT_TRUE(list.setColumnHidden(typeColumn, true));
    // The second hide returns false and must not overwrite the remembered 77 with the current
    // width of 0.
    EXPECT_FALSE(list.setColumnHidden(typeColumn, true));
    EXPECT_TRUE(list.setColumnHidden(typeColumn, false));
    EXPECT_EQ(list.columnWidth(typeColumn), 77);
}

TEST(FileListColumns, StartUpRestoreThenShowComesBackAtCreatedWidth) {
    FileList list;
    // A stored "假" for 文件预览 toggles it once, then start-up hides every unchecked column.
    list.toggleColumn(previewColumn);
    list.hideUncheckedColumns();
    for (int c : {previewColumn, attributeColumn, folderColumn})
        EXPECT_EQ(list.columnWidth(c), 0) << c;
    list.toggleColumn(previewColumn);
    list.toggleColumn(folderColumn);
    // Preview and folder come back at 100 rather than 0, though neither had a remembered width
    // from an earlier hide.
    EXPECT_EQ(list.columnWidth(previewColumn), 100);
    EXPECT_EQ(list.columnWidth(folderColumn), 100);
}

TEST(FileListColumns, ShowingAColumnZeroedByFittingMakesItVisible) {
    FakeFileSystem fs;
    FileList list;
    list.addEntry("/d/a.txt");
    list.autoFitColumns(); // zeroes the unchecked columns before they were ever hidden
    EXPECT_EQ(list.columnWidth(folderColumn), 0);
    list.toggleColumn(folderColumn);
    // The column comes back at 100, even though fitting zeroed it without a hide.
    EXPECT_EQ(list.columnWidth(folderColumn), 100);
}

TEST(FileListColumns, AutoFitDecisionByByteLength) {
    FakeFileSystem fs;
    FileList list;
    EXPECT_FALSE(list.autoFitColumns().has_value()) << "nothing to fit in an empty list";
    // "文件名称" is 8 bytes: a name of 8 bytes fits the header, 9 bytes does not; four Chinese
    // characters are 8 bytes, however narrow they count as characters.
    struct Case {
        std::vector<std::string> names;
        ColumnFit fit;
        std::string longest;
    };
    const Case cases[] = {
        {{"abcdefgh"}, ColumnFit::toHeader, ""},
        {{gb("报告文档")}, ColumnFit::toHeader, ""},
        {{"abc", "abcdefghi", "abcdefghijk", "x"}, ColumnFit::toContent, "abcdefghijk"},
        {{gb("报告文档1")}, ColumnFit::toContent, gb("报告文档1")},
    };
    for (const Case& c : cases) {
        list.clearList();
        for (const auto& n : c.names)
            list.addEntry("/d/" + n);
        const auto plan = list.autoFitColumns();
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->fit[nameColumn], c.fit) << c.names.front();
        EXPECT_EQ(plan->longestCell[nameColumn], c.longest);
        // Preview cells are empty, so that column fits its header; folder is unchecked, so the
        // plan hides it and its width is zeroed.
        EXPECT_EQ(plan->fit[previewColumn], ColumnFit::toHeader) << "empty preview cells";
        EXPECT_EQ(plan->fit[folderColumn], ColumnFit::hidden);
        EXPECT_EQ(list.columnWidth(folderColumn), 0);
    }
    // The plan from the last fit stays in the change record until takeChanges hands it over.
    const auto changes = list.takeChanges();
    EXPECT_TRUE(changes.fit.has_value()) << "the GUI learns of the plan by polling";
    list.setAutoFitEnabled(false);
    // Disabled auto-fit yields no plan even with rows present.
    EXPECT_FALSE(list.autoFitColumns().has_value());
}

TEST(FileListSort, DirectionMarkersAndWholeRows) {
    FakeFileSystem fs;
    FileList list;
    for (const char* p : {"/d/b.txt", "/d/A.doc", "/d/c.bin"})
        list.addEntry(p);
    list.setChecked(2, true);
    list.setSelected(2, true);
    list.setCellText(2, previewColumn, "new-c");
    // Joins the names in row order, each followed by a space, for one comparison per sort.
    auto names = [&] {
        std::string s;
        for (int r = 0; r < list.rowCount(); ++r)
            s += list.cellText(r, nameColumn) + " ";
        return s;
    };
    list.sortByColumn(nameColumn);
    EXPECT_TRUE(list.sortAscending());
    EXPECT_EQ(names(), "A.doc b.txt c.bin ") << "case-insensitive";
    // The down arrow marks an ascending sort and the up arrow a descending one.
    EXPECT_EQ(list.headerTitle(nameColumn), gb("文件名称↓"));
    // The row moved whole: check, selection and other cells came along.
    EXPECT_TRUE(list.isChecked(2));
    EXPECT_TRUE(list.isSelected(2));
    EXPECT_EQ(list.cellText(2, previewColumn), "new-c");

    // Sorting the same column again flips the order.
    list.sortByColumn(nameColumn);
    EXPECT_EQ(names(), "c.bin b.txt A.doc ");
    EXPECT_EQ(list.headerTitle(nameColumn), gb("文件名称↑"));

    // One flag for all columns: column 3 then column 5 sorts column 5 descending.
    list.sortByColumn(typeColumn);
    EXPECT_EQ(list.headerTitle(typeColumn), gb("文件类型↓"));
    // The flag went ascending with the type sort and now flips to descending on created, though
    // created was never sorted before.
    list.sortByColumn(createdColumn);
    EXPECT_FALSE(list.sortAscending());
    EXPECT_EQ(list.headerTitle(createdColumn), gb("创建时间↑"));
    EXPECT_EQ(list.headerTitle(typeColumn), gb("文件类型")) << "other titles lose their marker";

    // Rows added after a sort, or a new load, stand in load order: the marker goes.
    list.addEntry("/d/a0.txt");
    EXPECT_EQ(list.headerTitle(createdColumn), gb("创建时间"));
    // A sort followed by clearList also removes the marker.
    list.sortByColumn(nameColumn);
    list.clearList();
    EXPECT_EQ(list.headerTitle(nameColumn), gb("文件名称"));
}

TEST(FileListSort, CaseInsensitiveInTheCLocaleToo) {
    FakeFileSystem fs;
    FileList list;
    list.setSortLocale("C"); // what a bare environment without LANG gives
    for (const char* p : {"/d/b.txt", "/d/C.doc", "/d/a.bin"})
        list.addEntry(p);
    list.sortByColumn(nameColumn);
    std::string names;
    for (int r = 0; r < list.rowCount(); ++r)
        names += list.cellText(r, nameColumn) + " ";
    // Uppercase C sorts after lowercase b, so case is ignored even where a plain byte order would
    // put uppercase first.
    EXPECT_EQ(names, "a.bin b.txt C.doc ");
}

TEST(FileListSort, ChineseByLocaleAndEmptyList) {
    FakeFileSystem fs;
    FileList list;
    list.sortByColumn(nameColumn);
    // The flag starts false; only a sort of a non-empty list flips it.
    EXPECT_FALSE(list.sortAscending()) << "an empty list does not flip the flag";
    list.setSortLocale("zh_CN");
    for (const char* n : {"张三.txt", "李四.txt", "王五.txt", "阿明.txt"})
        list.addEntry("/d/" + gb(n));
    list.sortByColumn(nameColumn);
    // Pinyin order: a, li, wang, zhang.
    const char* want[] = {"阿明.txt", "李四.txt", "王五.txt", "张三.txt"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list.cellText(r, nameColumn), gb(want[r])) << r;
}

TEST(FileListCopy, KindsOfSelectedRows) {
    FakeFileSystem fs;
    fs.addFile("/d/a.txt", 1);
    fs.addFile("/d/b.txt", 2048);
    fs.addFile("/e/c.txt", 3);
    FileList list;
    for (const char* p : {"/d/a.txt", "/d/b.txt", "/e/c.txt"})
        list.addEntry(p);
    // With no row selected every kind of copy gives an empty text.
    EXPECT_EQ(list.copyCells(nameColumn), "") << "no selected row: empty clipboard text";
    list.setSelected(0, true);
    list.setSelected(2, true);
    list.setCellText(2, previewColumn, "new.txt");
    const std::string txt = typeDescription("txt");
    // Lines are joined with CRLF; the whole-row text joins the row's non-empty cells with " - ",
    // so row 0 has no preview part and both rows include the folder cell; kind 11 gives an empty
    // text.
    const std::pair<int, std::string> cases[] = {
        {nameColumn, "a.txt\r\nc.txt"},
        {previewColumn, "new.txt"}, // the empty cell of row 0 is skipped
        {sizeColumn, "1 B\r\n3 B"},
        {folderColumn, "/d/\r\n/e/"},
        {kCopyWholeRow, "a.txt - 1 B - " + txt + " - /d/\r\nc.txt - new.txt - 3 B - " + txt + " - /e/"},
        {kCopyFullPath, "/d/a.txt\r\n/e/c.txt"},
        {11, ""},
    };
    for (const auto& [kind, want] : cases)
        EXPECT_EQ(list.copyCells(kind), want) << kind;
}

TEST(FileListRename, InPlaceNeverOverwrites) {
    FakeFileSystem fs;
    fs.addFile("/d/a.txt");
    fs.addFile("/d/b.txt");
    FileList list;
    list.addEntry("/d/a.txt");
    struct Case {
        std::string label;
        bool ok;
        std::string nameAfter;
    };
    const Case cases[] = {
        {"b.txt", false, "a.txt"},    // exists in the same folder: old label stays
        {"../x.txt", false, "a.txt"}, // a label never moves the file elsewhere
        {"", false, "a.txt"},
        {std::string("x\0y", 3), false, "a.txt"},
        {"a.txt", true, "a.txt"}, // its own name: nothing to do
        {gb("新名.txt"), true, gb("新名.txt")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.renameInPlace(0, c.label), c.ok) << c.label;
        EXPECT_EQ(list.cellText(0, nameColumn), c.nameAfter) << c.label;
    }
    // The successful rename left b.txt in place and moved a.txt to the new name.
    EXPECT_TRUE(fs.exists("/d/" + gb("新名.txt")));
    EXPECT_TRUE(fs.exists("/d/b.txt"));
    // A row that does not exist cannot be renamed.
    EXPECT_FALSE(list.renameInPlace(5, "z"));
}

TEST(FileListChanges, PollingSeesAppendsEditsAndResets) {
    FakeFileSystem fs;
    FileList list;
    const uint64_t start = list.revision();
    list.addEntry("/d/a");
    list.addEntry("/d/b");
    list.addEntry("/d/c");
    auto changes = list.takeChanges();
    EXPECT_GT(changes.revision, start);
    EXPECT_EQ(changes.rowCount, 3);
    // Appends alone leave no dirty range, shown by firstDirtyRow of -1.
    EXPECT_FALSE(changes.rowsReset) << "appends alone are insertions";
    EXPECT_EQ(changes.firstDirtyRow, -1);

    list.setCellText(2, previewColumn, "x");
    list.setChecked(1, true);
    changes = list.takeChanges();
    // An edit to row 2 and a check on row 1 make one dirty range spanning rows 1 to 2.
    EXPECT_EQ(changes.firstDirtyRow, 1);
    EXPECT_EQ(changes.lastDirtyRow, 2);

    // A call with nothing new returns the same revision.
    EXPECT_EQ(list.takeChanges().revision, changes.revision) << "nothing new";
    list.removeRow(0);
    list.setCellText(0, previewColumn, "y");
    changes = list.takeChanges();
    // A removal resets the rows, and that reset also covers the edit made after it.
    EXPECT_TRUE(changes.rowsReset);
    EXPECT_EQ(changes.rowCount, 2);
    list.setColumnHidden(sizeColumn, true);
    // Hiding a column is reported as a column change, not as a row change.
    EXPECT_TRUE(list.takeChanges().columnsChanged);
}

TEST(FileListThreads, WorkerAppendsWhileTheGuiReads) {
    FakeFileSystem fs;
    FileList list;
    constexpr int kRows = 4000;
    std::thread worker([&] {
        for (int i = 0; i < kRows; ++i)
            list.addEntry("/d/" + std::to_string(i) + ".txt");
    });
    int seen = 0;
    // The reading side keeps polling while the worker appends; each of the last five rows it sees
    // must have a full path matching its name, so no row is ever seen half-built, and its own
    // write to a middle row's preview cell runs at the same time.
    while (seen < kRows) {
        const auto changes = list.takeChanges();
        seen = changes.rowCount;
        for (int r = std::max(0, seen - 5); r < seen; ++r)
            EXPECT_EQ(list.fullPath(r), "/d/" + list.cellText(r, nameColumn));
        list.setCellText(seen / 2, previewColumn, "p");
    }
    worker.join();
    EXPECT_EQ(list.rowCount(), kRows);
    // All 4000 .txt rows share one icon.
    EXPECT_EQ(list.imageListSize(), 1);
}

} // namespace
