#pragma once
// Faults of the disk on demand: a FaultPlan puts a table of its own in place of the system calls
// of platform/syscalls.h for as long as it lives, and makes chosen calls fail (ENOSPC, EIO, EINTR,
// a short write) or stop at a barrier. The real table is back when it goes.

#include <cerrno>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

enum class Call {
    open,
    openat,
    mkostemp,
    read,
    write,
    pwrite,
    fsync,
    fdatasync,
    rename,
    renameat2,
    close,
    statvfs
};

struct Fault {
    static constexpr int kEvery = -1;

    Call call = Call::write;
    int nth = 1;     // the first matching call that fails (counted from 1)
    int times = 1;   // how many matching calls fail from there on; kEvery: all of them
    int error = EIO; // the errno the failing call gives
    // Only calls on a path holding this text count (for calls on a descriptor: the path it was
    // opened on; a temporary beside a file carries the file's name). Empty: every call.
    std::string pathHolds;
    // A failing write first writes half of what it was given and reports that, as a disk that
    // fills up in the middle of a write does; the next matching call then fails.
    bool shortFirst = false;
    // Not a failure but a barrier: after the matching call is made, one byte goes to `notifyFd`
    // and the call returns only once a byte can be read from `resumeFd` (or it is closed).
    int notifyFd = -1;
    int resumeFd = -1;
    // Not a failure either: a statvfs call succeeds and says the file system has room for this
    // many more files and folders.
    long long roomForEntries = -1;

    // The Nth matching call and the `times` - 1 after it fail with `error`.
    static Fault fail(Call call, int error, int nth = 1, int times = 1, std::string pathHolds = {},
                      bool shortFirst = false);
    // Every statvfs on a path holding `pathHolds` finds room for `entries` more entries.
    static Fault room(std::string pathHolds, long long entries);
};

class FaultPlan {
public:
    explicit FaultPlan(std::vector<Fault> faults);
    ~FaultPlan();
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;

    // How many times fault `index` has struck (barrier: passed).
    int struck(size_t index) const;

    // A plan written as text, as a test hands it to a child process in an environment variable:
    // faults separated by ";", each as "key=value" pairs separated by "," with the keys call,
    // nth, times (a number or "every"), error (ENOSPC, EIO, EINTR, EDQUOT, EROFS or a number), path, short
    // (1), notify and resume (descriptors), entries (room for entries). Nothing for a text that is not such a
    // plan.
    static std::optional<std::vector<Fault>> parse(std::string_view text);
    static std::string format(const std::vector<Fault>& faults);

    // Called by the table's functions: the fault to apply to this call, if any.
    struct Hit {
        const Fault* fault = nullptr;
        bool shortNow = false;
    };
    Hit hit(Call call, int fd, const char* path, const char* otherPath);

private:
    std::vector<Fault> m_faults;
    std::vector<int> m_seen, m_struck;
    mutable std::mutex m_mutex;
};

} // namespace qv::test
