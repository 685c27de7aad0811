/*
 * Checks the path-splitting helpers against a table of paths, then the text made for byte sizes,
 * attribute masks and calendar times, and the calendar conversions. Each test is a table or a few
 * direct calls and shares no state with the others. Chinese strings go through gb, so the helpers
 * see GB bytes.
 */
#include "core/formats.h"
#include "core/paths.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// Each row gives every helper's result for one path, so a change to one helper shows up against
// the path that trips it. A file at the root gives an empty folder, and a name that starts with a
// dot is all extension.
TEST(PathHelpers, TableOfPaths) {
    struct Case {
        std::string path, fileName, folder, parent, folderName, base, ext;
    };
    const Case cases[] = {
        {"/a/b.txt", "b.txt", "/a", "/a", "a", "b", "txt"},
        {"/b.txt", "b.txt", "", "", "", "b", "txt"},
        {"/a/b", "b", "/a", "/a", "a", "b", ""},
        {"/a/b/", "/a/b/", "/a/b", "/a", "a", "", ""},
        {"/a.b/x.txt", "x.txt", "/a.b", "/a.b", "a.b", "x", "txt"},
        {"/a/.cfg", ".cfg", "/a", "/a", "a", "", "cfg"},
        {"", "", "", "", "", "", ""},
        {"rel/x.txt", "", "rel", "rel", "", "x", "txt"},
        {gb("/文件/报告.文档"), gb("报告.文档"), gb("/文件"), gb("/文件"), gb("文件"), gb("报告"), gb("文档")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileNameOf(c.path), c.fileName) << c.path;
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(parentFolderOf(c.path), c.parent) << c.path;
        EXPECT_EQ(folderNameOf(c.path), c.folderName) << c.path;
        EXPECT_EQ(baseNameOf(c.path), c.base) << c.path;
        EXPECT_EQ(extensionOf(c.path), c.ext) << c.path;
    }
    // The grandparent of /a/b.txt is the empty root.
    EXPECT_EQ(parentFolderOf(parentFolderOf("/a/b.txt")), "");
    EXPECT_EQ(withTrailingSlash("/a"), "/a/");
    EXPECT_EQ(withTrailingSlash("/a/"), "/a/");
}

// Sizes are divided by 1024 and the quotient truncated: 2047 gives 1 KB, and 122355443 / 1048576 =
// 116.7 gives 116 MB. There is no unit above TB, so 5 << 50 bytes stays as 5120 TB.
TEST(Formats, SizeText) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 B"},           {1023, "1023 B"},          {1024, "1 KB"},          {2047, "1 KB"},
        {1048575, "1023 KB"}, {1048576, "1 MB"},         {122355443, "116 MB"},   {1073741824, "1 GB"},
        {-5, "-5 B"},         {1099511627776LL, "1 TB"}, {5LL << 50, "5120 TB"},
    };
    for (const auto& [bytes, want] : cases)
        EXPECT_EQ(formatSize(bytes), want) << bytes;
}

TEST(Formats, AttributeText) {
    // 33 is 1 | 32 and gives two names; 128 alone and 0 give none. The six bits of the last call
    // give only five names, so one of those bits adds no name.
    EXPECT_EQ(attributeText(33), gb("只读,存档"));
    EXPECT_EQ(attributeText(128), "");
    EXPECT_EQ(attributeText(0), "");
    EXPECT_EQ(attributeText(1 | 2 | 4 | 16 | 32 | 64), gb("只读,隐藏,系统,目录,存档"));
}

TEST(Formats, FileTimeText) {
    // The weekday printed comes from the third field: 4 gives 星期四, and an all-zero time gives 星期日.
    CalendarTime t{2009, 3, 4, 5, 14, 5, 9, 120};
    EXPECT_EQ(fileTimeText(t), gb("星期四,2009年3月5日14时5分9秒120毫秒"));
    EXPECT_EQ(fileTimeText(CalendarTime{}), gb("星期日,0年0月0日0时0分0秒0毫秒"));
}

TEST(Formats, CalendarConversions) {
    EXPECT_EQ(dayOfWeek(2009, 3, 5), 4);
    // weekdayNumber counts Monday as 1 and Sunday as 7, while dayOfWeek gives 4 for the Thursday
    // above.
    EXPECT_EQ(weekdayNumber(2026, 12, 13), 7); // a Sunday
    EXPECT_EQ(weekdayNumber(2026, 12, 14), 1);
    EXPECT_FALSE(isValidDate(2025, 2, 29));
    EXPECT_TRUE(isValidDate(2024, 2, 29));

    const CalendarTime t{2009, 3, 4, 5, 14, 5, 9, 120};
    int64_t nanos = 0;
    ASSERT_TRUE(unixNanosFromCalendar(t, nanos));
    EXPECT_EQ(calendarFromUnixNanos(nanos), t);
    CalendarTime bad = t;
    bad.hour = 24;
    EXPECT_FALSE(unixNanosFromCalendar(bad, nanos));
    bad = t;
    bad.month = 2;
    bad.day = 31;
    EXPECT_FALSE(unixNanosFromCalendar(bad, nanos));
}

} // namespace
