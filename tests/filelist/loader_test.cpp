/*
 * Exercises the list loader against an in-memory file system: the wildcard helpers, each
 * input-filter rule, folder collection, and the three load sources (tree read, batch import and
 * drag-and-drop). LoaderTest ties one FileList to a recording notifier and a Loader, so each test
 * can check the resulting rows, the returned LoadResult and the balloons raised. The rename
 * journal is shared global state: it is cleared around every test and filled by holdJournal to
 * show whether a load discards it. Hooks on the fake file system stop the running task at a chosen
 * folder or file to test stops mid-load.
 */
#include "filelist/loader.h"
#include "support/fake_filesystem.h"

#include "core/codec.h"
#include "core/run_control.h"
#include "engine/journal.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <set>

using namespace qv;
using qv::test::calendarAt;
using FakeFileSystem = qv::test::InstalledFakeFileSystem;
using qv::test::gb;

namespace {

// Records the notices and answers questions as the test says.
class RecordingNotifier : public Notifier {
public:
    // Keeps every balloon in arrival order, so tests can read the latest one through
    // balloons.back().
    void showBalloon(const std::string& title, const std::string& text, int iconKind) override {
        balloons.push_back({title, text, iconKind});
    }
    // Only the title is kept; the reply is whatever answer holds at that moment, which a test may
    // set to false beforehand.
    bool ask(const std::string& title, const std::string&) override {
        questions.push_back(title);
        return answer;
    }
    // Takes the title as UTF-8 and converts it with gb before comparing, since stored titles are
    // in that form; true if any balloon so far had that title.
    bool shown(const std::string& titleUtf8) const {
        for (const auto& b : balloons)
            if (b.title == gb(titleUtf8))
                return true;
        return false;
    }
    struct Balloon {
        std::string title, text;
        int icon;
    };
    std::vector<Balloon> balloons;
    std::vector<std::string> questions;
    // Defaults to yes; the loader tests mostly check that no question is asked at all.
    bool answer = true;
};

// Fields are built in declaration order, so list exists before loader binds to it; tests that need
// hooks build their own Loader on the same list.
class LoaderTest : public ::testing::Test {
protected:
    // The journal is global, so it is emptied here and in TearDown to keep a held run from one
    // test reaching the next; routing the list's tasks to notices makes every balloon and question
    // recordable.
    void SetUp() override {
        renameJournal().clear();
        list.tasks().setPresenter(&notices);
    }
    void TearDown() override { renameJournal().clear(); }
    // Stops whichever task the list is running; the file-system hooks call it mid-load to simulate
    // a user stop, and it does nothing if no task is current.
    void stopCurrentTask() {
        if (const auto task = list.tasks().current())
            task->stop();
    }
    // /r: A.txt, b.txt, s1/ (x.txt, t/ (y.txt)), s2/ (z.txt)
    void makeTree() {
        fs.addFolder("/r");
        fs.addFile("/r/b.txt", 10);
        fs.addFile("/r/A.txt", 20);
        fs.addFolder("/r/s1");
        fs.addFile("/r/s1/x.txt");
        fs.addFolder("/r/s1/t");
        fs.addFile("/r/s1/t/y.txt");
        fs.addFolder("/r/s2");
        fs.addFile("/r/s2/z.txt");
    }
    // Full paths in row order, the form every list expectation in this file compares against.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int r = 0; r < list.rowCount(); ++r)
            out.push_back(list.fullPath(r));
        return out;
    }
    // Counts the notices raised when a load or drop is refused because another task is running.
    int busyNotices() const {
        int n = 0;
        for (const auto& b : notices.balloons)
            n += b.title == gb("当前有任务");
        return n;
    }
    // One name record is enough for holdsRun to report true, which tests then use to see whether a
    // load kept or discarded the journal.
    void holdJournal() { renameJournal().addName(NameRecord{0, "/r/new.txt", "old.txt", {}}); }

    FakeFileSystem fs;
    RecordingNotifier notices;
    FileList list;
    Loader loader{list};
    LoadSettings settings;
};

using Paths = std::vector<std::string>;

// Each '*' becomes '.*', '.' is escaped, '?' becomes '.?' and '|' stays as alternation between the
// patterns.
TEST(Wildcard, Conversion) {
    EXPECT_EQ(wildcardToRegex("*.mp3"), ".*\\.mp3");
    EXPECT_EQ(wildcardToRegex("*.mp3|*.wma"), ".*\\.mp3|.*\\.wma");
    EXPECT_EQ(wildcardToRegex("a?b.*"), "a.?b\\..*");
}

