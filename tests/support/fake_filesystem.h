#pragma once
// An in-memory file system for tests: files with content, size, attributes and times, and
// counters of the queries, so a test can see what was read and how often. An entry whose
// attributes carry the directory bit is a folder; folders list the entries below them.

#include "platform/filesystem.h"

#include "core/paths.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace qv::test {

struct FakeFile {
    std::string content;
    int64_t size = -1; // -1: the content's length
    uint32_t attributes = attrArchive;
    FileTimes times;
};

class FakeFileSystem : public FileSystem {
public:
    std::map<std::string, FakeFile> files;
    std::set<std::string> symlinks; // folders that are symbolic links
    std::set<std::string> unreadable; // folders whose listing fails
    int timeReads = 0, contentReads = 0, attributeReads = 0, sizeReads = 0, listings = 0, renames = 0;
    // Called on every attribute read and folder listing (a test can press stop from there).
    std::function<void(const std::string& path)> onAttributes, onList;

    // A plain file (no attribute bits set).
    FakeFile& addFile(const std::string& p, int64_t size = 0, uint32_t attributes = attrNormal) {
        FakeFile& f = files[p];
        f = FakeFile{};
        f.size = size;
        f.attributes = attributes;
        return f;
    }
    FakeFile& addFolder(const std::string& p) {
        FakeFile& f = files[p];
        f.attributes = attrDirectory;
        f.size = 0;
        return f;
    }

    // The entries right below the folder, sorted case-insensitively as the real one does.
    bool listFolder(const std::string& folder, std::vector<DirEntry>& out) override {
        ++listings;
        if (onList)
            onList(folder);
        const std::string prefix = withTrailingSlash(folder);
        if (unreadable.count(prefix.substr(0, prefix.size() - 1)))
            return false;
        for (const auto& [path, f] : files)
            if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                path.find('/', prefix.size()) == std::string::npos)
                out.push_back(DirEntry{path.substr(prefix.size()), (f.attributes & attrDirectory) != 0,
                                       symlinks.count(path) != 0});
        std::stable_sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
            return asciiLower(a.name) < asciiLower(b.name);
        });
        return isFolder(folder) || !out.empty();
    }
    bool exists(const std::string& p) override { return files.count(p) != 0; }
    bool isFolder(const std::string& p) override {
        const FakeFile* f = find(p);
        return f && (f->attributes & attrDirectory);
    }
    int64_t fileSize(const std::string& p) override {
        ++sizeReads;
        const FakeFile* f = find(p);
        return !f ? -1 : f->size >= 0 ? f->size : static_cast<int64_t>(f->content.size());
    }
    uint32_t attributes(const std::string& p) override {
        ++attributeReads;
        if (onAttributes)
            onAttributes(p);
        const FakeFile* f = find(p);
        return f ? f->attributes : 0;
    }
    bool setAttributes(const std::string&, uint32_t, std::string*) override { return false; }
    bool readFileTimes(const std::string& p, FileTimes& out) override {
        ++timeReads;
        const FakeFile* f = find(p);
        if (!f) {
            out.created.year = 1999; // a failed read's output must not leak into a result
            return false;
        }
        out = f->times;
        return true;
    }
    bool writeFileTimes(const std::string&, const FileTimes&, std::string*) override { return false; }
    // Never overwrites; renaming an entry to its own name succeeds and changes nothing.
    bool rename(const std::string& from, const std::string& to, std::string*) override {
        ++renames;
        if (!files.count(from) || (from != to && files.count(to)))
            return false;
        FakeFile moved = files[from];
        files.erase(from);
        files[to] = moved;
        return true;
    }
    bool copy(const std::string&, const std::string&, std::string*) override { return false; }
    bool remove(const std::string&, std::string*) override { return false; }
    bool createFolder(const std::string&, std::string*) override { return false; }
    bool createEmptyFile(const std::string&, std::string*) override { return false; }
    bool createSymlink(const std::string&, const std::string&, std::string*) override { return false; }
    std::string symlinkTarget(const std::string& p) override { return symlinks.count(p) ? "/" : ""; }
    bool readFile(const std::string& p, std::string& bytes, std::string*) override {
        ++contentReads;
        const FakeFile* f = find(p);
        if (!f)
            return false;
        bytes = f->content;
        return true;
    }
    bool readRange(const std::string& p, int64_t offset, int64_t count, std::string& bytes) override {
        ++contentReads;
        const FakeFile* f = find(p);
        if (!f || offset < 0 || count < 0)
            return false;
        const auto size = static_cast<int64_t>(f->content.size());
        bytes = offset >= size ? std::string() : f->content.substr(offset, count);
        return true;
    }
    bool writeFileAtomic(const std::string& p, const std::string& bytes, std::string*) override {
        files[p].content = bytes;
        files[p].size = -1;
        return true;
    }
    bool writeNewFile(const std::string&, const std::string&, std::string*) override { return false; }

private:
    const FakeFile* find(const std::string& p) const {
        const auto it = files.find(p);
        return it == files.end() ? nullptr : &it->second;
    }
};

// A fake that stands in for the process-wide file system while it lives.
struct InstalledFakeFileSystem : FakeFileSystem {
    InstalledFakeFileSystem() { setFileSystem(this); }
    ~InstalledFakeFileSystem() override { setFileSystem(nullptr); }
};

} // namespace qv::test
