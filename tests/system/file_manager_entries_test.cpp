#include "system/file_manager_entries.h"

#include "core/codec.h"
#include "support/fault_plan.h"
#include "support/test_support.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace qv {
namespace {

namespace fs = std::filesystem;

// A name with spaces, both quote kinds, a backslash-free shell-special mix and Chinese.
const std::string kTrickyName = "my \"odd\" 'folder' 中文 & more";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> treeOf(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root))
        names.insert(fs::relative(e.path(), root).string());
    return names;
}

// A temporary HOME with a fake program that records its arguments, one per line, in a file.
class EntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = m_dir.path() / "home";
        fs::create_directories(m_home);
        m_places = {(m_home / ".local/share").string(), (m_home / ".config").string()};
        // The program itself sits in a folder whose name needs quoting too.
        const fs::path bin = m_dir.path() / "bin 'x' \"y\" $z";
        fs::create_directories(bin);
        m_program = (bin / "quorvane").string();
        m_record = (m_dir.path() / "args.txt").string();
        // NUL after each argument: a name may hold a newline.
        std::ofstream(m_program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + m_record +
                                        ".tmp'\nmv '" + m_record + ".tmp' '" + m_record + "'\n";
        fs::permissions(m_program, fs::perms::owner_all);
        m_target = m_dir.path() / "work" / kTrickyName;
        fs::create_directories(m_target);
    }

    // The arguments the fake program got last; waits for a launcher that returns early.
    std::vector<std::string> recorded() {
        for (int i = 0; i < 200 && !fs::exists(m_record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<std::string> args;
        std::ifstream in(m_record);
        for (std::string arg; std::getline(in, arg, '\0');)
            args.push_back(arg);
        fs::remove(m_record);
        return args;
    }

    // Folders a launcher must pass whole, in byte order: spaces, both quotes, a command
    // substitution, a leading dash, a newline, bytes that are not UTF-8 and a field code.
    std::vector<std::string> hostileTargets() const {
        const fs::path folder = m_dir.path() / "hostile";
        std::vector<std::string> out;
        for (const char* name : {"two words", "q\"uo'te", "$(touch pwned)", "-dash", "new\nline", "gb\xd6\xd0 name", "100%F"}) {
            fs::create_directories(folder / name);
            out.push_back((folder / name).string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Runs a shell command line (bytes) in the hostile folder, with its field codes expanded as the
    // file managers that run through a shell-like parser do: %F becomes every path in single quotes,
    // %% a percent sign.
    void runExpanded(const std::string& command, const std::vector<std::string>& paths) {
        std::string line;
        for (size_t i = 0; i < command.size(); ++i) {
            if (command[i] == '%' && i + 1 < command.size() && (command[i + 1] == 'F' || command[i + 1] == '%')) {
                if (command[++i] == '%') {
                    line += '%';
                    continue;
                }
                for (const std::string& p : paths) {
                    line += " '";
                    for (const char c : p)
                        line += c == '\'' ? std::string("'\\''") : std::string(1, c);
                    line += '\'';
                }
                continue;
            }
            line += command[i];
        }
        const fs::path script = m_dir.path() / "launch.sh";
        std::ofstream(script) << line << "\n";
        QProcess p;
        p.setWorkingDirectory(QString::fromStdString((m_dir.path() / "hostile").string()));
        p.start("/bin/sh", {QString::fromStdString(script.string())});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    std::string entryFor(FileManagerKind kind) const {
        return fileManagerEntries(m_places, m_program, kind).at(0).path;
    }

    // The value of `key` in an entry file, still escaped as stored.
    std::string storedValue(FileManagerKind kind, const std::string& key) const {
        std::ifstream in(entryFor(kind));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + "=", 0) == 0)
                return line.substr(key.size() + 1);
        return {};
    }

    test::TempDir m_dir;
    fs::path m_home;
    UserPlaces m_places;
    std::string m_program;
    std::string m_record;
    fs::path m_target;
};

TEST_F(EntriesTest, AddWritesEveryEntryAndRemoveLeavesNothingBehind) {
    const IntegrationResult added = addFileManagerEntries(m_places, m_program, allFileManagers);
    ASSERT_TRUE(added.ok) << gbToUtf8(added.error);
    EXPECT_EQ(added.files.size(), 8u);
    for (const std::string& file : added.files) {
        SCOPED_TRACE(file);
        EXPECT_NE(readAll(file).find("X-Quorvane-Entry"), std::string::npos);
    }
    EXPECT_TRUE(fs::status(entryFor(nautilusScript)).permissions() == (fs::perms::owner_all | fs::perms::group_read |
                                                                      fs::perms::group_exec | fs::perms::others_read |
                                                                      fs::perms::others_exec));
    EXPECT_NE(fs::status(entryFor(dolphinKf6)).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Adding again replaces our own files.
    EXPECT_TRUE(addFileManagerEntries(m_places, m_program, allFileManagers).ok);

    const IntegrationResult removed = removeFileManagerEntries(m_places, added.createdFolders);
    EXPECT_TRUE(removed.ok);
    EXPECT_EQ(removed.files.size(), 8u);
    EXPECT_TRUE(treeOf(m_home).empty()) << *treeOf(m_home).begin();
    // Removing when nothing is there succeeds.
    EXPECT_TRUE(removeFileManagerEntries(m_places, added.createdFolders).ok);
}

TEST_F(EntriesTest, RemoveKeepsTheUsersOwnFilesAndFolders) {
    const fs::path scripts = m_places.dataHome + "/nautilus/scripts";
    fs::create_directories(scripts);
    std::ofstream(scripts / "mine.sh") << "#!/bin/sh\n";
    std::ofstream(m_places.dataHome + "/nautilus/scripts/Quorvane.keep") << "x";
    fs::create_directories(m_places.dataHome + "/file-manager/actions");
    std::ofstream(entryFor(fileManagerActions)) << "[Desktop Entry]\nName=Someone else's\n";

    const IntegrationResult added = addFileManagerEntries(m_places, m_program, nautilusScript | fileManagerActions);
    EXPECT_FALSE(added.ok); // the foreign action is not overwritten
    EXPECT_NE(gbToUtf8(added.error).find("file-manager/actions/quorvane.desktop"), std::string::npos);
    EXPECT_EQ(readAll(entryFor(fileManagerActions)), "[Desktop Entry]\nName=Someone else's\n");
    EXPECT_TRUE(fs::exists(entryFor(nautilusScript)));

    removeFileManagerEntries(m_places, added.createdFolders);
    EXPECT_FALSE(fs::exists(entryFor(nautilusScript)));
    EXPECT_TRUE(fs::exists(scripts / "mine.sh"));
    EXPECT_TRUE(fs::exists(entryFor(fileManagerActions)));
}

TEST_F(EntriesTest, AFailedWriteIsReported) {
    // A place nobody can create folders in, root included.
    const UserPlaces nowhere{"/proc/quorvane-test/share", "/proc/quorvane-test/config"};
    IntegrationResult r = addFileManagerEntries(nowhere, m_program, allFileManagers);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.files.empty());

    if (::geteuid() != 0) { // root writes into read-only folders
        fs::create_directories(m_places.dataHome);
        ::chmod(m_places.dataHome.c_str(), 0555);
        r = addFileManagerEntries(m_places, m_program, nautilusScript | nemoAction);
        ::chmod(m_places.dataHome.c_str(), 0755);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.files.empty());
    }
}

// A full or failing disk while the user's own Thunar actions are rewritten: the reason is
// reported and their file stays as it was, with nothing left beside it.
TEST_F(EntriesTest, AFullOrFailingDiskKeepsTheUsersActions) {
    const fs::path uca = entryFor(thunarAction);
    fs::create_directories(uca.parent_path());
    const std::string mine = "<actions><action><name>mine</name><unique-id>1234-1</unique-id></action></actions>\n";
    std::ofstream(uca) << mine;
    const std::pair<test::Fault, const char*> cases[] = {
        {test::Fault::fail(test::Call::write, ENOSPC, 1, test::Fault::kEvery, "uca.xml"), "磁盘空间不足"},
        {test::Fault::fail(test::Call::fsync, EIO, 1, 1, "uca.xml"), "输入输出错误"},
        {test::Fault::fail(test::Call::read, EIO, 1, 1, "uca.xml"), "输入输出错误"},
    };
    for (const auto& [fault, reason] : cases) {
        IntegrationResult r;
        {
            test::FaultPlan plan({fault});
            r = addFileManagerEntries(m_places, m_program, thunarAction);
        }
        EXPECT_FALSE(r.ok) << reason;
        EXPECT_NE(gbToUtf8(r.error).find(reason), std::string::npos) << gbToUtf8(r.error);
        EXPECT_NE(gbToUtf8(r.error).find("uca.xml"), std::string::npos) << gbToUtf8(r.error);
        EXPECT_EQ(readAll(uca.string()), mine);
        EXPECT_EQ(std::distance(fs::directory_iterator(uca.parent_path()), fs::directory_iterator()), 1);
    }
}

TEST_F(EntriesTest, AFileInPlaceOfAFolderIsReported) {
    // Works for root too: a plain file where the scripts folder should be.
    fs::create_directories(m_places.dataHome + "/nautilus");
    std::ofstream(m_places.dataHome + "/nautilus/scripts") << "not a folder";
    const IntegrationResult r = addFileManagerEntries(m_places, m_program, nautilusScript | fileManagerActions);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(gbToUtf8(r.error).find("nautilus/scripts"), std::string::npos);
    EXPECT_EQ(r.files.size(), 1u); // the other entry is still written
}

TEST_F(EntriesTest, NautilusAndCajaScriptsPassThePathWhole) {
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, nautilusScript | cajaScript).ok);
    for (FileManagerKind kind : {nautilusScript, cajaScript}) {
        SCOPED_TRACE(kind);
        // As the file manager runs it: in the shown folder, with the selected name; with a full
        // path; and with no selection at all (the folder itself).
        struct Run {
            fs::path cwd;
            QStringList args;
            std::string expected;
        };
        const Run runs[] = {
            {m_target.parent_path(), {QString::fromStdString(kTrickyName)}, m_target.string()},
            {"/", {QString::fromStdString(m_target.string())}, m_target.string()},
            {m_target, {}, m_target.string() + "/."},
        };
        for (const Run& run : runs) {
            QProcess p;
            p.setWorkingDirectory(QString::fromStdString(run.cwd.string()));
            p.start(QString::fromStdString(entryFor(kind)), run.args);
            ASSERT_TRUE(p.waitForFinished(10000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            EXPECT_EQ(recorded(), std::vector<std::string>{run.expected});
        }
    }
}

TEST_F(EntriesTest, NemoActionPassesTheItemAsAUriTheProgramDecodes) {
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, nemoAction).ok);
    EXPECT_EQ(storedValue(nemoAction, "Quote"), "double");
    // As Nemo runs the action: the key-file value unescaped, each URI put in double quotes in
    // place of %U, then the line split like a shell command line.
    QString exec = QString::fromStdString(storedValue(nemoAction, "Exec")).replace("\\\\", "\\");
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(QString::fromStdString(m_target.string())).toEncoded());
    ASSERT_TRUE(exec.endsWith(" %U"));
    exec.replace("%U", '"' + uri + '"');
    QProcess p;
    p.start("/bin/sh", {"-c", exec});
    ASSERT_TRUE(p.waitForFinished(10000));
    const std::vector<std::string> args = recorded();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(launchArgumentPath(args[0]), m_target.string());
    EXPECT_EQ(launchArgumentPath("/plain/path"), "/plain/path");
    EXPECT_EQ(launchArgumentPath("file:///tmp/%E4%B8%AD%20a%FFb"), "/tmp/\xe4\xb8\xad a\xff" "b");
    EXPECT_EQ(launchArgumentPath("FILE:///tmp/x%2Fy"), "/tmp/x/y");
}

