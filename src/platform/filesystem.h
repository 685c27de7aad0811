#pragma once
// The file system as the rest of the program sees it. Every path is engine text (GB18030, "/"
// separators); the implementation converts to on-disk bytes with gbToDisk/diskToGb.
// Failures are values: each call returns false / an empty optional and, where given, an error text.

#include "core/formats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct DirEntry {
    std::string name; // engine text
    bool isFolder = false;  // a symbolic link counts by its target
    bool isSymlink = false; // so recursive loads can keep out of link loops
};

// A folder's entries as listFolder gives them, with the names side by side in one block and a
// small record each instead of a string object per entry: a folder may hold a million.
struct FolderListing {
    struct Entry {
        uint32_t offset = 0; // of the name in `text`
        uint32_t size = 0;
        bool isFolder = false;  // as DirEntry
        bool isSymlink = false;
    };
    std::string text; // the names (engine text) one after another
    std::vector<Entry> entries;

    std::string_view name(const Entry& e) const { return {text.data() + e.offset, e.size}; }
    std::string_view name(size_t i) const { return name(entries[i]); }
    size_t size() const { return entries.size(); }
    void add(std::string_view name, bool isFolder = false, bool isSymlink = false);
    void clear();
};

// What one list row shows of an entry, from one query.
struct EntryStatus {
    bool exists = false;
    int64_t size = -1;       // as fileSize()
    uint32_t attributes = 0; // as attributes(); DOS flags only when asked for
    bool hasTimes = false;
    FileTimes times;         // as readFileTimes(), when asked for
};

// What identifies an entry on disk (device and inode; size and modification time tell a
// rewritten file), and the mode and times undo puts back exactly.
struct EntryStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0;
    uint32_t mode = 0;                      // permission bits (07777)
    int64_t accessedNs = 0, modifiedNs = 0; // UTC nanoseconds since 1970
    int64_t bornNs = 0;                     // 0 where the file system keeps no birth time
};

// The naming rules of the file system that holds a folder, where they differ from Linux's.
struct FolderNameRules {
    std::string fileSystem;       // its type as the system names it ("vfat", "exfat", "ntfs3", "cifs", "ext4")
    bool caseInsensitive = false; // names that differ only in case are one name there
    bool windowsNames = false;    // Windows naming rules hold (engine/foreign_names.h)
};

class FileSystem;

// Entries of a few folders acted on by folder and name, for a run over many of them: each folder
// is found once (on Linux, kept open) instead of its whole path being walked for every call. The
// calls behave as the FileSystem calls on folder + name. A session is meant for a short stretch
// of work (a batch of renames): a folder it has found stays found there, even if another program
// moves it meanwhile. Folders renamed through the session itself are found again.
class FolderSession {
public:
    explicit FolderSession(FileSystem& fs) : m_fs(fs) {}
    virtual ~FolderSession() = default;
    FolderSession(const FolderSession&) = delete;
    FolderSession& operator=(const FolderSession&) = delete;

    // `folder` ends with "/"; `from`, `to` and `name` are single names (engine text).
    [[nodiscard]] virtual bool rename(std::string_view folder, std::string_view from, std::string_view to,
                                      std::string* error = nullptr);
    [[nodiscard]] virtual bool stampOf(std::string_view folder, std::string_view name, bool followLinks, EntryStamp& out);
    // The stamp of the folder itself as the session acts in it (on Linux, the folder it holds
    // open), so a run can tell that a folder was swapped for another since it was loaded.
    [[nodiscard]] virtual bool folderStamp(std::string_view folder, EntryStamp& out);
    // A number for the folder handle the session acts through in `folder` (a new one each time
    // it opens the folder), 0 when it acts by path. While the number stays the same, the session
    // acts in the folder it acted in before, so a folder checked once need not be checked again.
    virtual uint64_t heldFolder(std::string_view folder);

protected:
    FileSystem& m_fs;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A session over this file system; the default one joins folder and name and calls the
    // plain calls below.
    virtual std::unique_ptr<FolderSession> folderSession();

