#pragma once
// Building blocks of the Linux file system on on-disk paths (raw bytes, not engine text):
// error texts, a file descriptor guard, and the never-overwrite transfers (rename, copy, move
// across file systems, temporary files) that LinuxFileSystem is made of.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

namespace qv::posix {

// Sets *error (engine text) to the action and the reason for errno value `err` (0: no reason)
// and returns false, so failures read `return fail(error, "...", errno);`.
bool fail(std::string* error, std::string_view actionUtf8, int err = 0);

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor over; the guard no longer closes it.
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    bool valid() const { return m_fd >= 0; }
    // Closes now and reports a failed close (a late write error) as false.
    [[nodiscard]] bool close();

private:
    int m_fd;
};

// The last component of a path; trailing "/" ignored.
std::string_view lastComponent(std::string_view path);
// True when both texts name the same path once "." and "//" and trailing "/" are folded.
bool samePathText(const std::string& a, const std::string& b);

// The process's file mode creation mask, read without changing it.
mode_t currentUmask();

// Renames without ever replacing `to`: renameat2(RENAME_NOREPLACE), where the file system lacks it a
// link/unlink pair (or a checked rename for folders), and across file systems copy, verify, delete.
[[nodiscard]] bool renameNoReplace(const std::string& from, const std::string& to, std::string* error);

// Copies a file, a symbolic link (as a link) or a folder with its content to `to`, which must not
// exist; keeps mode, times and user extended attributes. `forMove` also syncs and verifies every
// byte. On failure whatever was created is removed again.
[[nodiscard]] bool copyEntry(const std::string& from, const std::string& to, bool forMove, std::string* error);

// Removes a file, a link or a folder with its content.
[[nodiscard]] bool removeEntry(const std::string& path, std::string* error);

// Writes `bytes` into a new temporary file in the folder of `path` with `mode`, synced to disk, and
// returns its path in `tempPath`. `like` (may be null) lends owner and extended attributes.
[[nodiscard]] bool writeTempBeside(const std::string& path, const std::string& bytes, mode_t mode, const struct stat* like,
                     std::string& tempPath, std::string* error);
// The same with the content written by `fill` into the open temporary file (false: abandon it).
[[nodiscard]] bool writeTempBeside(const std::string& path, const std::function<bool(int fd)>& fill, mode_t mode,
                     const struct stat* like, std::string& tempPath, std::string* error);

// Writes `count` bytes of `in` from `offset` to `out` at its current position; false on a read or
// write error or when `in` ends early.
[[nodiscard]] bool copyRangeTo(int in, int64_t offset, int64_t count, int out, std::string* error);
// Writes all of `data` (EINTR and short writes handled).
[[nodiscard]] bool writeFully(int fd, std::string_view data);

// Moves a finished temporary file to `path` (replacing it, or never replacing when `replace` is false)
// and syncs the folder; on failure the temporary file is removed and `path` is untouched.
[[nodiscard]] bool installTemp(const std::string& tempPath, const std::string& path, bool replace, std::string* error);

// Changes made to a user's file where it lies. Both follow a symbolic link to its file, refuse
// anything but a regular file and a file without its owner write bit, and check every write and
// sync. `appendInPlace` writes at the end with O_APPEND, so what another program appends
// meanwhile stays (a failed write is taken back when nothing followed it);
// `overwriteInPlace` replaces the bytes at `offset`, which must still be `expected`, with as many
// new ones.
[[nodiscard]] bool appendInPlace(const std::string& path, std::string_view bytes, std::string* error);
[[nodiscard]] bool overwriteInPlace(const std::string& path, int64_t offset, std::string_view expected,
                                    std::string_view bytes, std::string* error);
// Installs a finished temporary over `path` only when `path` is still the file described by
// `original` (same inode, size, modification and change time); otherwise the temporary goes and
// the file stays as the other program left it.
[[nodiscard]] bool replaceIfUnchanged(const std::string& tempPath, const std::string& path, const struct stat& original,
                                      std::string* error);