TEST_F(EntriesTest, DesktopEntriesStartTheProgramWithEverySelectedPath) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, dolphinKf5 | dolphinKf6 | deepinMenu).ok);
    EXPECT_EQ(storedValue(dolphinKf6, "MimeType"), "all/all;");
    // Dolphin runs the service menu's action line; a launcher entry with that line shows it
    // arrives as the desktop-entry rules say. The Deepin entry is launched as it is. Every
    // selected item arrives, in one start, whatever its name.
    const fs::path launcher = m_dir.path() / "action.desktop";
    std::ofstream(launcher) << "[Desktop Entry]\nType=Application\nName=t\nExec=" << storedValue(dolphinKf6, "Exec")
                            << "\n";
    const std::vector<std::string> targets = hostileTargets();
    for (const std::string& entry : {launcher.string(), entryFor(deepinMenu)}) {
        SCOPED_TRACE(entry);
        // The shell's glob hands the names over as bytes, which a QString could not.
        QProcess p;
        p.start("/bin/sh", {"-c", "export LC_ALL=C; cd \"$0\" && exec \"$@\" \"$PWD\"/*",
                            QString::fromStdString((m_dir.path() / "hostile").string()), gio, "launch",
                            QString::fromStdString(entry)});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(recorded(), targets);
    }
}

} // namespace
} // namespace qv

