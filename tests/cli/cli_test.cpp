// quorvane-cli driven as a user would: a real binary on a real folder.

#include "support/fault_plan.h"
#include "support/test_support.h"
#include "core/codec.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "support/mp3_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <linux/capability.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exit code of a normal exit, or -1 when the child was killed or crashed; out and err hold the
// child's whole standard output and standard error as raw bytes, so names that are not UTF-8 can
// be compared byte for byte.
struct Result {
    int status = -1;
    std::string out, err;
};

// `asUser`: without the power to pass over file permissions that root has, so an unreadable
// folder is unreadable to the program even when the tests run as root.
// `faultPlan` (FaultPlan::parse): run the test build of the program with that plan in force.
Result runCli(const std::vector<std::string>& args, const qv::test::TempDir& home, const std::string& cwd = {},
              bool asUser = false, const std::string& input = {}, const std::string& faultPlan = {},
              const QProcessEnvironment& extra = {}) {
    // One child per call, run to the end before this returns, so a test sees the files on disk
    // exactly as the run left them.
    QProcess p;
    // The modifier runs in the forked child just before exec. For root, exec grants capabilities
    // only within the bounding set, so dropping both here stops the program from reading a chmod 0
    // folder. The prctl results are not checked; a process without those capabilities has nothing
    // to drop.
    if (asUser)
        p.setChildProcessModifier([] {
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        });
    // With no cwd the child runs in the test's own working folder; relative import lists and "--"
    // paths need the folder that is given here.
    if (!cwd.empty())
        p.setWorkingDirectory(QString::fromStdString(cwd));
    // The test's whole environment is passed on, and only the keys set below are changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings land under the temporary home, which is why tests look for
    // .config/Quorvane/Quorvane.ini inside dir rather than in the real user's config.
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home.path() / ".config").string()));
    // A non-empty plan is handed over through QV_FAULT_PLAN and also selects the fault build
    // below; the two always go together.
    if (!faultPlan.empty())
        env.insert("QV_FAULT_PLAN", QString::fromStdString(faultPlan));
    // Inserted last, so a key in extra (LANGUAGE, for instance) replaces the value taken from the
    // test's environment.
    env.insert(extra);
    p.setProcessEnvironment(env);
    QStringList list;
    for (const auto& a : args)
        list << QString::fromStdString(a);
    // QV_BIN_DIR comes from the build; the -faults binary is the only one that reads
    // QV_FAULT_PLAN.
    p.start(QString(QV_BIN_DIR) + (faultPlan.empty() ? "/quorvane-cli" : "/quorvane-cli-faults"), list);
    // Input is written whole and the channel closed, so a program that reads standard input to its
    // end sees EOF at once when input is empty; the empty-import and pipe-as-paths tests depend on
    // this.
    p.waitForStarted();
    p.write(input.data(), static_cast<qint64>(input.size()));
    p.closeWriteChannel();
    // Waits at most a minute; a run still going after that is reported with whatever status
    // QProcess holds then.
    p.waitForFinished(60000);
    // Both streams are read only after the child ends, so large outputs are kept whole in the
    // QProcess buffers.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

using qv::test::Call;
using qv::test::Fault;

// A fault plan as the test build of the program takes it (QV_FAULT_PLAN).
std::string plan(const Fault& fault) { return qv::test::FaultPlan::format({fault}); }

// Each test gets a fresh TempDir that serves both as the fake home and as the parent of the target
// folder d.
class CliTest : public ::testing::Test {
protected:
    // Takes a path relative to d, such as "sub/b.md", so nested results can be checked too.
    bool has(const std::string& name) const { return std::filesystem::exists(dir.path() / "d" / name); }
    std::string folder() const { return (dir.path() / "d").string(); }
    // Removed with everything under it when the test ends, journals and settings included.
    qv::test::TempDir dir;
};

// Without --apply nothing is renamed: each row is printed as old name, tab, new name, and the
// summary goes to standard error.
TEST_F(CliTest, PreviewPrintsNameTabPreviewAndChangesNothing) {
    dir.write("d/IMG_1.jpg");
    dir.write("d/IMG_2.jpg");
    // The panel is named by its title here; other tests give the same panel as "2" or "-p2", and
    // OptionsParseAsGnuToolsParseThem expects identical output from both forms.
    const Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=IMG_", "--set", "编辑框替换标=照片_", folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "IMG_1.jpg\t照片_1.jpg\nIMG_2.jpg\t照片_2.jpg\n");
    EXPECT_NE(r.err.find("预览完毕"), std::string::npos) << r.err;
    EXPECT_TRUE(has("IMG_1.jpg") && has("IMG_2.jpg"));
    // A plain preview must not create the settings file; only --save writes it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".config" / "Quorvane" / "Quorvane.ini"));
}

// The journal sits outside d, so it is neither loaded nor renamed by the run it records.
TEST_F(CliTest, ApplyThenUndoFromTheJournal) {
    dir.write("d/a.txt", "A");
    dir.write("d/sub/b.txt", "B");
    const std::string journal = (dir.path() / "run.json").string();
    // --recursive is what brings sub/b.txt into the run; without it only a.txt would change.
    Result r = runCli({"--panel", "2", "--set", "编辑框替换源=.txt", "--set", "编辑框替换标=.md", "--recursive",
                       "--apply", "--journal", journal, folder()},
                      dir);
    // ASSERT, because the undo below means nothing if the rename run failed.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has("a.md") && has("sub/b.md"));
    EXPECT_NE(r.err.find("更名完毕"), std::string::npos);

    // --undo needs only the journal; the folder is not named again.
    r = runCli({"--undo", journal}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has("a.txt") && has("sub/b.txt"));
    EXPECT_FALSE(has("a.md") || has("sub/b.md"));
    // The content check proves that the original file came back, and not an empty file under the
    // old name.
    EXPECT_EQ(dir.read("d/a.txt"), "A");
}