TEST(Wildcard, Matching) {
    struct Case {
        const char* pattern;
        bool caseSensitive, fuzzy;
        const char* text;
        bool want;
    };
    // Without fuzzy the whole name must match, so song.mp3.bak fails '*.mp3'; with fuzzy a match
    // anywhere in the name is enough. Matching ignores case unless caseSensitive is set, so
    // '*.MP3' takes a.mp3 only in the first of those two cases.
    const Case cases[] = {
        {"*.mp3", false, false, "song.mp3", true},
        {"*.mp3", false, false, "song.mp3.bak", false},
        {"*.mp3", false, true, "song.mp3.bak", true},
        {"*.mp3|*.wma", false, false, "a.wma", true},
        {"*.mp3|*.wma", false, false, "a.ogg", false},
        {"", false, false, "a", false}, // an empty pattern matches nothing
        {"", false, true, "", false},
        {"a.c", false, false, "abc", false},   // "." is literal
        {"?.txt", false, false, ".txt", true}, // "?" is zero or one character
        {"?.txt", false, false, "ab.txt", false},
        {"?.txt", false, false, "文.txt", true}, // of either width
        {"??.txt", false, false, "文件.txt", true},
        {"??.txt", false, false, "文件夹.txt", false},
        {"*.MP3", false, false, "a.mp3", true},
        {"*.MP3", true, false, "a.mp3", false},
        {"[", false, true, "[", false}, // not an expression: matches nothing
    };
    // A fresh matcher per case, so no pattern prepared earlier carries over.
    for (const Case& c : cases) {
        WildcardMatcher m;
        m.prepare(gb(c.pattern), c.caseSensitive, c.fuzzy);
        EXPECT_EQ(m.matches(gb(c.text)), c.want) << c.pattern << " / " << c.text;
    }
}

// Each case is checked twice, once plain and once with sizeInvert, which must give exactly the
// opposite answer.
TEST_F(LoaderTest, SizeRule) {
    struct Case {
        int direction; // 0 小于, 1 等于, 2 约等, 3 大于
        const char* value;
        int unit;
        int64_t size;
        bool want;
    };
    // Approximately 100 bytes accepts sizes strictly within ten percent: 91 and 109 pass, 90 and
    // 110 fail. In KB the size counts in whole units, so approximately 3 KB takes 3072 to 4095,
    // while equal to 1 KB takes only 1024. Unit 2 scales by 1048576, so 2 in that unit equals 2 <<
    // 20.
    const Case cases[] = {
        {2, "100", 0, 90, false},  {2, "100", 0, 91, true},    {2, "100", 0, 109, true},
        {2, "100", 0, 110, false}, {2, "3", 1, 3071, false},   {2, "3", 1, 3072, true},
        {2, "3", 1, 4095, true},   {2, "3", 1, 4096, false},   {1, "1", 1, 1023, false},
        {1, "1", 1, 1024, true},   {1, "1", 1, 1025, false},   {1, "1.9", 1, 1024, true}, // 1.9 counts as 1
        {0, "1", 1, 1023, true},   {0, "1", 1, 1024, false},   {3, "1", 1, 1025, true},
        {3, "1", 1, 1024, false},  {1, "2", 2, 2 << 20, true}, {3, "abc", 0, 1, true}, // no number: 0
    };
    for (const Case& c : cases) {
        // Re-added each pass with the case's size before the filter reads it.
        fs.addFile("/f", c.size);
        FilterSettings f;
        f.enabled = f.bySize = true;
        f.sizeDirection = c.direction;
        f.sizeValue = c.value;
        f.sizeUnit = c.unit;
        EXPECT_EQ(InputFilter(f).passesFilter("/f"), c.want)
            << c.direction << " " << c.value << " " << c.size;
        f.sizeInvert = true;
        EXPECT_EQ(InputFilter(f).passesFilter("/f"), !c.want);
    }
}

