#include "platform/posix_io.h"

#include "core/translate.h"

#include "core/codec.h"
#include "platform/syscalls.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdio.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qv::posix {

namespace {

// Reasons users meet most, in their language; anything else in the system's words.
std::string reasonText(int err) {
    switch (err) {
    case ENOENT: return trUtf8("找不到文件或目录");
    case EEXIST: return trUtf8("目标已存在");
    case EACCES:
    case EPERM: return trUtf8("没有权限");
    case ENOSPC: return trUtf8("磁盘空间不足");
    case EDQUOT: return trUtf8("超出磁盘配额");
    case EROFS: return trUtf8("文件系统只读");
    case ENOTDIR: return trUtf8("路径中有一部分不是目录");
    case EISDIR: return trUtf8("这是一个目录");
    case ENAMETOOLONG: return trUtf8("名称过长");
    case ENOTEMPTY: return trUtf8("目录不为空");
    case EBUSY: return trUtf8("正在使用中");
    case EFBIG: return trUtf8("文件过大");
    case ELOOP: return trUtf8("符号链接层次过多");
    case EIO: return trUtf8("输入输出错误");
    case ENOTSUP: return trUtf8("文件系统不支持此操作");
    case EINVAL: return trUtf8("无效的操作（例如把目录移到它自己里面）");
    default: return std::strerror(err);
    }
}

constexpr size_t kChunk = 1 << 20;

std::string joinPath(const std::string& folder, std::string_view name) {
    std::string p = folder;
    if (p.empty() || p.back() != '/')
        p += '/';
    p += name;
    return p;
}

std::string folderPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = sys::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// pread until `count` bytes or end of file; the number read, -1 on error.
ssize_t readFull(int fd, char* buf, size_t count, off_t offset) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, buf + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool copyBytes(int in, int out, std::string* error) {
    bool useRange = true;
    std::vector<char> buf;
    for (;;) {
        if (useRange) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return true;
            if (errno == EINTR)
                continue;
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF) {
                useRange = false; // offsets have advanced past what was copied; carry on from there
                continue;
            }
            return fail(error, QT_TRANSLATE_NOOP("qv", "复制内容失败"), errno);
        }
        if (buf.empty())
            buf.resize(kChunk);
        const ssize_t n = sys::read(in, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(error, QT_TRANSLATE_NOOP("qv", "读取源文件失败"), errno);
        }
        if (n == 0)
            return true;
        if (!writeAll(out, buf.data(), static_cast<size_t>(n)))
            return fail(error, QT_TRANSLATE_NOOP("qv", "写入目标文件失败"), errno);
    }
}