// Two kinds of clash: a target taken by a file that stays, and two sources that would end with the
// same name.
TEST_F(CliTest, CollisionsAreReportedBeforeTheRunAndKeepEveryFile) {
    // A case-blind replace turns both names into b.txt; c.txt would become the kept d.txt.
    dir.write("d/A.txt", "upper");
    dir.write("d/a.txt", "lower");
    dir.write("d/c.txt", "c");
    dir.write("d/d.txt", "d");
    // Preview only: the clash with the existing d.txt is still reported on standard error, before
    // anything would run.
    const Result preview = runCli({"--panel", "替换", "--set", "编辑框替换源=c", "--set", "编辑框替换标=d", folder()}, dir);
    EXPECT_NE(preview.err.find("c.txt: 目标名称已被占用"), std::string::npos) << preview.err;

    // Replacing a with b, case-blind, turns both A.txt and a.txt into b.txt, so the apply run
    // exits 1.
    const Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply", folder()}, dir);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    // Each side of the clash gets its reason; the second form, 【old】更改到【new】（reason）, is the one
    // the run log uses.
    EXPECT_NE(r.err.find("A.txt: 另有项目要更名为同一名称"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("【a.txt】更改到【b.txt】（另有项目要更名为同一名称）"), std::string::npos) << r.err;
    // Neither file was renamed, so both contents are checked to show that no file overwrote the
    // other.
    EXPECT_FALSE(has("b.txt"));
    EXPECT_EQ(dir.read("d/A.txt"), "upper");
    EXPECT_EQ(dir.read("d/a.txt"), "lower");
}

// Every usage error exits 2 and names what was wrong, unlike a failed run, which exits 1.
TEST_F(CliTest, UsageErrorsExitTwoAndNameTheProblem) {
    dir.write("d/a.txt");
    Result r = runCli({"--panel", "替换", "--set", "编辑框不存在=1", folder()}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("编辑框不存在"), std::string::npos) << r.err;

    // An unknown panel, an unknown option and a missing path are each refused before any file is
    // loaded.
    r = runCli({"--panel", "nope", folder()}, dir);
    EXPECT_EQ(r.status, 2);
    r = runCli({"--bogus"}, dir);
    EXPECT_EQ(r.status, 2);
    r = runCli({"--panel", "替换", (dir.path() / "missing").string()}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("missing"), std::string::npos);
}

// --save with no path and no --panel only writes the settings; a later run picks them up without
// any --set.
TEST_F(CliTest, SaveWritesTheSettingsAndIniReadsThem) {
    dir.write("d/report.txt");
    Result r = runCli({"--set", "编辑框替换源=report", "--set", "编辑框替换标=y", "--save"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // The default settings file lies under XDG_CONFIG_HOME, which runCli points into the temporary
    // home.
    const auto ini = dir.path() / ".config" / "Quorvane" / "Quorvane.ini";
    ASSERT_TRUE(std::filesystem::exists(ini));
    // report.txt becomes y.txt only because the saved replace source and target were read back.
    r = runCli({"--panel", "替换", folder()}, dir);
    EXPECT_EQ(r.out, "report.txt\ty.txt\n");

    // Another file with --ini: its settings, and the user's file is untouched.
    const auto other = dir.path() / "other.ini";
    // Starts from a copy of the user's file, so the --ini file already holds the same source,
    // report.
    std::filesystem::copy_file(ini, other);
    // --ini moves both reading and saving to that file; only the target changes, to z.
    r = runCli({"--ini", other.string(), "--set", "编辑框替换标=z", "--save"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCli({"--ini", other.string(), "--panel", "替换", folder()}, dir);
    EXPECT_EQ(r.out, "report.txt\tz.txt\n");
    // The user's own file still says y, so the save with --ini did not touch it.
    r = runCli({"--panel", "替换", folder()}, dir);
    EXPECT_EQ(r.out, "report.txt\ty.txt\n");
}

// A full or failing disk under the settings file: --save fails with the reason and the file
// stays as it was, with nothing left beside it. Through the fault table always; on a real full
// tmpfs too where one can be mounted.
TEST_F(CliTest, SaveOnAFullOrFailingDiskFailsAndKeepsTheSettings) {
    // what labels the failure message; folder holds the settings file; plan is empty for the real
    // tmpfs, which runs the plain binary; reason is the text expected in standard error.
    struct Case {
        const char* what;
        std::string folder, plan;
        const char* reason;
    };
    // A folder of its own, apart from .config, so the user's settings are never the file under
    // test.
    const std::string cfg = (dir.path() / "cfg").string();
    // Each fault case aims its failure at Quorvane.ini; they differ in the call that fails and in
    // the errno it returns, which decides the reason printed.
    std::vector<Case> cases = {
        {"a full disk", cfg, plan(Fault::fail(Call::write, ENOSPC, 1, Fault::kEvery, "Quorvane.ini")), "磁盘空间不足"},
        {"a disk full half way through a write", cfg,
         plan(Fault::fail(Call::write, ENOSPC, 1, Fault::kEvery, "Quorvane.ini", true)), "磁盘空间不足"},
        {"a failing sync", cfg, plan(Fault::fail(Call::fsync, EIO, 1, 1, "Quorvane.ini")), "输入输出错误"},
        {"a failing rename", cfg, plan(Fault::fail(Call::rename, EIO, 1, 1, "Quorvane.ini")), "输入输出错误"},
    };
    // Limited to 64 KiB; when it cannot be mounted (for instance without the privilege) only the
    // fault-table cases run.
    qv::test::SmallTmpfs disk(64 * 1024);
    if (disk.mounted())
        cases.push_back({"a real full tmpfs", disk.path().string(), {}, "磁盘空间不足"});
    for (const Case& c : cases) {
        // The fault cases all share cfg; create_directories does nothing when the folder exists.
        std::filesystem::create_directories(c.folder);
        const std::string ini = c.folder + "/Quorvane.ini";
        // A first, small save that succeeds gives the bytes the failed save must leave unchanged.
        Result r = runCli({"--ini", ini, "--set", "编辑框替换源=old", "--save"}, dir);
        ASSERT_EQ(r.status, 0) << c.what << r.err;
        const auto before = qv::test::TempDir::readFile(ini);
        ASSERT_FALSE(before.empty());
        // The tmpfs is filled only after that first save, so the baseline file fits but nothing
        // more does.
        if (c.plan.empty())
            disk.fill();
        // A 40000-character value makes the new file far bigger than the old, so it cannot fit the
        // filled 64 KiB disk.
        r = runCli({"--ini", ini, "--set", "编辑框替换源=" + std::string(40000, 'n'), "--save"}, dir, {}, false, {},
                   c.plan);
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_NE(r.err.find("无法写入配置文件"), std::string::npos) << c.what << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << r.err;
        // Byte-equal to the baseline: the failed save must neither truncate the file nor leave
        // part of the new content in it.
        EXPECT_EQ(qv::test::TempDir::readFile(ini), before) << c.what;
        // Only the settings file and the filler may remain, so any temporary file left beside it
        // fails the test.
        for (const auto& e : std::filesystem::directory_iterator(c.folder))
            EXPECT_TRUE(e.path().filename() == "Quorvane.ini" || e.path().filename() == "filler") << c.what << e.path();
    }
}

// A settings file made read-only by the user: --save must refuse and say so instead of replacing
// it.
TEST_F(CliTest, SaveLeavesAReadOnlySettingsFileAlone) {
    const auto ini = dir.path() / ".config" / "Quorvane" / "Quorvane.ini";
    Result r = runCli({"--set", "编辑框替换源=old", "--save"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // 0444 is read for everyone and write for no one.
    std::filesystem::permissions(ini, std::filesystem::perms(0444));
    const auto before = qv::test::TempDir::readFile(ini);
    r = runCli({"--set", "编辑框替换源=new", "--save"}, dir);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("只读"), std::string::npos) << r.err;
    EXPECT_EQ(qv::test::TempDir::readFile(ini), before);
    // The permissions are checked as well, so a save that changed the mode would fail here even if
    // the content stayed.
    EXPECT_EQ(std::filesystem::status(ini).permissions(), std::filesystem::perms(0444));
}

// Export and journal paths are symlinks to another file; neither may be written through.
TEST_F(CliTest, OutputFilesAreNotWrittenThroughAPlantedLink) {
    dir.write("d/a.txt");
    dir.write("victim", "keep me");
    const auto link = dir.path() / "list.txt";
    std::filesystem::create_symlink(dir.path() / "victim", link);
    // Only the exit code is checked for the export; the victim's content is checked once both runs
    // are done.
    Result r = runCli({"--panel", "替换", "--export", link.string(), folder()}, dir);
    EXPECT_NE(r.status, 0);
    // A journal there: the run does not start.
    r = runCli({"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply", "--journal",
                link.string(), folder()},
               dir);
    // A refused journal stops the apply run, so a.txt keeps its name.
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(has("a.txt"));
    EXPECT_EQ(dir.read("victim"), "keep me");
    // Still a link: the run neither followed it nor replaced it with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// asUser is set for each run, so chmod 0 shuts the folders even when the tests run as root.
TEST_F(CliTest, UnreadableFoldersAreReportedAndFailTheRun) {
    dir.write("d/a.txt");
    dir.write("d/closed/inner.txt");
    dir.write("shut/x.txt");
    ::chmod((dir.path() / "d/closed").c_str(), 0);
    ::chmod((dir.path() / "shut").c_str(), 0);
    // A folder named on the command line: said, and nothing runs.
    Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply",
                       (dir.path() / "shut").string(), folder()},
                      dir, {}, true);
    // An unreadable folder named as an argument fails the whole run before any rename, even in the
    // readable d.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("无法读取 " + (dir.path() / "shut").string()), std::string::npos) << r.err;
    // a.txt kept its name, so nothing ran.
    EXPECT_TRUE(has("a.txt"));

    // A sub-folder: the rest is done, the folder is named and the run fails.
    r = runCli({"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply", "--recursive",
                folder()},
               dir, {}, true);
    // Met during a recursive walk, the closed sub-folder is reported with its reason and full
    // path; the run goes on and still exits 1.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("无法读取目录：没有权限（" + folder() + "/closed）"), std::string::npos) << r.err;
    // The readable part was processed: a.txt became b.txt.
    EXPECT_TRUE(has("b.txt"));
    ::chmod((dir.path() / "d/closed").c_str(), 0755);
    ::chmod((dir.path() / "shut").c_str(), 0755);
}

// With this setting the path panel copies each entry into a folder built from the template, and
// the second column prints the new full path.
TEST_F(CliTest, PathPanelCopiesIntoTheTemplateFolderAndPrintsWhereEachEntryIs) {
    dir.write("d/a.mp3", "tune");
    // --apply with no replace settings: only the path panel's option is given.
    const Result r = runCli({"--panel", "路径", "--set", "组合框目录操作=1", "--apply", folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // The template gives a folder named after the file's stem, a, inside the source folder.
    EXPECT_EQ(r.out, "a.mp3\t" + folder() + "/a/a.mp3\n");
    EXPECT_EQ(dir.read("d/a/a.mp3"), "tune");
    // The source is still there, so the entry was copied and not moved.
    EXPECT_EQ(dir.read("d/a.mp3"), "tune");
}

// The list comes from find, as a user would make it: lines beginning with "./", read relative to
// the working folder.
TEST_F(CliTest, ImportsTheOutputOfFindAndExportsTheList) {
    dir.write("d/x.txt");
    dir.write("d/sub/y.txt");
    // sort puts ./sub/y.txt before ./x.txt because 's' sorts before 'x'; the export below keeps
    // that order.
    const std::string command = "cd '" + folder() + "' && find . -type f | sort > ../list.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string exported = (dir.path() / "out.txt").string();
    // The working folder is d, so both "../list.txt" and the "./" lines resolve against it.
    Result r = runCli({"--import", "../list.txt", "--export", exported}, dir, folder());
    EXPECT_EQ(r.status, 0) << r.err;
    // Without --export-encoding the lines are joined by CR LF and the last line has no line end.
    EXPECT_EQ(dir.read("out.txt"), folder() + "/sub/y.txt\r\n" + folder() + "/x.txt");

    // An import file that does not exist is a usage error.
    r = runCli({"--import", (dir.path() / "out.txt").string() + ".missing"}, dir);
    EXPECT_EQ(r.status, 2);

    // The disk fills while the list is written again: the reason is told and the list stays.
    const std::string before = dir.read("out.txt");
    // The fault fails every write to out.txt with ENOSPC, in the fault build only.
    r = runCli({"--import", "../list.txt", "--export", exported}, dir, folder(), false, {},
               plan(Fault::fail(Call::write, ENOSPC, 1, Fault::kEvery, "out.txt")));
    EXPECT_NE(r.status, 0);
    // Two messages: the reason from the writer and the program's own line naming the list that was
    // not written.
    EXPECT_NE(r.err.find("导出失败：写入文件失败：磁盘空间不足"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("无法把列表写入"), std::string::npos) << r.err;
    // The earlier export survives, so a failed export never leaves a cut-off list in its place.
    EXPECT_EQ(dir.read("out.txt"), before);
}

// The create panel takes no folder argument; what it creates becomes the list, which is printed as
// name and full path.
TEST_F(CliTest, CreateTakesNoPathAndLoadsWhatItMade) {
    dir.write("d/.keep");
    // 编辑框创建上限=2 caps the run: the pattern *.txt yields 1.txt and 2.txt and then stops.
    const Result r = runCli({"--panel", "创建", "--set", "选择框动态路径=真", "--set", "编辑框动态路径=" + folder() + "/*.txt",
                             "--set", "编辑框创建上限=2", "--apply"},
                            dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // No 3.txt, so the cap counts files made and not files tried.
    EXPECT_TRUE(has("1.txt") && has("2.txt") && !has("3.txt"));
    EXPECT_EQ(r.out, "1.txt\t" + folder() + "/1.txt\n2.txt\t" + folder() + "/2.txt\n");
}

TEST_F(CliTest, APathListTypedOverSeveralLinesGivesOneRowPerLine) {
    // "行" ends in a byte that, read as GB text, would swallow the line feed after it.
    dir.write("d/.keep");
    // The newline is a real line feed inside one --set argument, as a user would type it over
    // several lines.
    const Result r = runCli({"--panel", "创建", "--set", "路径列表=" + folder() + "/行\n" + folder() + "/b.txt", "--apply"},
                            dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Both lines became entries, so the line feed after 行 was kept as a separator.
    EXPECT_TRUE(has("行") && has("b.txt"));
    EXPECT_EQ(r.out, "行\t" + folder() + "/行\nb.txt\t" + folder() + "/b.txt\n");
}

// The ID3v1 tag fills the last 128 bytes of the file: "TAG", a 30-byte title starting "old", and
// at byte 127 the genre, set to 0xFF.
TEST_F(CliTest, TagWriteAndAttributeRunsAreUndoneFromTheirJournals) {
    // An ID3v1 tag is there; the run writes a version-1 title and undo gives the bytes back.
    std::string tag(128, '\0');
    tag.replace(0, 3, "TAG");
    tag.replace(3, 3, "old");
    tag[127] = '\xFF';
    // The audio comes first and the tag last, as ID3v1 requires; the whole string is kept to
    // compare against after undo.
    const std::string song = qv::test::mp3Audio() + tag;
    dir.write("d/song.mp3", song);
    const std::string journal = (dir.path() / "tags.json").string();
    Result r = runCli({"--panel", "标签", "--set", "单选框标签写入=真", "--set", "单选框版本1=真", "--set",
                       "选择框标签1=真", "--set", "编辑框标签1=新歌名", "--apply", "--journal", journal, folder()},
                      dir);
    // ASSERT, since the undo check below would pass trivially if the write had never happened.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(dir.read("d/song.mp3"), song);
    EXPECT_NE(dir.read("d/song.mp3").find("\xD0\xC2\xB8\xE8\xC3\xFB"), std::string::npos); // 新歌名 in GBK
    // The journal of a tag run stores what it needs to give back the exact original bytes.
    r = runCli({"--undo", journal}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Compared with the whole original file, audio and tag alike.
    EXPECT_EQ(dir.read("d/song.mp3"), song);

    // The attribute panel prints the attribute cell.
    r = runCli({"--panel", "属性", "--set", "选择框属性只读=真", folder()}, dir);
    // The attribute panel prints its attribute cell in place of a new name.
    EXPECT_EQ(r.out, "song.mp3\t只读\n");
    const std::string attrJournal = (dir.path() / "attrs.json").string();
    // The same row is printed when the attribute is really set.
    r = runCli({"--panel", "属性", "--set", "选择框属性只读=真", "--apply", "--journal", attrJournal, folder()}, dir);
    EXPECT_EQ(r.out, "song.mp3\t只读\n");
    // Undo from the attribute journal takes the read-only flag off again.
    r = runCli({"--undo", attrJournal}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // With no --set, the cell shows the file's current attributes; an empty cell means read-only
    // is gone.
    r = runCli({"--panel", "属性", folder()}, dir);
    EXPECT_EQ(r.out, "song.mp3\t\n"); // no box checked: a plain file
}

// 0xFF and 0xFE are not valid UTF-8; the rename and its undo must carry them through unchanged.
TEST_F(CliTest, NamesThatAreNotUtf8KeepEveryByte) {
    dir.write("d/bad\xFF\xFE.txt", "content");
    const std::string journal = (dir.path() / "run.json").string();
    Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=bad", "--set", "编辑框替换标=好", "--apply", "--journal",
                       journal, folder()},
                      dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the replaced part changed; the stray bytes follow it unchanged.
    EXPECT_TRUE(has("好\xFF\xFE.txt"));
    EXPECT_EQ(dir.read("d/好\xFF\xFE.txt"), "content");
    r = runCli({"--undo", journal}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Undo finds the renamed file by the same raw bytes.
    EXPECT_TRUE(has("bad\xFF\xFE.txt"));
}

// --list-controls lists one panel's controls only.
TEST_F(CliTest, ListControlsAndHelp) {
    Result r = runCli({"--list-controls", "替换"}, dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("编辑框替换源"), std::string::npos);
    // 编辑框删除源 belongs to another panel, so it must not appear in the list for 替换.
    EXPECT_EQ(r.out.find("编辑框删除源"), std::string::npos);
    r = runCli({"--help"}, dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--journal"), std::string::npos);
}

// A journal in a folder that does not exist cannot be created, so the run is refused with exit 2
// before any rename.
TEST_F(CliTest, AJournalThatCannotBeCreatedRefusesTheRun) {
    dir.write("d/a.txt");
    const Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply",
                             "--journal", (dir.path() / "missing" / "run.journal").string(), folder()},
                            dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("无法创建更名记录文件"), std::string::npos) << r.err;
    EXPECT_TRUE(has("a.txt") && !has("b.txt"));
}

// A journal that was already undone refuses a second undo, even when the files would let it run
// again.
TEST_F(CliTest, AJournalIsUndoneOnlyOnce) {
    dir.write("d/a.txt", "1");
    const std::string journal = (dir.path() / "run.journal").string();
    ASSERT_EQ(runCli({"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply", "--journal",
                      journal, folder()},
                     dir)
                  .status,
              0);
    ASSERT_EQ(runCli({"--undo", journal}, dir).status, 0);
    // Renamed again by hand: a second undo must not touch it.
    std::filesystem::rename(dir.path() / "d" / "a.txt", dir.path() / "d" / "b.txt");
    const Result r = runCli({"--undo", journal}, dir);
    // Exit 1 with 已经撤销过, and b.txt stays where the hand rename put it.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("已经撤销过"), std::string::npos) << r.err;
    EXPECT_TRUE(has("b.txt") && !has("a.txt"));
}

// Counts the records that reached the journal.
int journalRecords(const std::filesystem::path& journal) {
    // A missing journal reads as empty text and counts 0.
    std::ifstream in(journal);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    int n = 0;
    // Counts every occurrence of the quoted key "seq"; the search goes on one character past each
    // match, so two records on one line are both counted.
    for (size_t at = 0; (at = s.find("\"seq\"", at)) != std::string::npos; ++at)
        ++n;
    return n;
}

// Both ends of a pipe, closed when it goes; a child started meanwhile inherits the end that
// `childEnd` names (0 the read end, 1 the write end) and not the other.
struct Pipe {
    // -1 means not open or already handed over; the destructor skips such ends.
    int read = -1, write = -1;
    // On pipe failure both ends stay -1, which the callers check before use.
    explicit Pipe(int childEnd) {
        int fds[2];
        if (::pipe(fds) == 0) {
            read = fds[0];
            write = fds[1];
            ::fcntl(fds[1 - childEnd], F_SETFD, FD_CLOEXEC);
        }
    }
    // An end set to -1 after an early close is not closed a second time.
    ~Pipe() {
        for (const int fd : {read, write})
            if (fd >= 0)
                ::close(fd);
    }
};

// A run over many files is held at a barrier right after its 1000th rename, stopped there by
// `signal`, and whatever was renamed by then comes back with --undo.
void stopMidRunThenUndo(const qv::test::TempDir& dir, int signal) {
    // 4000 files and a barrier at the 1000th rename, so plenty of renames come before the stop and
    // plenty after it.
    constexpr int kFiles = 4000;
    for (int i = 0; i < kFiles; ++i)
        dir.write("d/file_" + std::to_string(i) + ".txt", std::to_string(i));
    const auto journal = dir.path() / "run.journal";
    // paused keeps its write end open across exec so the child can say it is at the barrier;
    // resume keeps its read end so the child can wait there.
    Pipe paused(1), resume(0);
    // Only the read ends are checked; a pipe call fills both ends or neither.
    ASSERT_TRUE(paused.read >= 0 && resume.read >= 0);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir.path() / ".config").string()));
    // The descriptor numbers in the plan mean something in the child only because exec keeps those
    // descriptors at the same numbers.
    Fault barrier;
    barrier.call = Call::renameat2;
    barrier.nth = 1000;
    // Ties the count to renames of the loaded files, so other renameat2 calls do not move the
    // barrier.
    barrier.pathHolds = "/d/file_";
    barrier.notifyFd = paused.write;
    barrier.resumeFd = resume.read;
    env.insert("QV_FAULT_PLAN", QString::fromStdString(plan(barrier)));
    p.setProcessEnvironment(env);
    p.start(QString(QV_BIN_DIR) + "/quorvane-cli-faults",
            {"--panel", "替换", "--set", "编辑框替换源=file", "--set", "编辑框替换标=done", "--apply", "--journal",
             QString::fromStdString(journal.string()), QString::fromStdString((dir.path() / "d").string())});
    // Started before the parent's copies are closed below, so the child has inherited them.
    ASSERT_TRUE(p.waitForStarted());
    // Only the child holds the write end now: a child that ends early closes the pipe.
    ::close(std::exchange(paused.write, -1));
    ::close(std::exchange(resume.read, -1));
    // Waits up to two minutes. A child that ends early closes the last write end, poll reports the
    // hang-up, read returns 0 and held is false.
    pollfd at{paused.read, POLLIN, 0};
    char byte = 0;
    // One byte is the child's signal that it has made the 1000th rename and now waits.
    const bool held = ::poll(&at, 1, 120000) == 1 && ::read(paused.read, &byte, 1) == 1;
    ASSERT_TRUE(held) << "the run never reached its 1000th rename: " << p.readAllStandardError().toStdString();

    // Stopped mid-run, as the files on disk show.
    int renamed = 0, left = 0;
    // Counted while the child is held, so the numbers cannot move under the loop.
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "d")) {
        const std::string name = e.path().filename().string();
        renamed += name.rfind("done_", 0) == 0;
        left += name.rfind("file_", 0) == 0;
    }
    ASSERT_GT(renamed, 0);
    ASSERT_GT(left, 0);
    // Every file is there under one name or the other: none lost, none doubled.
    ASSERT_EQ(renamed + left, kFiles);

    // The signal arrives while the child is held at the barrier, right after a rename.
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), signal), 0);
    ::close(std::exchange(resume.write, -1)); // lets a run that lives on go past the barrier
    ASSERT_TRUE(p.waitForFinished(60000));
    // SIGKILL gives no chance to close the journal; any other signal here is expected to be
    // caught.
    if (signal == SIGKILL) {
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    } else {
        // 128 plus the signal number, 130 for SIGINT, from a program that caught the signal and
        // ended by itself.
        EXPECT_EQ(p.exitCode(), 128 + signal);
        std::ifstream in(journal);
        std::string last, line;
        while (std::getline(in, line))
            last = line;
        // The last journal line must be the closing record.
        EXPECT_EQ(last.rfind("{\"closed\":", 0), 0u) << "an interrupted run closes its journal: " << last;
    }
    // At least as many records as renames seen on disk; a SIGINT run may rename more once
    // released, so only the lower bound is sure.
    EXPECT_GE(journalRecords(journal), renamed);
    const Result r = runCli({"--undo", journal.string()}, dir);
    // Cut to 2000 characters, since a run over thousands of files can log far more.
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
    // Name and content are checked together, so each file is back under its own number.
    for (int i = 0; i < kFiles; ++i)
        ASSERT_EQ(dir.read("d/file_" + std::to_string(i) + ".txt"), std::to_string(i)) << i;
}

// No chance to clean up: the journal as written so far must be enough for undo.
TEST_F(CliTest, KilledMidRunEveryRenameIsUndone) { stopMidRunThenUndo(dir, SIGKILL); }

// A caught interrupt: the run stops between rows and closes its journal.
TEST_F(CliTest, CtrlCStopsBetweenRowsAndLeavesACompleteJournal) { stopMidRunThenUndo(dir, SIGINT); }

// head reads one byte and exits, so later writes to the program's standard output meet a closed
// pipe; the renames must all be done anyway.
TEST_F(CliTest, AClosedOutputPipeIsReportedAndTheRunCompletes) {
    // Long names make the rows far larger than what a pipe holds, so the writes cannot all fit in
    // its buffer before head exits.
    for (int i = 0; i < 3000; ++i)
        dir.write("d/a_rather_long_file_name_for_the_pipe_" + std::to_string(i) + ".txt");
    const std::string journal = (dir.path() / "run.journal").string();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir.path() / ".config").string()));
    p.setProcessEnvironment(env);
    const QString cli = QString(QV_BIN_DIR) + "/quorvane-cli";
    // With sh -c the words after the script become $0, $1 and $2, so paths with spaces need no
    // quoting of their own; only standard output goes through head.
    p.start("/bin/sh", {"-c", "\"$0\" --panel 替换 --set 编辑框替换源=rather --set 编辑框替换标=very --apply --journal "
                              "\"$1\" \"$2\" | head -c 1 >/dev/null",
                        cli, QString::fromStdString(journal), QString::fromStdString(folder())});
    // Standard error is the shell's, which the program writes to directly and QProcess collects.
    ASSERT_TRUE(p.waitForFinished(60000));
    const std::string err = p.readAllStandardError().toStdString();
    EXPECT_NE(err.find("无法写出结果"), std::string::npos) << err.substr(0, 500);
    // The last file was renamed, so the run went on after output failed.
    EXPECT_TRUE(has("a_very_long_file_name_for_the_pipe_2999.txt"));
    // Every row is journalled, 3000 in all.
    EXPECT_EQ(journalRecords(journal), 3000);
}