// Exact mode needs the file's attribute word to equal the checked boxes; contains mode needs only
// the checked bits to be present.
TEST_F(LoaderTest, AttributeRule) {
    struct Case {
        uint32_t word;
        bool archiveBox, contains, want;
    };
    const Case cases[] = {
        {attrArchive, true, false, true},
        {attrArchive | attrReadOnly, true, false, false}, // exact: one bit too many
        {attrArchive | attrReadOnly, true, true, true},   // contains
        {attrNormal, false, false, false},                // a plain file never equals the empty mask
        {attrNormal, false, true, true},                  // no box checked: always contained
    };
    for (const Case& c : cases) {
        fs.addFile("/f", 0, c.word);
        FilterSettings f;
        f.enabled = f.byAttribute = true;
        f.attrArchive = c.archiveBox;
        f.attrContains = c.contains;
        EXPECT_EQ(InputFilter(f).passesFilter("/f"), c.want) << c.word;
    }
    FilterSettings f;
    f.byAttribute = f.attrReadOnly = f.attrDirectory = true;
    // attributeMask reflects the checked boxes only while byAttribute is on; switching it off
    // gives zero with the boxes still checked.
    EXPECT_EQ(InputFilter(f).attributeMask(), 17u);
    f.byAttribute = false;
    EXPECT_EQ(InputFilter(f).attributeMask(), 0u);
}

TEST_F(LoaderTest, DateRule) {
    struct Case {
        int direction;
        CalendarTime modified;
        bool want;
    };
    // Dates are compared by calendar day against 2009-05-03, the time of day ignored: equal takes
    // 05-03 23:59 but not 05-04 00:00, before takes 05-02 23:59 but not 05-03 00:00, after takes
    // 05-04 00:00 but not 05-03 23:59.
    const Case cases[] = {
        {1, calendarAt(2009, 5, 3, 23, 59), true}, {1, calendarAt(2009, 5, 4, 0, 0), false},
        {0, calendarAt(2009, 5, 2, 23, 59), true}, {0, calendarAt(2009, 5, 3, 0, 0), false},
        {2, calendarAt(2009, 5, 4, 0, 0), true},   {2, calendarAt(2009, 5, 3, 23, 59), false},
        {2, calendarAt(2010, 1, 1), true},         {0, calendarAt(2008, 12, 31), true},
    };
    for (const Case& c : cases) {
        auto& node = fs.addFile("/f");
        node.times.modified = c.modified;
        node.times.created = calendarAt(2000, 1, 1);
        FilterSettings f;
        f.enabled = f.byDate = true;
        // Kind 2 makes the rule read the modified time; the created time is set years earlier, so
        // reading it instead would flip the equal and after cases.
        f.dateKind = 2;
        f.date = calendarAt(2009, 5, 3, 12, 0);
        f.dateDirection = c.direction;
        EXPECT_EQ(InputFilter(f).passesFilter("/f"), c.want) << c.direction << " " << c.modified.day;
    }
    // dateKind picks the time: the creation day 2000-01-01 is before the reference.
    FilterSettings f;
    // Reads the /f left by the last loop pass, with the date kind and direction at their defaults.
    f.enabled = f.byDate = true;
    f.date = calendarAt(2009, 5, 3);
    EXPECT_TRUE(InputFilter(f).passesFilter("/f"));
}

// Wildcard and regex rules look at the file name only, not the folder part of the path.
TEST_F(LoaderTest, NameRules) {
    struct Case {
        const char* wildcard; // nullptr: rule off
        bool wildcardInvert;
        const char* regex;
        bool ignoreCase, exact, regexInvert;
        const char* path;
        bool want;
    };
    // Without exact, the expression may match anywhere in the name, so \d+ finds 12 in
    // track12.mp3; exact needs the whole name, which only 2024 satisfies. Inverting the regex
    // turns the case-sensitive miss on SONG into a pass.
    const Case cases[] = {
        {"", false, nullptr, false, false, false, "/a/song.mp3", false}, // empty wildcard rejects all
        {"", true, nullptr, false, false, false, "/a/song.mp3", true},   // inverted: accepts all
        {"a*", false, nullptr, false, false, false, "/a/b.txt", false},  // the name, not the path
        {"*.gif", true, nullptr, false, false, false, "/a/x.gif", false},
        {nullptr, false, "\\d+", false, false, false, "/a/track12.mp3", true},
        {nullptr, false, "\\d+", false, true, false, "/a/track12.mp3", false}, // exact: whole name
        {nullptr, false, "\\d+", false, true, false, "/a/2024", true},
        {nullptr, false, "SONG", true, false, false, "/a/song.mp3", true},
        {nullptr, false, "SONG", false, false, false, "/a/song.mp3", false},
        {nullptr, false, "SONG", false, false, true, "/a/song.mp3", true},
        {nullptr, false, "报告", false, false, false, "/a/年度报告.doc", true},
        {"*.mp3", false, "^x", false, false, false, "/a/song.mp3", false}, // both must pass
    };
    for (const Case& c : cases) {
        FilterSettings f;
        f.enabled = true;
        f.byWildcard = c.wildcard != nullptr;
        f.wildcardText = c.wildcard ? gb(c.wildcard) : "";
        f.wildcardInvert = c.wildcardInvert;
        f.byRegex = c.regex != nullptr;
        f.regexText = c.regex ? gb(c.regex) : "";
        f.regexIgnoreCase = c.ignoreCase;
        f.regexExact = c.exact;
        f.regexInvert = c.regexInvert;
        EXPECT_EQ(InputFilter(f).passesFilter(gb(c.path)), c.want)
            << (c.wildcard ? c.wildcard : "-") << " " << (c.regex ? c.regex : "-") << " " << c.path;
    }
}

