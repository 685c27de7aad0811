// Every quorvane-cli command shown in README.md's shell examples, taken from the README itself
// and run as written against a small home folder (~/Pictures, ~/Music, ~/notes, song.mp3), each
// with what it must print or change. An example added to the README without a check here fails,
// and so does a check whose example is gone. (The ```console session of the garbled names, with
// its output, is the archive of name_repair_cli_test.)

#include "support/mp3_fixture.h"
#include "support/photo_fixture.h"
#include "support/test_support.h"

#include "core/codec.h"
#include "engine/id3.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The commands of the README's ```sh blocks that run quorvane-cli, continuation lines joined.
std::vector<std::string> readmeCommands() {
    std::ifstream readme(QV_SOURCE_DIR "/README.md");
    std::vector<std::string> commands;
    std::string line, command;
    bool inShell = false;
    while (std::getline(readme, line)) {
        if (line.rfind("```", 0) == 0) {
            inShell = !inShell && line == "```sh";
            continue;
        }
        if (!inShell)
            continue;
        const bool continued = !line.empty() && line.back() == '\\';
        if (continued)
            line.pop_back();
        command += line;
        if (continued)
            continue;
        const size_t start = command.find_first_not_of(' ');
        if (start != std::string::npos && command[start] != '#' && command.find("quorvane-cli") != std::string::npos)
            commands.push_back(command.substr(start));
        command.clear();
    }
    return commands;
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

class ReadmeExamples : public ::testing::Test {
protected:
    void SetUp() override {
        home = dir.path() / "home";
        work = dir.path() / "work";
        for (const fs::path& folder : {home / "Pictures" / "trip", home / "Music" / "专辑", home / "notes", work, dir.path() / "tmp"})
            fs::create_directories(folder);
        dir.write("home/Pictures/IMG_0001.jpg", "a");
        dir.write("home/Pictures/IMG_0002.jpg", "b");
        for (const char* photo : {"DSC_1.jpg", "DSC_2.jpg"})
            qv::test::writePhoto(home / "Pictures" / "trip" / photo, 64, 48, {{"Exif.Photo.DateTimeOriginal", "2024:05:01 10:00:00"}});
        dir.write("home/Music/晴天.mp3", std::string(4096, 'x'));
        dir.write("home/Music/专辑/七里香.mp3", std::string(2048, 'y'));
        dir.write("home/notes/待办.txt", "todo");
        dir.write("work/song.mp3", qv::test::mp3Audio()); // no tag yet
        // The presets' examples: a trip's photos and a list of steps someone sent (照片_ → 春游_, then
        // the extension in lower case).
        dir.write("home/Pictures/春游/IMG_0101.JPG", "c");
        dir.write("home/下载/整理照片.ini",
                  qv::utf8ToGb("[方案]\r\n面板=组合\r\n[组合配置]\r\n步骤数=2\r\n步骤1=替换,,,真\r\n步骤2=转换,,,真\r\n"
                               "[组合步骤1]\r\n全部=真,,,假,,,假,,,照片_,,,春游_\r\n"
                               "[组合步骤2]\r\n全部=假,,,假,,,真,,,0,,,2,,,0,,,0,,,0\r\n"));
    }

    // The README's text as a shell runs it: $HOME is the fixture's home, quorvane-cli the one
    // just built, /tmp the fixture's own (the journal example writes there).
    Outcome run(std::string command) {
        const std::string tmp = (dir.path() / "tmp").string() + "/";
        for (size_t at = 0; (at = command.find("/tmp/", at)) != std::string::npos; at += tmp.size())
            command.replace(at, 5, tmp);
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(home.string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir.path() / ".config").string()));
        env.insert("PATH", QString(QV_BIN_DIR) + ":" + env.value("PATH"));
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(QString::fromStdString(work.string()));
        shell.start("bash", {"-o", "pipefail", "-c", QString::fromStdString(command)});
        shell.closeWriteChannel();
        shell.waitForFinished(60000);
        return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1, shell.readAllStandardOutput().toStdString(),
                shell.readAllStandardError().toStdString()};
    }

    bool exists(const std::string& relative) const { return fs::exists(dir.path() / relative); }

    static std::string pdfText(const fs::path& pdf) {
        QProcess p;
        p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        p.waitForFinished(60000);
        std::string text = p.readAllStandardOutput().toStdString();
        std::erase(text, ' ');
        return text;
    }

    qv::test::TempDir dir;
    fs::path home, work;
};

