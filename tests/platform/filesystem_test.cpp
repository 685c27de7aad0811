/*
 * Tests the Linux FileSystem against real temporary folders. Paths are passed as engine text made
 * with gb and diskToGb, and the result on disk is checked through std::filesystem and raw system
 * calls. The LinuxFs fixture gives each test a fresh folder and its own FileSystem, with helpers
 * that turn a UTF-8 name into an engine path, a disk path, a mode or the folder's listing. The
 * tests cover renames that never replace an entry, moves onto another file system, listing order,
 * attribute words and their extended attribute, file times, atomic and output writes, creation,
 * copy, reading and removal. Tests that need /dev/shm on another device, an exFAT mount or user
 * extended attributes skip when these are not there.
 */
#include "core/codec.h"
#include "core/paths.h"
#include "platform/filesystem.h"
#include "platform/posix_io.h"
#include "support/fake_filesystem.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace qv;
using qv::test::gb;
using qv::test::TempDir;
namespace stdfs = std::filesystem;

namespace {

// Each test gets a new TempDir and FileSystem. TempDir starts with a .config entry, which tests
// that compare whole listings remove first.
class LinuxFs : public ::testing::Test {
protected:
    std::unique_ptr<FileSystem> m_fs = makeLinuxFileSystem();
    TempDir m_dir;
    // Engine-text path of a name (UTF-8 literal) inside the temporary folder.
    std::string at(const std::string& utf8) const { return m_dir.gbFolder() + gb(utf8); }
    stdfs::path disk(const std::string& utf8) const { return m_dir.path() / utf8; }
    // lstat reads the entry itself, never a link's target. Its result is not checked, so a missing
    // entry reads as mode 0 from the zeroed stat.
    mode_t modeOf(const std::string& utf8) const {
        struct stat st {};
        ::lstat(disk(utf8).c_str(), &st);
        return st.st_mode & 07777;
    }
    // Goes through listFolder, so names come back in the listing's order. Tests compare this
    // before and after a failed write to show no temporary was left behind.
    std::vector<std::string> names() const {
        std::vector<DirEntry> entries;
        EXPECT_TRUE(m_fs->listFolder(m_dir.gbFolder(), entries));
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.name);
        return out;
    }
    // Creates a file, tries one user.* attribute on it and removes it again. This tells whether
    // the temporary folder's file system keeps extended attributes.
    bool userXattrsWork() const {
        const auto probe = m_dir.write("xattr-probe");
        const bool ok = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
        stdfs::remove(probe);
        return ok;
    }
};

// A second temporary folder on /dev/shm, when that is another file system than the temp folder.
class OtherFileSystemDir {
public:
    // The folder is made only when both stats succeed and the device numbers differ, so a rename
    // between the two folders cannot stay within one file system. Otherwise m_path stays empty and
    // available() reports false.
    explicit OtherFileSystemDir(const stdfs::path& near) {
        struct stat a {}, b {};
        if (::stat(near.c_str(), &a) != 0 || ::stat("/dev/shm", &b) != 0 || a.st_dev == b.st_dev)
            return;
        std::string tmpl = "/dev/shm/quorvane-test-XXXXXX";
        if (::mkdtemp(tmpl.data()))
            m_path = tmpl;
    }
    ~OtherFileSystemDir() {
        std::error_code ec;
        if (!m_path.empty())
            stdfs::remove_all(m_path, ec);
    }
    bool available() const { return !m_path.empty(); }
    // Like TempDir::gbFolder: engine text with a trailing slash, so a name can be appended
    // directly.
    std::string gbFolder() const { return diskToGb(m_path.string()) + "/"; }
    const stdfs::path& path() const { return m_path; }

private:
    stdfs::path m_path;
};

TEST_F(LinuxFs, RenameNeverOverwrites) {
    m_dir.write("a.txt", "AAA");
    m_dir.write("b.txt", "BBB");
    stdfs::create_directories(disk("d1"));
    stdfs::create_directories(disk("d2"));
    struct Case {
        const char* from;
        const char* to;
        bool ok;
    };
    // Every case fails except the two whose source and target are the same entry. There, "./a.txt"
    // written differently also counts as nothing to do.
    const Case cases[] = {
        {"a.txt", "b.txt", false},  // onto another file
        {"d1", "d2", false},        // folder onto folder
        {"a.txt", "d1", false},     // file onto folder
        {"missing", "x.txt", false},
        {"a.txt", "a.txt", true},   // its own name: nothing to do
        {"a.txt", "./a.txt", true}, // the same path written differently
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(m_fs->rename(at(c.from), at(c.to), &error), c.ok) << c.from << " -> " << c.to;
        // An error text is set exactly when the rename fails, and stays empty on success.
        EXPECT_EQ(error.empty(), c.ok) << c.from;
    }
    EXPECT_EQ(m_dir.read("a.txt"), "AAA");
    EXPECT_EQ(m_dir.read("b.txt"), "BBB");
    EXPECT_TRUE(stdfs::is_directory(disk("d1")));
    EXPECT_FALSE(stdfs::exists(disk("x.txt")));

    std::string error;
    EXPECT_FALSE(m_fs->rename(at("a.txt"), at("b.txt"), &error));
    EXPECT_EQ(error, gb("无法改名：目标已存在"));
}