// The journal's disk fills up during a run: the run stops with the reason, every rename made is
// in the journal and --undo takes all of them back. Through the fault table always (the third
// write of the journal, a batch of records, meets a full disk half way); on a real 128 KiB tmpfs
// too where one can be mounted.
TEST_F(CliTest, AFullDiskStopsTheRunWithEveryRenameJournalled) {
    // 2000 files, far more records than the 128 KiB tmpfs can hold.
    constexpr int kFiles = 2000;
    struct Case {
        const char* what;
        std::string folder, plan;
    };
    // The fault starts at the journal's third write and, by its last argument, meets the full disk
    // part way through it.
    std::vector<Case> cases = {{"the fault table", (dir.path() / "journals").string(),
                                plan(Fault::fail(Call::write, ENOSPC, 3, Fault::kEvery, "run.journal", true))}};
    qv::test::SmallTmpfs small(128 * 1024); // more than one batch of records, far less than the run
    // As with the settings test, the real tmpfs case runs only where it can be mounted.
    if (small.mounted())
        cases.push_back({"a real tmpfs", small.path().string(), {}});
    // The fault case and the tmpfs case each start from a fresh d.
    for (const Case& c : cases) {
        // Removes what the previous case left, renamed or not.
        std::filesystem::remove_all(dir.path() / "d");
        for (int i = 0; i < kFiles; ++i)
            dir.write("d/file_" + std::to_string(i) + ".txt", std::to_string(i));
        // The journal folder is outside d, so the journal is not among the renamed files.
        std::filesystem::create_directories(c.folder);
        const std::string journal = c.folder + "/run.journal";
        Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=file", "--set", "编辑框替换标=done", "--apply",
                           "--journal", journal, folder()},
                          dir, {}, false, {}, c.plan);
        // Exit 1: the run failed part way, not a usage error.
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.err.find("无法写入日志，更名已停止"), std::string::npos) << c.what << r.err.substr(0, 1000);
        EXPECT_NE(r.err.find("磁盘空间不足"), std::string::npos) << c.what;
        // The last file still has its old name, so the run stopped before the end.
        EXPECT_TRUE(has("file_" + std::to_string(kFiles - 1) + ".txt")) << c.what << ": the run went on";
        EXPECT_TRUE(has("done_0.txt")) << c.what << ": nothing was renamed before the disk filled" << r.err.substr(0, 1000);

        // Undo must work from a journal cut short by the full disk.
        r = runCli({"--undo", journal}, dir);
        EXPECT_EQ(r.status, 0) << c.what << r.err.substr(0, 1000);
        // All 2000 files are back under their own names and with their own contents.
        for (int i = 0; i < kFiles; ++i)
            ASSERT_EQ(dir.read("d/file_" + std::to_string(i) + ".txt"), std::to_string(i)) << c.what << i;
        // Removed so a later case does not find this journal in its place.
        std::filesystem::remove(journal);
    }
}

} // namespace

