#pragma once
// What the task tests share: a temporary folder, a file list loaded from it, notices captured
// instead of printed, and a real file system that refuses chosen operations on chosen paths.

#include "core/panel_state.h"
#include "core/run_control.h"
#include "engine/panel_registry.h"
#include "filelist/file_list.h"
#include "platform/filesystem.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv::test {

struct Notice {
    std::string title; // UTF-8
    std::string text;  // UTF-8
};

class CapturingNotifier : public Notifier {
public:
    void showBalloon(const std::string& title, const std::string& text, int) override;
    void showTip(const std::string& title, const std::string& text) override;
    bool ask(const std::string& title, const std::string& text) override;
    std::vector<Notice> balloons, tips, questions;
    bool answer = true;
    bool sawBalloon(const std::string& titleUtf8) const;
};

// The Linux file system, except that the operations named in `refuse` fail for the paths given
// (engine text), as a locked or vanished file would.
class RefusingFileSystem : public FileSystem {
public:
    RefusingFileSystem();
    ~RefusingFileSystem() override;
    std::set<std::string> refuseRemove, refuseRename, refuseWrite;
    // Called after each rename that succeeded (a test stops or kills the run there).
    std::function<void(const std::string& from)> afterRename;

    bool listFolder(const std::string& f, std::vector<DirEntry>& out) override { return m_real->listFolder(f, out); }
    bool exists(const std::string& p) override { return m_real->exists(p); }
    bool isFolder(const std::string& p) override { return m_real->isFolder(p); }
    int64_t fileSize(const std::string& p) override { return m_real->fileSize(p); }
    uint32_t attributes(const std::string& p) override { return m_real->attributes(p); }
    bool setAttributes(const std::string& p, uint32_t w, std::string* e) override { return m_real->setAttributes(p, w, e); }
    bool readFileTimes(const std::string& p, FileTimes& out) override { return m_real->readFileTimes(p, out); }
    bool writeFileTimes(const std::string& p, const FileTimes& t, std::string* e) override {
        return m_real->writeFileTimes(p, t, e);
    }
    bool stampOf(const std::string& p, bool follow, EntryStamp& out) override { return m_real->stampOf(p, follow, out); }
    bool setMode(const std::string& p, uint32_t m, std::string* e) override { return m_real->setMode(p, m, e); }
    bool setExactTimes(const std::string& p, int64_t a, int64_t m, std::string* e) override {
        return m_real->setExactTimes(p, a, m, e);
    }
    bool rename(const std::string& from, const std::string& to, std::string* e) override;
    bool copy(const std::string& from, const std::string& to, std::string* e) override { return m_real->copy(from, to, e); }
    bool remove(const std::string& p, std::string* e) override;
    bool createFolder(const std::string& p, std::string* e) override { return m_real->createFolder(p, e); }
    bool createEmptyFile(const std::string& p, std::string* e) override { return m_real->createEmptyFile(p, e); }
    bool createSymlink(const std::string& t, const std::string& l, std::string* e) override {
        return m_real->createSymlink(t, l, e);
    }
    std::string symlinkTarget(const std::string& p) override { return m_real->symlinkTarget(p); }
    bool readFile(const std::string& p, std::string& b, std::string* e) override { return m_real->readFile(p, b, e); }
    bool readRange(const std::string& p, int64_t o, int64_t c, std::string& b) override {
        return m_real->readRange(p, o, c, b);
    }
    bool writeFileAtomic(const std::string& p, const std::string& b, std::string* e) override;
    bool writeNewFile(const std::string& p, const std::string& b, std::string* e) override;

private:
    std::unique_ptr<FileSystem> m_real;
};

// The replace panel replacing `from` by `to` in whole names (UTF-8 texts).
PanelState replaceState(const std::string& from, const std::string& to);

// While it lives, the delete panel stands in for any name panel: each name (engine text) found in
// `names` gets the name mapped to it, any other none. A run of it goes through startRun as every
// name panel's run does.
class MappedNames {
public:
    MappedNames();
    ~MappedNames();
    MappedNames(const MappedNames&) = delete;
    MappedNames& operator=(const MappedNames&) = delete;
    static constexpr int kPanel = panelDelete;
    std::map<std::string, std::string>& names;

private:
    NameTransformFactory m_saved;
};

// A temporary folder, a list over it and captured notices, for one test.
class TaskTest : public ::testing::Test {
protected:
    TaskTest();
    ~TaskTest() override;
    // Writes the file (UTF-8 relative path) and adds a checked row for it; returns the row.
    int addFile(const std::string& relativeUtf8, const std::string& bytes = "x");
    std::string path(const std::string& relativeUtf8) const { return dir.gbFolder() + gb(relativeUtf8); }
    bool existsOnDisk(const std::string& relativeUtf8) const;
    std::string cell(int row, int column) const { return gbToUtf8Text(list.cellText(row, column)); }
    static std::string gbToUtf8Text(const std::string& gbText);

    TempDir dir;
    FileList list;
    CapturingNotifier notices;
};

} // namespace qv::test