TEST_F(LinuxFs, RenameMovesAndChangesCase) {
    m_dir.write("a.txt", "AAA");
    stdfs::create_directories(disk("sub"));
    // A rename that only changes the case, then a move into a subfolder under a non-ASCII name.
    EXPECT_TRUE(m_fs->rename(at("a.txt"), at("A.txt")));
    EXPECT_EQ(m_dir.read("A.txt"), "AAA");
    EXPECT_TRUE(m_fs->rename(at("A.txt"), at("sub/报告.txt")));
    EXPECT_EQ(m_dir.read("sub/报告.txt"), "AAA");
    EXPECT_FALSE(stdfs::exists(disk("A.txt")));
}

TEST_F(LinuxFs, NonUtf8NameRoundTripsByteForByte) {
    const std::string raw = "bad\xFF.txt";
    m_dir.write(raw, "payload");
    std::vector<DirEntry> entries;
    ASSERT_TRUE(m_fs->listFolder(m_dir.gbFolder(), entries));
    ASSERT_EQ(entries.size(), 2u); // .config of TempDir and the file
    // entries[1] is the file because ".config" sorts before it. The 0xFF byte comes back as engine
    // text that gbToDisk turns into the same raw bytes, so the listed name works as a path for
    // exists and for rename, both ways.
    const std::string name = entries[1].name;
    EXPECT_EQ(gbToDisk(name), raw);
    EXPECT_TRUE(m_fs->exists(m_dir.gbFolder() + name));

    ASSERT_TRUE(m_fs->rename(m_dir.gbFolder() + name, at("good.txt")));
    EXPECT_FALSE(stdfs::exists(disk(raw)));
    ASSERT_TRUE(m_fs->rename(at("good.txt"), m_dir.gbFolder() + name));
    EXPECT_EQ(m_dir.read(raw), "payload");
}