// The text of a PDF as pdftotext reads it, pages separated by form feeds.
std::string pdfText(const std::string& pdf) {
    // Needs pdftotext on PATH; -layout keeps the cells of a row on one line, and "-" sends the
    // text to standard output.
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    p.waitForFinished(60000);
    // Empty when pdftotext is missing or fails, which the callers assert against.
    return p.readAllStandardOutput().toStdString();
}

// Three hundred rows, enough for several pages, with a formula column and a sum.
TEST_F(CliTest, PrintPdfOfThreeHundredRowsWithFormulaAndStatistics) {
    for (int i = 1; i <= 300; ++i)
        dir.write("d/报告_第" + std::to_string(i) + "号_西湖.txt");
    // The print settings file is written in GB encoding with CR LF line ends; 页眉 gives left,
    // middle and right header parts, split by "|".
    dir.write(".config/Quorvane/打印配置.txt",
              qv::test::gb("[打印设置]\r\n标题=文件清单\r\n页眉=左边|中间|右边\r\n增加序号=真\r\n页号位置=5\r\n"
                           "自配色=真\r\n默认色=假\r\n"));
    const std::string pdf = (dir.path() / "清单.pdf").string();
    // 两倍 is computed as twice each row's 序号, and --print-sum adds it up at the end.
    const Result r = runCli({"--print-pdf", pdf, "--print-column", "文件名称", "--print-formula", "两倍=[序号]*2",
                             "--print-sum", "两倍", folder()},
                            dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = pdfText(pdf);
    ASSERT_FALSE(text.empty());
    for (int i = 1; i <= 300; ++i)
        EXPECT_NE(text.find("报告_第" + std::to_string(i) + "号_西湖.txt"), std::string::npos) << i;
    // Twice 1 + ... + 300, with the default two decimals.
    EXPECT_NE(text.find("90300.00"), std::string::npos);
    // The statistics block is printed, not just its number.
    EXPECT_NE(text.find("统计"), std::string::npos);
    // Row 300: 300 × 2 = 600, with two decimals.
    EXPECT_NE(text.find("600.00"), std::string::npos); // the formula cell of row 300
    // Every page carries its number at the bottom centre, after its rows, and the header.
    const std::vector<std::string> pages = [&] {
        // Each piece of text up to a form feed is one page.
        std::vector<std::string> out;
        size_t start = 0;
        // Text after the last form feed is not kept as a page; pdftotext ends every page with one.
        for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
            out.push_back(text.substr(start, ff - start));
        // Copied out of the lambda so pages can be const.
        return out;
    }();
    // 300 rows need more than three pages at the default layout.
    ASSERT_GT(pages.size(), 3u);
    for (size_t p = 0; p < pages.size(); ++p) {
        // pdftotext drops the spaces between Chinese characters and digits.
        const std::string number = "第" + std::to_string(p + 1) + "页/共" + std::to_string(pages.size()) + "页";
        // The page number reads 第N页/共M页, for page N of M.
        const size_t at = pages[p].find(number);
        ASSERT_NE(at, std::string::npos) << p;
        // After the column heading on that page, so the number comes after the rows, at the
        // bottom.
        EXPECT_GT(at, pages[p].find("文件名称")) << p;
        // The header's middle part, 中间, repeats on every page.
        EXPECT_NE(pages[p].find("中间"), std::string::npos) << p;
    }
    // The summary on standard error gives the row count and the same page count the PDF shows.
    EXPECT_NE(r.err.find("300 行共 " + std::to_string(pages.size()) + " 页"), std::string::npos) << r.err;
}

// Each bad print option must stop the run before it renames anything or writes the PDF.
TEST_F(CliTest, PrintOptionsAreCheckedBeforeAnythingChanges) {
    dir.write("d/a.txt");
    const std::string pdf = (dir.path() / "old.pdf").string();
    dir.write("old.pdf", "old");
    // A rename run that would change a.txt and write to old.pdf if the options were accepted.
    const std::vector<std::string> rename = {"--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b",
                                             "--apply", "--print-pdf", pdf};
    struct Case {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"--print-formula", "文件名称=1+1"}, "存在同名列！"},
        {{"--print-formula", "x=require('fs')"}, "公式设置有误！"},
        {{"--print-column", "文件名"}, "no list column is titled"},
        {{"--print-sum", "两倍"}, "no printed column or formula"},
        {{"--print-column", "文件名称", "--print-sum", "文件大小"}, "no printed column or formula"},
    };
    // Each case adds its bad option to the same rename run.
    for (const Case& c : cases) {
        // The last option names the case in a failure message.
        SCOPED_TRACE(c.options.back());
        std::vector<std::string> args = rename;
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(folder());
        const Result r = runCli(args, dir);
        // Exit 2 marks each as a usage error.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Still a.txt, so the rename never ran.
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "d" / "a.txt")); // not renamed
        // The old PDF is untouched.
        EXPECT_EQ(dir.read("old.pdf"), "old");
    }
    // --print-count with no --print-pdf is refused as well.
    const Result r = runCli({"--print-count", folder()}, dir);
    EXPECT_EQ(r.status, 2);
}