TEST_F(ReadmeExamples, EveryCommandDoesWhatTheReadmeSays) {
    // In the README's order: a key that picks out the command, then what it must do.
    struct Check {
        const char* key;
        std::function<void(const Outcome&)> verify;
    };
    const Check checks[] = {
        {"--save-preset 照片",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_TRUE(exists(".config/Quorvane/方案/照片.ini"));
         }},
        {"--preset 照片 --apply ~/Pictures/春游",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_TRUE(exists("home/Pictures/春游/照片_0101.JPG"));
         }},
        {"--steps ~/下载/整理照片.ini",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_TRUE(exists("home/Pictures/春游/春游_0101.jpg")) << r.out;
         }},
        {"~/Pictures\n",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_NE(r.out.find("IMG_0001.jpg\t照片_0001.jpg\n"), std::string::npos) << r.out;
             EXPECT_TRUE(exists("home/Pictures/IMG_0001.jpg")); // only a preview
         }},
        {"--journal",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_TRUE(exists("home/Pictures/照片_0001.jpg") && exists("home/Pictures/照片_0002.jpg"));
             EXPECT_TRUE(exists("home/Pictures/trip")); // the folder's name has no IMG_
         }},
        {"--undo",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_TRUE(exists("home/Pictures/IMG_0001.jpg") && exists("home/Pictures/IMG_0002.jpg"));
         }},
        {"--panel 递增 --set 单选框新前缀递增",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             // Every file of the tree numbered, the album folder left out.
             EXPECT_EQ(r.out, "晴天.mp3\t01、歌曲_.mp3\n七里香.mp3\t02、歌曲_.mp3\n");
         }},
        {"选择框属性只读",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             struct stat st {};
             ASSERT_EQ(::stat((home / "notes" / "待办.txt").c_str(), &st), 0);
             EXPECT_EQ(st.st_mode & S_IWUSR, 0u);
         }},
        {"编辑框标签1=新歌名",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err; // an untagged file gets its first tag
             const auto tag = qv::readId3v2((work / "song.mp3").string());
             ASSERT_TRUE(tag);
             EXPECT_EQ(qv::gbToUtf8(tag->title), "新歌名");
         }},
        {"[拍摄年]",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_TRUE(exists("home/Pictures/trip/2024-5-1_01.jpg") && exists("home/Pictures/trip/2024-5-1_02.jpg"));
         }},
        {"--list-controls 替换",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_NE(r.out.find("编辑框替换源"), std::string::npos);
         }},
        {"find ~/Pictures",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             EXPECT_NE(r.out.find("IMG_0001.jpg\t照片_0001.jpg\n"), std::string::npos) << r.out;
             EXPECT_NE(r.out.find("IMG_0002.jpg\t照片_0002.jpg\n"), std::string::npos) << r.out;
             EXPECT_EQ(r.err, ""); // -q
         }},
        {"--print-pdf list.pdf",
         [&](const Outcome& r) {
             EXPECT_EQ(r.status, 0) << r.err;
             const std::string text = pdfText(work / "list.pdf");
             EXPECT_NE(text.find("晴天.mp340964.00"), std::string::npos) << text;
             EXPECT_NE(text.find("七里香.mp320482.00"), std::string::npos) << text;
             EXPECT_NE(text.find("6.00"), std::string::npos) << text; // the sum of the kilobytes
         }},
    };

    const std::vector<std::string> commands = readmeCommands();
    ASSERT_FALSE(commands.empty()) << "no examples found in " << QV_SOURCE_DIR "/README.md";
    size_t next = 0;
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const std::string text = command + "\n";
        // The first check not used yet whose key the command holds.
        const Check* check = nullptr;
        for (size_t i = next; i < std::size(checks) && !check; ++i)
            if (text.find(checks[i].key) != std::string::npos)
                check = &checks[i];
        ASSERT_NE(check, nullptr) << "a README example without a check here";
        next = static_cast<size_t>(check - checks) + 1;
        check->verify(run(command));
    }
    EXPECT_EQ(next, std::size(checks)) << "a check whose README example is gone: " << checks[std::min(next, std::size(checks) - 1)].key;
}

} // namespace