// Two names the loader must count as garbled sit beside three valid ones, one accented and one
// Chinese, so the rule can be checked both ways.
TEST_F(LoaderTest, GarbledNamesAreFoundAndCounted) {
    // 中文.txt as GBK bytes, and as an archive tool leaves it (code page 437); then good names.
    const std::string garbled[] = {diskToGb("\xD6\xD0\xCE\xC4.txt"), gb("╓╨╬─.txt")};
    const std::string good[] = {gb("中文.txt"), gb("café.txt"), gb("a.txt")};
    fs.addFolder("/g");
    for (const std::string& name : garbled)
        fs.addFile("/g/" + name);
    for (const std::string& name : good)
        fs.addFile("/g/" + name);
    // Each call reloads /g and returns the name cells as a set plus the report; the sets compare
    // exactly, so every load replaces the previous rows.
    const auto loadedNames = [&](bool rule, bool invert) {
        settings.filter.enabled = rule;
        settings.filter.byGarbled = rule;
        settings.filter.garbledInvert = invert;
        const LoadResult r = loader.loadFromTree("/g", settings);
        std::set<std::string> out;
        for (int row = 0; row < list.rowCount(); ++row)
            out.insert(list.cellText(row, nameColumn));
        return std::make_pair(out, r.report);
    };
    const auto [all, report] = loadedNames(false, false);
    EXPECT_EQ(all.size(), 5u);
    // With the rule off all five load, yet the report still gains a line counting the two garbled
    // names.
    EXPECT_NE(report.find(gb("\r\n其中乱码文件名 2 个")), std::string::npos) << gbToUtf8(report);
    // Rule on keeps only the garbled names; inverted keeps only the good ones.
    EXPECT_EQ(loadedNames(true, false).first, std::set<std::string>(std::begin(garbled), std::end(garbled)));
    EXPECT_EQ(loadedNames(true, true).first, std::set<std::string>(std::begin(good), std::end(good)));
    // A load without garbled names says nothing of them.
    EXPECT_EQ(loadedNames(true, true).second.find(gb("乱码")), std::string::npos);
}

// collectDirectory lists each folder in name order, not creation order: b.txt is added before
// A.txt yet comes after it.
TEST_F(LoaderTest, CollectOrderAndFlags) {
    makeTree();
    fs.addFolder("/r/s3");
    fs.addFile("/r/s3/w.txt");
    fs.symlinks.insert("/r/s3"); // listed, never entered
    Task task;
    struct Case {
        bool recurse, ignoreFolders, ignoreFiles;
        Paths want;
    };
    // With recursion every entry of a folder is emitted before any subfolder is entered, then each
    // subfolder in turn, so s1's x.txt and t precede t's y.txt. ignoreFolders drops folder entries
    // but still descends; ignoreFiles keeps only folders.
    const Case cases[] = {
        {false, false, false, {"/r/A.txt", "/r/b.txt", "/r/s1", "/r/s2", "/r/s3"}},
        {true,
         false,
         false,
         {"/r/A.txt", "/r/b.txt", "/r/s1", "/r/s2", "/r/s3", "/r/s1/x.txt", "/r/s1/t", "/r/s1/t/y.txt",
          "/r/s2/z.txt"}},
        {true, true, false, {"/r/A.txt", "/r/b.txt", "/r/s1/x.txt", "/r/s1/t/y.txt", "/r/s2/z.txt"}},
        {true, false, true, {"/r/s1", "/r/s2", "/r/s3", "/r/s1/t"}},
        {false, true, true, {}},
    };
    for (const Case& c : cases) {
        LoadCandidates out;
        // The trailing '/' on the root does not double the separator in the collected paths.
        EXPECT_EQ(collectDirectory("/r/", c.recurse, c.ignoreFolders, c.ignoreFiles, out, nullptr, false, &task),
                  CollectResult::completed);
        std::vector<std::string> paths;
        for (size_t i = 0; i < out.size(); ++i)
            paths.push_back(out.path(i));
        EXPECT_EQ(paths, c.want) << c.recurse << c.ignoreFolders << c.ignoreFiles;
    }
    // A task already stopped makes collection return stopped rather than completed.
    task.stop();
    LoadCandidates out;
    EXPECT_EQ(collectDirectory("/r", true, false, false, out, nullptr, false, &task), CollectResult::stopped);
}