TEST_F(CliTest, PrintPdfOfSequenceBytesAndAnEmptyList) {
    // 2048 and 3072 bytes divide by 1024 into 2 and 3.
    dir.write("d/a.txt", std::string(2048, 'x'));
    dir.write("d/b.txt", std::string(3072, 'y'));
    const std::string pdf = (dir.path() / "sizes.pdf").string();
    Result r = runCli({"--print-pdf", pdf, "--print-column", "序号", "--print-column", "文件名称", "--print-column",
                       "文件大小(字节)", "--print-formula", "千字节=[文件大小(字节)]/1024", "--print-sum", "千字节", folder()},
                      dir);
    // Column order follows the options: 序号, 文件名称, then the size in bytes and the formula.
    ASSERT_EQ(r.status, 0) << r.err;
    std::string text = pdfText(pdf);
    // Spaces are dropped so the test does not depend on how pdftotext lays out the columns: row 1
    // reads 1, a.txt, 2048, 2.00.
    std::erase(text, ' ');
    EXPECT_NE(text.find("1a.txt20482.00"), std::string::npos) << text;
    EXPECT_NE(text.find("2b.txt30723.00"), std::string::npos) << text;
    // The sum 2.00 + 3.00 = 5.00.
    EXPECT_NE(text.find("5.00"), std::string::npos) << text; // the sum

    // An empty list still writes its report, headings and a count of none.
    std::filesystem::create_directories(dir.path() / "empty");
    const std::string empty = (dir.path() / "empty.pdf").string();
    // An empty folder with --print-count still writes a report.
    r = runCli({"--print-pdf", empty, "--print-column", "文件名称", "--print-count", (dir.path() / "empty").string()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    text = pdfText(empty);
    std::erase(text, ' ');
    EXPECT_NE(text.find("文件名称"), std::string::npos) << text;
    // The count line reads 合计共0条记录 when the list is empty.
    EXPECT_NE(text.find("合计共0条记录"), std::string::npos) << text;
}

TEST_F(CliTest, VersionAndHelpAreOptionsNotPaths) {
    // --version prints one line and exits 0; it is not taken for a path.
    Result r = runCli({"--version"}, dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Quorvane 2.2.2.0125\n");
    r = runCli({"--help"}, dir);
    EXPECT_EQ(r.status, 0);
    // Both options are listed in the help.
    EXPECT_NE(r.out.find("--json"), std::string::npos);
    EXPECT_NE(r.out.find("--hidden"), std::string::npos);
}

// A tab, a newline or a backslash in a name must not break the one-row-per-line, tab-separated
// output.
TEST_F(CliTest, NamesWithTabNewlineOrBackslashStayOneEscapedRow) {
    dir.write("d/a\tb.txt");
    dir.write("d/c\nd.txt");
    dir.write("d/e\\f.txt");
    const Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=.txt", "--set", "编辑框替换标=.md", folder()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // Tab prints as \t, newline as \n, and the backslash doubled, in both columns.
    EXPECT_EQ(r.out, "a\\tb.txt\ta\\tb.md\nc\\nd.txt\tc\\nd.md\ne\\\\f.txt\te\\\\f.md\n");
}

// "-" reads the import list from standard input; other.log is not listed, so it is not loaded.
TEST_F(CliTest, ImportReadsTheListFromStandardInput) {
    dir.write("d/one.txt");
    dir.write("d/two.txt");
    dir.write("d/other.log");
    // Relative lines as `find .` writes them, taken from the current folder.
    const Result r = runCli({"--import", "-", "--panel", "替换", "--set", "编辑框替换源=o", "--set", "编辑框替换标=0"},
                            dir, folder(), false, "./one.txt\n./two.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "one.txt\t0ne.txt\ntwo.txt\ttw0.txt\n");

    // An empty list on standard input is an import failure, exit 2.
    const Result empty = runCli({"--import", "-"}, dir, folder(), false, "");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("导入失败"), std::string::npos) << empty.err;
}

// --json prints one JSON object per row on its own line, with status and error fields.
TEST_F(CliTest, JsonGivesOneObjectPerRowWithStatusAndError) {
    dir.write("d/A.txt", "upper");
    dir.write("d/a.txt", "lower");
    dir.write("d/keep.log");
    dir.write("d/q\"uote.txt");
    // q"uote.txt holds no a, so its preview equals its name and its status reads "preview".
    Result r = runCli({"--json", "--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", folder()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // The quote is escaped in both name and preview, and the folder field ends in a slash.
    EXPECT_NE(r.out.find("{\"name\":\"q\\\"uote.txt\",\"folder\":\"" + folder() + "/\",\"preview\":\"q\\\"uote.txt\","
                         "\"status\":\"preview\",\"error\":null}\n"),
              std::string::npos)
        << r.out;

    // The same clash as in the collision test: A.txt and a.txt both aim at b.txt, so the apply run
    // exits 1.
    r = runCli({"--json", "--panel", "替换", "--set", "编辑框替换源=a", "--set", "编辑框替换标=b", "--apply", folder()}, dir);
    EXPECT_EQ(r.status, 1);
    // A and a both become b.txt: both are refused before the run, each with its log line.
    int lines = 0, renamed = 0, failed = 0, unchanged = 0;
    // Splits at line feeds; a last line with no line feed would not be counted.
    for (size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = r.out.substr(start, end - start);
        ++lines;
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
        renamed += line.find("\"new_name\":\"b.txt\",\"status\":\"renamed\",\"error\":null") != std::string::npos;
        // A failed row carries the log line, which starts with 【, as its error.
        failed += line.find("\"status\":\"failed\",\"error\":\"【") != std::string::npos;
        unchanged += line.find("\"name\":\"keep.log\"") != std::string::npos &&
                     line.find("\"status\":\"unchanged\"") != std::string::npos;
    }
    // Four rows: the two clashing files, keep.log and q"uote.txt.
    EXPECT_EQ(lines, 4) << r.out;
    EXPECT_EQ(renamed, 0) << r.out;
    EXPECT_EQ(failed, 2) << r.out;
    // keep.log holds no a, so it stays unchanged.
    EXPECT_EQ(unchanged, 1) << r.out;
}

// Dot entries found inside folders load only with --hidden.
TEST_F(CliTest, HiddenEntriesLoadOnlyWhenAsked) {
    dir.write("d/shown.txt");
    dir.write("d/.hidden.txt");
    dir.write("d/.git/config");
    dir.write("d/sub/.x");
    // No panel: each row prints the name and 空 in the second column.
    Result r = runCli({"--recursive", folder()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // .hidden.txt, .git with its config and sub/.x are all left out; sub itself is listed.
    EXPECT_EQ(r.out, "shown.txt\t空\nsub\t空\n");

    r = runCli({"--recursive", "--hidden", folder()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // With --hidden, dot entries at every depth appear.
    for (const char* name : {".hidden.txt\t", ".git\t", "config\t", ".x\t"})
        EXPECT_NE(r.out.find(name), std::string::npos) << name << r.out;
    // A hidden path named on the command line is loaded: only folders hide their dot entries.
    r = runCli({(dir.path() / "d" / ".hidden.txt").string()}, dir);
    // A dot file given by path loads without --hidden.
    EXPECT_EQ(r.out, ".hidden.txt\t空\n");
}

// Each way of writing the same options must give the same output.
TEST_F(CliTest, OptionsParseAsGnuToolsParseThem) {
    dir.write("d/IMG_1.jpg");
    dir.write("d/sub/IMG_2.jpg");
    // A folder whose name starts with a dash, for the "--" case below.
    dir.write("-dash/IMG_3.jpg");
    const std::string src = "编辑框替换源=IMG_", dst = "编辑框替换标=照片_";
    const struct {
        const char* form;
        std::vector<std::string> args;
    } cases[] = {
        {"separate values", {"--panel", "替换", "--set", src, "-s", dst, "-r", folder()}},
        {"--opt=value", {"--panel=替换", "--set=" + src, "--set=" + dst, "--recursive", folder()}},
        {"attached short value, bundled flags", {"-p2", "-rqs", src, "-s" + dst, folder()}},
        {"path before the options", {folder(), "-p", "2", "-s", src, "-s", dst, "-r"}},
        {"unique prefix of a long name", {"--pan=2", "--se", src, "--se", dst, "--recu", folder()}},
    };
    // The baseline comes from the first form and must hold both rows, so --recursive took effect.
    const std::string expected = runCli(cases[0].args, dir).out;
    EXPECT_NE(expected.find("IMG_1.jpg\t照片_1.jpg\n"), std::string::npos) << expected;
    EXPECT_NE(expected.find("IMG_2.jpg\t照片_2.jpg\n"), std::string::npos) << expected;
    // -q in the bundled case silences only standard error, so standard output still matches.
    for (const auto& c : cases) {
        const Result r = runCli(c.args, dir);
        EXPECT_EQ(r.status, 0) << c.form << ": " << r.err;
        EXPECT_EQ(r.out, expected) << c.form;
    }
    // After "--" an argument that starts with a dash is a path.
    const Result dashed = runCli({"-p2", "-s", src, "-s", dst, "--", "-dash"}, dir, dir.path().string());
    // After "--", -dash is taken as a path relative to the working folder; without -r only
    // IMG_3.jpg is loaded.
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    EXPECT_EQ(dashed.out, "IMG_3.jpg\t照片_3.jpg\n");

    const struct {
        std::vector<std::string> args;
        const char* said;
    } errors[] = {
        {{"--panel"}, "--panel 需要一个值"},
        {{"-p"}, "-p 需要一个值"},
        {{"--json=yes", folder()}, "--json 不带值"},
        {{"-rx", folder()}, "未知的选项：-x"},
        {{"--bogus=1"}, "未知的选项：--bogus"},
        {{"--export-encoding=latin1", "--export=x", folder()}, "只能是 utf-8 或 gbk"},
        {{"--export-encoding=utf-8", folder()}, "需要 --export 文件"},
    };
    // Each malformed option exits 2 with its own message.
    for (const auto& e : errors) {
        const Result r = runCli(e.args, dir);
        EXPECT_EQ(r.status, 2) << e.said;
        EXPECT_NE(r.err.find(e.said), std::string::npos) << r.err;
    }
    // --list-controls takes its panel as the next argument or after "=".
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--list-controls", "替换"},
                                                 std::vector<std::string>{"--list-controls=2"}}) {
        // Both forms pick the same panel: "替换" as a separate word, or "2" after "=".
        const Result r = runCli(args, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("编辑框替换源"), std::string::npos);
        // 编辑框新前缀 belongs to another panel, so the list must not include it.
        EXPECT_EQ(r.out.find("编辑框新前缀"), std::string::npos) << "another panel's control";
    }
}

// With no path argument the program reads paths from standard input: one per line, or split at NUL
// bytes with -0 or --null.
TEST_F(CliTest, PathsComeFromStandardInputByLineOrByNul) {
    dir.write("d/a.txt");
    dir.write("d/b\nc.txt");
    dir.write("d/中文.txt");
    const std::string set = "--set=编辑框替换源=.txt", to = "--set=编辑框替换标=.md";
    // No PATH and a pipe: the pipe's lines are the paths.
    Result r = runCli({"-p2", set, to}, dir, folder(), false, "./a.txt\n中文.txt\n");
    // The lines were read as paths relative to the working folder.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "a.txt\ta.md\n中文.txt\t中文.md\n");
    // -0: as find -print0 writes them, a newline inside a name included.
    const std::string nul(1, '\0');
    // With -0 the newline inside b\nc.txt stays part of the name and prints escaped.
    r = runCli({"-0", "-p2", set, to}, dir, folder(), false, "./a.txt" + nul + "./b\nc.txt" + nul);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "a.txt\ta.md\nb\\nc.txt\tb\\nc.md\n");
    // --null with --import - reads the same NUL-separated form.
    r = runCli({"--null", "--import", "-", "-p2", set, to}, dir, folder(), false, "./中文.txt" + nul);
    EXPECT_EQ(r.out, "中文.txt\t中文.md\n");
}

// -q removes the summary from standard error but keeps the rows on standard output and any errors.
TEST_F(CliTest, QuietLeavesOnlyRowsAndErrors) {
    dir.write("d/a.txt");
    Result r = runCli({"-q", "-p2", "--set=编辑框替换源=a", "--set=编辑框替换标=b", "--apply", folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "a.txt\tb.txt\n");
    // Nothing at all on standard error for a successful quiet run.
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(has("b.txt"));
    // An error still gets through in quiet mode, with exit 2.
    r = runCli({"--quiet", (dir.path() / "none").string()}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("没有这个文件或目录"), std::string::npos);
}

// fork and exec by hand, so the program's standard output can be a pipe whose read end is already
// closed.
TEST_F(CliTest, AClosedOutputEndsAPreviewQuietly) {
    for (int i = 0; i < 50; ++i)
        dir.write("d/f" + std::to_string(i) + ".txt");
    // The reading end is closed before the program starts, so its first row meets a closed pipe.
    int out[2], err[2];
    // Two pipes: one for standard output, whose read end is closed at once, and one to collect
    // standard error.
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    ::close(out[0]);
    // Built before fork, so the child only uses buffers already made.
    const std::string program = std::string(QV_BIN_DIR) + "/quorvane-cli", target = folder();
    // putenv keeps the pointer it is given, so config must live until exec; it does, since the
    // child uses it straight away.
    const std::string config = "XDG_CONFIG_HOME=" + (dir.path() / ".config").string();
    // On fork failure pid is -1 and the test stops.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child points descriptors 1 and 2 at the pipes and execs the program; _exit(127) if exec
    // fails, so the copied test process neither runs gtest on nor flushes its buffers.
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::putenv(const_cast<char*>(config.c_str()));
        ::execl(program.c_str(), program.c_str(), "-p2", target.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // Read until EOF, which comes when the child ends, since the parent has closed its own write
    // ends.
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<size_t>(n));
    ::close(err[0]);
    // waitpid reaps the child so its status can be read.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The program must end normally, not be killed by the signal.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    // 141 is 128 plus SIGPIPE's number, 13: the code of a broken pipe, returned here as a normal
    // exit.
    EXPECT_EQ(WEXITSTATUS(status), 141) << said;
    // A preview cut off by a closed reader says nothing about the failed write.
    EXPECT_EQ(said.find("无法写"), std::string::npos) << said;
    EXPECT_EQ(said.find("Broken pipe"), std::string::npos) << said;
}

// Each import line is decoded on its own, and lines that name nothing are reported.
TEST_F(CliTest, ImportDecodesEachLineAndTellsLinesNamingNothing) {
    dir.write("d/中文.txt");
    dir.write("d/乙.txt");
    // One GB18030 line must not turn the UTF-8 lines into GB18030 and drop them.
    const std::string list = folder() + "/中文.txt\n" + qv::test::gb(folder() + "/乙.txt") + "\n" + folder() + "/gone.txt\n";
    // One line in GB18030, between UTF-8 lines, and one naming a file that does not exist.
    dir.write("list.txt", list);
    const Result r = runCli({"--import", (dir.path() / "list.txt").string()}, dir);
    // Exit 1: the two found files load, but the missing one fails the run.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "中文.txt\t空\n乙.txt\t空\n");
    EXPECT_NE(r.err.find("指向的项目不存在：" + folder() + "/gone.txt"), std::string::npos) << r.err;
    // The count compares the missing lines with all lines read: 1 of 3.
    EXPECT_NE(r.err.find("3 项中有 1 项指向的项目不存在"), std::string::npos) << r.err;
}

// A name that is not UTF-8 keeps its raw bytes in tab output, in JSON and in exports.
TEST_F(CliTest, NamesThatAreNotUtf8KeepTheirBytesInEveryOutput) {
    dir.write("d/gb\xd6\xd0.txt");
    Result r = runCli({"-p2", folder()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    // The raw bytes appear unchanged in the first column.
    EXPECT_EQ(r.out, "gb\xd6\xd0.txt\t空\n");
    // The printed name, used as it stands, names the real file.
    EXPECT_TRUE(std::filesystem::exists(folder() + "/" + r.out.substr(0, r.out.find('\t'))));

    r = runCli({"--json", "-p2", folder()}, dir);
    EXPECT_NE(r.out.find("\"name\":\"gb\\udcd6\\udcd0.txt\""), std::string::npos) << r.out;

    const std::string exported = (dir.path() / "out.txt").string();
    // A UTF-8 export writes the name's original bytes and no replacement characters.
    r = runCli({"-p2", "--export", exported, "--export-encoding=utf-8", folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("out.txt"), folder() + "/gb\xd6\xd0.txt");
    // Two rows, to see the line end: LF for UTF-8 unless CR LF is asked.
    dir.write("d/中.txt");
    // First the default line end, then CR LF asked for by option.
    for (const auto& [lineEnd, expected] : {std::pair<const char*, const char*>{"", "\n"}, {"--export-line-end=crlf", "\r\n"}}) {
        std::vector<std::string> args = {"-p2", "--export", exported, "--export-encoding", "utf-8", folder()};
        // An empty option string means none is added.
        if (*lineEnd)
            args.insert(args.begin(), lineEnd);
        r = runCli(args, dir);
        // The line end comes only between rows, none after the last.
        EXPECT_EQ(dir.read("out.txt"), folder() + "/gb\xd6\xd0.txt" + expected + folder() + "/中.txt") << lineEnd;
    }
}

// --set section/key reaches options of the settings file as well as panel controls.
TEST_F(CliTest, SetReachesTheProgramOptionsOfTheIniFile) {
    dir.write("d/中.txt");
    const std::string exported = (dir.path() / "out.txt").string();
    // An option of section 导出 for this run only: the export is UTF-8 with LF, and no INI is written.
    Result r = runCli({"--set=导出/文件编码=UTF-8", "--set", "导出/导出列=#1", "--export", exported, folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Only the name, with no folder, under these two options, where the default export writes the
    // full path.
    EXPECT_EQ(dir.read("out.txt"), "中.txt");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".config" / "Quorvane" / "Quorvane.ini"));
    // A boolean option takes only booleans; --save keeps a good one.
    r = runCli({"--set", "MP3标签/UTF16文本=maybe", folder()}, dir);
    // A boolean option refuses other values with exit 2 and names the key.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("MP3标签/UTF16文本"), std::string::npos) << r.err;
    r = runCli({"--set", "MP3标签/UTF16文本=真", "--save"}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // The settings file is stored in GB encoding, so it is decoded before the search.
    EXPECT_NE(qv::gbToUtf8(dir.read(".config/Quorvane/Quorvane.ini")).find("UTF16文本=真"), std::string::npos);
}

TEST_F(CliTest, PresetsAreSavedListedLoadedAndOverriddenBySet) {
    dir.write("d/IMG_1.jpg");
    // --save-preset keeps what the options built; the panel goes with it.
    Result r = runCli({"--panel", "替换", "--set", "编辑框替换源=IMG_", "--set", "编辑框替换标=照片_", "--save-preset", "照片"}, dir);
    // A preset keeps the options given and the panel.
    ASSERT_EQ(r.status, 0) << r.err;
    // Presets are stored as files under 方案 in the settings folder, one per name.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".config/Quorvane/方案/照片.ini"));
    r = runCli({"--list-presets"}, dir);
    // --list-presets prints one name per line.
    EXPECT_EQ(r.out, "照片\n");

    // No --panel: the preset's panel is used.
    r = runCli({"--preset", "照片", folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "IMG_1.jpg\t照片_1.jpg\n");
    // --set still overrides the preset; a preset file by its path works as well.
    r = runCli({"--preset", (dir.path() / ".config/Quorvane/方案/照片.ini").string(), "--set", "编辑框替换标=P_", folder()}, dir);
    // --set applied after the preset: the target becomes P_.
    EXPECT_EQ(r.out, "IMG_1.jpg\tP_1.jpg\n") << r.err;

    // An unknown preset name is a usage error.
    r = runCli({"--preset", "没有", folder()}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("没有方案 没有"), std::string::npos) << r.err;
}

// A preset with a key this program does not know still runs, and the unknown key is reported.
TEST_F(CliTest, APresetOfAnotherVersionRunsWithAReportAndStepsFilesRunTheirList) {
    dir.write("d/IMG_1.JPG");
    // Written in GB encoding with CR LF, as the program stores presets.
    dir.write("future.ini", qv::utf8ToGb("[方案]\r\n面板=替换\r\n[替换配置]\r\n全部=真,,,假,,,假,,,IMG_,,,照片_\r\n新键=1\r\n"));
    Result r = runCli({"--preset", (dir.path() / "future.ini").string(), folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // IMG_ becomes 照片_ and the extension keeps its case.
    EXPECT_EQ(r.out, "IMG_1.JPG\t照片_1.JPG\n");
    EXPECT_NE(r.err.find("[替换配置] 新键"), std::string::npos) << r.err;

    // Two steps; the second is switched off, the third lowers the extension.
    dir.write("steps.ini",
              qv::utf8ToGb("[方案]\r\n面板=组合\r\n[组合配置]\r\n步骤数=3\r\n步骤1=替换,,,真\r\n步骤2=替换,,,假\r\n步骤3=转换,,,真\r\n"
                           "[组合步骤1]\r\n全部=真,,,假,,,假,,,IMG_,,,照片_\r\n[组合步骤2]\r\n全部=真,,,假,,,假,,,照片,,,X\r\n"
                           "[组合步骤3]\r\n全部=假,,,假,,,真,,,0,,,2,,,0,,,0,,,0\r\n"));
    // The step file runs its list: step 2 is switched off, so 照片 is not replaced with X.
    r = runCli({"--steps", (dir.path() / "steps.ini").string(), "--apply", folder()}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Step 3 lowered the extension, JPG to jpg.
    EXPECT_TRUE(has("照片_1.jpg")) << r.out << r.err;
    // A preset file with no step list is refused for --steps.
    r = runCli({"--steps", (dir.path() / "future.ini").string(), folder()}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("里没有步骤列表"), std::string::npos) << r.err;
}

// The CLI speaks one language: that of LANGUAGE, or of [界面] 语言 in the settings file, which
// wins. Option errors, messages composed in the libraries and the summary all follow it.
TEST_F(CliTest, SpeaksTheChosenLanguageOnly) {
    // One file for the runs below that need a folder.
    dir.write("d/IMG_1.jpg");
    // Builds an environment holding only LANGUAGE; runCli lays it over the test's own.
    const auto language = [](const char* name) {
        QProcessEnvironment env;
        env.insert("LANGUAGE", name);
        return env;
    };
    // Each case: a language, arguments, and texts expected in standard error.
    const struct {
        const char* language;
        std::vector<std::string> args;
        std::vector<const char*> said;
    } cases[] = {
        {"en", {"--bogus"}, {"quorvane-cli: unknown option: --bogus (see --help)"}},
        {"en", {"--set", "编辑框没有这个=1", folder()}, {"unknown control “编辑框没有这个” (--list-controls lists them all)"}},
        {"en", {"-p2", "-s", "编辑框替换源=IMG_", "-s", "编辑框替换标=P_", folder()}, {"Preview finished", "Files processed: 1"}},
        {"en", {"--undo-run", "nothing"}, {"no run nothing in the run history (see --history)"}},
        {"en", {"--preset", "nothing", folder()}, {"no preset nothing (see --list-presets)"}},
        {"zh_TW", {"--bogus"}, {"未知的選項：--bogus"}},
        {"zh_TW", {"-p2", "-s", "编辑框替换源=IMG_", "-s", "编辑框替换标=P_", folder()}, {"預覽完畢"}},
        {"zh_CN", {"--bogus"}, {"未知的选项：--bogus"}},
    };
    // Every case runs in its own language.
    for (const auto& c : cases) {
        // extra carries LANGUAGE only; all other settings stay as runCli sets them.
        const Result r = runCli(c.args, dir, {}, false, {}, {}, language(c.language));
        for (const char* said : c.said)
            EXPECT_NE(r.err.find(said), std::string::npos) << c.language << ": " << r.err;
        // No Chinese word in an English run but the control name given (【】 frame the titles).
        if (std::string(c.language) == "en") {
            // Removes the control name the user typed, then looks for CJK Unified Ideographs,
            // U+4E00 to U+9FFF; 【 and 】 are U+3010 and U+3011, outside that range.
            for (const QChar ch : QString::fromStdString(r.err).remove(QStringLiteral("编辑框没有这个"))) {
                ASSERT_FALSE(ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF) << "Chinese in an English run: " << r.err;
            }
        }
    }
    // The stored choice wins over the environment; the JSON keys stay English.
    dir.write(".config/Quorvane/Quorvane.ini", "[界面]\r\n语言=en\r\n");
    // The stored 语言=en beats LANGUAGE=zh_CN.
    const Result r = runCli({"--json", "-p2", "-s", "编辑框替换源=IMG_", "-s", "编辑框替换标=P_", folder()}, dir, {}, false,
                            {}, {}, language("zh_CN"));
    EXPECT_NE(r.err.find("Preview finished"), std::string::npos) << r.err;
    // JSON keys stay English whatever the language.
    EXPECT_NE(r.out.find("\"preview\":"), std::string::npos) << r.out;
}