namespace qv {
namespace {

TEST_F(EntriesTest, ThunarAndDesEmaActionsPassEverySelectedPathWhole) {
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, thunarAction | fileManagerActions | nautilusScript).ok);
    const std::vector<std::string> targets = hostileTargets();
    QDomDocument uca;
    ASSERT_TRUE(uca.setContent(QByteArray::fromStdString(readAll(entryFor(thunarAction)))));
    const QDomElement action = uca.documentElement().firstChildElement("action");
    const std::string thunarCommand = action.firstChildElement("command").text().toStdString();
    // The DES-EMA value as its reader gets it: the key-file escapes undone.
    const std::string desEma = QString::fromStdString(storedValue(fileManagerActions, "Exec")).replace("\\\\", "\\").toStdString();
    for (const std::string& command : {thunarCommand, desEma}) {
        SCOPED_TRACE(command);
        runExpanded(command, targets);
        EXPECT_EQ(recorded(), targets);
    }
    // The Nautilus script gets the names relative to the folder shown, one start for all.
    std::vector<std::string> names;
    for (const std::string& t : targets)
        names.push_back(fs::path(t).filename().string());
    runExpanded("'" + entryFor(nautilusScript) + "' %F", names);
    EXPECT_EQ(recorded(), targets);
    EXPECT_FALSE(fs::exists(m_dir.path() / "hostile" / "pwned"));
}