// Reads both files back and compares every byte.
bool sameContent(int in, const std::string& copyPath, std::string* error) {
    Fd copy(sys::open(copyPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!copy.valid())
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法校验复制的文件"), errno);
    std::vector<char> a(kChunk), b(kChunk);
    for (off_t offset = 0;;) {
        const ssize_t na = readFull(in, a.data(), a.size(), offset);
        const ssize_t nb = readFull(copy.get(), b.data(), b.size(), offset);
        if (na < 0 || nb < 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法校验复制的文件"), errno);
        if (na != nb || std::memcmp(a.data(), b.data(), static_cast<size_t>(na)) != 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "复制后的内容与原文件不一致"));
        if (na == 0)
            return true;
        offset += na;
    }
}

constexpr std::string_view kTempMark = ".qvtmp-";
constexpr size_t kTempRandom = 6; // the XXXXXX of mkstemp

// The name of a temporary beside `path`: hidden, named after the file so a leftover is easy to
// place, and marked so that listings recognise it.
std::string tempPattern(const std::string& path) {
    const std::string_view name = lastComponent(path);
    return joinPath(folderPart(path), "." + std::string(name.substr(0, std::min<size_t>(name.size(), 200))) +
                                          std::string(kTempMark) + std::string(kTempRandom, 'X'));
}

// A fresh temporary file (mode 0600) beside `path`, locked for as long as it is open so listings
// can tell it is being written; its path goes to `tempPath`. -1 on failure.
int createTempBeside(const std::string& path, std::string& tempPath, std::string* error) {
    std::string pattern = tempPattern(path);
    const int fd = sys::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        fail(error, QT_TRANSLATE_NOOP("qv", "无法创建临时文件"), errno);
        return -1;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    tempPath = pattern;
    return fd;
}

// A fresh temporary folder (mode 0700) beside `path`, locked like a temporary file.
int createTempFolderBeside(const std::string& path, std::string& tempPath, std::string* error) {
    std::string pattern = tempPattern(path);
    if (!::mkdtemp(pattern.data())) {
        fail(error, QT_TRANSLATE_NOOP("qv", "无法创建临时目录"), errno);
        return -1;
    }
    const int fd = sys::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        fail(error, QT_TRANSLATE_NOOP("qv", "无法创建临时目录"), errno);
        ::rmdir(pattern.c_str());
        return -1;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    tempPath = pattern;
    return fd;
}

void syncFolderOf(const std::string& path) {
    Fd folder(sys::open(folderPart(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        sys::fsync(folder.get());
}

void keepOwner(int fd, const struct stat& st) {
    // Only root (or the owner, for the group) may; otherwise the copy belongs to the caller.
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        return;
}

bool copyTree(const std::string& from, const std::string& to, const struct stat& st, bool forMove, bool& created,
              std::string* error);

// Copies the content, extended attributes, owner, mode and times of `from` into the new, empty
// file `out` at `to`; for a move, synced and verified byte for byte.
bool fillCopy(const Fd& in, const struct stat& st, const Fd& out, const std::string& to, bool forMove,
              std::string* error) {
    if (!copyBytes(in.get(), out.get(), error))
        return false;
    if (forMove) {
        if (sys::fsync(out.get()) != 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "写入目标文件失败"), errno);
        if (!sameContent(in.get(), to, error))
            return false;
    }
    copyUserXattrs(in.get(), out.get());
    keepOwner(out.get(), st);
    // Mode and times last: the times must follow every write, the mode may forbid writing.
    if (::fchmod(out.get(), st.st_mode & 01777) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置目标文件的权限"), errno);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(out.get(), times) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置目标文件的时间"), errno);
    return true;
}

bool copyFile(const std::string& from, const std::string& to, const struct stat& st, bool forMove, bool& created,
              std::string* error) {
    Fd in(sys::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!in.valid())
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取源文件"), errno);
    Fd out(sys::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.valid())
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建目标文件"), errno);
    created = true;
    if (!fillCopy(in, st, out, to, forMove, error))
        return false;
    if (!out.close())
        return fail(error, QT_TRANSLATE_NOOP("qv", "写入目标文件失败"), errno);
    return true;
}

bool copyLink(const std::string& from, const std::string& to, const struct stat& st, bool forMove, bool& created,
              std::string* error) {
    std::string target;
    if (!readLink(from, target))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取符号链接"), errno);
    if (::symlink(target.c_str(), to.c_str()) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建符号链接"), errno);
    created = true;
    std::string written;
    if (forMove && (!readLink(to, written) || written != target))
        return fail(error, QT_TRANSLATE_NOOP("qv", "复制后的符号链接与原链接不一致"));
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::lchown(to.c_str(), st.st_uid, st.st_gid) != 0) {
        // best effort, as for files
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW); // some file systems keep no link times
    return true;
}

// `toMade`: `to` is a folder made for the copy already (a temporary).
bool copyFolder(const std::string& from, const std::string& to, const struct stat& st, bool forMove, bool& created,
                std::string* error, bool toMade = false) {
    DIR* dir = ::opendir(from.c_str());
    if (!dir)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取源目录"), errno);
    // Read the whole listing first so the copy never sees what it is creating.
    std::vector<std::pair<std::string, struct stat>> children;
    errno = 0;
    int readError = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat cst;
        if (::fstatat(::dirfd(dir), e->d_name, &cst, AT_SYMLINK_NOFOLLOW) != 0) {
            readError = errno;
            break;
        }
        children.emplace_back(std::string(name), cst);
        errno = 0;
    }
    if (!readError)
        readError = errno;
    ::closedir(dir);
    if (readError)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取源目录"), readError);

    if (!toMade && ::mkdir(to.c_str(), 0700) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建目标目录"), errno);
    created = true;
    for (const auto& [name, cst] : children) {
        bool childCreated = false;
        if (!copyTree(joinPath(from, name), joinPath(to, name), cst, forMove, childCreated, error))
            return false;
    }
    {
        Fd in(sys::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        Fd out(sys::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (in.valid() && out.valid()) {
            copyUserXattrs(in.get(), out.get());
            keepOwner(out.get(), st);
        }
    }
    if (::chmod(to.c_str(), st.st_mode & 01777) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置目标目录的权限"), errno);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::utimensat(AT_FDCWD, to.c_str(), times, 0) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置目标目录的时间"), errno);
    return true;
}

bool copyTree(const std::string& from, const std::string& to, const struct stat& st, bool forMove, bool& created,
              std::string* error) {
    if (S_ISREG(st.st_mode))
        return copyFile(from, to, st, forMove, created, error);
    if (S_ISDIR(st.st_mode))
        return copyFolder(from, to, st, forMove, created, error);
    if (S_ISLNK(st.st_mode))
        return copyLink(from, to, st, forMove, created, error);
    return fail(error, QT_TRANSLATE_NOOP("qv", "无法复制设备、管道或套接字文件"));
}

// A folder copied into its own subtree would copy forever.
bool landsInside(const std::string& folder, const std::string& to) {
    const std::string a = realPath(folder);
    const std::string parent = realPath(folderPart(to));
    if (a.empty() || parent.empty())
        return false;
    const std::string b = joinPath(parent, lastComponent(to));
    return b == a || b.rfind(joinPath(a, ""), 0) == 0;
}

// Whether the entry's removal can be expected to succeed, so a move does not copy first and then
// fail to delete, leaving the entry twice.
bool removable(const std::string& path, const struct stat& st) {
    if (::access(folderPart(path).c_str(), W_OK | X_OK) != 0)
        return false;
    if (!S_ISDIR(st.st_mode))
        return true;
    std::error_code ec;
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return false;
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec) && ::access(it->path().c_str(), W_OK | X_OK) != 0)
            return false;
    }
    return !ec;
}

