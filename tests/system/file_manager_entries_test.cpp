#include "system/file_manager_entries.h"

#include "core/codec.h"
#include "support/test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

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
        std::ofstream(m_program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + m_record +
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
        for (std::string line; std::getline(in, line);)
            args.push_back(line);
        fs::remove(m_record);
        return args;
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
    EXPECT_EQ(added.files.size(), 6u);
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
    EXPECT_EQ(removed.files.size(), 6u);
    EXPECT_TRUE(treeOf(m_home).empty()) << *treeOf(m_home).begin();
    // Removing when nothing is there succeeds.
    EXPECT_TRUE(removeFileManagerEntries(m_places, added.createdFolders).ok);
}

TEST_F(EntriesTest, RemoveKeepsTheUsersOwnFilesAndFolders) {
    const fs::path scripts = m_places.dataHome + "/nautilus/scripts";
    fs::create_directories(scripts);
    std::ofstream(scripts / "mine.sh") << "#!/bin/sh\n";
    std::ofstream(m_places.dataHome + "/nautilus/scripts/Quorvane.keep") << "x";
    fs::create_directories(m_places.dataHome + "/applications");
    std::ofstream(entryFor(openWithEntry)) << "[Desktop Entry]\nName=Someone else's\n";

    const IntegrationResult added = addFileManagerEntries(m_places, m_program, nautilusScript | openWithEntry);
    EXPECT_FALSE(added.ok); // the foreign desktop entry is not overwritten
    EXPECT_NE(gbToUtf8(added.error).find("quorvane-open-folder.desktop"), std::string::npos);
    EXPECT_EQ(readAll(entryFor(openWithEntry)), "[Desktop Entry]\nName=Someone else's\n");
    EXPECT_TRUE(fs::exists(entryFor(nautilusScript)));

    removeFileManagerEntries(m_places, added.createdFolders);
    EXPECT_FALSE(fs::exists(entryFor(nautilusScript)));
    EXPECT_TRUE(fs::exists(scripts / "mine.sh"));
    EXPECT_TRUE(fs::exists(entryFor(openWithEntry)));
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

TEST_F(EntriesTest, AFileInPlaceOfAFolderIsReported) {
    // Works for root too: a plain file where the scripts folder should be.
    fs::create_directories(m_places.dataHome + "/nautilus");
    std::ofstream(m_places.dataHome + "/nautilus/scripts") << "not a folder";
    const IntegrationResult r = addFileManagerEntries(m_places, m_program, nautilusScript | openWithEntry);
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
    EXPECT_EQ(launchArgumentPath(QString::fromStdString(args[0])).toStdString(), m_target.string());
    EXPECT_EQ(launchArgumentPath("/plain/path").toStdString(), "/plain/path");
}

TEST_F(EntriesTest, DesktopEntriesStartTheProgramWithThePath) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    ASSERT_TRUE(addFileManagerEntries(m_places, m_program, dolphinKf5 | dolphinKf6 | openWithEntry).ok);
    EXPECT_EQ(storedValue(openWithEntry, "MimeType"), "inode/directory;");
    EXPECT_EQ(storedValue(dolphinKf6, "MimeType"), "all/all;");
    // Dolphin runs the service menu's action line; a launcher entry with that line shows it
    // arrives as the desktop-entry rules say. The open-with entry is launched as it is.
    const fs::path launcher = m_dir.path() / "action.desktop";
    std::ofstream(launcher) << "[Desktop Entry]\nType=Application\nName=t\nExec=" << storedValue(dolphinKf6, "Exec")
                            << "\n";
    for (const std::string& entry : {launcher.string(), entryFor(openWithEntry)}) {
        SCOPED_TRACE(entry);
        QProcess p;
        p.start(gio, {"launch", QString::fromStdString(entry), QString::fromStdString(m_target.string())});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(recorded(), std::vector<std::string>{m_target.string()});
    }
}

} // namespace
} // namespace qv