// A tree read without the drag-and-drop settings applied takes only the top level, files before
// folders, appended after the kept row because clearing is off.
TEST_F(LoaderTest, TreeReadLoadsFilesThenFolders) {
    makeTree();
    list.addEntry("/old/kept.txt");
    settings.options.clearBeforeRead = false;
    const auto task = list.tasks().begin("读入");
    const LoadResult r = loader.loadFromTree("/r", settings, task.get());
    // Progress ends at 4, one step per row added, before the test ends the task it began.
    EXPECT_EQ(task->progress(), 4);
    list.tasks().end(task.get());
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(names(), (Paths{"/old/kept.txt", "/r/A.txt", "/r/b.txt", "/r/s1", "/r/s2"}));
    EXPECT_EQ(r.rowsAdded, 4);
    // Every row is checked after a load, the old ones too; the report counts them all.
    for (int row = 0; row < list.rowCount(); ++row)
        EXPECT_TRUE(list.isChecked(row)) << row;
    // The report's lines are separated by CR LF: the first holds the count, later ones the total
    // and per-row time.
    EXPECT_EQ(r.report.substr(0, r.report.find('\r')), gb("共载入 5 个文件"));
    EXPECT_NE(r.report.find(gb("\r\n总消耗 ")), std::string::npos);
    EXPECT_NE(r.report.find(gb("\r\n平均每条 ")), std::string::npos);
    ASSERT_TRUE(notices.shown("载入列表完毕"));
    // The completion balloon carries the report text itself.
    EXPECT_EQ(notices.balloons.back().text, r.report);

    // The drop settings reach the tree read only with 应用到目录树输入.
    settings.options.clearBeforeRead = true;
    settings.dragDrop.traverseSubfolders = settings.dragDrop.ignoreFolders = true;
    // Clearing is back on, so the old row goes; the traverse and ignore-folders flags have no
    // effect yet.
    loader.loadFromTree("/r", settings);
    EXPECT_EQ(names(), (Paths{"/r/A.txt", "/r/b.txt", "/r/s1", "/r/s2"}));
    // The same flags now give files only, gathered from every level, plus a notice while
    // subfolders are counted.
    settings.dragDrop.applyToTree = true;
    loader.loadFromTree("/r", settings);
    EXPECT_EQ(names(), (Paths{"/r/A.txt", "/r/b.txt", "/r/s1/x.txt", "/r/s1/t/y.txt", "/r/s2/z.txt"}));
    EXPECT_TRUE(notices.shown("正在计算子目录"));
    EXPECT_FALSE(list.tasks().busy()) << "a load's own task ends with it";
}

// The question before dropping the journal is the front end's, asked before the load's task:
// the load itself (on a worker) never waits on an answer.
TEST_F(LoaderTest, TreeReadNeverWaitsOnAQuestion) {
    // With the journal held and the answer set to no, any question would show up as a recorded
    // title; the empty record and released journal confirm none was asked.
    makeTree();
    holdJournal();
    notices.answer = false;
    EXPECT_TRUE(loader.loadFromTree("/r", settings).loaded);
    EXPECT_TRUE(notices.questions.empty());
    EXPECT_FALSE(renameJournal().holdsRun());
}

