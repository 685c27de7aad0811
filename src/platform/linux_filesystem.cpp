/*
 * Implements the Linux FileSystem and its per-folder session. Paths arrive in the engine's text
 * encoding and go through gbToDisk before each system call; names read back go through diskToGb
 * unless they are pure ASCII. Folder listings are read with readdir into a FolderListing and then
 * put in order by SortKeys. LinuxFolderSession keeps up to eight O_PATH descriptors so repeated
 * calls in one folder resolve a single name, and falls back to the path-based FolderSession
 * defaults near the end. Hidden, system and archive flags live in the user.DOSATTRIB extended
 * attribute beside the mode bits and dot-names, and fileSystem() returns whatever setFileSystem
 * installed, else one lazily made Linux instance.
 */
#include "platform/filesystem.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "platform/posix_io.h"
#include "platform/syscalls.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <fstream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qv {

namespace {

using posix::fail;
using posix::Fd;

constexpr const char* kDosAttrib = "user.DOSATTRIB";
// Only these three flags are taken from the attribute. Read-only and directory always come from
// the mode, and hidden can also come from a dot-name.
constexpr uint32_t kDosFlags = attrHidden | attrSystem | attrArchive;

// ".profile" counts as a dot-name, while "." (size 1) and ".." do not.
bool isDotName(std::string_view name) { return name.size() > 1 && name.front() == '.' && name != ".."; }

// The DOS flags kept in user.DOSATTRIB; false when there are none. The text form is "0xNN"; the
// binary form written by newer file servers starts with the same text and a NUL.
bool readDosValue(const std::string& disk, uint32_t& value) {
    // A first read into 64 bytes covers the usual text form. On ERANGE the size is asked for and
    // the read is repeated. If the value grows between those two calls, the second read fails and
    // the file counts as having no flags.
    std::string buf(64, '\0');
    ssize_t n = ::getxattr(disk.c_str(), kDosAttrib, buf.data(), buf.size());
    if (n < 0 && errno == ERANGE) {
        n = ::getxattr(disk.c_str(), kDosAttrib, nullptr, 0);
        buf.assign(n > 0 ? static_cast<size_t>(n) : 0, '\0');
        n = n > 0 ? ::getxattr(disk.c_str(), kDosAttrib, buf.data(), buf.size()) : -1;
    }
    if (n < 0)
        return false;
    buf.resize(static_cast<size_t>(n));
    // Built from c_str so it stops at the first NUL. A binary value that starts "0x20" and a NUL
    // reads as "0x20".
    const std::string_view text(buf.c_str()); // up to the first NUL
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    char* end = nullptr;
    // Parses the hex digits after "0x", so "0x20" gives 32. "0xZZ" leaves end at the start, and
    // the check below returns false.
    value = static_cast<uint32_t>(std::strtoul(buf.c_str() + 2, &end, 16));
    return end != buf.c_str() + 2;
}

// Seconds and nanoseconds are combined into one count since the epoch. A negative tv_sec with a
// positive tv_nsec still adds up to the right instant.
CalendarTime calendarOf(const struct statx_timestamp& t) {
    return calendarFromUnixNanos(t.tv_sec * 1'000'000'000LL + t.tv_nsec);
}

// A time the caller wants written; UTIME_OMIT for a zero or impossible one (hour 24, 31 February),
// which leaves that time as it is.
struct timespec timespecOf(int64_t nanos) {
    // Rounds toward minus infinity so tv_nsec stays in [0, 1e9), as utimensat requires. nanos = -1
    // gives sec = -1 and nsec = 999999999. nanos = -1e9 gives sec = -1 and nsec = 0.
    const int64_t sec = nanos >= 0 ? nanos / 1'000'000'000 : -((-nanos + 999'999'999) / 1'000'000'000);
    return {static_cast<time_t>(sec), static_cast<long>(nanos - sec * 1'000'000'000)};
}

struct timespec requestedTime(const CalendarTime& t) {
    int64_t nanos = 0;
    // With UTIME_OMIT in tv_nsec the kernel ignores tv_sec, so 0 is enough there.
    if (t.isZero() || !unixNanosFromCalendar(t, nanos))
        return {0, UTIME_OMIT};
    return timespecOf(nanos);
}

// Example: ".bashrc" with mode 0444 and DOSATTRIB "0x20" gets read-only, hidden and whatever 0x20
// maps to within kDosFlags. withDosFlags false skips the getxattr call entirely.
uint32_t attributeWord(const std::string& disk, unsigned mode, bool withDosFlags) {
    uint32_t word = 0;
    if (!(mode & S_IWUSR))
        word |= attrReadOnly;
    if (isDotName(posix::lastComponent(disk)))
        word |= attrHidden;
    if (S_ISDIR(mode))
        word |= attrDirectory;
    uint32_t dos = 0;
    if (withDosFlags && readDosValue(disk, dos))
        word |= dos & kDosFlags;
    // An existing entry with no flag set gets attrNormal instead of an empty word. The base
    // FileSystem::entryStatus reads an empty word as "missing".
    return word ? word : attrNormal;
}

// folderFd is AT_FDCWD or an open folder. path is a single name or an absolute or relative path.
bool stampAt(int folderFd, const char* path, bool followLinks, EntryStamp& out) {
    struct statx sx;
    // An empty path asks about the open folder itself.
    const int flags = AT_STATX_SYNC_AS_STAT | (followLinks ? 0 : AT_SYMLINK_NOFOLLOW) | (path[0] ? 0 : AT_EMPTY_PATH);
    if (::statx(folderFd, path, flags, STATX_INO | STATX_MODE | STATX_SIZE | STATX_ATIME | STATX_MTIME | STATX_BTIME,
                &sx) != 0)
        return false;
    const auto nanos = [](const struct statx_timestamp& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; };
    // Major goes in the high 32 bits and minor in the low, so two devices compare equal only if
    // both parts match.
    out.device = (static_cast<uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    out.inode = sx.stx_ino;
    out.size = static_cast<int64_t>(sx.stx_size);
    // Keeps the permission, setuid, setgid and sticky bits. The file-type bits are dropped.
    out.mode = sx.stx_mode & 07777;
    out.accessedNs = nanos(sx.stx_atime);
    out.modifiedNs = nanos(sx.stx_mtime);
    // File systems that report no birth time get 0 here.
    out.bornNs = (sx.stx_mask & STATX_BTIME) ? nanos(sx.stx_btime) : 0;
    return true;
}

// The order of a folder's listing: by the upper-case fold of the engine text (asciiUpper, which
// leaves the bytes of multi-byte characters alone), ties by the plain bytes. ASCII names, the
// common case, are folded as they are compared; other names keep their folded text. The first 16
// folded bytes are held as two numbers, which settle most comparisons without reading a name.
class SortKeys {
public:
    // For the listing's last entry.
    void add(const FolderListing& listing) {
        // Keys are added after the entry, so listing.size() - 1 is the entry this key belongs to.
        Key key;
        key.entry = static_cast<uint32_t>(listing.size() - 1);
        const std::string_view name = listing.name(key.entry);
        std::string_view folded = name;
        // A non-ASCII name is folded once and stored in m_folded. An ASCII name keeps kAsName and
        // is folded byte by byte whenever it is read, so it costs no storage.
        if (!isAscii(name)) {
            key.folded = static_cast<uint32_t>(m_folded.size());
            m_folded += asciiUpper(name);
            folded = std::string_view(m_folded).substr(key.folded);
        }
        const bool foldNow = key.folded == kAsName;
        for (size_t i = 0; i < 16 && i < folded.size(); ++i)
            key.head[i / 8] |= uint64_t(byteAt(folded, i, foldNow)) << (56 - 8 * (i % 8));
        m_keys.push_back(key);
    }

    void reserve(size_t entries) { m_keys.reserve(entries); }

    void sort(FolderListing& listing) {
        // Equal heads mean the first 16 folded bytes match. Names hold no NUL, so the zero padding
        // cannot tie with a real byte.
        std::sort(m_keys.begin(), m_keys.end(), [&](const Key& a, const Key& b) {
            if (a.head[0] != b.head[0])
                return a.head[0] < b.head[0];
            if (a.head[1] != b.head[1])
                return a.head[1] < b.head[1];
            const std::string_view nameA = listing.name(a.entry), nameB = listing.name(b.entry);
            const int c = compareFolded(folded(a, nameA), a.folded == kAsName, folded(b, nameB), b.folded == kAsName);
            // Names that fold alike are ordered by their raw bytes, so "A" comes before "a". This
            // makes the order total, and the result does not depend on how std::sort meets equal
            // keys.
            return c != 0 ? c < 0 : nameA < nameB;
        });
        // Only the entry records are reordered. They hold offsets into listing.text, which stays
        // as it was.
        std::vector<FolderListing::Entry> sorted;
        sorted.reserve(m_keys.size());
        for (const Key& k : m_keys)
            sorted.push_back(listing.entries[k.entry]);
        listing.entries.swap(sorted);
    }

private:
    // Folded text offsets are far below this value, so it can mark "no stored folded text".
    static constexpr uint32_t kAsName = UINT32_MAX; // an ASCII name, folded as it is read
    struct Key {
        uint64_t head[2] = {0, 0}; // folded bytes 0-15, big-endian, zero past the end
        uint32_t entry = 0;
        // The stored fold has the name's length, because asciiUpper changes bytes but never their
        // count. folded() relies on this when it takes name.size() bytes.
        uint32_t folded = kAsName; // offset of the folded text in m_folded
    };

    static unsigned char byteAt(std::string_view text, size_t i, bool foldNow) {
        const auto c = static_cast<unsigned char>(text[i]);
        return foldNow && c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    }
    std::string_view folded(const Key& k, std::string_view name) const {
        return k.folded == kAsName ? name : std::string_view(m_folded).substr(k.folded, name.size());
    }
    // From byte 16 on: the heads were equal.
    static int compareFolded(std::string_view a, bool foldA, std::string_view b, bool foldB) {
        // The loop starts at 16 because the heads have already matched bytes 0 to 15.
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 16; i < n; ++i) {
            const unsigned char x = byteAt(a, i, foldA), y = byteAt(b, i, foldB);
            if (x != y)
                return x < y ? -1 : 1;
        }
        // When one name is a prefix of the other, the shorter one sorts first, the same as the
        // zero padding in the heads.
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    }

    std::vector<Key> m_keys;
    std::string m_folded;
};

// Room for the listing of an open folder, from its size, which bounds the bytes of its names on
// most file systems (ext4, xfs): room reserved is not touched until used, while growing would copy
// and fault anew. Returns the entries it made room for.
size_t reserveForFolder(DIR* dir, FolderListing& listing) {
    // 64 MiB caps the reservation, so a huge or wrongly sized folder cannot reserve without bound.
    constexpr off_t kMostBytes = off_t(64) << 20;
    constexpr size_t kSmallestEntry = 12; // ext4: an 8-byte header and the name padded to 4 bytes
    struct stat st;
    // Some file systems report 0 for a folder's size. The listing then grows as it goes and
    // nothing is reserved.
    if (::fstat(::dirfd(dir), &st) != 0 || st.st_size <= 0)
        return 0;
    const auto bytes = static_cast<size_t>(std::min(st.st_size, kMostBytes));
    listing.text.reserve(bytes);
    // Example: a 4096-byte ext4 folder reserves 4096 bytes of text and 341 entries.
    listing.entries.reserve(bytes / kSmallestEntry);
    return bytes / kSmallestEntry;
}

// A name the kernel takes as one entry of the folder it is given.
bool isSingleName(std::string_view name) {
    // ".", "..", names holding '/' and names holding NUL would not reach a single entry through
    // the *at calls, so they go the path way.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Calls relative to open folders (O_PATH descriptors), so the kernel looks up one name instead
// of walking the whole path each time. Anything out of the plain case (a failed rename, a folder
// that cannot be opened, an odd name) goes the path way, which knows every fallback.
class LinuxFolderSession final : public FolderSession {
public:
    using FolderSession::FolderSession;
    // The descriptors cached in m_open are closed when the session ends. Failed opens stored as -1
    // are skipped.
    ~LinuxFolderSession() override {
        for (const Open& o : m_open)
            if (o.fd >= 0)
                sys::close(o.fd);
    }

    bool rename(std::string_view folder, std::string_view from, std::string_view to, std::string* error) override {
        const int fd = folderFd(folder);
        bool done = false;
        // With RENAME_NOREPLACE an existing target makes the call fail instead of being
        // overwritten. Any failure, including a file system without the flag, is retried below
        // through the path-based rename, which reports the error.
        if (fd >= 0 && from != to && isSingleName(from) && isSingleName(to))
            done = sys::renameat2(fd, gbToDisk(from).c_str(), fd, gbToDisk(to).c_str(), RENAME_NOREPLACE) == 0;
        if (!done)
            done = FolderSession::rename(folder, from, to, error);
        if (done) {
            // A folder that moved, or one that now holds the other name, is opened afresh.
            forgetBelow(folder, from);
            forgetBelow(folder, to);
        }
        return done;
    }

    bool stampOf(std::string_view folder, std::string_view name, bool followLinks, EntryStamp& out) override {
        const int fd = folderFd(folder);
        if (fd < 0 || !isSingleName(name))
            return FolderSession::stampOf(folder, name, followLinks, out);
        // The name is looked up relative to the open folder, so the folder part of the path is not
        // walked again.
        return stampAt(fd, gbToDisk(name).c_str(), followLinks, out);
    }

    bool folderStamp(std::string_view folder, EntryStamp& out) override {
        const int fd = folderFd(folder);
        // The empty name with AT_EMPTY_PATH stats the O_PATH descriptor itself. If that fails, the
        // stat is retried by path.
        return fd >= 0 ? stampAt(fd, "", true, out) || FolderSession::folderStamp(folder, out)
                       : FolderSession::folderStamp(folder, out);
    }

    uint64_t heldFolder(std::string_view folder) override {
        (void)folderFd(folder);
        // Serials start at 1, so 0 means no descriptor is held. A folder that is evicted or
        // forgotten and then reopened gets a new number, which lets a caller tell that the
        // descriptor changed.
        return findSerial(folder);
    }

private:
    struct Open {
        std::string folder;
        int fd; // -1: could not be opened; the path way reports why
        uint64_t serial; // heldFolder's number; 0 without a descriptor
    };

    uint64_t findSerial(std::string_view folder) const {
        for (const Open& o : m_open)
            if (o.folder == folder)
                return o.serial;
        return 0;
    }
    static constexpr size_t kKept = 8;

    // The eight entries are searched in a line. A hit does not move its entry, so eviction always
    // drops the one opened earliest.
    int folderFd(std::string_view folder) {
        for (const Open& o : m_open)
            if (o.folder == folder)
                return o.fd;
        if (m_open.size() == kKept) {
            if (m_open.front().fd >= 0)
                sys::close(m_open.front().fd);
            m_open.erase(m_open.begin());
        }
        // Only folders written with a trailing '/' are opened. Others, and folders that fail to
        // open, are cached as -1, so later calls for them skip straight to the path way until the
        // entry leaves the cache.
        const int fd = folder.empty() || folder.back() != '/'
                           ? -1
                           : sys::open(gbToDisk(folder).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        m_open.push_back({std::string(folder), fd, fd >= 0 ? ++m_serials : 0});
        return fd;
    }

    // Drops the open folders at or below folder + name + "/".
    void forgetBelow(std::string_view folder, std::string_view name) {
        std::erase_if(m_open, [&](const Open& o) {
            // Example with folder "/a/" and name "b": "/a/b/" and "/a/b/c/" are dropped, while
            // "/a/bc/" is kept because the byte after "b" is not '/'. The size test keeps that
            // index in range.
            const bool below = o.folder.size() > folder.size() + name.size() &&
                               o.folder.compare(0, folder.size(), folder) == 0 &&
                               o.folder.compare(folder.size(), name.size(), name) == 0 &&
                               o.folder[folder.size() + name.size()] == '/';
            if (below && o.fd >= 0)
                sys::close(o.fd);
            return below;
        });
    }

    std::vector<Open> m_open;
    uint64_t m_serials = 0;
};

// The type /proc/self/mountinfo gives the mount of device `dev`; empty when none is found.
std::string mountTypeOf(dev_t dev) {
    std::ifstream in("/proc/self/mountinfo");
    // The trailing space added in the compare below keeps "98:0" from matching "98:01".
    const std::string wanted = std::to_string(major(dev)) + ":" + std::to_string(minor(dev));
    for (std::string line; std::getline(in, line);) {
        // "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue"
        const size_t idStart = line.find(' ', line.find(' ') + 1) + 1;
        if (idStart == 0 || line.compare(idStart, wanted.size() + 1, wanted + " ") != 0)
            continue;
        // Optional fields of any number come before " - ", and the file system type is the first
        // word after it. For the sample line this gives "ext3". When a device is mounted more than
        // once, the first line wins.
        const size_t dash = line.find(" - ");
        if (dash == std::string::npos)
            continue;
        const size_t typeStart = dash + 3, typeEnd = line.find(' ', typeStart);
        return line.substr(typeStart, typeEnd == std::string::npos ? std::string::npos : typeEnd - typeStart);
    }
    return {};
}

FolderNameRules rulesOfFolder(const std::string& disk) {
    FolderNameRules rules;
    // When the folder cannot be opened or queried, the default rules are returned: case kept and
    // no Windows name limits.
    Fd fd(sys::open(disk.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct statfs sf;
    struct stat st;
    if (!fd.valid() || ::fstatfs(fd.get(), &sf) != 0 || ::fstat(fd.get(), &st) != 0)
        return rules;
    // f_type is compared against the file-system magic numbers listed in the cases.
    switch (static_cast<unsigned long>(sf.f_type)) {
    case 0x4d44:     // FAT
    case 0x2011BAB0: // exFAT
    case 0x5346544e: // NTFS
    case 0x7366746e: // NTFS (ntfs3)
    case 0xFF534D42: // SMB shares
    case 0xFE534D42:
    case 0x517B:
        rules.caseInsensitive = rules.windowsNames = true;
        break;
    case 0x65735546: { // FUSE: the helper's name tells (ntfs-3g and exFAT mount as fuseblk)
        const std::string type = mountTypeOf(st.st_dev);
        // The FUSE magic alone does not say which helper serves the mount. Only a type that names
        // fuseblk, fat or ntfs gets the Windows rules, and any other FUSE mount keeps case.
        rules.caseInsensitive = rules.windowsNames = type.starts_with("fuseblk") ||
                                                     type.find("fat") != std::string::npos ||
                                                     type.find("ntfs") != std::string::npos;
        break;
    }
    default: {
        // A folder that ignores case on a file system that otherwise keeps it (ext4, f2fs).
        int flags = 0;
        // FS_CASEFOLD_FL is set per folder, so case-insensitivity is judged for this folder only.
        // A failing ioctl counts as case kept.
        rules.caseInsensitive = ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
        break;
    }
    }
    if (rules.caseInsensitive || rules.windowsNames)
        rules.fileSystem = mountTypeOf(st.st_dev);
    return rules;
}

class LinuxFileSystem final : public FileSystem {
public:
    // The session holds a reference to this file system and must not outlive it.
    std::unique_ptr<FolderSession> folderSession() override { return std::make_unique<LinuxFolderSession>(*this); }

    bool listFolder(const std::string& folder, std::vector<DirEntry>& out) override {
        return readFolder(folder, out, nullptr);
    }

    // Entries come out in SortKeys order, because they are copied from the sorted listing.
    bool readFolder(const std::string& folder, std::vector<DirEntry>& out, std::string* error) override {
        out.clear();
        FolderListing listing;
        if (!readListing(folder, listing, error))
            return false;
        out.reserve(listing.size());
        for (const FolderListing::Entry& e : listing.entries)
            out.push_back(DirEntry{std::string(listing.name(e)), e.isFolder, e.isSymlink});
        return true;
    }

    bool readListing(const std::string& folder, FolderListing& out, std::string* error) override {
        out.clear();
        if (folder.empty())
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取目录"), ENOENT);
        const std::string disk = gbToDisk(folder);
        DIR* dir = ::opendir(disk.c_str());
        if (!dir)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取目录"), errno);
        SortKeys keys;
        keys.reserve(reserveForFolder(dir, out));
        // readdir returns null both at the end and on error. errno is cleared before each call so
        // that a nonzero value afterwards can only come from a failed read.
        errno = 0;
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view raw = e->d_name;
            if (raw == "." || raw == "..")
                continue;
            // A copy being written is no row; an entry merely named like one (a leftover of a
            // killed run, a user's file) is listed as any other and never removed here.
            if (posix::isLiveTemporary(::dirfd(dir), raw)) {
                // isLiveTemporary may itself set errno, so errno is cleared again before the next
                // readdir.
                errno = 0;
                continue;
            }
            // d_type spares a stat per entry; only links and file systems without it need one.
            unsigned char type = e->d_type;
            struct stat st;
            // When fstatat fails, type stays DT_UNKNOWN, and the entry is listed as neither folder
            // nor link.
            if (type == DT_UNKNOWN && ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
            const bool isSymlink = type == DT_LNK;
            // A link counts as a folder when its target, followed by a second fstatat, is one. A
            // dangling link is a plain link row.
            const bool isFolder = type == DT_DIR ||
                                  (isSymlink && ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode));
            if (isAscii(raw)) // its own engine text: no conversion, no string of its own
                out.add(raw, isFolder, isSymlink);
            else
                out.add(diskToGb(raw), isFolder, isSymlink);
            // This must come after out.add, because add keys the listing's last entry.
            keys.add(out);
            errno = 0;
        }
        const int readError = errno;
        ::closedir(dir);
        if (readError) {
            // A partial listing is not kept, so a caller never mistakes a failed read for a short
            // folder.
            out.clear();
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取目录"), readError);
        }
        keys.sort(out);
        return true;
    }

    // Unlike readListing, this gives names in readdir order with no types, and it keeps temporary
    // copies.
    bool readNames(const std::string& folder, FolderListing& out) override {
        out.clear();
        DIR* dir = folder.empty() ? nullptr : ::opendir(gbToDisk(folder).c_str());
        if (!dir)
            return false;
        reserveForFolder(dir, out);
        errno = 0;
        while (const dirent* e = ::readdir(dir)) {
            const std::string_view raw = e->d_name;
            if (raw == "." || raw == "..")
                continue;
            if (isAscii(raw))
                out.add(raw);
            else
                out.add(diskToGb(raw));
            errno = 0;
        }
        const int readError = errno;
        ::closedir(dir);
        // On a read error the names read so far stay in out, but the result is false.
        return readError == 0;
    }

    bool exists(const std::string& path) override {
        struct stat st;
        // lstat is used, so a dangling link still exists. isFolder below uses stat and follows
        // links.
        return !path.empty() && ::lstat(gbToDisk(path).c_str(), &st) == 0;
    }

    bool isFolder(const std::string& path) override {
        struct stat st;
        return !path.empty() && ::stat(gbToDisk(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    int64_t fileSize(const std::string& path) override {
        struct stat st;
        if (path.empty() || ::stat(gbToDisk(path).c_str(), &st) != 0)
            return -1;
        // Returns -1 for a missing entry and 0 for a folder whatever its stored size.
        return S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
    }

    uint32_t attributes(const std::string& path) override {
        const std::string disk = gbToDisk(path);
        struct stat st;
        // Returns 0 for a missing entry, which callers can tell apart from any attribute word of
        // an existing one.
        if (disk.empty() || ::stat(disk.c_str(), &st) != 0)
            return 0;
        return attributeWord(disk, st.st_mode, true);
    }

    EntryStatus entryStatus(const std::string& path, unsigned query) override {
        const bool withTimes = query & queryTimes;
        EntryStatus status;
        const std::string disk = gbToDisk(path);
        struct statx sx;
        // Times are asked for only when wanted. The kernel may still fill fields that were not
        // asked for, but only the asked ones are read.
        const unsigned mask = STATX_TYPE | STATX_MODE | STATX_SIZE | (withTimes ? STATX_ATIME | STATX_MTIME | STATX_BTIME : 0);
        if (disk.empty() || ::statx(AT_FDCWD, disk.c_str(), AT_STATX_SYNC_AS_STAT, mask, &sx) != 0)
            return status;
        status.exists = true;
        status.size = S_ISDIR(sx.stx_mode) ? 0 : static_cast<int64_t>(sx.stx_size);
        status.attributes = attributeWord(disk, sx.stx_mode, query & queryDosFlags);
        if (withTimes) {
            status.hasTimes = true;
            if (sx.stx_mask & STATX_BTIME)
                status.times.created = calendarOf(sx.stx_btime);
            status.times.accessed = calendarOf(sx.stx_atime);
            status.times.modified = calendarOf(sx.stx_mtime);
        }
        return status;
    }

    bool setAttributes(const std::string& path, uint32_t word, std::string* error) override {
        const std::string disk = gbToDisk(path);
        struct stat st;
        if (disk.empty() || ::stat(disk.c_str(), &st) != 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置属性"), disk.empty() ? ENOENT : errno);
        // Every check comes before the first change, so a refused word changes nothing.
        if ((word & attrDirectory) && !S_ISDIR(st.st_mode))
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置属性：文件不能带有目录属性"));
        const bool dotName = isDotName(posix::lastComponent(disk));
        if (dotName && !(word & attrHidden))
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法取消隐藏属性：名称以“.”开头的文件总是隐藏的"));

        uint32_t oldValue = 0;
        const bool hadValue = readDosValue(disk, oldValue);
        // A dot-name is hidden by its name; the flag is stored only where the name does not say it.
        const uint32_t wanted = (word & (attrSystem | attrArchive)) | (dotName ? 0 : word & attrHidden);
        // Bits of the old value outside the three DOS flags are kept as they were.
        const uint32_t newValue = (oldValue & ~kDosFlags) | wanted;
        // The attribute is written only when a stored flag actually changes. A word that changes
        // nothing therefore works even on file systems without user xattrs.
        const bool writeDos = (oldValue & kDosFlags) != wanted;
        if (writeDos) {
            const std::string text = "0x" + hexText(newValue);
            if (::setxattr(disk.c_str(), kDosAttrib, text.data(), text.size(), 0) != 0) {
                // Clearing flags that were never stored needs no attribute at all.
                return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置系统、存档或隐藏属性（文件系统不支持扩展属性 user.DOSATTRIB）"), errno);
            }
        }

        const mode_t mode = st.st_mode & 07777;
        // Read-only takes every write bit away, as users expect; clearing it gives the owner's back.
        const mode_t newMode = (word & attrReadOnly) ? mode & ~mode_t(0222) : mode | S_IWUSR;
        if (newMode != mode && ::chmod(disk.c_str(), newMode) != 0) {
            const int e = errno;
            // Restores the old attribute, or removes it when there was none, so a failed chmod
            // leaves the flags as they were before the call.
            if (writeDos) {
                const std::string text = "0x" + hexText(oldValue);
                if (hadValue)
                    ::setxattr(disk.c_str(), kDosAttrib, text.data(), text.size(), 0);
                else
                    ::removexattr(disk.c_str(), kDosAttrib);
            }
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置只读属性"), e);
        }
        return true;
    }

    bool readFileTimes(const std::string& path, FileTimes& out) override {
        out = {};
        struct statx sx;
        if (path.empty() || ::statx(AT_FDCWD, gbToDisk(path).c_str(), AT_STATX_SYNC_AS_STAT,
                                    STATX_ATIME | STATX_MTIME | STATX_BTIME, &sx) != 0)
            return false;
        // Without a birth time, created stays at its default.
        if (sx.stx_mask & STATX_BTIME)
            out.created = calendarOf(sx.stx_btime);
        out.accessed = calendarOf(sx.stx_atime);
        out.modified = calendarOf(sx.stx_mtime);
        return true;
    }

    bool writeFileTimes(const std::string& path, const FileTimes& times, std::string* error) override {
        const std::string disk = gbToDisk(path);
        struct statx sx;
        if (disk.empty() ||
            ::statx(AT_FDCWD, disk.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME, &sx) != 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置文件时间"), disk.empty() ? ENOENT : errno);
        // Only a real requested creation time is checked. A zero or impossible one is skipped,
        // like the other two times.
        if (requestedTime(times.created).tv_nsec != UTIME_OMIT) {
            // Linux cannot set a birth time. The weekday is not part of the time (callers may
            // leave it stale after editing the date).
            CalendarTime current;
            if (sx.stx_mask & STATX_BTIME)
                current = calendarOf(sx.stx_btime);
            CalendarTime wanted = times.created;
            // The weekday is copied from the current time, so only the date and time of day are
            // compared.
            wanted.weekday = current.weekday;
            // A request equal to the current birth time passes, so writing back times just read
            // does not fail.
            if (!(sx.stx_mask & STATX_BTIME) || wanted != current)
                return fail(error, QT_TRANSLATE_NOOP("qv", "无法修改创建时间：此系统不能设置文件的创建时间"));
        }
        const struct timespec ts[2] = {requestedTime(times.accessed), requestedTime(times.modified)};
        // Nothing to set, so no call is made and nothing can fail.
        if (ts[0].tv_nsec == UTIME_OMIT && ts[1].tv_nsec == UTIME_OMIT)
            return true;
        // Flags 0 follows symlinks, so the times of the link's target change.
        if (::utimensat(AT_FDCWD, disk.c_str(), ts, 0) != 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置文件时间"), errno);
        return true;
    }

    bool stampOf(const std::string& path, bool followLinks, EntryStamp& out) override {
        // An empty path is refused before it could be passed to statx as the empty name.
        return !path.empty() && stampAt(AT_FDCWD, gbToDisk(path).c_str(), followLinks, out);
    }

    bool setMode(const std::string& path, uint32_t mode, std::string* error) override {
        // Only the permission and special bits are passed to chmod.
        return ::chmod(gbToDisk(path).c_str(), static_cast<mode_t>(mode & 07777)) == 0 ||
               fail(error, QT_TRANSLATE_NOOP("qv", "无法设置文件权限"), errno);
    }

    bool setExactTimes(const std::string& path, int64_t accessedNs, int64_t modifiedNs, std::string* error) override {
        // Every value is written exactly. Unlike writeFileTimes, 0 means the epoch, not "leave as
        // is".
        const struct timespec ts[2] = {timespecOf(accessedNs), timespecOf(modifiedNs)};
        return ::utimensat(AT_FDCWD, gbToDisk(path).c_str(), ts, 0) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "无法设置文件时间"), errno);
    }

    bool rename(const std::string& from, const std::string& to, std::string* error) override {
        return posix::renameNoReplace(gbToDisk(from), gbToDisk(to), error);
    }

    bool copy(const std::string& from, const std::string& to, std::string* error) override {
        return posix::copyEntry(gbToDisk(from), gbToDisk(to), false, error);
    }

    bool remove(const std::string& path, std::string* error) override {
        return posix::removeEntry(gbToDisk(path), error);
    }

    bool moveToTrash(const std::string& path, std::string* error) override {
        // Without an existing data folder Qt may take the trash to be relative to the working
        // folder and move the entry there; make sure the folder is there first.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (data.isEmpty() || !QDir().mkpath(data)) {
            // trGb gives the message in the engine's text encoding, like the fail() messages
            // elsewhere.
            if (error)
                *error = trGb("找不到回收站");
            return false;
        }
        QFile file(QFile::decodeName(QByteArray::fromStdString(gbToDisk(path))));
        if (file.moveToTrash())
            return true;
        if (error)
            *error = utf8ToGb(file.errorString().toStdString());
        return false;
    }

    bool createFolder(const std::string& path, std::string* error) override {
        // The mkdir mode is reduced by the process umask.
        return ::mkdir(gbToDisk(path).c_str(), 0777) == 0 || fail(error, QT_TRANSLATE_NOOP("qv", "无法创建目录"), errno);
    }

    bool createEmptyFile(const std::string& path, std::string* error) override {
        // O_EXCL makes the call fail with EEXIST when anything, a dangling link included, is
        // already at the path.
        Fd fd(sys::open(gbToDisk(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        return fd.valid() || fail(error, QT_TRANSLATE_NOOP("qv", "无法创建文件"), errno);
    }

    bool createSymlink(const std::string& target, const std::string& linkPath, std::string* error) override {
        // The target is stored as given after encoding conversion. It is neither resolved nor
        // checked to exist.
        return ::symlink(gbToDisk(target).c_str(), gbToDisk(linkPath).c_str()) == 0 ||
               fail(error, QT_TRANSLATE_NOOP("qv", "无法创建符号链接"), errno);
    }

    std::string symlinkTarget(const std::string& path) override {
        std::string target;
        // Returns empty for a non-link or when the link cannot be read.
        return posix::readLink(gbToDisk(path), target) ? diskToGb(target) : std::string();
    }

    bool readFile(const std::string& path, std::string& bytes, std::string* error) override {
        bytes.clear();
        // O_NONBLOCK: opening a named pipe must not wait for a writer; only regular files are read.
        Fd fd(sys::open(gbToDisk(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!fd.valid())
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件"), errno);
        struct stat st;
        // A FIFO, device or folder that opened without blocking is refused here before any read.
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件：不是普通文件"));
        // The size only sets the capacity. The loop reads until end of file, so a file that grew
        // is read in full.
        bytes.reserve(static_cast<size_t>(st.st_size));
        char buf[65536];
        for (;;) {
            const ssize_t n = sys::read(fd.get(), buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const int e = errno;
                // Bytes already read are discarded on error, so a failure never returns part of a
                // file.
                bytes.clear();
                return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件"), e);
            }
            if (n == 0)
                return true;
            bytes.append(buf, static_cast<size_t>(n));
        }
    }

    bool readRange(const std::string& path, int64_t offset, int64_t count, std::string& bytes) override {
        bytes.clear();
        if (offset < 0 || count < 0)
            return false;
        Fd fd(sys::open(gbToDisk(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        struct stat st;
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        // Example: a 100-byte file with offset 90 and count 20 reads 10 bytes. An offset past the
        // end gives no bytes and true.
        const int64_t available = std::max<int64_t>(0, static_cast<int64_t>(st.st_size) - offset);
        bytes.resize(static_cast<size_t>(std::min(count, available)));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd.get(), bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(offset + static_cast<int64_t>(done)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                bytes.clear();
                return false;
            }
            if (n == 0)
                break;
            done += static_cast<size_t>(n);
        }
        // A file that shrank after fstat yields fewer bytes, and the call still returns true.
        bytes.resize(done);
        return true;
    }

    bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* error) override {
        std::string disk = gbToDisk(path);
        struct stat st;
        if (!disk.empty() && ::lstat(disk.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // Replace the file the link points to and keep the link.
            disk = posix::realPath(disk);
            if (disk.empty())
                return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件：符号链接指向的文件不存在"), ENOENT);
        }
        const bool existed = !disk.empty() && ::stat(disk.c_str(), &st) == 0;
        if (existed && !S_ISREG(st.st_mode))
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        // An existing file keeps its permission bits. A new one gets 0666 less the umask, like a
        // file made with open.
        const mode_t mode = existed ? st.st_mode & 07777 : 0666 & ~posix::currentUmask();
        std::string temp;
        return posix::writeTempBeside(disk, bytes, mode, existed ? &st : nullptr, temp, error) &&
               posix::installTemp(temp, disk, true, error);
    }

    bool writeNewFile(const std::string& path, const std::string& bytes, std::string* error) override {
        const std::string disk = gbToDisk(path);
        struct stat st;
        // lstat is used, so a dangling link at the path counts as taken.
        if (disk.empty() || ::lstat(disk.c_str(), &st) == 0)
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法创建文件"), disk.empty() ? ENOENT : EEXIST);
        // Written aside and put in place without replacing, so no half-written file is ever seen.
        std::string temp;
        return posix::writeTempBeside(disk, bytes, 0666 & ~posix::currentUmask(), nullptr, temp, error) &&
               posix::installTemp(temp, disk, false, error);
    }

    int64_t freeEntries(const std::string& folder) override {
        struct statvfs st;
        // An f_files of 0 is read as "no count" rather than "no entries left".
        if (sys::statvfs(gbToDisk(folder).c_str(), &st) != 0 || st.f_files == 0)
            return -1; // some file systems (btrfs) allocate entries as needed and count none
        // Only root may use the reserved entries, so only root is told f_ffree. Others get
        // f_favail.
        return static_cast<int64_t>(::geteuid() == 0 ? st.f_ffree : st.f_favail);
    }

    bool writeOutputFile(const std::string& path, const std::string& bytes, std::string* error) override {
        return posix::writeOutputFile(gbToDisk(path), bytes, error);
    }

    FolderNameRules nameRules(const std::string& folder) override { return rulesOfFolder(gbToDisk(folder)); }

    bool writeSettingsFile(const std::string& path, const std::string& bytes, std::string* error) override {
        return posix::writeSettingsFile(gbToDisk(path), bytes, error);
    }

    bool spliceFile(const std::string& path, int64_t offset, int64_t length, std::string_view bytes,
                    std::string* error) override {
        std::string disk = gbToDisk(path);
        struct stat st;
        if (!disk.empty() && ::lstat(disk.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // The file the link points to changes; the link stays.
            disk = posix::realPath(disk);
            if (disk.empty())
                return fail(error, QT_TRANSLATE_NOOP("qv", "无法改写文件：符号链接指向的文件不存在"), ENOENT);
        }
        Fd in(sys::open(disk.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!in.valid())
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件"), errno);
        if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件：不是普通文件"));
        // Only the owner write bit is checked, matching what attributeWord reports as read-only.
        if (!(st.st_mode & S_IWUSR))
            return fail(error, QT_TRANSLATE_NOOP("qv", "文件是只读的，未改动"));
        const int64_t size = st.st_size;
        // A negative length means up to the end of the file.
        if (length < 0)
            length = size - offset;
        if (offset < 0 || offset > size || length < 0 || length > size - offset)
            return fail(error, QT_TRANSLATE_NOOP("qv", "改写的位置超出了文件末尾"));
        // Example: a 10-byte file with offset 4, length 2 and bytes "XYZ" copies bytes 0 to 3,
        // writes XYZ, then copies bytes 6 to 9, giving 11 bytes. The input is read through the
        // descriptor opened above.
        const auto fill = [&](int out) {
            return posix::copyRangeTo(in.get(), 0, offset, out, error) &&
                   (posix::writeFully(out, bytes) || fail(error, QT_TRANSLATE_NOOP("qv", "写入文件失败"), errno)) &&
                   posix::copyRangeTo(in.get(), offset + length, size - offset - length, out, error);
        };
        std::string temp;
        return posix::writeTempBeside(disk, fill, st.st_mode & 07777, &st, temp, error) &&
               posix::replaceIfUnchanged(temp, disk, st, error);
    }

    bool appendFile(const std::string& path, std::string_view bytes, std::string* error) override {
        return posix::appendInPlace(gbToDisk(path), bytes, error);
    }

    bool overwriteRange(const std::string& path, int64_t offset, std::string_view expected, std::string_view bytes,
                        std::string* error) override {
        return posix::overwriteInPlace(gbToDisk(path), offset, expected, bytes, error);
    }

private:
    static std::string hexText(uint32_t v) {
        char buf[16];
        // Lower-case hex without leading zeros, read back by readDosValue after "0x".
        std::snprintf(buf, sizeof buf, "%x", v);
        return buf;
    }
};

// The atomic pointer lets setFileSystem swap the instance while other threads call fileSystem().
// The installed object stays owned by the caller.
std::atomic<FileSystem*> g_installed{nullptr};

} // namespace

std::unique_ptr<FileSystem> makeLinuxFileSystem() { return std::make_unique<LinuxFileSystem>(); }

// Base version for file systems that only supply the single calls. It costs one call per field
// that is asked for.
EntryStatus FileSystem::entryStatus(const std::string& path, unsigned query) {
    EntryStatus status;
    status.attributes = attributes(path); // always with the DOS flags
    // A zero word from attributes() is taken to mean the entry does not exist.
    status.exists = status.attributes != 0;
    if (!status.exists)
        return status;
    if (query & querySize)
        status.size = fileSize(path);
    if (query & queryTimes)
        status.hasTimes = readFileTimes(path, status.times);
    return status;
}

// The base session has no descriptors, so each call joins the folder and name and goes through the
// file system by path.
bool FolderSession::rename(std::string_view folder, std::string_view from, std::string_view to, std::string* error) {
    return m_fs.rename(joinedPath(folder, from), joinedPath(folder, to), error);
}

bool FolderSession::stampOf(std::string_view folder, std::string_view name, bool followLinks, EntryStamp& out) {
    return m_fs.stampOf(joinedPath(folder, name), followLinks, out);
}

bool FolderSession::folderStamp(std::string_view folder, EntryStamp& out) {
    std::string path(folder);
    // Trailing slashes are trimmed, but "/" is kept. Example: "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return m_fs.stampOf(path, true, out);
}

// 0 means no descriptor is held for the folder.
uint64_t FolderSession::heldFolder(std::string_view) { return 0; }

std::unique_ptr<FolderSession> FileSystem::folderSession() { return std::make_unique<FolderSession>(*this); }

// Stamps are unsupported by default, and a caller gets false.
bool FileSystem::stampOf(const std::string&, bool, EntryStamp&) { return false; }
bool FileSystem::setMode(const std::string&, uint32_t, std::string* error) {
    return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置文件权限"), ENOTSUP);
}
bool FileSystem::setExactTimes(const std::string&, int64_t, int64_t, std::string* error) {
    return fail(error, QT_TRANSLATE_NOOP("qv", "无法设置文件时间"), ENOTSUP);
}
bool FileSystem::moveToTrash(const std::string&, std::string* error) {
    if (error)
        *error = trGb("此文件系统没有回收站");
    return false;
}

int64_t FileSystem::freeEntries(const std::string&) { return -1; }
FolderNameRules FileSystem::nameRules(const std::string&) { return {}; }

// Entries point into one shared text by offset and length held in 32 bits. No separate string is
// kept per name.
void FolderListing::add(std::string_view name, bool isFolder, bool isSymlink) {
    entries.push_back(Entry{static_cast<uint32_t>(text.size()), static_cast<uint32_t>(name.size()), isFolder, isSymlink});
    text.append(name);
}

void FolderListing::clear() {
    text.clear();
    entries.clear();
}

// Fallback built from readFolder, so the order is whatever that gave.
bool FileSystem::readListing(const std::string& folder, FolderListing& out, std::string* error) {
    out.clear();
    std::vector<DirEntry> entries;
    if (!readFolder(folder, entries, error))
        return false;
    out.entries.reserve(entries.size());
    for (const DirEntry& e : entries)
        out.add(e.name, e.isFolder, e.isSymlink);
    return true;
}

bool FileSystem::readNames(const std::string& folder, FolderListing& out) {
    out.clear();
    std::vector<DirEntry> entries;
    if (!listFolder(folder, entries))
        return false;
    out.entries.reserve(entries.size());
    for (const DirEntry& e : entries)
        out.add(e.name);
    return true;
}

bool FileSystem::readFolder(const std::string& folder, std::vector<DirEntry>& out, std::string* error) {
    // No errno is known here, so the error carries only the generic message.
    return listFolder(folder, out) || fail(error, QT_TRANSLATE_NOOP("qv", "无法读取目录"));
}

bool FileSystem::writeOutputFile(const std::string& path, const std::string& bytes, std::string* error) {
    // A path that is a symlink is refused instead of being written through.
    if (!symlinkTarget(path).empty())
        return fail(error, posix::kLinkRefused);
    return writeFileAtomic(path, bytes, error);
}

bool FileSystem::writeSettingsFile(const std::string& path, const std::string& bytes, std::string* error) {
    // A missing file passes this check and is created.
    if (exists(path) && (attributes(path) & attrReadOnly))
        return fail(error, posix::kReadOnlyRefused);
    return writeOutputFile(path, bytes, error);
}

bool FileSystem::appendFile(const std::string& path, std::string_view bytes, std::string* error) {
    const int64_t size = fileSize(path);
    // Appending is a splice at the end that replaces zero bytes. A missing file, with size -1,
    // fails.
    return size >= 0 ? spliceFile(path, size, 0, bytes, error) : fail(error, QT_TRANSLATE_NOOP("qv", "无法读取文件"));
}

bool FileSystem::overwriteRange(const std::string& path, int64_t offset, std::string_view expected,
                                std::string_view bytes, std::string* error) {
    std::string now;
    // expected and bytes must have the same length, so the file size never changes. A read that
    // ends early gives shorter text, which then fails the compare below.
    if (expected.size() != bytes.size() || !readRange(path, offset, int64_t(expected.size()), now))
        return fail(error, QT_TRANSLATE_NOOP("qv", "无法写入文件"), EINVAL);
    // The current bytes must equal expected, so a change made by another program after the caller
    // read the file is not overwritten.
    if (now != expected)
        return fail(error, QT_TRANSLATE_NOOP("qv", "文件在读取之后被其他程序改动了，未改动"));
    return spliceFile(path, offset, int64_t(bytes.size()), bytes, error);
}

bool FileSystem::spliceFile(const std::string& path, int64_t offset, int64_t length, std::string_view bytes,
                            std::string* error) {
    if (attributes(path) & attrReadOnly)
        return fail(error, QT_TRANSLATE_NOOP("qv", "文件是只读的，未改动"));
    // The whole file is held in memory and written back through writeFileAtomic.
    std::string content;
    if (!readFile(path, content, error))
        return false;
    const auto size = static_cast<int64_t>(content.size());
    if (length < 0)
        length = size - offset;
    if (offset < 0 || offset > size || length < 0 || length > size - offset)
        return fail(error, QT_TRANSLATE_NOOP("qv", "改写的位置超出了文件末尾"));
    content.replace(static_cast<size_t>(offset), static_cast<size_t>(length), bytes);
    return writeFileAtomic(path, content, error);
}

FileSystem& fileSystem() {
    if (FileSystem* fs = g_installed.load(std::memory_order_acquire))
        return *fs;
    // A function-local static is made once, on the first call that finds nothing installed. Its
    // initialisation is thread-safe in C++.
    static const std::unique_ptr<FileSystem> real = makeLinuxFileSystem();
    return *real;
}

void setFileSystem(FileSystem* fs) { g_installed.store(fs, std::memory_order_release); }

} // namespace qv
