#pragma once
// Shared helpers for the tests: a private temporary folder and configuration home per test.

#include "core/formats.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qv::test {

// Creates a fresh temporary folder and points XDG_CONFIG_HOME (.config) into it and
// XDG_STATE_HOME beside it (FOLDER-state); removes both again.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Engine text (GB18030) of the folder, ending with "/".
    std::string gbFolder() const;
    // Writes a file (raw bytes) under the folder; returns its disk path.
    std::filesystem::path write(const std::string& relativeUtf8, const std::string& bytes = {}) const;
    std::string read(const std::string& relativeUtf8) const;
    static std::string readFile(const std::filesystem::path& path);

private:
    struct Home {
        const char* name;
        std::optional<std::string> old;
    };
    std::filesystem::path m_path;
    std::filesystem::path m_stateHome;
    Home m_homes[2] = {{"XDG_CONFIG_HOME", {}}, {"XDG_STATE_HOME", {}}};
};

// A tiny tmpfs mounted on a fresh folder, to run out of disk space for real. Mounting needs root
// (or a user namespace); where it is not permitted, mounted() is false and the test skips.
class SmallTmpfs {
public:
    // `entries`: how many files and folders it can hold; 0 for the system's default.
    explicit SmallTmpfs(size_t bytes, size_t entries = 0);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    const std::filesystem::path& path() const { return m_path; }
    // Engine text of the folder, ending with "/".
    std::string gbFolder() const;
    // Fills the remaining space with a file, so the next write fails.
    void fill() const;

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
};

// A small exFAT file system, a file image mounted through FUSE on a loop device: a file system
// that ignores case and refuses Windows' reserved characters, for real. Mounting needs root, a
// loop device, /dev/fuse and exfat-fuse; where any is missing, mounted() is false and why() says
// which, so the test can skip with that reason.
class ExfatImage {
public:
    ExfatImage();
    ~ExfatImage();
    ExfatImage(const ExfatImage&) = delete;
    ExfatImage& operator=(const ExfatImage&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    const std::filesystem::path& path() const { return m_mount; }
    // Engine text of the mounted folder, ending with "/".
    std::string gbFolder() const;

private:
    std::filesystem::path m_dir, m_mount;
    std::string m_loop, m_why;
    bool m_mounted = false;
};

// Another process that appends to a file when told, as a logger or a download would while the
// program works on the same file. It waits from construction; appendNow() lets it write its lines
// (one write each) and returns once it has. Not told, it ends without writing.
class OtherAppender {
public:
    OtherAppender(const std::filesystem::path& file, std::string lines);
    ~OtherAppender();
    OtherAppender(const OtherAppender&) = delete;
    OtherAppender& operator=(const OtherAppender&) = delete;

    bool appendNow();
    int times() const { return m_times; }

private:
    int m_go = -1, m_done = -1;
    int m_pid = -1;
    int m_times = 0;
};

// Engine text from a UTF-8 literal.
std::string gb(const std::string& utf8);

using qv::calendarAt;

} // namespace qv::test