TEST_F(LoaderTest, NothingToLoadChangesNothing) {
    fs.addFolder("/empty");
    list.addEntry("/old/kept.txt");
    holdJournal();
    // An empty folder yields no rows, so the load reports nothing loaded and leaves both the
    // existing row and the journal as they were.
    const LoadResult r = loader.loadFromTree("/empty", settings);
    EXPECT_FALSE(r.loaded);
    ASSERT_TRUE(notices.shown("不存在子目录数据"));
    EXPECT_EQ(notices.balloons.back().text, gb("您选择的目录下不存在子目录数据！"));
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_TRUE(renameJournal().holdsRun());
    // No task is left running after the refusal.
    EXPECT_FALSE(list.tasks().busy());
}

// What cannot be read is left out but said: in the result, the balloon and the status text.
TEST_F(LoaderTest, UnreadableFoldersAndOverlongPathsAreReported) {
    makeTree();
    fs.unreadable.insert("/r/s1");
    // A 4100-character name makes a path the loader refuses as too long.
    const std::string overlong = "/r/s2/" + std::string(4100, 'x');
    fs.addFile(overlong);
    settings.dragDrop.applyToTree = true;
    settings.dragDrop.traverseSubfolders = true;
    std::string status;
    // Only the third hook is given; it receives the status text.
    Loader reporting(list, LoadHooks{{}, {}, [&](const std::string& text) { status = text; }});
    LoadResult r = reporting.loadFromTree("/r", settings);
    EXPECT_TRUE(r.loaded);
    // s1 still appears as a row though it cannot be listed; only its contents are missing, and the
    // long path is left out.
    EXPECT_EQ(names(), (Paths{"/r/A.txt", "/r/b.txt", "/r/s1", "/r/s2", "/r/s2/z.txt"}));
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.problems[0], gb("无法读取目录（/r/s1）"));
    // Problems come in the order met: the unreadable folder first, then the long path.
    EXPECT_EQ(r.problems[1], gb("路径过长，无法处理（") + overlong + gb("）"));
    ASSERT_TRUE(notices.shown("部分内容无法读取"));
    // The warning balloon's text is also what the status hook received, headed by a count of the
    // two problems.
    EXPECT_EQ(notices.balloons.back().icon, 2);
    EXPECT_EQ(status, notices.balloons.back().text);
    EXPECT_EQ(status.substr(0, status.find('\r')), gb("有 2 处无法读取，已略过："));

    // The chosen folder itself: nothing loads, and the notice says why rather than "empty".
    notices.balloons.clear();
    // With the root itself unreadable there are no rows, and the only problem reported is the
    // root.
    fs.unreadable.insert("/r");
    r = reporting.loadFromTree("/r", settings);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.problems, (Paths{gb("无法读取目录（/r）")}));
    EXPECT_FALSE(notices.shown("不存在子目录数据"));
    EXPECT_TRUE(notices.shown("部分内容无法读取"));
}

// A load is refused while another task runs, and for an empty or relative path.
TEST_F(LoaderTest, RefusedTreeReads) {
    makeTree();
    {
        // The scope keeps a task busy until the block ends, so the load inside is refused with one
        // busy notice.
        const TaskScope otherTask(list.tasks(), nullptr, "其他");
        EXPECT_FALSE(loader.loadFromTree("/r", settings).loaded);
        EXPECT_EQ(busyNotices(), 1);
    }
    EXPECT_FALSE(loader.loadFromTree("", settings).loaded);
    EXPECT_FALSE(loader.loadFromTree("relative/dir", settings).loaded);
    // listings stays zero, showing every refusal happens before the file system is touched.
    EXPECT_EQ(fs.listings, 0);
}

TEST_F(LoaderTest, StopWhileCollectingLoadsNothing) {
    makeTree();
    list.addEntry("/old/kept.txt");
    settings.dragDrop.applyToTree = settings.dragDrop.traverseSubfolders = true;
    // Stops the load when s1 is listed, during collection and before any row is written.
    fs.onList = [&](const std::string& folder) {
        if (folder == "/r/s1")
            stopCurrentTask();
    };
    int finished = 0;
    Loader watched(list, LoadHooks{{}, [&] { ++finished; }, {}});
    EXPECT_FALSE(watched.loadFromTree("/r", settings).loaded);
    // The old row remains, so the clear before reading did not run either.
    EXPECT_EQ(names(), (Paths{"/old/kept.txt"}));
    // The second hook, called when the load finishes, runs exactly once even for a stopped load.
    EXPECT_EQ(finished, 1) << "the reading pane is hidden again";
}

