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

// Engine text from a UTF-8 literal.
std::string gb(const std::string& utf8);

using qv::calendarAt;

} // namespace qv::test