// A copy is made under a temporary name beside `to` and renamed into place only once it is
// complete (and, for a move, synced and verified), so a copy or move killed half way never leaves
// a partial file under the final name; the leftover temporary is recognised and cleaned up later.
bool copyViaTemporary(const std::string& from, const struct stat& st, const std::string& to, bool forMove,
                      std::string* error) {
    if (S_ISLNK(st.st_mode)) {
        bool created = false; // a link is made in one step
        if (copyLink(from, to, st, forMove, created, error))
            return true;
        if (created)
            ::unlink(to.c_str());
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法复制设备、管道或套接字文件"));
    if (S_ISDIR(st.st_mode) && landsInside(from, to))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法把目录复制到它自己里面"));
    struct stat existing;
    if (::lstat(to.c_str(), &existing) == 0) // known before copying anything
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建目标文件"), EEXIST);
    std::string temp;
    bool copied = false;
    if (S_ISREG(st.st_mode)) {
        Fd in(sys::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!in.valid())
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取源文件"), errno);
        Fd out(createTempBeside(to, temp, error));
        if (!out.valid())
            return false;
        copied = fillCopy(in, st, out, temp, forMove, error) && (out.close() || fail(error, QT_TRANSLATE_NOOP("qv", "写入目标文件失败"), errno));
    } else {
        Fd lock(createTempFolderBeside(to, temp, error));
        if (!lock.valid())
            return false;
        bool created = false;
        copied = copyFolder(from, temp, st, forMove, created, error, true);
        if (copied && forMove && sys::fsync(lock.get()) != 0)
            copied = fail(error, QT_TRANSLATE_NOOP("qv", "写入目标目录失败"), errno);
    }
    if (copied && renameNoReplace(temp, to, error)) {
        if (forMove)
            syncFolderOf(to);
        return true;
    }
    // The first error is the one to report. A temporary that cannot be removed here stays: nothing
    // else removes an entry by its name alone.
    (void)removeEntry(temp, nullptr);
    return false;
}

bool moveAcross(const std::string& from, const struct stat& st, const std::string& to, std::string* error) {
    if (!removable(from, st))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法移动到其他磁盘：原文件不能删除"), EACCES);
    if (!copyViaTemporary(from, st, to, true, error))
        return false;
    std::string removeError;
    if (removeEntry(from, &removeError))
        return true;
    if (!S_ISDIR(st.st_mode)) {
        // A file is left as it was: the copy goes again, and if even that fails the user is told
        // that both are there.
        const bool copyRemoved = removeEntry(to, nullptr);
        if (error)
            *error = (copyRemoved ? trGb("无法移动到其他磁盘：") : trGb("无法移动到其他磁盘（目标位置的副本也未能删除）：")) +
                     removeError;
        return false;
    }
    if (error)
        *error = trGb("已复制到目标位置，但原目录未能完全删除：") + removeError;
    return false;
}

// One rename that never replaces `to`, also where the file system lacks RENAME_NOREPLACE (there
// with a check just before); errno tells why it failed.
bool moveOnce(const std::string& from, const std::string& to) {
    if (sys::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return sys::rename(from.c_str(), to.c_str()) == 0;
}

// `to` is `from` itself under another case, on a file system that ignores case. The system takes
// a rename onto the same entry for one that changes nothing, so the entry goes through a free
// temporary name beside it, and back again if the last step fails.
bool renameCaseOnly(const std::string& from, const std::string& to, std::string* error) {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 32; ++attempt) {
        std::string temp = tempPattern(to);
        for (size_t i = temp.size() - kTempRandom; i < temp.size(); ++i)
            temp[i] = kAlphabet[random() % kAlphabet.size()];
        if (!moveOnce(from, temp)) {
            if (errno == EEXIST)
                continue;
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), errno);
        }
        if (moveOnce(temp, to))
            return true;
        const int e = errno;
        if (!moveOnce(temp, from))
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名，项目现在的名称是 ") + std::string(lastComponent(temp)), e);
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), e);
    }
    return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), EEXIST);
}