TEST_F(EntriesTest, ThunarActionJoinsTheUsersOwnAndLeavesWithExactlyItself) {
    const fs::path uca = entryFor(thunarAction);
    fs::create_directories(uca.parent_path());
    const std::string mine = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<!-- my terminal -->\n"
                             "<action><icon>utilities-terminal</icon><name>Terminal &amp; more</name>"
                             "<unique-id>1234-1</unique-id><command>exo-open --launch TerminalEmulator %f</command>"
                             "<description/><patterns>*</patterns><directories/></action>\n</actions>\n";
    std::ofstream(uca) << mine;
    const auto actions = [&] {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(QByteArray::fromStdString(readAll(uca))));
        std::vector<std::string> ids;
        for (QDomElement a = doc.documentElement().firstChildElement("action"); !a.isNull(); a = a.nextSiblingElement("action"))
            ids.push_back(a.firstChildElement("unique-id").text().toStdString() + " " + a.firstChildElement("name").text().toStdString());
        return ids;
    };
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, thunarAction).ok);
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, thunarAction).ok); // again: ours is replaced
    EXPECT_EQ(actions(), (std::vector<std::string>{"1234-1 Terminal & more", "X-Quorvane-Entry Quorvane"}));
    EXPECT_NE(readAll(uca).find("<!-- my terminal -->"), std::string::npos);

    EXPECT_TRUE(removeFileManagerEntries(m_places, {}).ok);
    EXPECT_EQ(actions(), (std::vector<std::string>{"1234-1 Terminal & more"}));

    // A file that is not well-formed is never rewritten.
    const std::string broken = "<actions><action><name>half";
    std::ofstream(uca) << broken;
    const IntegrationResult r = addFileManagerEntries(m_places, m_program, thunarAction);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(gbToUtf8(r.error).find("uca.xml"), std::string::npos);
    EXPECT_EQ(readAll(uca), broken);
}

TEST_F(EntriesTest, EveryWrittenEntryIsValid) {
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, allFileManagers).ok);
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty())
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
    // The application-type entries follow the desktop-entry rules; the others are the file
    // managers' own formats and are checked by the launch tests.
    for (FileManagerKind kind : {deepinMenu}) {
        QProcess p;
        p.start(validate, {QString::fromStdString(entryFor(kind))});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }
}

} // namespace
} // namespace qv