    // The folder's entries without "." and "..", sorted by name (case-insensitive byte order,
    // ties by plain byte order), so loads and numbering are the same every time.
    [[nodiscard]] virtual bool listFolder(const std::string& folder, std::vector<DirEntry>& out) = 0;
    // listFolder with the reason when the folder cannot be read (engine text). The default gives
    // a reason without the system's cause.
    [[nodiscard]] virtual bool readFolder(const std::string& folder, std::vector<DirEntry>& out, std::string* error);

    // readFolder into one block of names. The default lists with readFolder.
    [[nodiscard]] virtual bool readListing(const std::string& folder, FolderListing& out, std::string* error);

    // Every name in the folder (engine text, without "." and ".."), in no particular order and
    // without asking anything about the entries (isFolder and isSymlink stay false): one read where
    // many exists() calls would be made. The default lists with listFolder.
    [[nodiscard]] virtual bool readNames(const std::string& folder, FolderListing& out);

    virtual bool exists(const std::string& path) = 0;
    virtual bool isFolder(const std::string& path) = 0;
    // 64-bit size; -1 when it cannot be read.
    virtual int64_t fileSize(const std::string& path) = 0;

    // Attribute word: readOnly 1 (no owner write bit), hidden 2 (name starts with "." or DOS flag),
    // system 4 and archive 32 (DOS flags in the xattr user.DOSATTRIB), directory 16;
    // 128 when none is set. 0 when the path cannot be read.
    virtual uint32_t attributes(const std::string& path) = 0;
    // The attribute word and, as asked, the size, the DOS flags kept in the extended attribute
    // and the times, in one query where the system allows. The default implementation asks the
    // single queries.
    enum EntryQuery : unsigned { querySize = 1, queryDosFlags = 2, queryTimes = 4 };
    virtual EntryStatus entryStatus(const std::string& path, unsigned query);
    // Applies readOnly, system, archive (hidden only as far as the DOS flag can hold it). A word
    // that cannot be applied (directory bit on a file, a missing path, xattrs refused) fails.
    [[nodiscard]] virtual bool setAttributes(const std::string& path, uint32_t word, std::string* error = nullptr) = 0;

    // Creation (birth), access and modify times, UTC, for every entry including folders and
    // read-only files. The creation time is zero where the file system keeps no birth time.
    // False with all-zero times when the path cannot be read.
    [[nodiscard]] virtual bool readFileTimes(const std::string& path, FileTimes& out) = 0;
    // Sets access and modify times; a creation time different from the current one cannot be
    // set on Linux and fails the call with nothing changed. A zero or impossible time (hour 24)
    // leaves that time as it is. The weekday fields are ignored.
    [[nodiscard]] virtual bool writeFileTimes(const std::string& path, const FileTimes& times, std::string* error = nullptr) = 0;

    // The entry's stamp; `followLinks` false describes a symbolic link itself. False when the path
    // cannot be read (and where the file system keeps no such data).
    [[nodiscard]] virtual bool stampOf(const std::string& path, bool followLinks, EntryStamp& out);
    // Sets the permission bits exactly (07777).
    [[nodiscard]] virtual bool setMode(const std::string& path, uint32_t mode, std::string* error = nullptr);
    // Sets access and modification times to the nanosecond.
    [[nodiscard]] virtual bool setExactTimes(const std::string& path, int64_t accessedNs, int64_t modifiedNs,
                               std::string* error = nullptr);

    // Never overwrites: fails when `to` exists (unless it is `from` itself, which succeeds and
    // changes nothing). Across file systems it copies, verifies, then deletes.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to, std::string* error = nullptr) = 0;
    // Never overwrites; copies mode and times. Folders are copied recursively.
    [[nodiscard]] virtual bool copy(const std::string& from, const std::string& to, std::string* error = nullptr) = 0;
    // Removes a file, a symbolic link or a folder with its content.
    [[nodiscard]] virtual bool remove(const std::string& path, std::string* error = nullptr) = 0;
    // Moves the entry into the desktop's trash (freedesktop trash), from where it can be restored.
    [[nodiscard]] virtual bool moveToTrash(const std::string& path, std::string* error = nullptr);
    [[nodiscard]] virtual bool createFolder(const std::string& path, std::string* error = nullptr) = 0;
    // Creates an empty file; fails when the path exists.
    [[nodiscard]] virtual bool createEmptyFile(const std::string& path, std::string* error = nullptr) = 0;
    // Creates a symbolic link at `linkPath` pointing to `target`; never overwrites.
    [[nodiscard]] virtual bool createSymlink(const std::string& target, const std::string& linkPath,
                               std::string* error = nullptr) = 0;
    // The target of a symbolic link, empty when the path is not one.
    virtual std::string symlinkTarget(const std::string& path) = 0;