// Whether `to` was found only as `from` under another case: both in one folder, equal but for
// case, and the folder holds no entry of exactly `to`'s name. FUSE file systems may give the two
// names different inode numbers, so this is told by the names.
bool foundUnderAnotherCase(const std::string& from, const std::string& to) {
    const std::string_view a = lastComponent(from), b = lastComponent(to);
    if (a == b || folderPart(from) != folderPart(to) ||
        QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
                .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) != 0)
        return false;
    DIR* dir = ::opendir(folderPart(to).c_str());
    if (!dir)
        return false;
    bool exact = false;
    while (const dirent* e = ::readdir(dir))
        if (b == e->d_name) {
            exact = true;
            break;
        }
    ::closedir(dir);
    return !exact;
}

// `to` exists. On a case-insensitive file system it may be `from` under another case: the same
// entry (same inode and one link, or a name found only by its case) is renamed through a
// temporary name; anything else is refused.
bool renameOntoExisting(const std::string& from, const struct stat& fs, const std::string& to, std::string* error) {
    struct stat ts;
    if (::lstat(to.c_str(), &ts) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), errno);
    const bool sameInode =
        ts.st_dev == fs.st_dev && ts.st_ino == fs.st_ino && (S_ISDIR(ts.st_mode) || ts.st_nlink == 1);
    if (sameInode || foundUnderAnotherCase(from, to))
        return renameCaseOnly(from, to, error);
    return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), EEXIST);
}

// For file systems without RENAME_NOREPLACE (some network and FUSE ones).
bool renameWithoutNoReplace(const std::string& from, const struct stat& fs, const std::string& to,
                            std::string* error) {
    struct stat ts;
    if (::lstat(to.c_str(), &ts) == 0)
        return renameOntoExisting(from, fs, to, error);
    if (errno != ENOENT)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), errno);
    if (!S_ISDIR(fs.st_mode)) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0)
                return true;
            const int e = errno;
            ::unlink(to.c_str());
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), e);
        }
        if (errno == EEXIST)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), EEXIST);
        if (errno == EXDEV)
            return moveAcross(from, fs, to, error);
        // No hard links here: fall back to the rename checked above.
    }
    if (sys::rename(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno == EXDEV)
        return moveAcross(from, fs, to, error);
    return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), errno);
}

} // namespace

bool fail(std::string* error, std::string_view actionUtf8, int err) {
    if (error) {
        std::string text = trUtf8(actionUtf8);
        if (err)
            text += trUtf8("：") + reasonText(err);
        *error = utf8ToGb(text);
    }
    return false;
}

Fd::~Fd() {
    if (m_fd >= 0)
        sys::close(m_fd);
}

