/*
 * Routes every file call the program makes through a table of function pointers held in an atomic
 * pointer, which starts at the system's own calls and which setCalls can swap. Each wrapper loads
 * the table afresh on every try and, through again, repeats a call while it fails with EINTR.
 * close is the one wrapper that is never repeated. mkostemp also restores its pattern before each
 * try, because a failed try may have changed it.
 */
#include "platform/syscalls.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <string>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qv::sys {
namespace {

// ::open and ::openat take a variadic mode, so these fixed-signature wrappers are what give them a
// type that fits the table's pointers.
int realOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
int realOpenat(int folderFd, const char* path, int flags, mode_t mode) {
    return ::openat(folderFd, path, flags, mode);
}
int realRename(const char* from, const char* to) {
    return ::rename(from, to);
}
int realRenameat2(int fromFolderFd, const char* from, int toFolderFd, const char* to, unsigned flags) {
    return ::renameat2(fromFolderFd, from, toFolderFd, to, flags);
}

int realStatvfs(const char* path, struct statvfs* out) {
    return ::statvfs(path, out);
}

// Aggregate initialization is positional, so this list must follow the field order of Calls
// exactly; a swapped entry would still compile wherever the signatures match.
constexpr Calls kReal{realOpen, realOpenat,  ::mkostemp, ::read,        ::write, ::pwrite,
                      ::fsync,  ::fdatasync, realRename, realRenameat2, ::close, realStatvfs};

// The acquire load in calls() pairs with the acq_rel exchange in setCalls, so a table installed on
// one thread is seen fully built by a call on another.
std::atomic<const Calls*> g_calls{&kReal};

// Runs `call` again while a signal cut it short.
template <typename F> auto again(F&& call) {
    // This works for both int and ssize_t results because r is deduced. Any non-negative result,
    // or any errno other than EINTR, ends the loop, and errno is left as the call set it.
    for (;;) {
        const auto r = call();
        if (r >= 0 || errno != EINTR)
            return r;
    }
}

} // namespace

const Calls& realCalls() {
    return kReal;
}

const Calls& calls() {
    return *g_calls.load(std::memory_order_acquire);
}

const Calls* setCalls(const Calls* table) {
    // A null table falls back to kReal. The previous table is returned so that a test can put it
    // back afterwards.
    return g_calls.exchange(table ? table : &kReal, std::memory_order_acq_rel);
}

int open(const char* path, int flags, mode_t mode) {
    return again([&] { return calls().open(path, flags, mode); });
}
int openat(int folderFd, const char* path, int flags, mode_t mode) {
    return again([&] { return calls().openat(folderFd, path, flags, mode); });
}
int mkostemp(char* pattern, int flags) {
    // A failed try may leave its random letters in the pattern: each try starts from the original.
    const std::string original = pattern;
    return again([&] {
        // Only the characters are copied, not the terminator; the pattern has the same length as
        // original, so its own terminator is still in place.
        std::memcpy(pattern, original.c_str(), original.size());
        return calls().mkostemp(pattern, flags);
    });
}
ssize_t read(int fd, void* buf, size_t count) {
    return again([&] { return calls().read(fd, buf, count); });
}
ssize_t write(int fd, const void* buf, size_t count) {
    return again([&] { return calls().write(fd, buf, count); });
}
ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    return again([&] { return calls().pwrite(fd, buf, count, offset); });
}
int fsync(int fd) {
    return again([&] { return calls().fsync(fd); });
}
int fdatasync(int fd) {
    return again([&] { return calls().fdatasync(fd); });
}
int rename(const char* from, const char* to) {
    return again([&] { return calls().rename(from, to); });
}
int renameat2(int fromFolderFd, const char* from, int toFolderFd, const char* to, unsigned flags) {
    return again([&] { return calls().renameat2(fromFolderFd, from, toFolderFd, to, flags); });
}
int close(int fd) {
    // This call does not go through again: a repeated close could shut a descriptor number that
    // another thread has already been given.
    return calls().close(fd);
}
int statvfs(const char* path, struct statvfs* out) {
    return again([&] { return calls().statvfs(path, out); });
}

} // namespace qv::sys
