/*
 * Gives each test a private environment. TempDir makes a temporary folder, points XDG_CONFIG_HOME
 * into it and XDG_STATE_HOME beside it, and restores both on destruction. SmallTmpfs and
 * ExfatImage mount small real file systems and record whether mounting worked rather than
 * throwing. OtherAppender forks a child that appends to a file only when signalled through a pipe.
 * runProgram runs external tools without a shell for the exFAT setup, and a static initializer
 * sets LANGUAGE before any test runs.
 */
#include "support/test_support.h"

#include "core/codec.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qv::test {
namespace {

// Every test asserts the Simplified Chinese source texts, whatever the machine's locale (CI runs
// with no LANG at all); the programs a test starts inherit it. Translation tests pick their own.
[[maybe_unused]] const bool g_simplifiedChinese = [] { return setenv("LANGUAGE", "zh_CN", 1) == 0; }();

} // namespace

// mkdtemp replaces XXXXXX in place, so the buffer becomes the created path; a failure throws
// because no test can run without the folder.
TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = tmpl;
    // The settings of the programs under test stay inside the folder, their run history beside
    // it (so a listing of the folder sees only what the test put there).
    m_stateHome = m_path.string() + "-state";
    // Index i pairs homes[i] with m_homes[i]: 0 is XDG_CONFIG_HOME, set to FOLDER/.config, and 1
    // is XDG_STATE_HOME, set to FOLDER-state. An unset variable leaves `old` empty, so the
    // destructor unsets it instead of setting it to an empty string.
    const std::filesystem::path homes[2] = {m_path / ".config", m_stateHome};
    for (int i = 0; i < 2; ++i) {
        auto& [name, old] = m_homes[i];
        if (const char* value = std::getenv(name))
            old = value;
        std::filesystem::create_directories(homes[i]);
        setenv(name, homes[i].c_str(), 1);
    }
}

