/*
 * Puts kFaulty in place of the platform system-call table while a FaultPlan lives. Each fake asks
 * the registered plan, through hit, whether its call matches a fault. It then makes the real call,
 * fails with the fault's errno, writes half, or makes the call and waits at a pipe barrier.
 * Matching counts calls per fault under the plan's mutex, with descriptors resolved to paths
 * through /proc/self/fd. parse and format turn a fault list to and from the text a child process
 * reads from its environment.
 */
#include "support/fault_plan.h"

#include "platform/syscalls.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/statvfs.h>
#include <type_traits>
#include <unistd.h>

namespace qv::test {
namespace {

// The constructor claims this slot with compare_exchange and throws if it is taken; the fakes read
// it without the plan's mutex.
std::atomic<FaultPlan*> g_plan{nullptr};

// An unreadable link or AT_FDCWD gives an empty string, which no non-empty pathHolds can match.
std::string fdPath(int fd) {
    if (fd == AT_FDCWD)
        return {};
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Absolute names and AT_FDCWD keep the name as given; relative names get the folder's path and a
// slash in front, so pathHolds can match the folder too.
std::string inFolder(int folderFd, const char* name) {
    if (folderFd == AT_FDCWD || (name && name[0] == '/'))
        return name ? name : "";
    return fdPath(folderFd) + "/" + (name ? name : "");
}

// Waits at a barrier: tells the test, then waits for its word.
void barrier(const Fault& f) {
    const char byte = 1;
    // Both loops retry only on EINTR; a closed resumeFd makes read return 0 and so releases the
    // barrier.
    while (::write(f.notifyFd, &byte, 1) < 0 && errno == EINTR) {
    }
    char got;
    while (::read(f.resumeFd, &got, 1) < 0 && errno == EINTR) {
    }
}

// Applies what the plan says to one call: `real` makes the call itself, `shortened` a write of
// half its bytes.
template <typename R, typename Real, typename Short = std::nullptr_t>
R apply(Call call, int fd, const char* path, const char* other, Real real, Short shortened = nullptr) {
    FaultPlan* plan = g_plan.load();
    const FaultPlan::Hit h = plan ? plan->hit(call, fd, path, other) : FaultPlan::Hit{};
    if (!h.fault)
        return real();
    // The real call runs first and its errno is put back after the pipe I/O, so the caller sees
    // the call's own result.
    if (h.fault->notifyFd >= 0) {
        const R r = real();
        const int made = errno;
        barrier(*h.fault);
        errno = made;
        return r;
    }
    // Only write supplies a shortened call; on a shortFirst fault's first strike it reports what
    // writing half the bytes gave.
    if constexpr (!std::is_same_v<Short, std::nullptr_t>)
        if (h.shortNow)
            return shortened();
    if (call == Call::close)
        (void)real(); // the descriptor goes whatever is reported, as on Linux
    errno = h.fault->error;
    // A failure is -1 cast to the call's return type, with errno taken from the fault.
    return static_cast<R>(-1);
}

const sys::Calls& real() {
    return sys::realCalls();
}

int fakeOpen(const char* path, int flags, mode_t mode) {
    return apply<int>(Call::open, -1, path, nullptr, [&] { return real().open(path, flags, mode); });
}
int fakeOpenat(int folderFd, const char* path, int flags, mode_t mode) {
    const std::string full = inFolder(folderFd, path);
    // Matching uses the joined path, while the real call still gets the original folder descriptor
    // and name.
    return apply<int>(Call::openat, -1, full.c_str(), nullptr,
                      [&] { return real().openat(folderFd, path, flags, mode); });
}
int fakeMkostemp(char* pattern, int flags) {
    return apply<int>(Call::mkostemp, -1, pattern, nullptr, [&] { return real().mkostemp(pattern, flags); });
}
ssize_t fakeRead(int fd, void* buf, size_t count) {
    return apply<ssize_t>(Call::read, fd, nullptr, nullptr, [&] { return real().read(fd, buf, count); });
}
ssize_t fakeWrite(int fd, const void* buf, size_t count) {
    return apply<ssize_t>(
        Call::write, fd, nullptr, nullptr, [&] { return real().write(fd, buf, count); },
        [&] { return real().write(fd, buf, count > 1 ? count / 2 : count); });
}
ssize_t fakePwrite(int fd, const void* buf, size_t count, off_t offset) {
    return apply<ssize_t>(Call::pwrite, fd, nullptr, nullptr,
                          [&] { return real().pwrite(fd, buf, count, offset); });
}
int fakeFsync(int fd) {
    return apply<int>(Call::fsync, fd, nullptr, nullptr, [&] { return real().fsync(fd); });
}
int fakeFdatasync(int fd) {
    return apply<int>(Call::fdatasync, fd, nullptr, nullptr, [&] { return real().fdatasync(fd); });
}
int fakeRename(const char* from, const char* to) {
    return apply<int>(Call::rename, -1, from, to, [&] { return real().rename(from, to); });
}
int fakeRenameat2(int fromFd, const char* from, int toFd, const char* to, unsigned flags) {
    const std::string a = inFolder(fromFd, from), b = inFolder(toFd, to);
    return apply<int>(Call::renameat2, -1, a.c_str(), b.c_str(),
                      [&] { return real().renameat2(fromFd, from, toFd, to, flags); });
}
// A room fault lets the real call run and then overrides the free-entry counts; any other matching
// fault fails the call before it runs.
int fakeStatvfs(const char* path, struct statvfs* out) {
    FaultPlan* plan = g_plan.load();
    const FaultPlan::Hit h = plan ? plan->hit(Call::statvfs, -1, path, nullptr) : FaultPlan::Hit{};
    const bool room = h.fault && h.fault->roomForEntries >= 0;
    if (h.fault && !room) {
        errno = h.fault->error;
        return -1;
    }
    const int r = real().statvfs(path, out);
    if (r == 0 && room) {
        const auto entries = static_cast<fsfilcnt_t>(h.fault->roomForEntries);
        out->f_ffree = out->f_favail = entries;
        // Keeps the total above the free count: entries 5 on a file system reporting 3 files makes
        // f_files 6.
        out->f_files = std::max<fsfilcnt_t>(out->f_files, entries + 1);
    }
    return r;
}
int fakeClose(int fd) {
    return apply<int>(Call::close, fd, nullptr, nullptr, [&] { return real().close(fd); });
}

// Aggregate initialisation is positional, so each function must sit in the slot of sys::Calls that
// belongs to its call.
constexpr sys::Calls kFaulty{fakeOpen,  fakeOpenat,    fakeMkostemp, fakeRead,      fakeWrite, fakePwrite,
                             fakeFsync, fakeFdatasync, fakeRename,   fakeRenameat2, fakeClose, fakeStatvfs};

struct Named {
    const char* name;
    int value;
};
// Names used in plan text; nameOf writes the bare number for anything not listed.
constexpr Named kCalls[] = {{"open", int(Call::open)},         {"openat", int(Call::openat)},
                            {"mkostemp", int(Call::mkostemp)}, {"read", int(Call::read)},
                            {"write", int(Call::write)},       {"pwrite", int(Call::pwrite)},
                            {"fsync", int(Call::fsync)},       {"fdatasync", int(Call::fdatasync)},
                            {"rename", int(Call::rename)},     {"renameat2", int(Call::renameat2)},
                            {"close", int(Call::close)},       {"statvfs", int(Call::statvfs)}};
constexpr Named kErrors[] = {
    {"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EINTR", EINTR}, {"EDQUOT", EDQUOT}, {"EROFS", EROFS}};

template <size_t N> std::optional<int> valueOf(const Named (&table)[N], std::string_view name) {
    for (const Named& n : table)
        if (name == n.name)
            return n.value;
    return std::nullopt;
}

template <size_t N> std::string nameOf(const Named (&table)[N], int value) {
    for (const Named& n : table)
        if (value == n.value)
            return n.name;
    return std::to_string(value);
}

// One to nine digits stay below INT_MAX, so stoi cannot throw here; signs, spaces and empty text
// give nothing.
std::optional<int> number(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoi(std::string(text));
}

} // namespace

Fault Fault::fail(Call call, int error, int nth, int times, std::string pathHolds, bool shortFirst) {
    Fault f;
    f.call = call;
    f.error = error;
    f.nth = nth;
    f.times = times;
    f.pathHolds = std::move(pathHolds);
    f.shortFirst = shortFirst;
    return f;
}

// error keeps its default, since fakeStatvfs never fails a room fault.
Fault Fault::room(std::string pathHolds, long long entries) {
    Fault f;
    f.call = Call::statvfs;
    f.times = kEvery;
    f.pathHolds = std::move(pathHolds);
    f.roomForEntries = entries;
    return f;
}

FaultPlan::FaultPlan(std::vector<Fault> faults)
    : m_faults(std::move(faults)), m_seen(m_faults.size(), 0), m_struck(m_faults.size(), 0) {
    FaultPlan* none = nullptr;
    // The slot is claimed before the table is installed, so a second plan throws and leaves the
    // first plan's table in place.
    if (!g_plan.compare_exchange_strong(none, this))
        throw std::logic_error("one fault plan at a time");
    sys::setCalls(&kFaulty);
}

// The real table goes back first; a fake that still loads this plan afterwards finds the slot
// still set until the store below.
FaultPlan::~FaultPlan() {
    sys::setCalls(nullptr);
    g_plan.store(nullptr);
}

int FaultPlan::struck(size_t index) const {
    std::lock_guard lock(m_mutex);
    // An index past the plan's faults reads as 0.
    return index < m_struck.size() ? m_struck[index] : 0;
}

// Faults are checked in list order and the first match wins. A call still counts against each
// earlier fault of the same call whose path matched, even one whose window is over, while faults
// after the winner never see it.
FaultPlan::Hit FaultPlan::hit(Call call, int fd, const char* path, const char* otherPath) {
    std::string fdName;
    bool fdNamed = false;
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < m_faults.size(); ++i) {
        const Fault& f = m_faults[i];
        if (f.call != call)
            continue;
        if (!f.pathHolds.empty()) {
            // The descriptor's path is looked up at most once per call, and only when some fault
            // filters by path.
            if (fd >= 0 && !fdNamed) {
                fdName = fdPath(fd);
                fdNamed = true;
            }
            const auto holds = [&](const char* p) {
                return p && std::string_view(p).find(f.pathHolds) != std::string_view::npos;
            };
            // For descriptor calls the descriptor's path stands in for path; a match on it or on
            // the second path admits the call.
            if (!holds(fd >= 0 ? fdName.c_str() : path) && !holds(otherPath))
                continue;
        }
        const int seen = ++m_seen[i];
        // With nth 3 and times 2, matching calls 3 and 4 fail and call 5 passes; kEvery leaves the
        // end open.
        if (seen < f.nth || (f.times != Fault::kEvery && seen >= f.nth + f.times))
            continue;
        // Only the first strike is short, so the next matching call fails outright.
        const bool shortNow = f.shortFirst && m_struck[i] == 0;
        ++m_struck[i];
        return {&f, shortNow};
    }
    return {};
}

std::optional<std::vector<Fault>> FaultPlan::parse(std::string_view text) {
    std::vector<Fault> out;
    while (!text.empty()) {
        const size_t semi = text.find(';');
        std::string_view one = text.substr(0, semi);
        // A trailing semicolon just ends the loop, but an empty piece between two fails later
        // because it names no call.
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        Fault f;
        bool named = false;
        while (!one.empty()) {
            const size_t comma = one.find(',');
            const std::string_view pair = one.substr(0, comma);
            one = comma == std::string_view::npos ? std::string_view() : one.substr(comma + 1);
            const size_t eq = pair.find('=');
            if (eq == std::string_view::npos)
                return std::nullopt;
            const std::string_view key = pair.substr(0, eq), value = pair.substr(eq + 1);
            std::optional<int> v;
            if (key == "call") {
                v = valueOf(kCalls, value);
                named = v.has_value();
                f.call = static_cast<Call>(v.value_or(0));
            } else if (key == "error") {
                v = valueOf(kErrors, value);
                if (!v)
                    v = number(value);
                f.error = v.value_or(0);
            } else if (key == "path") {
                f.pathHolds = std::string(value);
                // Any text is accepted for path, even empty, which matches every call; v = 0 only
                // marks the key as parsed.
                v = 0;
            } else if (key == "times" && value == "every") {
                v = f.times = Fault::kEvery;
            } else if ((v = number(value))) {
                if (key == "nth")
                    f.nth = *v;
                else if (key == "times")
                    f.times = *v;
                else if (key == "short")
                    f.shortFirst = *v != 0;
                else if (key == "notify")
                    f.notifyFd = *v;
                else if (key == "resume")
                    f.resumeFd = *v;
                else if (key == "entries")
                    f.roomForEntries = *v;
                else
                    v.reset();
            }
            if (!v)
                return std::nullopt;
        }
        // A fault without a valid call key is rejected, so each parsed fault names its call.
        if (!named)
            return std::nullopt;
        out.push_back(std::move(f));
    }
    // Empty text gives an empty list, not nothing.
    return out;
}

std::string FaultPlan::format(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults) {
        if (!out.empty())
            out += ';';
        out += "call=" + nameOf(kCalls, int(f.call)) + ",nth=" + std::to_string(f.nth) +
               ",times=" + (f.times == Fault::kEvery ? std::string("every") : std::to_string(f.times));
        // Only one of entries, notify/resume or error is written, in that order, so a fault that
        // sets both entries and error loses its error.
        if (f.roomForEntries >= 0)
            out += ",entries=" + std::to_string(f.roomForEntries);
        else if (f.notifyFd >= 0)
            out += ",notify=" + std::to_string(f.notifyFd) + ",resume=" + std::to_string(f.resumeFd);
        else
            out += ",error=" + nameOf(kErrors, f.error);
        if (!f.pathHolds.empty())
            out += ",path=" + f.pathHolds;
        if (f.shortFirst)
            out += ",short=1";
    }
    return out;
}

} // namespace qv::test
