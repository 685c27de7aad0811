#pragma once
// An in-memory file system for the file list tests: every query is answered from a map and
// counted, so a test can show which queries a list operation makes.

#include "platform/filesystem.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace qv::test {

struct FakeNode {
    bool folder = false;
    int64_t size = 0;
    uint32_t attributes = attrNormal;
    FileTimes times;
    bool timesReadable = true;
};

class FakeFileSystem : public FileSystem {
public:
    FakeFileSystem();           // installs itself as the process-wide file system
    ~FakeFileSystem() override; // and restores the real one

    FakeNode& addFile(const std::string& path, int64_t size = 0, uint32_t attributes = attrNormal);
    FakeNode& addFolder(const std::string& path, uint32_t attributes = attrDirectory);

    std::map<std::string, FakeNode> nodes;
    std::set<std::string> symlinks; // folders that are symbolic links
    int sizeQueries = 0, attributeQueries = 0, timeQueries = 0, renames = 0, listings = 0;
    // Called on every attribute query and folder listing (a test can press stop from here).
    std::function<void(const std::string&path)> onAttributes, onList;

    bool listFolder(const std::string& folder, std::vector<DirEntry>& out) override;
    bool exists(const std::string& path) override { return nodes.count(path) != 0; }
    bool isFolder(const std::string& path) override;
    int64_t fileSize(const std::string& path) override;
    uint32_t attributes(const std::string& path) override;
    bool setAttributes(const std::string&, uint32_t, std::string*) override { return false; }
    bool readFileTimes(const std::string& path, FileTimes& out) override;
    bool writeFileTimes(const std::string&, const FileTimes&, std::string*) override { return false; }
    bool rename(const std::string& from, const std::string& to, std::string* error) override;
    bool copy(const std::string&, const std::string&, std::string*) override { return false; }
    bool remove(const std::string&, std::string*) override { return false; }
    bool createFolder(const std::string&, std::string*) override { return false; }
    bool createEmptyFile(const std::string&, std::string*) override { return false; }
    bool createSymlink(const std::string&, const std::string&, std::string*) override { return false; }
    std::string symlinkTarget(const std::string& path) override { return symlinks.count(path) ? "/" : ""; }
    bool readFile(const std::string&, std::string&, std::string*) override { return false; }
    bool readRange(const std::string&, int64_t, int64_t, std::string&) override { return false; }
    bool writeFileAtomic(const std::string&, const std::string&, std::string*) override { return false; }
    bool writeNewFile(const std::string&, const std::string&, std::string*) override { return false; }
};

// A calendar time with the weekday filled in.
CalendarTime calendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace qv::test