inline constexpr std::string_view kChangedMeanwhile = "文件在改写期间被其他程序改动了，未改动";
// Tests only: called with the on-disk path right before each of the three changes above, so a
// test can let another process act at exactly that moment. Empty: none.
void setBeforeChangeHook(std::function<void(const std::string& path)> hook);

// The program's own output files (journals, exports, settings, saved texts). Each is made under a
// temporary name beside `path` (created with O_EXCL) and renamed over `path`; rename replaces a
// symbolic link instead of following it, and one found at `path` beforehand is refused, so a link
// planted in a shared folder can never redirect the write. An existing file keeps its mode.

inline constexpr std::string_view kLinkRefused =
    "无法写入文件：目标是一个符号链接（为安全起见不经链接写入，请换一个文件名）";

// Replaces `path` with `bytes`; every write, fsync and close is checked and on any error the old
// file stays as it was.
[[nodiscard]] bool writeOutputFile(const std::string& path, const std::string& bytes, std::string* error);

inline constexpr std::string_view kReadOnlyRefused = "文件是只读的，未写入（去掉只读属性后才能保存）";

// The program's own settings files. A file without its owner write bit is not written. A symbolic
// link (as dotfile managers make) is followed only when the link and the file it names both belong
// to the user: the target is replaced atomically and the link stays. Anything else as
// writeOutputFile.
[[nodiscard]] bool writeSettingsFile(const std::string& path, const std::string& bytes, std::string* error);

// Whether a name is one of the temporaries this program makes beside a file it writes or moves
// (".NAME.qvtmp-XXXXXX"). A name is no proof: a user's file may look the same.
bool isOwnTemporaryName(std::string_view name);
// Whether the entry `name` of the open folder `folderFd` is a temporary that a live writer holds
// right now (its lock is taken). Such an entry is about to be renamed into place or removed by its
// writer, so listings pass over it; anything else with such a name is an ordinary entry. Nothing
// is ever removed here: a leftover of a killed run is removed only through a record that names it.
bool isLiveTemporary(int folderFd, std::string_view name);

// A file the program appends to while it works (a run's journal). `create` writes the first bytes
// to a temporary beside `path`, syncs it and renames it over `path`; like writeOutputFile it
// refuses a link at `path`. `openForAppend` opens an existing file without following a link.
// Every write and sync is checked.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    [[nodiscard]] bool create(const std::string& path, mode_t mode, std::string_view firstBytes, std::string* error);
    [[nodiscard]] bool openForAppend(const std::string& path, std::string* error);
    bool isOpen() const { return m_fd >= 0; }
    [[nodiscard]] bool append(std::string_view bytes, std::string* error);
    [[nodiscard]] bool sync(std::string* error);
    [[nodiscard]] bool close(std::string* error);

private:
    int m_fd = -1;
};

// Makes `path` and its missing parents; the last folder is made 0700 (a private store of the
// program's). An existing one must be a real folder of this user: a link is refused.
[[nodiscard]] bool ensurePrivateFolder(const std::string& path, std::string* error);

// An exclusive advisory lock on an existing file, held until the object goes: a journal's
// writer holds one on its file from the start, and so does whoever undoes it.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // False at once (EWOULDBLOCK as the reason) when another holder has the file.
    [[nodiscard]] bool tryLock(const std::string& path, std::string* error);
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Advisory locks on folders: one writer per folder. A run or an undo holds one on every folder it
// changes, so a second run or undo of the program over any of them is refused at once instead of
// interleaving with it. A folder that cannot be opened or locked (gone, or a file system without
// locks) is passed over: the work then meets it as it is.
class FolderLocks {
public:
    FolderLocks() = default;
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;
    // False when another holder has one of the folders (on-disk paths); `busy` names it. Locks
    // taken before are kept until the object goes.
    [[nodiscard]] bool lock(const std::string& folder, std::string& busy);

private:
    std::vector<int> m_fds;
};

[[nodiscard]] bool readLink(const std::string& path, std::string& target);
// The resolved absolute path; empty when it cannot be resolved.
std::string realPath(const std::string& path);

// Copies the user.* extended attributes from one open file to another; best effort.
void copyUserXattrs(int fromFd, int toFd);

} // namespace qv::posix