TEST_F(LinuxFs, MoveAcrossFileSystemsCopiesVerifiesAndDeletes) {
    OtherFileSystemDir other(m_dir.path());
    if (!other.available())
        GTEST_SKIP() << "/dev/shm is not a separate file system here";
    m_dir.write("tree/a.txt", "alpha");
    m_dir.write("tree/inner/b.bin", std::string(3 << 20, '\x5A')); // larger than one copy chunk
    stdfs::create_symlink("a.txt", disk("tree/link"));
    ::chmod(disk("tree/a.txt").c_str(), 0444);
    m_dir.write("single.txt", "one");
    FileTimes before;
    ASSERT_TRUE(m_fs->readFileTimes(at("single.txt"), before));

    ASSERT_TRUE(m_fs->rename(at("single.txt"), other.gbFolder() + "single.txt"));
    EXPECT_FALSE(stdfs::exists(disk("single.txt")));
    FileTimes after;
    ASSERT_TRUE(m_fs->readFileTimes(other.gbFolder() + "single.txt", after));
    // Across devices the file is copied rather than renamed, so an equal modification time shows
    // the copy carried it over.
    EXPECT_EQ(after.modified, before.modified);

    std::string error;
    // The tree holds a 3 MiB file, a relative symlink and a read-only file. The link arrives as a
    // link with the same target text, and the 0444 mode is kept.
    ASSERT_TRUE(m_fs->rename(at("tree"), other.gbFolder() + "tree", &error)) << gbToUtf8(error);
    EXPECT_FALSE(stdfs::exists(disk("tree")));
    const auto moved = other.path() / "tree";
    EXPECT_EQ(stdfs::file_size(moved / "inner/b.bin"), 3u << 20);
    EXPECT_EQ(stdfs::read_symlink(moved / "link"), "a.txt");
    struct stat st {};
    ::stat((moved / "a.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // Never onto an existing entry, not even across file systems.
    m_dir.write("single.txt", "two");
    // The refused move leaves the source with its own content ("two"), not the content already at
    // the target.
    EXPECT_FALSE(m_fs->rename(at("single.txt"), other.gbFolder() + "single.txt"));
    EXPECT_EQ(m_dir.read("single.txt"), "two");
}

// A move across file systems killed half way (the child dies of SIGXFSZ after 1 MB): nothing
// under the final name, the source whole. Listings pass over the temporary only while a live
// writer holds it; the leftover of the dead one is an ordinary (hidden) entry that no listing removes.
TEST_F(LinuxFs, KilledMoveAcrossFileSystemsLeavesNoPartialFile) {
    OtherFileSystemDir other(m_dir.path());
    if (!other.available())
        GTEST_SKIP() << "/dev/shm is not a separate file system here";
    const std::string big(4 << 20, 'B');
    m_dir.write("big.bin", big);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child may write at most 1 MiB and makes no core file. SIGXFSZ is put back to its
        // default, so the copy of the 4 MiB file kills the child part way through. If the rename
        // ever returned, _exit would skip the test framework's teardown in the child.
        const struct rlimit limit {1 << 20, 1 << 20}, noCore {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        m_fs->rename(at("big.bin"), other.gbFolder() + "big.bin");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died of SIGXFSZ, or the copy was not cut short.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    EXPECT_FALSE(stdfs::exists(other.path() / "big.bin"));
    EXPECT_EQ(m_dir.read("big.bin"), big);
    std::vector<stdfs::path> leftovers;
    for (const auto& e : stdfs::directory_iterator(other.path()))
        leftovers.push_back(e.path());
    ASSERT_EQ(leftovers.size(), 1u);
    const std::string leftover = leftovers[0].string();
    // Exactly one entry is left: a hidden temporary named "." plus the original name plus
    // ".qvtmp-".
    EXPECT_EQ(leftovers[0].filename().string().rfind(".big.bin.qvtmp-", 0), 0u) << leftover;
    std::vector<DirEntry> listed;
    {
        // While a lock is held on it, the leftover is taken as belonging to a live writer, and
        // listFolder leaves it out.
        posix::Fd held(::open(leftover.c_str(), O_RDONLY));
        ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
        ASSERT_TRUE(m_fs->listFolder(other.gbFolder(), listed));
        EXPECT_TRUE(listed.empty()) << "a live writer holds it";
    }
    // With the lock released, the same leftover is listed as an ordinary entry and is not deleted
    // by the listing.
    ASSERT_TRUE(m_fs->listFolder(other.gbFolder(), listed));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(diskToGb(leftovers[0].filename().string()), listed[0].name);
    EXPECT_TRUE(stdfs::exists(leftover));
    stdfs::remove(leftover); // the user's call, as with any file

    std::string error;
    // Once the leftover is gone, the same move completes in full.
    ASSERT_TRUE(m_fs->rename(at("big.bin"), other.gbFolder() + "big.bin", &error)) << gbToUtf8(error);
    EXPECT_EQ(stdfs::file_size(other.path() / "big.bin"), big.size());
}

// On a real exFAT mount: the file system's rules are told, a rename that changes only the case
// is made (files and folders, by path and through a folder session), and a rename onto another
// entry that differs only in case is still refused. An ordinary folder has no such rules.
TEST(CaseInsensitiveFs, CaseOnlyRenamesAreMadeAndOtherEntriesKept) {
    test::ExfatImage fat;
    if (!fat.mounted())
        GTEST_SKIP() << fat.why();
    const auto fs = makeLinuxFileSystem();
    // On exFAT, nameRules reports case-insensitive names, Windows name rules and a file system
    // name. A plain temporary folder reports neither rule.
    const FolderNameRules rules = fs->nameRules(fat.gbFolder());
    EXPECT_TRUE(rules.caseInsensitive);
    EXPECT_TRUE(rules.windowsNames);
    EXPECT_FALSE(rules.fileSystem.empty());
    test::TempDir plain;
    EXPECT_FALSE(fs->nameRules(plain.gbFolder()).caseInsensitive);
    EXPECT_FALSE(fs->nameRules(plain.gbFolder()).windowsNames);

    const auto put = [&](const char* name, const char* bytes) { std::ofstream(fat.path() / name) << bytes; };
    put("photo.jpg", "photo");
    put("a.jpg", "a");
    put("b.jpg", "b");
    stdfs::create_directory(fat.path() / "Dir");
    put("Dir/inner.txt", "inner");
    std::string error;
    EXPECT_TRUE(fs->rename(fat.gbFolder() + "photo.jpg", fat.gbFolder() + "PHOTO.JPG", &error)) << gbToUtf8(error);
    EXPECT_TRUE(fs->rename(fat.gbFolder() + "Dir", fat.gbFolder() + "DIR", &error)) << gbToUtf8(error);
    // Case-only renames of a file and a folder succeed. a.jpg to B.JPG is refused because b.jpg
    // already holds that name once case is ignored.
    EXPECT_FALSE(fs->rename(fat.gbFolder() + "a.jpg", fat.gbFolder() + "B.JPG", &error));
    const auto session = fs->folderSession();
    // A folder session renames by folder plus two bare names, and the case-only change works there
    // too.
    EXPECT_TRUE(session->rename(fat.gbFolder(), "a.jpg", "A.jpg", &error)) << gbToUtf8(error);

    std::vector<DirEntry> listed;
    ASSERT_TRUE(fs->listFolder(fat.gbFolder(), listed));
    std::vector<std::string> names;
    for (const DirEntry& e : listed)
        names.push_back(e.name);
    // The names are listed as stored after the renames, in case-insensitive order.
    EXPECT_EQ(names, (std::vector<std::string>{"A.jpg", "b.jpg", "DIR", "PHOTO.JPG"}));
    EXPECT_EQ(test::TempDir::readFile(fat.path() / "PHOTO.JPG"), "photo");
    EXPECT_EQ(test::TempDir::readFile(fat.path() / "b.jpg"), "b");
    EXPECT_EQ(test::TempDir::readFile(fat.path() / "A.jpg"), "a");
    EXPECT_EQ(test::TempDir::readFile(fat.path() / "DIR/inner.txt"), "inner");
}

TEST(OwnTemporaryNames, OnlyTheMarkedPatternCounts) {
    const std::pair<const char*, bool> cases[] = {
        {".report.txt.qvtmp-a1B2c3", true},
        {".x.qvtmp-000000", true},
        {"report.txt.qvtmp-a1B2c3", false}, // not hidden
        {".report.txt.qvtmp-a1B2c", false}, // five random characters
        {".report.txt.qvtmp-a1B2c3d", false},
        {".report.txt.qvtmp-a1B-c3", false},
        {".notes-a1B2c3", false},
        {".qvtmp-a1B2c3", false}, // no name
    };
    // Only this pattern matches: a leading dot, a non-empty name, ".qvtmp-", then exactly six
    // letters or digits. ".x.qvtmp-000000" is the shortest name that matches.
    for (const auto& [name, own] : cases)
        EXPECT_EQ(posix::isOwnTemporaryName(name), own) << name;
}

TEST_F(LinuxFs, ListFolderSortsCaseInsensitivelyWithoutStats) {
    for (const char* n : {"b", "A", "a", "_x", "B.txt", "中文", "c"})
        m_dir.write(n);
    stdfs::create_directories(disk("Dir"));
    stdfs::create_directory_symlink("Dir", disk("linkToDir"));
    // Removing .config leaves only the names made above, so the whole listing can be compared.
    stdfs::remove_all(disk(".config"));

    std::vector<DirEntry> entries;
    ASSERT_TRUE(m_fs->listFolder(m_dir.gbFolder(), entries));
    std::vector<std::string> got;
    for (const auto& e : entries)
        got.push_back(gbToUtf8(e.name));
    // Upper-case folding as NTFS orders names; equal folds by plain bytes ("A" before "a").
    const std::vector<std::string> want = {"A", "a", "b", "B.txt", "c", "Dir", "linkToDir", "_x", "中文"};
    // Each example follows from the fold. "B.txt" comes after "b" because "B" is its prefix. "_x"
    // comes after every letter because "_" is above "Z" once folded. "中文" comes last because its
    // engine text starts with a byte above 0x7F.
    EXPECT_EQ(got, want);
    EXPECT_TRUE(entries[5].isFolder);
    EXPECT_FALSE(entries[5].isSymlink);
    // The link to a folder is listed as a folder, and isSymlink still marks it as a link.
    EXPECT_TRUE(entries[6].isFolder);
    EXPECT_TRUE(entries[6].isSymlink);
    EXPECT_FALSE(entries[0].isFolder);

    // A failed listing empties the vector rather than leaving the previous entries in it.
    EXPECT_FALSE(m_fs->listFolder(at("nothing-here"), entries));
    EXPECT_TRUE(entries.empty());
}

// The listing's order against the rule itself (the upper-case fold of the engine text, ties by
// the plain bytes) over names that differ only in case, share their first 16 bytes or more, are
// not ASCII (乤 and 亃 hold the bytes of "a" and "z" in their engine text, which never fold, so
// 乤 stays after 丳, whose second byte is "P") or not UTF-8. The unsorted names are the same names.
TEST_F(LinuxFs, ListingOrderFollowsTheFoldForEveryKindOfName) {
    stdfs::remove_all(disk(".config"));
    std::vector<std::string> raw;
    for (const char* stem : {"report-2024-final", "Report-2024-FINAL", "report-2024-fina", "REPORT-2024-FINAL-"})
        for (const char* tail : {"", "a", "B", "b", "_", "中", "乤", "亃", "丳"})
            raw.push_back(std::string(stem) + tail);
    for (const char* other : {"a", "A", "_", "~x", "0", "Zz", "中文", "乤z", "乤Z", "亃", "丳", "é", "E", "bad\xFF", "bad\xFE" "a"})
        raw.push_back(other);
    for (const std::string& n : raw)
        m_dir.write(n);

    std::vector<std::pair<std::string, std::string>> keyed; // (fold, engine text)
    for (const std::string& n : raw)
        keyed.emplace_back(asciiUpper(diskToGb(n)), diskToGb(n));
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> want;
    for (const auto& k : keyed)
        want.push_back(k.second);

    EXPECT_EQ(names(), want);
    FolderListing listing;
    // readListing with no error pointer must give the same order as listFolder.
    ASSERT_TRUE(m_fs->readListing(m_dir.gbFolder(), listing, nullptr));
    std::vector<std::string> listed, unsorted;
    for (size_t i = 0; i < listing.size(); ++i)
        listed.emplace_back(listing.name(i));
    EXPECT_EQ(listed, want);
    ASSERT_TRUE(m_fs->readNames(m_dir.gbFolder(), listing));
    for (size_t i = 0; i < listing.size(); ++i)
        unsorted.emplace_back(listing.name(i));
    // readNames gives the same set of names in no set order, so both lists are sorted before they
    // are compared.
    std::sort(unsorted.begin(), unsorted.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(unsorted, want);
}

TEST_F(LinuxFs, ListingsOfNoneOrOneEntry) {
    stdfs::remove_all(disk(".config"));
    FolderListing listing;
    // The stale entry shows that readListing replaces the listing, both its entries and its text,
    // rather than adding to it.
    listing.add("left over from before");
    ASSERT_TRUE(m_fs->readListing(m_dir.gbFolder(), listing, nullptr));
    EXPECT_EQ(listing.size(), 0u);
    EXPECT_TRUE(listing.text.empty());
    ASSERT_TRUE(m_fs->readNames(m_dir.gbFolder(), listing));
    EXPECT_EQ(listing.size(), 0u);

    stdfs::create_directories(disk("只有一个"));
    ASSERT_TRUE(m_fs->readListing(m_dir.gbFolder(), listing, nullptr));
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_EQ(listing.name(0), gb("只有一个"));
    EXPECT_TRUE(listing.entries[0].isFolder);
    ASSERT_TRUE(m_fs->readNames(m_dir.gbFolder(), listing));
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_EQ(listing.name(0), gb("只有一个"));

    std::string error;
    EXPECT_FALSE(m_fs->readListing(at("nothing-here"), listing, &error));
    EXPECT_EQ(listing.size(), 0u);
    // A failed listing is emptied, and the error text starts with a fixed prefix followed by the
    // reason.
    EXPECT_EQ(error.rfind(gb("无法读取目录"), 0), 0u) << gbToUtf8(error);
    EXPECT_FALSE(m_fs->readNames(at("nothing-here"), listing));
}

TEST_F(LinuxFs, AttributeWordsFromModeNameAndKind) {
    m_dir.write("plain.txt");
    m_dir.write("ro.txt");
    m_dir.write(".hidden");
    stdfs::create_directories(disk("folder"));
    stdfs::create_directories(disk(".hiddenFolder"));
    ::chmod(disk("ro.txt").c_str(), 0444);
    const std::pair<const char*, uint32_t> cases[] = {
        {"plain.txt", attrNormal},          {"ro.txt", attrReadOnly},
        {".hidden", attrHidden},            {"folder", attrDirectory},
        {".hiddenFolder", attrHidden | attrDirectory},
        {"missing", 0},
    };
    // A missing entry gives 0, not attrNormal.
    for (const auto& [name, word] : cases)
        EXPECT_EQ(m_fs->attributes(at(name)), word) << name;
}

TEST_F(LinuxFs, SetAttributesAppliesOrRefusesWhole) {
    m_dir.write("f.txt");
    m_dir.write(".dot");
    stdfs::create_directories(disk("folder"));
    ::chmod(disk("f.txt").c_str(), 0664);

    // Read-only takes every write bit; clearing it gives the owner's back.
    ASSERT_TRUE(m_fs->setAttributes(at("f.txt"), attrReadOnly));
    EXPECT_EQ(modeOf("f.txt"), 0444u);
    EXPECT_EQ(m_fs->attributes(at("f.txt")), attrReadOnly);
    ASSERT_TRUE(m_fs->setAttributes(at("f.txt"), attrNormal));
    // Setting read-only took every write bit: 0664 became 0444. Clearing it gives back only the
    // owner's write bit, so the result is 0644 and the group's write bit is not restored.
    EXPECT_EQ(modeOf("f.txt"), 0644u);

    // Clearing system and archive that were never stored needs no extended attribute.
    EXPECT_TRUE(m_fs->setAttributes(at("f.txt"), 0));
    EXPECT_TRUE(m_fs->setAttributes(at("folder"), attrDirectory));
    EXPECT_TRUE(m_fs->setAttributes(at("folder"), attrNormal)); // the kind of an entry stays
    // A dot name can take hidden together with read-only, because hidden agrees with the name.
    EXPECT_TRUE(m_fs->setAttributes(at(".dot"), attrHidden | attrReadOnly));
    EXPECT_EQ(m_fs->attributes(at(".dot")), attrHidden | attrReadOnly);

    // Words that cannot be applied fail with a reason and change nothing.
    const std::pair<const char*, uint32_t> refused[] = {
        {"f.txt", attrDirectory | attrReadOnly}, // a file is no folder
        {".dot", attrNormal},                     // its name keeps it hidden
        {"missing", attrReadOnly},
    };
    for (const auto& [name, word] : refused) {
        const uint32_t before = m_fs->attributes(at(name));
        std::string error;
        EXPECT_FALSE(m_fs->setAttributes(at(name), word, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        // Each refusal is checked by reading the attribute word before and after it.
        EXPECT_EQ(m_fs->attributes(at(name)), before) << name;
    }
}

TEST_F(LinuxFs, DosFlagsLiveInTheXattr) {
    if (!userXattrsWork())
        GTEST_SKIP() << "the temporary file system refuses user extended attributes";
    m_dir.write("f.txt");
    stdfs::create_directories(disk("folder"));

    ASSERT_TRUE(m_fs->setAttributes(at("f.txt"), attrSystem | attrArchive | attrReadOnly));
    EXPECT_EQ(m_fs->attributes(at("f.txt")), attrSystem | attrArchive | attrReadOnly);
    char buf[32] = {};
    ASSERT_GT(::getxattr(disk("f.txt").c_str(), "user.DOSATTRIB", buf, sizeof buf - 1), 0);
    // The flag word is stored as hex text under user.DOSATTRIB and compared exactly.
    EXPECT_STREQ(buf, "0x24");

    ASSERT_TRUE(m_fs->setAttributes(at("folder"), attrDirectory | attrHidden | attrArchive));
    EXPECT_EQ(m_fs->attributes(at("folder")), attrDirectory | attrHidden | attrArchive);
    ASSERT_TRUE(m_fs->setAttributes(at("folder"), attrDirectory));
    EXPECT_EQ(m_fs->attributes(at("folder")), attrDirectory);

    // Written by a file server: text form with a NUL and binary data behind it; bits we do not
    // manage survive a change.
    const char served[] = {'0', 'x', '2', '0', '2', '0', '\0', 3, 0, 1, 2};
    ASSERT_EQ(::setxattr(disk("folder").c_str(), "user.DOSATTRIB", served, sizeof served, 0), 0);
    // Only the text before the NUL is read as the flag word. The binary data after it is ignored.
    EXPECT_EQ(m_fs->attributes(at("folder")), attrDirectory | attrArchive);
    ASSERT_TRUE(m_fs->setAttributes(at("folder"), attrDirectory | attrSystem));
    const ssize_t n = ::getxattr(disk("folder").c_str(), "user.DOSATTRIB", buf, sizeof buf - 1);
    ASSERT_GT(n, 0);
    buf[n] = '\0';
    // getxattr adds no terminator, so the buffer is ended by the returned length. The changed
    // flags are written while the bits taken from the served value that are not managed here stay.
    EXPECT_STREQ(buf, "0x2004");
}

TEST_F(LinuxFs, ReadingANamedPipeFailsInsteadOfWaiting) {
    ASSERT_EQ(::mkfifo(disk("pipe").c_str(), 0600), 0);
    std::string bytes, error;
    // Opening a FIFO with no writer for reading would block. Both readFile and readRange must fail
    // instead, with an error text for readFile.
    EXPECT_FALSE(m_fs->readFile(at("pipe"), bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(m_fs->readRange(at("pipe"), 0, 10, bytes));
}

TEST_F(LinuxFs, EntryStatusAgreesWithTheSingleQueries) {
    m_dir.write("f.txt", "12345");
    m_dir.write(".hidden", "x");
    stdfs::create_directories(disk("folder"));
    const bool xattrs = userXattrsWork();
    if (xattrs) {
        ASSERT_TRUE(m_fs->setAttributes(at("f.txt"), attrArchive | attrReadOnly));
    }
    const unsigned all = FileSystem::querySize | FileSystem::queryDosFlags | FileSystem::queryTimes;
    for (const char* name : {"f.txt", ".hidden", "folder"}) {
        // A single entryStatus call with every query bit must agree with fileSize, attributes and
        // readFileTimes asked one at a time.
        const EntryStatus s = m_fs->entryStatus(at(name), all);
        FileTimes times;
        ASSERT_TRUE(m_fs->readFileTimes(at(name), times));
        EXPECT_TRUE(s.exists && s.hasTimes) << name;
        EXPECT_EQ(s.size, m_fs->fileSize(at(name))) << name;
        EXPECT_EQ(s.attributes, m_fs->attributes(at(name))) << name;
        EXPECT_EQ(s.times, times) << name;
    }
    if (xattrs) { // without the DOS flags only what mode and name say
        // With no query bits, the archive flag from the extended attribute is left out. Read-only
        // still comes from the mode.
        EXPECT_EQ(m_fs->entryStatus(at("f.txt"), 0).attributes, uint32_t(attrReadOnly));
    }
    EXPECT_FALSE(m_fs->entryStatus(at("missing"), all).exists);
}

TEST_F(LinuxFs, FileTimesAreRealForFoldersAndReadOnlyFiles) {
    stdfs::create_directories(disk("folder"));
    m_dir.write("ro.txt");
    ::chmod(disk("ro.txt").c_str(), 0444);
    struct statx sx {};
    // The file system is asked directly whether it keeps a birth time. The creation time must be
    // zero exactly when it does not.
    const bool hasBirth = ::statx(AT_FDCWD, disk("ro.txt").c_str(), 0, STATX_BTIME, &sx) == 0 &&
                          (sx.stx_mask & STATX_BTIME);
    for (const char* name : {"folder", "ro.txt"}) {
        FileTimes t;
        ASSERT_TRUE(m_fs->readFileTimes(at(name), t)) << name;
        EXPECT_FALSE(t.accessed.isZero()) << name;
        EXPECT_FALSE(t.modified.isZero()) << name;
        EXPECT_GE(t.modified.year, 2020) << name;
        EXPECT_EQ(t.created.isZero(), !hasBirth) << name;
    }
    FileTimes t;
    EXPECT_FALSE(m_fs->readFileTimes(at("missing"), t));
    // A failed read resets the times to their default rather than leaving old values.
    EXPECT_TRUE(t == FileTimes{});
}

TEST_F(LinuxFs, WriteFileTimesSetsAccessAndModifyOnly) {
    m_dir.write("f.txt");
    stdfs::create_directories(disk("folder"));
    for (const char* name : {"f.txt", "folder"}) {
        FileTimes current;
        ASSERT_TRUE(m_fs->readFileTimes(at(name), current));
        FileTimes wanted = current;
        wanted.accessed = {2001, 2, 0, 3, 4, 5, 6, 789};
        wanted.modified = {2009, 3, 0, 5, 14, 5, 9, 120}; // weekday left stale, as the time panel does
        ASSERT_TRUE(m_fs->writeFileTimes(at(name), wanted)) << name;
        FileTimes got;
        ASSERT_TRUE(m_fs->readFileTimes(at(name), got));
        EXPECT_EQ(got.accessed, (CalendarTime{2001, 2, 6, 3, 4, 5, 6, 789})) << name;
        // The third field is the weekday, and it is recomputed from the date. 3 February 2001
        // reads back as 6 and 5 March 2009 as 4, although 0 was written for both.
        EXPECT_EQ(got.modified, (CalendarTime{2009, 3, 4, 5, 14, 5, 9, 120})) << name;
        // Only access and modify times are set. The creation time reads back unchanged.
        EXPECT_EQ(got.created, current.created) << name;
    }

    FileTimes before;
    ASSERT_TRUE(m_fs->readFileTimes(at("f.txt"), before));
    // A new creation time cannot be set: refused, and access/modify stay as they were.
    FileTimes wanted = before;
    wanted.created = {1999, 1, 0, 1, 0, 0, 0, 0};
    wanted.modified = {2015, 6, 0, 1, 0, 0, 0, 0};
    std::string error;
    EXPECT_FALSE(m_fs->writeFileTimes(at("f.txt"), wanted, &error));
    EXPECT_FALSE(error.empty());
    FileTimes after;
    ASSERT_TRUE(m_fs->readFileTimes(at("f.txt"), after));
    // Because the creation time cannot be set, the whole write is refused: the modification time
    // asked for alongside it is not applied either.
    EXPECT_EQ(after, before);

    // An impossible value (hour 24) and a zero time leave that time alone.
    wanted = before;
    wanted.created = {};
    wanted.accessed.hour = 24;
    wanted.modified = {2015, 6, 1, 1, 0, 0, 0, 0};
    ASSERT_TRUE(m_fs->writeFileTimes(at("f.txt"), wanted));
    ASSERT_TRUE(m_fs->readFileTimes(at("f.txt"), after));
    EXPECT_EQ(after.accessed, before.accessed);
    // A zero time and an impossible hour are skipped, not refused, while the valid modification
    // time is applied. Its weekday field (1) already matches 1 June 2015.
    EXPECT_EQ(after.modified, (CalendarTime{2015, 6, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(m_fs->writeFileTimes(at("missing"), wanted));
}

TEST_F(LinuxFs, WriteFileAtomicKeepsModeAndNeverHalfWrites) {
    m_dir.write("doc.txt", "old content");
    ::chmod(disk("doc.txt").c_str(), 0640);
    ASSERT_TRUE(m_fs->writeFileAtomic(at("doc.txt"), "new content"));
    EXPECT_EQ(m_dir.read("doc.txt"), "new content");
    // Replacing the file keeps its 0640 mode.
    EXPECT_EQ(modeOf("doc.txt"), 0640u);

    // Through a link: the file it points to changes, the link stays.
    stdfs::create_symlink("doc.txt", disk("link"));
    ASSERT_TRUE(m_fs->writeFileAtomic(at("link"), "via link"));
    EXPECT_TRUE(stdfs::is_symlink(disk("link")));
    // Through a symlink, the target is replaced and the link stays a link.
    EXPECT_EQ(m_dir.read("doc.txt"), "via link");

    // A new file gets the usual mode.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(m_fs->writeFileAtomic(at("new.txt"), "x"));
    // A new file gets 0666 less the umask; with a umask of 022 that is 0644.
    EXPECT_EQ(modeOf("new.txt"), 0666u & ~mask);

    stdfs::create_directories(disk("folder"));
    const auto namesBefore = names();
    // The write fails half way (file size limit, which binds root too): the original is untouched
    // and no temporary file is left.
    {
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // With SIGXFSZ ignored, writing past the 4-byte limit makes write fail with EFBIG instead
        // of killing the test process. The old limit and handler are restored before any check, so
        // a failing check cannot leave them set.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 4;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string error;
        const bool ok = m_fs->writeFileAtomic(at("doc.txt"), "much longer than four bytes", &error);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(m_dir.read("doc.txt"), "via link");
    EXPECT_EQ(modeOf("doc.txt"), 0640u);
    // The same listing as before the failed write shows that no temporary was left beside the
    // file.
    EXPECT_EQ(names(), namesBefore);

    // Onto a folder or into a missing folder: refused.
    EXPECT_FALSE(m_fs->writeFileAtomic(at("folder"), "x"));
    EXPECT_FALSE(m_fs->writeFileAtomic(at("no/such.txt"), "x"));
    EXPECT_EQ(names(), namesBefore);
}

// The program's own files never go through a link someone planted at the path, whether it points
// at an existing file or at a name that does not exist yet.
TEST_F(LinuxFs, OutputFilesRefusePlantedLinks) {
    stdfs::remove_all(disk(".config"));
    m_dir.write("secret", "root only");
    ::chmod(disk("secret").c_str(), 0600);
    stdfs::create_symlink("secret", disk("to-secret"));
    stdfs::create_symlink("not-yet", disk("dangling"));
    for (const char* name : {"to-secret", "dangling"}) {
        std::string error;
        EXPECT_FALSE(m_fs->writeOutputFile(at(name), "planted", &error)) << name;
        // A link at the path is refused whether its target exists or not. The exact error text is
        // checked, and the same refusal holds for AppendFile::create.
        EXPECT_EQ(error, gb("无法写入文件：目标是一个符号链接（为安全起见不经链接写入，请换一个文件名）"));
        posix::AppendFile streamed;
        EXPECT_FALSE(streamed.create(disk(name), 0644, "first", &error)) << name;
        EXPECT_EQ(error, gb("无法写入文件：目标是一个符号链接（为安全起见不经链接写入，请换一个文件名）"));
        EXPECT_TRUE(stdfs::is_symlink(disk(name))) << name;
    }
    EXPECT_EQ(m_dir.read("secret"), "root only");
    EXPECT_EQ(modeOf("secret"), 0600u);
    EXPECT_FALSE(stdfs::exists(disk("not-yet")));
    // The link target was neither changed nor created, and no temporary is left in the folder.
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling", "secret", "to-secret"}));

    // A folder or a missing folder is refused too.
    stdfs::create_directories(disk("folder"));
    EXPECT_FALSE(m_fs->writeOutputFile(at("folder"), "x"));
    EXPECT_FALSE(m_fs->writeOutputFile(at("no/such.txt"), "x"));
}

TEST_F(LinuxFs, OutputFilesReplaceKeepingOurMode) {
    stdfs::remove_all(disk(".config"));
    m_dir.write("mine.ini", "old");
    ::chmod(disk("mine.ini").c_str(), 0600);
    ASSERT_TRUE(m_fs->writeOutputFile(at("mine.ini"), "new"));
    EXPECT_EQ(m_dir.read("mine.ini"), "new");
    // A file owned by the writer keeps its 0600 mode when replaced.
    EXPECT_EQ(modeOf("mine.ini"), 0600u);

    const mode_t mask = ::umask(022);
    ::umask(mask);
    // A file someone else left there lends neither owner nor mode.
    m_dir.write("theirs.json", "old");
    ::chmod(disk("theirs.json").c_str(), 0666);
    // Only root can give the file to another owner. Afterwards, owner 0 and the umask's mode show
    // the content went into a new file made by the writer, not into the old one.
    if (::geteuid() == 0 && ::chown(disk("theirs.json").c_str(), 4321, 4321) == 0) {
        ASSERT_TRUE(m_fs->writeOutputFile(at("theirs.json"), "ours"));
        struct stat st {};
        ::lstat(disk("theirs.json").c_str(), &st);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"mine.ini", "theirs.json"}));
}

TEST_F(LinuxFs, CreatingNeverReplaces) {
    m_dir.write("exists.txt", "keep");
    std::string error;
    EXPECT_FALSE(m_fs->writeNewFile(at("exists.txt"), "other", &error));
    EXPECT_EQ(error, gb("无法创建文件：目标已存在"));
    // Every kind of creation refuses an existing name and leaves its content alone.
    EXPECT_FALSE(m_fs->createEmptyFile(at("exists.txt")));
    EXPECT_FALSE(m_fs->createFolder(at("exists.txt")));
    EXPECT_FALSE(m_fs->createSymlink("elsewhere", at("exists.txt")));
    EXPECT_EQ(m_dir.read("exists.txt"), "keep");

    EXPECT_TRUE(m_fs->writeNewFile(at("new.bin"), std::string("a\0b", 3)));
    EXPECT_EQ(m_dir.read("new.bin"), std::string("a\0b", 3));
    EXPECT_TRUE(m_fs->createEmptyFile(at("empty")));
    EXPECT_EQ(m_fs->fileSize(at("empty")), 0);
    EXPECT_TRUE(m_fs->createFolder(at("新目录")));
    EXPECT_TRUE(m_fs->isFolder(at("新目录")));
    // A folder is not made inside a missing parent folder.
    EXPECT_FALSE(m_fs->createFolder(at("a/b")));

    EXPECT_TRUE(m_fs->createSymlink(gb("目标.txt"), at("link")));
    EXPECT_EQ(m_fs->symlinkTarget(at("link")), gb("目标.txt"));
    EXPECT_TRUE(m_fs->exists(at("link"))); // dangling, but there
    // A dangling link counts as existing. A regular file has an empty link target.
    EXPECT_EQ(m_fs->symlinkTarget(at("exists.txt")), "");
}

TEST_F(LinuxFs, CopyKeepsModeAndTimesAndNeverOverwrites) {
    m_dir.write("src/a.txt", "alpha");
    m_dir.write("src/deep/b.txt", "beta");
    ::chmod(disk("src/a.txt").c_str(), 0600);
    FileTimes t;
    ASSERT_TRUE(m_fs->readFileTimes(at("src/a.txt"), t));
    // A fixed modification time is set so the copy can be seen to carry it over.
    t.modified = {2010, 1, 5, 1, 2, 3, 4, 500};
    ASSERT_TRUE(m_fs->writeFileTimes(at("src/a.txt"), t));
    ::chmod(disk("src/deep").c_str(), 0500); // a read-only folder copies too

    ASSERT_TRUE(m_fs->copy(at("src"), at("dst")));
    EXPECT_EQ(m_dir.read("dst/a.txt"), "alpha");
    EXPECT_EQ(m_dir.read("dst/deep/b.txt"), "beta");
    EXPECT_EQ(modeOf("dst/a.txt"), 0600u);
    // The destination folder has mode 0500 and still holds b.txt, so the copy fills it despite
    // that mode.
    EXPECT_EQ(modeOf("dst/deep"), 0500u);
    FileTimes copied;
    ASSERT_TRUE(m_fs->readFileTimes(at("dst/a.txt"), copied));
    EXPECT_EQ(copied.modified, t.modified);

    m_dir.write("other.txt", "other");
    EXPECT_FALSE(m_fs->copy(at("other.txt"), at("src/a.txt")));
    EXPECT_EQ(m_dir.read("src/a.txt"), "alpha");
    // Copying onto an existing file or folder is refused.
    EXPECT_FALSE(m_fs->copy(at("src"), at("dst")));
    // Into itself would never end.
    std::string error;
    EXPECT_FALSE(m_fs->copy(at("src"), at("src/inner"), &error));
    // Copying a folder into itself is refused before anything is made.
    EXPECT_FALSE(stdfs::exists(disk("src/inner")));
}

TEST_F(LinuxFs, ReadAndRemove) {
    m_dir.write("data.bin", "0123456789");
    std::string bytes;
    ASSERT_TRUE(m_fs->readFile(at("data.bin"), bytes));
    EXPECT_EQ(bytes, "0123456789");
    const struct {
        int64_t offset, count;
        bool ok;
        const char* want;
    } ranges[] = {{2, 3, true, "234"}, {8, 10, true, "89"}, {20, 5, true, ""}, {-1, 2, false, ""}};
    for (const auto& r : ranges) {
        EXPECT_EQ(m_fs->readRange(at("data.bin"), r.offset, r.count, bytes), r.ok) << r.offset;
        EXPECT_EQ(bytes, r.want) << r.offset;
    }
    EXPECT_FALSE(m_fs->readFile(at("missing"), bytes));
    EXPECT_EQ(m_fs->fileSize(at("data.bin")), 10);
    EXPECT_EQ(m_fs->fileSize(at("missing")), -1);

    m_dir.write("tree/x/y.txt", "y");
    stdfs::create_symlink(m_dir.path() / "data.bin", disk("tree/link"));
    EXPECT_TRUE(m_fs->remove(at("tree")));
    EXPECT_FALSE(stdfs::exists(disk("tree")));
    // Removing the tree deletes the link itself and leaves the file it pointed to.
    EXPECT_EQ(m_dir.read("data.bin"), "0123456789"); // links are removed, not followed
    // Removing a missing entry fails.
    EXPECT_FALSE(m_fs->remove(at("tree")));
}

TEST(ProcessFileSystem, TestsCanPutAFakeInPlace) {
    EXPECT_EQ(fileSystem().fileSize("/no/such/file"), -1);
    test::FakeFileSystem fake;
    // The fake answers with the size stored under that path.
    fake.files["/no/such/file"].size = 42;
    setFileSystem(&fake);
    EXPECT_EQ(fileSystem().fileSize("/no/such/file"), 42);
    // Passing nullptr puts the real file system back. This must happen before the fake goes out of
    // scope.
    setFileSystem(nullptr);
    EXPECT_EQ(fileSystem().fileSize("/no/such/file"), -1);
}

} // namespace
