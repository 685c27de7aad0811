#pragma once
// The system calls that create, write, sync and rename files (and the one that tells how much
// room a file system has), behind one table. Everything that
// writes the program's own files (journals, settings, exports, file-manager entries) calls these
// instead of the system, so a test can swap the table and make the Nth call fail with ENOSPC or
// EIO, or be interrupted, the way a full or failing disk would, without needing to mount one.

#include <sys/types.h>

struct statvfs;

namespace qv::sys {

struct Calls {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*openat)(int folderFd, const char* path, int flags, mode_t mode);
    int (*mkostemp)(char* pattern, int flags);
    ssize_t (*read)(int fd, void* buf, size_t count);
    ssize_t (*write)(int fd, const void* buf, size_t count);
    ssize_t (*pwrite)(int fd, const void* buf, size_t count, off_t offset);
    int (*fsync)(int fd);
    int (*fdatasync)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*renameat2)(int fromFolderFd, const char* from, int toFolderFd, const char* to, unsigned flags);
    int (*close)(int fd);
    int (*statvfs)(const char* path, struct statvfs* out);
};

// The system's own calls.
const Calls& realCalls();
// The table in force.
const Calls& calls();
// Tests only: puts `table` (kept by the caller while installed) in force; nullptr restores the
// real calls. Returns the table that was in force.
const Calls* setCalls(const Calls* table);

// The calls as the program makes them. Those an interrupting signal may cut short before they
// did anything are started again; a write may still come back short, which its callers handle.
// close is never repeated: on Linux the descriptor is gone whatever it reports.
int open(const char* path, int flags, mode_t mode = 0);
int openat(int folderFd, const char* path, int flags, mode_t mode = 0);
int mkostemp(char* pattern, int flags);
ssize_t read(int fd, void* buf, size_t count);
ssize_t write(int fd, const void* buf, size_t count);
ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset);
int fsync(int fd);
int fdatasync(int fd);
int rename(const char* from, const char* to);
int renameat2(int fromFolderFd, const char* from, int toFolderFd, const char* to, unsigned flags);
int close(int fd);
int statvfs(const char* path, struct statvfs* out);

} // namespace qv::sys
