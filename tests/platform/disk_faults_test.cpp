// A full or failing disk under the program's own files, through the system-call table: every
// write, sync and rename that fails is reported in words and the file that was there stays whole,
// with no temporary left beside it; an interrupted call is made again and the file is written.

#include "core/codec.h"
#include "platform/filesystem.h"
#include "platform/posix_io.h"
#include "support/fault_plan.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace qv;
using qv::test::Call;
using qv::test::Fault;
using qv::test::FaultPlan;
using qv::test::gb;
using qv::test::TempDir;
namespace stdfs = std::filesystem;

namespace {

constexpr int kEvery = Fault::kEvery;

std::vector<std::string> folderNames(const stdfs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : stdfs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct Writer {
    const char* what;
    bool (*write)(FileSystem& fs, const std::string& path, const std::string& bytes, std::string* error);
};

const Writer kWriters[] = {
    {"output file", [](FileSystem& fs, const std::string& p, const std::string& b,
                       std::string* e) { return fs.writeOutputFile(p, b, e); }},
    {"settings file", [](FileSystem& fs, const std::string& p, const std::string& b,
                         std::string* e) { return fs.writeSettingsFile(p, b, e); }},
    {"atomic rewrite", [](FileSystem& fs, const std::string& p, const std::string& b,
                          std::string* e) { return fs.writeFileAtomic(p, b, e); }},
};

struct Failure {
    const char* what;
    Fault fault;
    const char* error; // UTF-8
};

// The disk fills up or fails at each step of writing a file aside and renaming it into place.
const Failure kFailures[] = {
    {"no room for the temporary", Fault::fail(Call::mkostemp, ENOSPC, 1, 1),
     "无法创建临时文件：磁盘空间不足"},
    {"the disk fills on the first write", Fault::fail(Call::write, ENOSPC, 1, kEvery),
     "写入文件失败：磁盘空间不足"},
    {"the disk fills half way through a write", Fault::fail(Call::write, ENOSPC, 1, kEvery, {}, true),
     "写入文件失败：磁盘空间不足"},
    {"over quota", Fault::fail(Call::write, EDQUOT, 1, kEvery), "写入文件失败：超出磁盘配额"},
    {"the write fails", Fault::fail(Call::write, EIO, 1, 1), "写入文件失败：输入输出错误"},
    {"the sync fails", Fault::fail(Call::fsync, EIO, 1, 1), "写入文件失败：输入输出错误"},
    {"the close reports a lost write", Fault::fail(Call::close, EIO, 1, 1, ".qvtmp-"),
     "写入文件失败：输入输出错误"},
    {"the rename fails", Fault::fail(Call::rename, EIO, 1, 1), "无法写入文件：输入输出错误"},
};

TEST(DiskFaults, WritingAFileKeepsTheOldOneOnEveryFailure) {
    // Where a tmpfs can be mounted, a disk that is full for real as well.
    qv::test::SmallTmpfs full(64 * 1024);
    if (full.mounted()) {
        const auto fs = makeLinuxFileSystem();
        const std::string path = full.gbFolder() + "Quorvane.ini";
        ASSERT_TRUE(fs->writeOutputFile(path, "[设置]\r\nkey=old\r\n"));
        full.fill();
        for (const Writer& w : kWriters) {
            std::string error;
            EXPECT_FALSE(w.write(*fs, path, std::string(32 * 1024, 'n'), &error)) << w.what;
            EXPECT_EQ(gbToUtf8(error), "写入文件失败：磁盘空间不足") << w.what;
            EXPECT_EQ(TempDir::readFile(full.path() / "Quorvane.ini"), "[设置]\r\nkey=old\r\n") << w.what;
            EXPECT_EQ(folderNames(full.path()), (std::vector<std::string>{"Quorvane.ini", "filler"}))
                << w.what;
        }
        posix::AppendFile journal;
        std::string error;
        if (journal.create((full.path() / "journal").string(), 0644, {}, &error)) {
            EXPECT_FALSE(journal.append(std::string(32 * 1024, 'j'), &error) && journal.sync(&error));
            (void)journal.close(nullptr); // the disk is full: only the append's report matters here
        }
    }
    for (const Writer& w : kWriters) {
        for (const Failure& f : kFailures) {
            TempDir dir;
            const auto disk = dir.write("Quorvane.ini", "[设置]\r\nkey=old\r\n");
            const auto fs = makeLinuxFileSystem();
            std::string error;
            bool written = true;
            {
                FaultPlan plan({f.fault});
                written = w.write(*fs, dir.gbFolder() + "Quorvane.ini", std::string(100000, 'n'), &error);
                EXPECT_GT(plan.struck(0), 0) << w.what << ": " << f.what;
            }
            EXPECT_FALSE(written) << w.what << ": " << f.what;
            EXPECT_EQ(gbToUtf8(error), f.error) << w.what << ": " << f.what;
            EXPECT_EQ(TempDir::readFile(disk), "[设置]\r\nkey=old\r\n") << w.what << ": " << f.what;
            EXPECT_EQ(folderNames(dir.path()), (std::vector<std::string>{".config", "Quorvane.ini"}))
                << w.what << ": " << f.what;
        }
    }
}

// A signal may cut any of the calls short before it did anything: each is made again.
TEST(DiskFaults, InterruptedCallsAreMadeAgain) {
    const Call interrupted[] = {Call::mkostemp, Call::write, Call::fsync,
                                Call::rename,   Call::open,  Call::read};
    for (const Writer& w : kWriters) {
        for (const Call call : interrupted) {
            TempDir dir;
            const auto disk = dir.write("list.txt", "old");
            const auto fs = makeLinuxFileSystem();
            const std::string bytes(300000, 'x');
            std::string error, back;
            FaultPlan plan({Fault::fail(call, EINTR, 1, 2)});
            ASSERT_TRUE(w.write(*fs, dir.gbFolder() + "list.txt", bytes, &error))
                << w.what << " " << int(call);
            ASSERT_TRUE(fs->readFile(dir.gbFolder() + "list.txt", back, &error));
            EXPECT_EQ(back, bytes) << w.what << " " << int(call);
            EXPECT_EQ(plan.struck(0), 2) << w.what << " " << int(call);
            EXPECT_EQ(folderNames(dir.path()), (std::vector<std::string>{".config", "list.txt"}));
        }
    }
}

// A short write (a signal after some bytes, a pipe) is carried on from where it stopped.
TEST(DiskFaults, AWriteCutShortIsCarriedOn) {
    TempDir dir;
    const auto fs = makeLinuxFileSystem();
    std::string bytes;
    for (int i = 0; i < 50000; ++i)
        bytes += std::to_string(i) + ",";
    FaultPlan plan({Fault::fail(Call::write, EINTR, 1, 1, {}, true)});
    ASSERT_TRUE(fs->writeOutputFile(dir.gbFolder() + "out.csv", bytes));
    EXPECT_EQ(plan.struck(0), 1);
    EXPECT_EQ(dir.read("out.csv"), bytes);
}

// The journal is appended to while the run goes on: a full disk or a failing sync is reported at
// the append or sync that met it, and a journal that could not be made is not there at all.
TEST(DiskFaults, JournalAppendsReportEveryFailure) {
    TempDir dir;
    const std::string path = (dir.path() / "run.journal").string();
    std::string error;
    {
        FaultPlan plan({Fault::fail(Call::write, ENOSPC, 1, kEvery, "run.journal")});
        posix::AppendFile journal;
        EXPECT_FALSE(journal.create(path, 0600, "{\"header\":1}\n", &error));
        EXPECT_EQ(gbToUtf8(error), "写入文件失败：磁盘空间不足");
    }
    EXPECT_EQ(folderNames(dir.path()), (std::vector<std::string>{".config"}));

    struct Case {
        const char* what;
        Fault fault;
        bool syncFails;
        const char* error;
    };
    const Case cases[] = {
        {"the disk fills", Fault::fail(Call::write, ENOSPC, 3, kEvery, "run.journal"), false,
         "写入文件失败：磁盘空间不足"},
        {"the disk fills within a record", Fault::fail(Call::write, ENOSPC, 3, kEvery, "run.journal", true),
         false, "写入文件失败：磁盘空间不足"},
        {"a batch does not reach the disk", Fault::fail(Call::fdatasync, EIO, 1, 1, "run.journal"), true,
         "写入文件失败：输入输出错误"},
    };
    for (const Case& c : cases) {
        FaultPlan plan({c.fault});
        posix::AppendFile journal;
        ASSERT_TRUE(journal.create(path, 0600, "{\"header\":1}\n", &error)) << c.what;
        ASSERT_TRUE(journal.append("{\"seq\":1}\n", &error)) << c.what;
        const bool appended = journal.append(std::string(1000, 'r') + "\n", &error);
        const bool synced = appended && journal.sync(&error);
        EXPECT_FALSE(appended && synced) << c.what;
        EXPECT_EQ(appended, c.syncFails) << c.what;
        EXPECT_EQ(gbToUtf8(error), c.error) << c.what;
        (void)journal.close(nullptr);
        const std::string kept = dir.read("run.journal");
        EXPECT_EQ(kept.rfind("{\"header\":1}\n{\"seq\":1}\n", 0), 0u) << c.what;
    }

    // Interrupted appends, batch syncs and the closing sync are made again: nothing is lost.
    for (const Call call : {Call::write, Call::fdatasync, Call::fsync}) {
        FaultPlan plan({Fault::fail(call, EINTR, 2, 2, "run.journal")});
        posix::AppendFile journal;
        ASSERT_TRUE(journal.create(path, 0600, "{\"header\":1}\n", &error)) << int(call);
        EXPECT_TRUE(journal.append("{\"seq\":1}\n", &error) && journal.sync(&error) &&
                    journal.append("{\"seq\":2}\n", &error) && journal.sync(&error) && journal.close(&error))
            << int(call) << gbToUtf8(error);
        EXPECT_EQ(plan.struck(0), 2) << int(call);
        EXPECT_EQ(dir.read("run.journal"), "{\"header\":1}\n{\"seq\":1}\n{\"seq\":2}\n") << int(call);
    }
}

} // namespace
