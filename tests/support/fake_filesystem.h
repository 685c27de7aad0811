#pragma once
// An in-memory file system for tests: files with content, size, attributes and times, and
// counters of the queries, so a test can see what was read and how often.

#include "platform/filesystem.h"

#include <map>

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
    int timeReads = 0, contentReads = 0, attributeReads = 0, sizeReads = 0;

    bool listFolder(const std::string&, std::vector<DirEntry>&) override { return false; }
    bool exists(const std::string& p) override { return files.count(p) != 0; }
    bool isFolder(const std::string&) override { return false; }
    int64_t fileSize(const std::string& p) override {
        ++sizeReads;
        const FakeFile* f = find(p);
        return !f ? -1 : f->size >= 0 ? f->size : static_cast<int64_t>(f->content.size());
    }
    uint32_t attributes(const std::string& p) override {
        ++attributeReads;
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
    bool rename(const std::string&, const std::string&, std::string*) override { return false; }
    bool copy(const std::string&, const std::string&, std::string*) override { return false; }
    bool remove(const std::string&, std::string*) override { return false; }
    bool createFolder(const std::string&, std::string*) override { return false; }
    bool createEmptyFile(const std::string&, std::string*) override { return false; }
    bool createSymlink(const std::string&, const std::string&, std::string*) override { return false; }
    std::string symlinkTarget(const std::string&) override { return {}; }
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

} // namespace qv::test