bool Fd::close() {
    const int fd = std::exchange(m_fd, -1);
    return fd < 0 || sys::close(fd) == 0;
}

std::string_view lastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool samePathText(const std::string& a, const std::string& b) {
    // ".." is kept: folding it would be wrong across symbolic links.
    auto canonical = [](const std::string& p) {
        std::string out = p.starts_with('/') ? "/" : "";
        size_t i = 0;
        while (i <= p.size()) {
            size_t j = p.find('/', i);
            if (j == std::string::npos)
                j = p.size();
            const std::string_view part(p.data() + i, j - i);
            if (!part.empty() && part != ".") {
                if (!out.empty() && out.back() != '/')
                    out += '/';
                out += part;
            }
            i = j + 1;
        }
        return out;
    };
    return canonical(a) == canonical(b);
}

mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

bool renameNoReplace(const std::string& from, const std::string& to, std::string* error) {
    if (from.empty() || to.empty())
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), ENOENT);
    struct stat fs;
    if (samePathText(from, to))
        return ::lstat(from.c_str(), &fs) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), errno);
    // The plain case costs one system call; the source is examined only when it fails.
    if (sys::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    const int renameError = errno;
    if (::lstat(from.c_str(), &fs) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), errno);
    switch (const int e = renameError) {
    case EEXIST:
        return renameOntoExisting(from, fs, to, error);
    case EXDEV:
        return moveAcross(from, fs, to, error);
    case EINVAL:
    case ENOSYS:
    case ENOTSUP:
        return renameWithoutNoReplace(from, fs, to, error);
    default:
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法改名"), e);
    }
}

bool copyEntry(const std::string& from, const std::string& to, bool forMove, std::string* error) {
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法复制"), errno);
    return copyViaTemporary(from, st, to, forMove, error);
}

bool removeEntry(const std::string& path, std::string* error) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法删除"), errno);
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.c_str()) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "无法删除"), errno);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path), ec);
    return !ec || fail(error, QT_TRANSLATE_NOOP("qv", "无法删除"), ec.value());
}

bool writeTempBeside(const std::string& path, const std::string& bytes, mode_t mode, const struct stat* like,
                     std::string& tempPath, std::string* error) {
    return writeTempBeside(
        path, [&](int fd) { return writeFully(fd, bytes) || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno); }, mode, like,
        tempPath, error);
}

bool writeTempBeside(const std::string& path, const std::function<bool(int fd)>& fill, mode_t mode,
                     const struct stat* like, std::string& tempPath, std::string* error) {
    Fd out(createTempBeside(path, tempPath, error));
    if (!out.valid())
        return false;
    auto abandon = [&](const char* action, int err) {
        (void)out.close(); // the temporary is unlinked unread, so a late write error changes nothing
        ::unlink(tempPath.c_str());
        tempPath.clear();
        return action ? fail(error, action, err) : false;
    };
    if (!fill(out.get()))
        return abandon(nullptr, 0);
    if (like) {
        Fd original(sys::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (original.valid())
            copyUserXattrs(original.get(), out.get());
        keepOwner(out.get(), *like);
    }
    // The mode last: changing the owner clears set-id bits.
    if (::fchmod(out.get(), mode) != 0)
        return abandon(QT_TRANSLATE_NOOP("qv", "无法设置文件权限"), errno);
    if (sys::fsync(out.get()) != 0)
        return abandon(QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
    if (!out.close())
        return abandon(QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
    return true;
}

bool copyRangeTo(int in, int64_t offset, int64_t count, int out, std::string* error) {
    std::vector<char> buf(static_cast<size_t>(std::min<int64_t>(count, kChunk)));
    while (count > 0) {
        const ssize_t n = ::pread(in, buf.data(), static_cast<size_t>(std::min<int64_t>(count, int64_t(buf.size()))),
                                  static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "读取文件失败"), errno);
        if (n == 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "读取文件失败：文件在改写时变短了"));
        if (!writeAll(out, buf.data(), static_cast<size_t>(n)))
            return fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
        offset += n;
        count -= n;
    }
    return true;
}

bool writeFully(int fd, std::string_view data) {
    return writeAll(fd, data.data(), data.size());
}

bool installTemp(const std::string& tempPath, const std::string& path, bool replace, std::string* error) {
    const bool moved = replace ? sys::rename(tempPath.c_str(), path.c_str()) == 0
                               : renameNoReplace(tempPath, path, error);
    if (!moved) {
        const int e = errno;
        ::unlink(tempPath.c_str());
        return replace ? fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), e) : false;
    }
    // The new name must be on disk too before the old content is gone for good.
    syncFolderOf(path);
    return true;
}