// A stop while rows are being written keeps the rows already added.
TEST_F(LoaderTest, StopDuringRowsKeepsThemAndReports) {
    makeTree();
    // Fires when b.txt's attributes are read, so b.txt is still added and the two folders are not.
    fs.onAttributes = [&](const std::string& path) {
        if (path == "/r/b.txt")
            stopCurrentTask();
    };
    std::string status;
    long long total = 0;
    Loader watched(list,
                   LoadHooks{[&](long long n) { total = n; }, {}, [&](const std::string& s) { status = s; }});
    const LoadResult r =
        watched.loadBatch({"/r/A.txt", "/r/b.txt", "/r/s1", "/r/s2"}, LoadSource::fromImport, settings);
    // The first hook gets the batch size, 4, before any row is written.
    EXPECT_EQ(total, 4);
    EXPECT_EQ(names(), (Paths{"/r/A.txt", "/r/b.txt"}));
    // The kept rows are checked, and the completion balloon and status text still carry the
    // report.
    EXPECT_TRUE(list.isChecked(1));
    EXPECT_EQ(status, r.report);
    EXPECT_TRUE(notices.shown("载入列表完毕"));
}

// The source decides which clear flag applies and whether the filter runs: tree reads use
// clearRead, imports clearImport and drops clearDrop; the *.txt filter removes /r/s1 on the other
// two sources.
TEST_F(LoaderTest, ClearingAndFilteringBySource) {
    makeTree();
    settings.filter.enabled = settings.filter.byWildcard = true;
    settings.filter.wildcardText = "*.txt";
    struct Case {
        LoadSource source;
        bool clearDrop, clearRead, clearImport;
        bool cleared, filtered;
    };
    const Case cases[] = {
        {LoadSource::fromTree, false, true, false, true, true},
        {LoadSource::fromTree, true, false, true, false, true},
        {LoadSource::fromImport, false, false, true, true, true},
        {LoadSource::fromImport, true, true, false, false, true},
        {LoadSource::fromDrop, true, false, false, true, false}, // drops are never filtered
        {LoadSource::fromDrop, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        list.clearList();
        list.addEntry("/old/kept.bin");
        holdJournal();
        // The first three fields are the drop, read and import clear flags, in that order, as the
        // cases bear out.
        settings.options = InputOptions{c.clearDrop, c.clearRead, c.clearImport, false};
        loader.loadBatch({"/r/A.txt", "/r/s1"}, c.source, settings);
        Paths want = c.cleared ? Paths{} : Paths{"/old/kept.bin"};
        want.push_back("/r/A.txt");
        if (!c.filtered)
            want.push_back("/r/s1");
        EXPECT_EQ(names(), want) << static_cast<int>(c.source) << c.clearDrop << c.clearRead << c.clearImport;
        // Each batch empties the journal filled by holdJournal, whatever the source or clear
        // flags.
        EXPECT_FALSE(renameJournal().holdsRun()) << "every batch discards the journal, without asking";
    }
    EXPECT_TRUE(notices.questions.empty());
}

// An expression that fails to compile rejects both files and raises one warning for the whole
// batch, not one per file.
TEST_F(LoaderTest, InvalidPatternIsReportedOnce) {
    makeTree();
    settings.filter.enabled = settings.filter.byRegex = true;
    settings.filter.regexText = "(unclosed";
    const LoadResult r = loader.loadBatch({"/r/A.txt", "/r/b.txt"}, LoadSource::fromImport, settings);
    EXPECT_EQ(r.rowsAdded, 0) << "an expression that cannot compile matches nothing";
    int warnings = 0;
    for (const auto& b : notices.balloons)
        warnings += b.icon == 2;
    // Warnings are counted by icon kind 2, the kind the unreadable-content balloon also uses.
    EXPECT_EQ(warnings, 1);
}

// Drops are checked first as two handleDroppedPath calls forming one drop, then as a single
// dropPaths call.
TEST_F(LoaderTest, Drops) {
    makeTree();
    settings.filter.enabled = settings.filter.byWildcard = true; // empty pattern would reject all
    struct Case {
        bool traverse, ignoreFirstLevel;
        Paths want;
    };
    const Case cases[] = {
        {false, false, {"/r/b.txt", "/r/s2"}},
        {true, false, {"/r/b.txt", "/r/s2", "/r/s2/z.txt"}},
        {true, true, {"/r/b.txt", "/r/s2/z.txt"}},
    };
    for (const Case& c : cases) {
        list.clearList();
        settings.dragDrop.traverseSubfolders = c.traverse;
        settings.dragDrop.ignoreFirstLevelFolders = c.ignoreFirstLevel;
        // The third argument says how many paths the drop holds; nothing loads until the second
        // arrives, then both load together.
        EXPECT_FALSE(loader.handleDroppedPath("/r/", "b.txt", 2, settings).has_value())
            << "waits for the rest";
        EXPECT_EQ(list.rowCount(), 0);
        const auto r = loader.handleDroppedPath("/r/", "s2", 2, settings);
        ASSERT_TRUE(r.has_value());
        // Traversal adds s2's contents after it; ignoreFirstLevel removes s2 itself but keeps what
        // was found inside.
        EXPECT_EQ(names(), c.want) << c.traverse << c.ignoreFirstLevel;
    }
    // A folder given with its trailing "/" is named by its last part.
    list.clearList();
    settings.dragDrop = DragDropSettings{};
    // Dropped paths keep the order given rather than being sorted, and the folder is stored
    // without its trailing slash.
    loader.dropPaths({"/r/s1/", "/r/A.txt"}, settings);
    EXPECT_EQ(names(), (Paths{"/r/s1", "/r/A.txt"}));
    EXPECT_EQ(list.cellText(0, nameColumn), "s1");
}

// A drop arriving while another task runs is refused as a whole.
TEST_F(LoaderTest, DropDuringATaskIsIgnoredWhole) {
    makeTree();
    {
        const TaskScope otherTask(list.tasks(), nullptr, "其他");
        EXPECT_FALSE(loader.dropPaths({"/r/A.txt", "/r/b.txt", "/r/s1"}, settings).has_value());
    }
    // Three paths give one busy notice, and no empty-folder notice follows.
    EXPECT_EQ(busyNotices(), 1) << "one notice per drop";
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(notices.shown("不存在子目录数据"));
    // The next drop starts afresh.
    loader.dropPaths({"/r/A.txt"}, settings);
    // A later drop outside any task loads normally.
    EXPECT_EQ(names(), (Paths{"/r/A.txt"}));
}

// Reads filter, drag-and-drop and clear settings from stored panel values keyed by their control
// names.
TEST(LoaderSettings, ReadFromPanelState) {
    PanelState s;
    // An empty state gives size unit 1.
    EXPECT_EQ(readFilterSettings(s).sizeUnit, 1) << "KB before anything is stored";
    s.setFlag("选择框允许过滤", true);
    s.setFlag("选择框按通配", true);
    s.set("编辑框按通配元文本", gb("*.mp3"));
    s.setIndex("组合框按大小单位", 0);
    s.setIndex("组合框按日期方向", 2);
    // The stored date is text, parsed into a calendar time whose day is 3.
    s.set("日期框按日期数据", "2009-05-03 00:00:00");
    s.setFlag("选择框拖放_忽略首层目录", true);
    const LoadSettings l = readLoadSettings(s, InputOptions{});
    EXPECT_TRUE(l.filter.enabled && l.filter.byWildcard);
    EXPECT_EQ(l.filter.wildcardText, "*.mp3");
    EXPECT_EQ(l.filter.sizeUnit, 0);
    EXPECT_EQ(l.filter.dateDirection, 2);
    EXPECT_EQ(l.filter.date.day, 3);
    EXPECT_TRUE(l.dragDrop.ignoreFirstLevelFolders);
    EXPECT_FALSE(l.dragDrop.traverseSubfolders);
    // The clear flags come from the InputOptions passed in, here its defaults.
    EXPECT_TRUE(l.options.clearBeforeRead && l.options.clearBeforeImport && !l.options.clearBeforeDrop);

    InputOptions o;
    // Toggling flips the flag in place and returns the section, key and new value to store;
    // clearBeforeRead starts true, so the write carries false.
    const OptionWrite w = toggleInputOption(o, InputOption::clearBeforeRead);
    EXPECT_EQ(w.section, "输入文件");
    EXPECT_EQ(w.key, "读入前清空");
    EXPECT_FALSE(w.value);
    EXPECT_FALSE(o.clearBeforeRead);
    EXPECT_EQ(toggleInputOption(o, InputOption::singleClickLoad).key, "单击输入");
}

} // namespace