    [[nodiscard]] virtual bool readFile(const std::string& path, std::string& bytes, std::string* error = nullptr) = 0;
    // Reads at most `count` bytes from `offset`.
    [[nodiscard]] virtual bool readRange(const std::string& path, int64_t offset, int64_t count, std::string& bytes) = 0;
    // Writes a temporary file beside `path` and renames it into place (keeping the mode of an
    // existing file), so the file is never half-written.
    [[nodiscard]] virtual bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr) = 0;
    // Creates a new file with the bytes; fails when it exists.
    [[nodiscard]] virtual bool writeNewFile(const std::string& path, const std::string& bytes, std::string* error = nullptr) = 0;

    // The naming rules of the file system holding `folder` (FAT, exFAT, NTFS, SMB shares, folders
    // that ignore case). The default knows none.
    virtual FolderNameRules nameRules(const std::string& folder);

    // How many more files and folders the file system holding `folder` has room for; -1 when it
    // keeps no such count (or cannot say). The default cannot say.
    virtual int64_t freeEntries(const std::string& folder);

    // The program's own output files (journals, exports, settings, saved texts, lyrics): written
    // aside and renamed over `path` with every write and sync checked, so on any error the old
    // file stays. A symbolic link at `path` is refused, never followed, so a link planted in a
    // shared folder cannot redirect the write. The default refuses links and writes atomically.
    [[nodiscard]] virtual bool writeOutputFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // The program's own settings files: as writeOutputFile, but a file its owner made read-only is
    // not written, and a symbolic link that belongs to the user and names a file of the user has
    // that file replaced (the link stays). The default refuses read-only files and links.
    [[nodiscard]] virtual bool writeSettingsFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // Appends `bytes` at the end of an existing regular file where it lies (what another program
    // appends meanwhile stays). A read-only file is refused. The default splices at the end.
    [[nodiscard]] virtual bool appendFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Replaces the bytes at `offset`, which must still read `expected`, with as many new ones, in
    // place. A read-only file is refused. The default reads, compares and splices.
    [[nodiscard]] virtual bool overwriteRange(const std::string& path, int64_t offset, std::string_view expected,
                                              std::string_view bytes, std::string* error = nullptr);
    // Rewrites an existing regular file with the `length` bytes at `offset` replaced by `bytes`
    // (`length` -1: up to the end). The rest is streamed through a temporary file beside it that
    // is renamed into place, so the file is never half-written and memory stays small whatever its
    // size; a file another program changed meanwhile is left as it is and the call fails. A read-only file (no owner write bit) and a range beyond the end are refused, nothing
    // changed. The default reads and writes the whole file.
    [[nodiscard]] virtual bool spliceFile(const std::string& path, int64_t offset, int64_t length, std::string_view bytes,
                            std::string* error = nullptr);
};

// The process-wide file system: the Linux one unless a test put another in place.
FileSystem& fileSystem();
// Installs `fs` (not owned) as the process-wide file system; nullptr restores the real one.
void setFileSystem(FileSystem* fs);

std::unique_ptr<FileSystem> makeLinuxFileSystem();

// Small services around files.
std::string md5Hex(const std::string& bytes);           // "0" for no bytes
std::string typeDescription(const std::string& extension); // "无格式文件" for an empty one
std::string fontFaceName(const std::string& path);       // empty when not a font
// The freedesktop icon name for a path: "folder", else the MIME type's icon when an installed
// theme holds it, else the type's generic icon.
std::string iconNameFor(const std::string& path, bool isFolder);

} // namespace qv