namespace {

std::function<void(const std::string&)>& beforeChangeHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void beforeChange(const std::string& path) {
    if (const auto& hook = beforeChangeHook())
        hook(path);
}

// The user's file at `path` opened for a change where it lies; -1 when it must not be changed.
int openForChange(const std::string& path, int flags, std::string* error) {
    // O_NONBLOCK: a named pipe with the file's name must not hold the run.
    Fd fd(sys::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.valid())
        fail(error, QT_TRANSLATE_NOOP("qv", "无法打开文件"), errno);
    else if (::fstat(fd.get(), &st) != 0)
        fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件"), errno);
    else if (!S_ISREG(st.st_mode))
        fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件：不是普通文件"));
    else if (!(st.st_mode & S_IWUSR))
        fail(error, QT_TRANSLATE_NOOP("qv", "文件是只读的，未改动"));
    else
        return fd.release();
    return -1;
}

} // namespace

void setBeforeChangeHook(std::function<void(const std::string& path)> hook) { beforeChangeHook() = std::move(hook); }

bool appendInPlace(const std::string& path, std::string_view bytes, std::string* error) {
    Fd fd(openForChange(path, O_WRONLY | O_APPEND, error));
    if (!fd.valid())
        return false;
    beforeChange(path);
    off_t start = -1, end = -1; // of what this call wrote, while it is one stretch
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t n = sys::write(fd.get(), rest.data(), rest.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : EIO;
            // Take back a partial text only while nothing of another program follows it.
            struct stat st;
            const bool alone = start >= 0 && ::fstat(fd.get(), &st) == 0 && st.st_size == end;
            if (alone && ::ftruncate(fd.get(), start) == 0)
                return fail(error, QT_TRANSLATE_NOOP("qv", "追加写入失败，文件未改动"), e);
            return fail(error, start >= 0 ? QT_TRANSLATE_NOOP("qv", "追加写入失败，只写入了一部分") : QT_TRANSLATE_NOOP("qv", "追加写入失败"), e);
        }
        const off_t at = ::lseek(fd.get(), 0, SEEK_CUR);
        if (start < 0 || at - n == end) {
            start = start < 0 ? at - n : start;
            end = at;
        } else {
            start = -1; // another writer came in between: nothing can be taken back any more
        }
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (sys::fdatasync(fd.get()) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
    return fd.close() || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
}

bool overwriteInPlace(const std::string& path, int64_t offset, std::string_view expected, std::string_view bytes,
                      std::string* error) {
    if (expected.size() != bytes.size() || offset < 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), EINVAL);
    Fd fd(openForChange(path, O_RDWR, error));
    if (!fd.valid())
        return false;
    std::string now(expected.size(), '\0');
    const ssize_t got = readFull(fd.get(), now.data(), now.size(), static_cast<off_t>(offset));
    if (got < 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件"), errno);
    if (static_cast<size_t>(got) != now.size() || now != expected)
        return fail(error, QT_TRANSLATE_NOOP("qv", "文件在读取之后被其他程序改动了，未改动"));
    beforeChange(path);
    auto put = [&](std::string_view data) {
        for (size_t done = 0; done < data.size();) {
            const ssize_t n = sys::pwrite(fd.get(), data.data() + done, data.size() - done,
                                       static_cast<off_t>(offset + static_cast<int64_t>(done)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    };
    if (!put(bytes)) {
        const int e = errno;
        const bool restored = put(expected);
        return fail(error, restored ? QT_TRANSLATE_NOOP("qv", "写入文件失败，文件未改动") : QT_TRANSLATE_NOOP("qv", "写入文件失败，文件可能已损坏"), e);
    }
    if (sys::fdatasync(fd.get()) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
    return fd.close() || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
}

bool replaceIfUnchanged(const std::string& tempPath, const std::string& path, const struct stat& original,
                        std::string* error) {
    beforeChange(path);
    struct stat now;
    const auto same = [](const struct timespec& a, const struct timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (::lstat(path.c_str(), &now) != 0 || now.st_dev != original.st_dev || now.st_ino != original.st_ino ||
        now.st_size != original.st_size || !same(now.st_mtim, original.st_mtim) ||
        !same(now.st_ctim, original.st_ctim)) {
        ::unlink(tempPath.c_str());
        return fail(error, kChangedMeanwhile);
    }
    return installTemp(tempPath, path, true, error);
}

namespace {

// What an output file at `path` gets: the mode of the file it replaces when that one is ours,
// else the usual mode of a new file. A symbolic link or anything but a regular file is refused.
bool outputTarget(const std::string& path, mode_t& mode, std::string* error) {
    if (path.empty() || lastComponent(path).empty() || path.back() == '/')
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), ENOENT);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), errno);
        mode = 0666 & ~currentUmask();
        return true;
    }
    if (S_ISLNK(st.st_mode))
        return fail(error, kLinkRefused);
    if (!S_ISREG(st.st_mode))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    // Someone else's file lends nothing: a planted file must not make ours writable to its owner.
    mode = st.st_uid == ::geteuid() ? st.st_mode & 07777 : 0666 & ~currentUmask();
    return true;
}

} // namespace

bool writeOutputFile(const std::string& path, const std::string& bytes, std::string* error) {
    mode_t mode = 0;
    if (!outputTarget(path, mode, error))
        return false;
    std::string temp;
    return writeTempBeside(path, bytes, mode, nullptr, temp, error) && installTemp(temp, path, true, error);
}

bool writeSettingsFile(const std::string& path, const std::string& bytes, std::string* error) {
    struct stat st;
    const bool found = ::lstat(path.c_str(), &st) == 0;
    if (!found || !S_ISLNK(st.st_mode)) {
        if (found && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
            return fail(error, kReadOnlyRefused);
        return writeOutputFile(path, bytes, error);
    }
    const uid_t user = ::geteuid();
    if (st.st_uid != user)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件：符号链接不属于当前用户"));
    struct stat target;
    if (::stat(path.c_str(), &target) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件：符号链接指向的文件无法访问"), errno);
    if (!S_ISREG(target.st_mode))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), S_ISDIR(target.st_mode) ? EISDIR : EINVAL);
    if (target.st_uid != user)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件：符号链接指向的文件不属于当前用户"));
    if (!(target.st_mode & S_IWUSR))
        return fail(error, kReadOnlyRefused);
    // The resolved path must still be the file that was checked; the rename then replaces that
    // entry itself and follows nothing.
    const std::string resolved = realPath(path);
    struct stat now;
    if (resolved.empty() || ::lstat(resolved.c_str(), &now) != 0 || !S_ISREG(now.st_mode) ||
        now.st_dev != target.st_dev || now.st_ino != target.st_ino)
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件：符号链接在写入时被改动"));
    std::string temp;
    return writeTempBeside(resolved, bytes, target.st_mode & 07777, &target, temp, error) &&
           installTemp(temp, resolved, true, error);
}

bool isOwnTemporaryName(std::string_view name) {
    if (name.size() < 2 + kTempMark.size() + kTempRandom || name.front() != '.')
        return false;
    const std::string_view tail = name.substr(name.size() - kTempRandom);
    return name.substr(name.size() - kTempRandom - kTempMark.size(), kTempMark.size()) == kTempMark &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool isLiveTemporary(int folderFd, std::string_view name) {
    if (!isOwnTemporaryName(name))
        return false;
    // O_NONBLOCK and the type test: a pipe or a device with such a name is never opened for long.
    Fd fd(sys::openat(folderFd, std::string(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        return false;
    // A shared lock is refused only while a writer holds its exclusive one; ours goes with the close.
    return ::flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Owners that must know whether the last bytes reached the disk call close(&error) themselves.
AppendFile::~AppendFile() { (void)close(nullptr); }

bool AppendFile::create(const std::string& path, mode_t mode, std::string_view firstBytes, std::string* error) {
    (void)close(nullptr); // as in the destructor: an owner that cares closes the earlier file first
    mode_t usual = 0;
    if (!outputTarget(path, usual, error)) // refuses a planted link
        return false;
    std::string temp;
    Fd out(createTempBeside(path, temp, error));
    if (!out.valid())
        return false;
    const bool written = writeAll(out.get(), firstBytes.data(), firstBytes.size()) || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
    if (!written || ::fchmod(out.get(), mode) != 0 || sys::fsync(out.get()) != 0) {
        if (written)
            fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
        ::unlink(temp.c_str());
        return false;
    }
    // rename() replaces a link planted since the check instead of following it.
    if (!installTemp(temp, path, true, error))
        return false;
    m_fd = out.release();
    return true;
}

bool AppendFile::openForAppend(const std::string& path, std::string* error) {
    (void)close(nullptr); // as in the destructor: an owner that cares closes the earlier file first
    m_fd = sys::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    return m_fd >= 0 || fail(error, QT_TRANSLATE_NOOP("qv", "无法打开文件"), errno);
}

bool AppendFile::append(std::string_view bytes, std::string* error) {
    if (m_fd < 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), EBADF);
    return writeAll(m_fd, bytes.data(), bytes.size()) || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
}

bool AppendFile::sync(std::string* error) {
    if (m_fd < 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), EBADF);
    return sys::fdatasync(m_fd) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
}

bool AppendFile::close(std::string* error) {
    if (m_fd < 0)
        return true;
    const int fd = std::exchange(m_fd, -1);
    const bool synced = sys::fsync(fd) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno);
    return (sys::close(fd) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno)) && synced;
}

bool ensurePrivateFolder(const std::string& path, std::string* error) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        const std::string parent(folderPart(path));
        std::error_code ec;
        if (!parent.empty())
            std::filesystem::create_directories(std::filesystem::path(parent), ec);
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建目录"), errno);
        if (::lstat(path.c_str(), &st) != 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建目录"), errno);
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法使用目录：它不是当前用户的目录（可能是一个符号链接）"));
    return true;
}

bool FileLock::tryLock(const std::string& path, std::string* error) {
    Fd fd(sys::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法打开文件"), errno);
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return fail(error, QT_TRANSLATE_NOOP("qv", "文件正被另一个任务使用"), errno);
    if (m_fd >= 0)
        sys::close(m_fd);
    m_fd = fd.release();
    return true;
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        sys::close(m_fd);
}

FolderLocks::~FolderLocks() {
    for (const int fd : m_fds)
        sys::close(fd);
}

bool FolderLocks::lock(const std::string& folder, std::string& busy) {
    // A run over more folders than the process may hold open locks the first of them only.
    constexpr size_t kMostLocks = 768;
    if (m_fds.size() >= kMostLocks)
        return true;
    Fd fd(sys::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return true;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            return true; // no locks here
        busy = folder;
        return false;
    }
    m_fds.push_back(fd.release());
    return true;
}

bool readLink(const std::string& path, std::string& target) {
    std::vector<char> buf(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0)
            return false;
        if (static_cast<size_t>(n) < buf.size()) {
            target.assign(buf.data(), static_cast<size_t>(n));
            return true;
        }
        buf.resize(buf.size() * 2);
    }
}

std::string realPath(const std::string& path) {
    char* r = ::realpath(path.c_str(), nullptr);
    if (!r)
        return {};
    std::string s = r;
    std::free(r);
    return s;
}

void copyUserXattrs(int fromFd, int toFd) {
    const ssize_t size = ::flistxattr(fromFd, nullptr, 0);
    if (size <= 0)
        return;
    std::vector<char> names(static_cast<size_t>(size));
    const ssize_t got = ::flistxattr(fromFd, names.data(), names.size());
    if (got <= 0)
        return;
    std::vector<char> value;
    for (size_t i = 0; i < static_cast<size_t>(got);) {
        const char* name = names.data() + i;
        i += std::strlen(name) + 1;
        if (std::strncmp(name, "user.", 5) != 0)
            continue;
        const ssize_t n = ::fgetxattr(fromFd, name, nullptr, 0);
        if (n < 0)
            continue;
        value.resize(static_cast<size_t>(n));
        const ssize_t m = ::fgetxattr(fromFd, name, value.data(), value.size());
        if (m >= 0)
            ::fsetxattr(toFd, name, value.data(), static_cast<size_t>(m), 0);
    }
}

} // namespace qv::posix
