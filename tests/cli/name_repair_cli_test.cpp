// Garbled names as Windows tools and archive programs leave them, repaired by quorvane-cli and
// compared with convmv where convmv can do the job.

#include "support/test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Ran {
    int status = -1;
    std::string out, err;
};

Ran run(const QString& program, const std::vector<std::string>& args, const qv::test::TempDir& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home.path() / ".config").string()));
    env.insert("XDG_STATE_HOME", QString::fromStdString((home.path() / ".state").string()));
    p.setProcessEnvironment(env);
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    p.start(program, list);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

bool installed(const char* program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

// Makes names the way Windows programs and careless tools write them:
//   zip ENCODING ZIPFILE NAMES...   an archive with names in ENCODING and no UTF-8 flag
//   raw ENCODING FOLDER NAMES...    files whose names are the bytes of ENCODING
//   misread CODEPAGE FOLDER NAMES... UTF-8 names decoded as CODEPAGE and stored as UTF-8 again
constexpr const char* kMaker = R"(
import os, sys, zipfile
kind, enc, target = sys.argv[1:4]
names = sys.argv[4:]
if kind == 'zip':
    class Info(zipfile.ZipInfo):
        def _encodeFilenameFlags(self):
            return self.filename.encode(enc), self.flag_bits & ~0x800
    with zipfile.ZipFile(target, 'w') as z:
        for n in names:
            z.writestr(Info(n), n)
else:
    for n in names:
        b = n.encode(enc) if kind == 'raw' else n.encode('utf-8').decode(enc).encode('utf-8')
        p = os.path.join(os.fsencode(target), b)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        open(p, 'wb').close()
)";
constexpr const char* kPythonExtract = "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])";

const std::vector<std::string> kGbkNames = {"照片/春节聚会.jpg", "中文歌曲.mp3", "周杰伦/七里香.mp3", "新建文本文档.txt",
                                            "会议纪要2024.docx", "readme.txt"};
const std::vector<std::string> kBig5Names = {"資料夾/說明書.txt", "測試報告.doc", "繁體中文.txt", "周杰倫/七里香.mp3"};
const std::vector<std::string> kUtf8Names = {"新建文件夹/我的文档.doc", "周杰伦.mp3", "Übergröße.txt"};
const std::vector<std::string> kGoodNames = {"report.txt", "中文歌曲.mp3", "café.txt", "東京タワー.jpg", "第01集.mp4"};

struct Row {
    const char* folder;
    const char* how;      // maker kind: zip (then `extract`), raw or misread
    const char* encoding; // names' encoding, or the code page of the misreading
    const char* extract;  // "unzip" or "python" for archives
    const std::vector<std::string>* names;
    std::vector<std::string> convmv; // convmv's options where it can repair the folder; empty where not
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"gbk-unzip", "zip", "gbk", "unzip", &kGbkNames, {"-f", "gbk", "-t", "utf8"}},
        {"big5-unzip", "zip", "big5", "unzip", &kBig5Names, {"-f", "big5", "-t", "utf8"}},
        // Python decodes names without the UTF-8 flag as code page 437: convmv has no option for that.
        {"gbk-python", "zip", "gbk", "python", &kGbkNames, {}},
        {"big5-python", "zip", "big5", "python", &kBig5Names, {}},
        {"gbk-raw", "raw", "gbk", nullptr, &kGbkNames, {"-f", "gbk", "-t", "utf8"}},
        {"big5-raw", "raw", "big5", nullptr, &kBig5Names, {"-f", "big5", "-t", "utf8"}},
        {"utf8-latin1", "misread", "latin-1", nullptr, &kUtf8Names, {"-f", "utf8", "-t", "latin1"}},
        {"good", "misread", "utf-8", nullptr, &kGoodNames, {}}, // names left as they are
    };
    return table;
}

// Every path below `root`, relative, as raw bytes.
std::set<std::string> tree(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        out.insert(e.path().native().substr(root.native().size() + 1));
    return out;
}

// The row's folder and the paths its names give in it.
std::set<std::string> expectedTree(const Row& row) {
    std::set<std::string> out = {row.folder};
    for (const std::string& name : *row.names)
        for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
            out.insert(std::string(row.folder) + "/" + name.substr(0, slash));
    for (const std::string& name : *row.names)
        out.insert(std::string(row.folder) + "/" + name);
    return out;
}

// Makes the row's garbled folder under `root`.
void makeRow(const Row& row, const fs::path& root, const qv::test::TempDir& home) {
    const fs::path folder = root / row.folder;
    fs::create_directories(folder);
    std::vector<std::string> args = {"-c", kMaker, row.how, row.encoding};
    const fs::path zip = root / (std::string(row.folder) + ".zip");
    args.push_back(std::string(row.how) == "zip" ? zip.string() : folder.string());
    args.insert(args.end(), row.names->begin(), row.names->end());
    const Ran made = run("python3", args, home);
    ASSERT_EQ(made.status, 0) << made.err;
    if (std::string(row.how) != "zip")
        return;
    const Ran unpacked = std::string(row.extract) == "unzip"
                             ? run("unzip", {"-q", zip.string(), "-d", folder.string()}, home)
                             : run("python3", {"-c", kPythonExtract, zip.string(), folder.string()}, home);
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    fs::remove(zip);
}

class NameRepairCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!installed("python3") || !installed("unzip"))
            GTEST_SKIP() << "python3 and unzip are needed (scripts/install-deps.sh installs them)";
    }
    qv::test::TempDir dir;
    const QString cli = QString(QV_BIN_DIR) + "/quorvane-cli";
};

TEST_F(NameRepairCliTest, ArchivesAndGarbledFoldersGetTheirNamesBackAndUndoRestoresEveryByte) {
    const fs::path root = dir.path() / "garbled";
    std::set<std::string> expected;
    for (const Row& row : rows()) {
        makeRow(row, root, dir);
        const std::set<std::string> rowTree = expectedTree(row);
        expected.insert(rowTree.begin(), rowTree.end());
    }
    const std::set<std::string> before = tree(root);
    ASSERT_NE(before, expected) << "the fixtures are not garbled";

    const std::string journal = (dir.path() / "repair.json").string();
    const Ran repaired = run(cli, {"--repair-names", "--apply", "--journal", journal, "-r", root.string()}, dir);
    ASSERT_EQ(repaired.status, 0) << repaired.err;
    EXPECT_EQ(tree(root), expected) << repaired.out;

    const Ran undone = run(cli, {"--undo", journal}, dir);
    ASSERT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(tree(root), before) << "undo must give back the garbled bytes exactly";
}

TEST_F(NameRepairCliTest, JsonNamesTheEncodingOfEachRow) {
    const Row& python = rows()[2]; // GBK names an archive tool read as code page 437
    makeRow(python, dir.path(), dir);
    const Ran r = run(cli, {"--repair-names", "--json", (dir.path() / python.folder).string()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("preview":"中文歌曲.mp3","encoding":"GB18030","misread_as":["CP437"],"possible":[])"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(R"("preview":"readme.txt","encoding":"UTF-8","misread_as":[],"possible":[])"), std::string::npos)
        << r.out;
    // The short form is the convert panel: another panel with it is a usage error.
    EXPECT_EQ(run(cli, {"--repair-names", "--panel", "替换", "x"}, dir).status, 2);
}

// convmv repairs a folder only when told its one encoding, and not the names an archive tool
// decoded as code page 437; where it can, both give the same names.
TEST_F(NameRepairCliTest, ComparedWithConvmv) {
    if (!installed("convmv"))
        GTEST_SKIP() << "convmv is needed for the comparison (scripts/install-deps.sh installs it)";
    for (const Row& row : rows()) {
        if (row.convmv.empty())
            continue;
        const fs::path root = dir.path() / "convmv" / row.folder;
        makeRow(row, root, dir);
        std::vector<std::string> args = row.convmv;
        args.insert(args.end(), {"--notest", "-r", (root / row.folder).string()});
        const Ran converted = run("convmv", args, dir);
        EXPECT_EQ(converted.status, 0) << row.folder << ": " << converted.err;
        EXPECT_EQ(tree(root), expectedTree(row)) << row.folder;

        const fs::path ours = dir.path() / "quorvane" / row.folder;
        makeRow(row, ours, dir);
        const Ran repaired = run(cli, {"--repair-names", "--apply", "-r", (ours / row.folder).string()}, dir);
        EXPECT_EQ(repaired.status, 0) << repaired.err;
        EXPECT_EQ(tree(ours), tree(root)) << row.folder;
    }
    // A folder of GBK and Big5 names: told GBK, convmv reads the Big5 ones as GBK too (most Big5
    // bytes are valid GBK) and gives them wrong characters; the repair reads each name on its own.
    std::set<std::string> expected = expectedTree(rows()[0]);
    const std::set<std::string> big5 = expectedTree(rows()[5]);
    expected.insert(big5.begin(), big5.end());
    const fs::path mixedConvmv = dir.path() / "mixed-convmv", mixed = dir.path() / "mixed";
    for (const fs::path& root : {mixedConvmv, mixed}) {
        makeRow(rows()[0], root, dir);
        makeRow(rows()[5], root, dir);
    }
    run("convmv", {"-f", "gbk", "-t", "utf8", "--notest", "-r", mixedConvmv.string()}, dir);
    EXPECT_NE(tree(mixedConvmv), expected);
    EXPECT_EQ(run(cli, {"--repair-names", "--apply", "-r", mixed.string()}, dir).status, 0);
    EXPECT_EQ(tree(mixed), expected);
}

} // namespace
