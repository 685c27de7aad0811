#include "support/test_support.h"

#include "core/codec.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace qv::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = tmpl;
    // The settings of the programs under test stay inside the folder, their run history beside
    // it (so a listing of the folder sees only what the test put there).
    m_stateHome = m_path.string() + "-state";
    const std::filesystem::path homes[2] = {m_path / ".config", m_stateHome};
    for (int i = 0; i < 2; ++i) {
        auto& [name, old] = m_homes[i];
        if (const char* value = std::getenv(name))
            old = value;
        std::filesystem::create_directories(homes[i]);
        setenv(name, homes[i].c_str(), 1);
    }
}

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

std::string TempDir::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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

SmallTmpfs::~SmallTmpfs() {
    if (m_mounted)
        ::umount2(m_path.c_str(), MNT_DETACH);
    if (!m_path.empty())
        ::rmdir(m_path.c_str());
}

std::string SmallTmpfs::gbFolder() const { return diskToGb(m_path.string()) + "/"; }

void SmallTmpfs::fill() const {
    std::ofstream out(m_path / "filler", std::ios::binary);
    const std::vector<char> block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
        out.flush();
}

std::string gb(const std::string& utf8) { return utf8ToGb(utf8); }

} // namespace qv::test