// The variables are restored first. The recursive walk then adds owner read, write and execute to
// every entry, so remove_all can enter and delete folders a test made read-only; all errors are
// ignored.
TempDir::~TempDir() {
    for (const auto& [name, old] : m_homes) {
        if (old)
            setenv(name, old->c_str(), 1);
        else
            unsetenv(name);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_stateHome, ignored);
    std::error_code ec;
    // Read-only files and folders must not keep the removal from succeeding.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::gbFolder() const { return diskToGb(m_path.string()) + "/"; }

std::filesystem::path TempDir::write(const std::string& relativeUtf8, const std::string& bytes) const {
    const auto p = m_path / relativeUtf8;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return p;
}

std::string TempDir::read(const std::string& relativeUtf8) const { return readFile(m_path / relativeUtf8); }

// A file that cannot be opened yields an empty string.
std::string TempDir::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Failures are silent. If mkdtemp fails, m_path stays empty; if the mount fails, m_mounted is
// false but the folder exists and the destructor removes it. For bytes 65536 and entries 10 the
// options are "size=65536,nr_inodes=10".
SmallTmpfs::SmallTmpfs(size_t bytes, size_t entries) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-tmpfs-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        return;
    m_path = tmpl;
    std::string options = "size=" + std::to_string(bytes);
    if (entries)
        options += ",nr_inodes=" + std::to_string(entries);
    m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// MNT_DETACH unmounts lazily, so files still open do not keep it mounted; rmdir then removes the
// empty mount point.
SmallTmpfs::~SmallTmpfs() {
    if (m_mounted)
        ::umount2(m_path.c_str(), MNT_DETACH);
    if (!m_path.empty())
        ::rmdir(m_path.c_str());
}

std::string SmallTmpfs::gbFolder() const { return diskToGb(m_path.string()) + "/"; }

// Writes 4 KiB blocks and flushes each, so the data reaches the file system. A failed flush marks
// the stream bad, which ends the loop at the next write once the tmpfs is full.
void SmallTmpfs::fill() const {
    std::ofstream out(m_path / "filler", std::ios::binary);
    const std::vector<char> block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
        out.flush();
}

namespace {

// Runs a program (no shell) and returns its exit status, -1 when it could not run; its standard
// output goes to `out` when given.
int runProgram(const std::vector<std::string>& argv, std::string* out = nullptr) {
    // The pipe is made even when no output is wanted; the parent reads it until every write end is
    // closed.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // execvp searches PATH; if it fails, the child exits with 127, so a missing tool reads as a
    // nonzero status.
    if (child == 0) {
        // Only a program whose output is wanted gets the pipe: one that leaves a daemon behind
        // (the FUSE mount) would hold it open for good.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(out ? pipeFds[1] : null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buf[256];
    // A read of 0 is end of file. EINTR retries the read, and any other error stops reading with
    // what was collected.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;)
        if (n > 0)
            text.append(buf, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(pipeFds[0]);
    int status = 0;
    // waitpid is retried on EINTR. Only a normal exit gives its code; death by a signal gives -1.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (out)
        *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Checks run in order and stop at the first unmet requirement, with its reason in m_why. The mount
// folder exists before any check can fail, so path() is set even when nothing is mounted, and the
// destructor removes m_dir whatever step was reached.
ExfatImage::ExfatImage() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-exfat-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        m_why = "cannot create a temporary folder";
        return;
    }
    m_dir = tmpl;
    m_mount = m_dir / "mnt";
    std::filesystem::create_directory(m_mount);
    const std::string image = (m_dir / "exfat.img").string();
    if (::geteuid() != 0) {
        m_why = "mounting a file system image needs root";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_why = "no /dev/fuse here";
        return;
    }
    std::ofstream{image};
    // Makes a 16 MiB image (16 << 20 bytes) by extending the empty file, then formats it as exFAT.
    if (::truncate(image.c_str(), 16 << 20) != 0 || runProgram({"mkfs.exfat", image}) != 0) {
        m_why = "mkfs.exfat (exfatprogs) is missing or failed";
        return;
    }
    std::string loop;
    if (runProgram({"losetup", "--find", "--show", image}, &loop) != 0 || loop.empty()) {
        m_why = "no loop device can be set up here";
        return;
    }
    // losetup --show prints the device name followed by a newline, which is cut off here.
    m_loop = loop.substr(0, loop.find_last_not_of("\n") + 1);
    if (runProgram({"mount.exfat-fuse", m_loop, m_mount.string()}) != 0) {
        m_why = "mount.exfat-fuse (exfat-fuse) is missing or failed";
        return;
    }
    m_mounted = true;
}

// Teardown runs in reverse order: unmount, with a lazy unmount if that fails, then detach the loop
// device, then remove the folder.
ExfatImage::~ExfatImage() {
    if (m_mounted && ::umount2(m_mount.c_str(), 0) != 0)
        ::umount2(m_mount.c_str(), MNT_DETACH);
    if (!m_loop.empty())
        runProgram({"losetup", "--detach", m_loop});
    std::error_code ec;
    if (!m_dir.empty())
        std::filesystem::remove_all(m_dir, ec);
}

std::string ExfatImage::gbFolder() const { return diskToGb(m_mount.string()) + "/"; }

// The child blocks reading the go pipe. One byte starts the appending; end of file, when the
// parent closes go without writing, makes it exit without writing. It writes each line with its
// own write on an O_APPEND descriptor and replies "d" on done only when every write and the close
// succeeded.
OtherAppender::OtherAppender(const std::filesystem::path& file, std::string lines) {
    int go[2], done[2];
    if (::pipe(go) != 0)
        return;
    if (::pipe(done) != 0) {
        ::close(go[0]);
        ::close(go[1]);
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(go[1]);
        ::close(done[0]);
        char c;
        if (::read(go[0], &c, 1) != 1)
            ::_exit(0);
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
        bool ok = fd >= 0;
        for (size_t at = 0; ok && at < lines.size();) {
            // The end is one past the next newline, or the string's end when none is left. For
            // "a\nbc" this writes "a\n" and then "bc".
            const size_t end = std::min(lines.find('\n', at), lines.size() - 1) + 1;
            ok = ::write(fd, lines.data() + at, end - at) == static_cast<ssize_t>(end - at);
            at = end;
        }
        ok = ::close(fd) == 0 && ok;
        ::_exit(ok && ::write(done[1], "d", 1) == 1 ? 0 : 1);
    }
    ::close(go[0]);
    ::close(done[1]);
    m_go = go[1];
    m_done = done[0];
    m_pid = child;
}

// Closing m_go first lets a child that was never told read end of file and exit, so the waitpid
// that follows returns.
OtherAppender::~OtherAppender() {
    if (m_go >= 0)
        ::close(m_go); // a process never told ends without writing
    if (m_done >= 0)
        ::close(m_done);
    int status = 0;
    if (m_pid > 0)
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
}

// Blocks until the child answers on done. A child that failed exits without answering, so the read
// gets end of file and this returns false. It works once: m_go is closed afterwards, so later
// calls return false.
bool OtherAppender::appendNow() {
    char c = 'g';
    if (m_go < 0 || ::write(m_go, &c, 1) != 1 || ::read(m_done, &c, 1) != 1)
        return false;
    ::close(m_go);
    m_go = -1;
    ++m_times;
    return true;
}

std::string gb(const std::string& utf8) { return utf8ToGb(utf8); }

} // namespace qv::test
