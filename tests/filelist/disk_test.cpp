// The store and the loader on real folders, through the Linux file system.

#include "filelist/file_list.h"
#include "filelist/loader.h"

#include "core/formats.h"
#include "core/run_control.h"
#include "platform/filesystem.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

using namespace qv;
using qv::test::gb;
using qv::test::TempDir;
namespace stdfs = std::filesystem;

namespace {

// A Notifier whose balloon override ignores its title, text and number; the loader tests only
// construct one on the stack beside the loader.
class Quiet : public Notifier {
public:
    void showBalloon(const std::string&, const std::string&, int) override {}
};

// Builds a real folder, a file whose owner write bit is removed, an extensionless file and a dot
// file, then checks that a list with every column shown reads their real times and attributes from
// disk rather than zeros.
TEST(FileListOnDisk, FoldersAndReadOnlyFilesShowRealTimes) {
    TempDir dir;
    stdfs::create_directory(dir.path() / "文件夹甲");
    dir.write("只读.txt", "abc");
    stdfs::permissions(dir.path() / "只读.txt", stdfs::perms::owner_write, stdfs::perm_options::remove);
    dir.write("plain");
    dir.write(".hidden.cfg");

    FileList list;
    // Column 0 is never toggled, so the loop starts at 1; only columns still hidden are toggled,
    // since toggling a shown one would hide it.
    for (int c = 1; c < kColumnCount; ++c)
        if (!list.isColumnShown(c))
            list.toggleColumn(c);
    // Text of an all-zero calendar time: a time cell equal to it means no time was read for that
    // entry.
    const std::string zero = fileTimeText(CalendarTime{});
    // Every entry path is built on this folder text, so the folder column must come back equal to
    // it.
    const std::string folder = dir.gbFolder();

    const int f = list.addEntry(folder + gb("文件夹甲"));
    EXPECT_EQ(list.cellText(f, nameColumn), gb("文件夹甲"));
    EXPECT_EQ(list.cellText(f, typeColumn), gb("文件夹"));
    EXPECT_NE(list.cellText(f, attributeColumn).find(gb("目录")), std::string::npos);
    EXPECT_NE(list.cellText(f, modifiedColumn), zero);
    EXPECT_NE(list.cellText(f, accessedColumn), zero);
    EXPECT_EQ(list.cellText(f, folderColumn), folder);

    const int ro = list.addEntry(folder + gb("只读.txt"));
    // The file holds the three bytes "abc", so its size cell is "3 B"; removing the owner write
    // bit is what gives the read-only attribute text.
    EXPECT_EQ(list.cellText(ro, sizeColumn), "3 B");
    EXPECT_NE(list.cellText(ro, attributeColumn).find(gb("只读")), std::string::npos);
    EXPECT_NE(list.cellText(ro, modifiedColumn), zero);

    const int plain = list.addEntry(folder + "plain");
    // No permission removed and no leading dot gives an empty attribute cell, while the leading
    // dot alone is enough for the hidden attribute on the last entry.
    EXPECT_EQ(list.cellText(plain, attributeColumn), "");
    EXPECT_EQ(list.cellText(plain, typeColumn), gb("无格式文件"));
    EXPECT_EQ(list.cellText(list.addEntry(folder + ".hidden.cfg"), attributeColumn), gb("隐藏"));
}

// A label edit onto an existing sibling must fail and leave both files' contents and the row's
// label as they were; a free name moves the file and the old name disappears from disk.
TEST(FileListOnDisk, LabelEditNeverOverwrites) {
    TempDir dir;
    dir.write("a.txt", "first");
    dir.write("b.txt", "second");
    FileList list;
    const int row = list.addEntry(dir.gbFolder() + "a.txt");
    EXPECT_FALSE(list.renameInPlace(row, "b.txt"));
    EXPECT_EQ(list.cellText(row, nameColumn), "a.txt");
    EXPECT_EQ(dir.read("a.txt"), "first");
    EXPECT_EQ(dir.read("b.txt"), "second");
    EXPECT_TRUE(list.renameInPlace(row, gb("新名.txt")));
    EXPECT_EQ(list.cellText(row, nameColumn), gb("新名.txt"));
    EXPECT_EQ(dir.read("新名.txt"), "first");
    EXPECT_FALSE(stdfs::exists(dir.path() / "a.txt"));
}

TEST(LoaderOnDisk, RecursiveReadStaysOutOfLinkLoops) {
    TempDir dir;
    dir.write("top/一.txt");
    dir.write("top/sub/二.txt");
    // The link top/sub/loop points back up at top, so following it would walk the same tree again
    // without end.
    stdfs::create_directory_symlink("..", dir.path() / "top/sub/loop");
    Quiet quiet;
    FileList list;
    Loader loader(list);
    LoadSettings settings;
    // Both flags are set so that loadFromTree walks the whole tree below top.
    settings.dragDrop.applyToTree = settings.dragDrop.traverseSubfolders = true;
    const LoadResult r = loader.loadFromTree(dir.gbFolder() + "top", settings);
    std::vector<std::string> names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.push_back(list.fullPath(row).substr(dir.gbFolder().size()));
    // The link is listed as a row but not descended into: nothing below top/sub/loop appears, and
    // each real file is listed once, four rows in all.
    EXPECT_EQ(names,
              (std::vector<std::string>{gb("top/一.txt"), "top/sub", gb("top/sub/二.txt"), "top/sub/loop"}));
    EXPECT_EQ(r.rowCount, 4);
    // The load's task must already have ended by the time loadFromTree returns.
    EXPECT_FALSE(list.tasks().busy()) << "the load's task has ended";
}

// Names shaped like the program's temporaries, old enough to pass for leftovers, are the user's
// as far as a load knows: a preview's load and a recursive read both leave them on disk, and
// with hidden files shown they are rows like any other dot file.
TEST(LoaderOnDisk, TemporaryLookingEntriesSurviveALoadAndAreListed) {
    TempDir dir;
    const std::string payload = "the user's notes";
    dir.write("top/.notes.txt.qvtmp-a1B2c3", payload);
    dir.write("top/.album.qvtmp-000000/track.mp3", payload);
    dir.write("top/plain.txt");
    // utimensat takes access time then modification time; both are set to 1,000,000,000 seconds
    // after the epoch, and flags 0 means links are followed.
    const struct timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    for (const char* n : {"top/.notes.txt.qvtmp-a1B2c3", "top/.album.qvtmp-000000"})
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / n).c_str(), old, 0), 0);
    Quiet quiet;
    FileList list;
    Loader loader(list);
    LoadSettings settings;
    settings.dragDrop.applyToTree = settings.dragDrop.traverseSubfolders = true;
    // The same loader runs twice: with hidden off only plain.txt is listed (1 row); with hidden on
    // the dot file, the dot folder and its track are added (4 rows), and the files must survive
    // both loads.
    for (const bool showHidden : {false, true}) {
        settings.options.showHidden = showHidden;
        const LoadResult r = loader.loadFromTree(dir.gbFolder() + "top", settings);
        EXPECT_EQ(r.rowCount, showHidden ? 4 : 1) << showHidden;
        EXPECT_EQ(dir.read("top/.notes.txt.qvtmp-a1B2c3"), payload);
        EXPECT_EQ(dir.read("top/.album.qvtmp-000000/track.mp3"), payload);
    }
    // The final list holds only the second load's four rows, so that load replaced the first;
    // files of top come before the folder and its contents, as in the link-loop test.
    std::vector<std::string> names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.push_back(list.fullPath(row).substr(dir.gbFolder().size()));
    EXPECT_EQ(names, (std::vector<std::string>{"top/.notes.txt.qvtmp-a1B2c3", "top/plain.txt",
                                               "top/.album.qvtmp-000000", "top/.album.qvtmp-000000/track.mp3"}));
}

} // namespace
