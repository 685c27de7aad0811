/*
 * Tests how bracketed meta variables in engine text are replaced with values taken from a path:
 * path parts, file facts, system and file times, random characters and media details. The fixture
 * puts a fake file system that counts its reads and a fixed local time in place before each test
 * and undoes both afterwards, so the expected values do not depend on the machine. Text goes in as
 * UTF-8, is converted to engine text with gb, and comes back through gbToUtf8, so the cases can be
 * written in readable Chinese. The free tests cover the random hanzi source, ceilingOf, the
 * variable catalog and its descriptions, the panel settings and the real file system.
 */
#include "engine/meta_variables.h"

#include "core/codec.h"
#include "core/text.h"
#include "support/fake_filesystem.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace qv;
using qv::test::gb;

namespace {

// The weekday is derived with dayOfWeek, so cases give only the date and clock parts.
CalendarTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    CalendarTime t;
    t.year = uint16_t(y), t.month = uint16_t(mo), t.day = uint16_t(d);
    t.hour = uint16_t(h), t.minute = uint16_t(mi), t.second = uint16_t(s), t.millisecond = uint16_t(ms);
    t.weekday = uint16_t(dayOfWeek(y, mo, d));
    return t;
}

// One expansion: text for the entry at path (UTF-8) and the expected result.
struct ExpandCase {
    const char* path;
    const char* text;
    std::string want;
};

// A fake file system and a fixed clock for every test; both are put back afterwards.
class MetaVariables : public ::testing::Test {
protected:
    // Both replacements are made before any test body runs.
    void SetUp() override {
        setFileSystem(&fs);
        setFixedLocalTime(at(2024, 6, 15, 9, 8, 7));
    }
    // Undoes the two settings from SetUp in reverse order.
    void TearDown() override {
        setFixedLocalTime(std::nullopt);
        setFileSystem(nullptr);
    }
    // Expands UTF-8 text for a UTF-8 path and gives UTF-8 back, so failures read well.
    std::string expand(const std::string& text, const std::string& path) {
        return gbToUtf8(expandMetaVariables(gb(text), gb(path)));
    }

    // A failing case reports its path and text, so one bad case does not hide the others.
    void check(std::initializer_list<ExpandCase> cases) {
        for (const auto& c : cases)
            EXPECT_EQ(expand(c.text, c.path), c.want) << c.path << " " << c.text;
    }

    test::FakeFileSystem fs;
};

TEST_F(MetaVariables, PathVariables) {
    // For "/a/b.txt" both 目录 and 父目录 give "/a" and 父父目录 is empty; for "/a/.cfg" the main name is
    // empty; in "旅行.2024.jpg" only the last dot splits off the extension.
    check({
        {"/a/b.txt", "[完整路径]", "/a/b.txt"},
        {"/a/b.txt", "[目录]|[父目录]|[父父目录]", "/a|/a|"},
        {"/a/b.txt", "[目录名]|[文件名]|[主名]|[扩展名]", "a|b.txt|b|txt"},
        {"/b.txt", "[目录]|[父目录]|[目录名]", "||"},
        {"/home/用户/照片/旅行.2024.jpg", "[父父目录]|[目录名]|[主名]|[扩展名]",
         "/home/用户|照片|旅行.2024|jpg"},
        {"/a/folder", "[文件名]|[主名]|[扩展名]", "folder|folder|"},
        {"/a/.cfg", "[主名]|[扩展名]", "|cfg"},
        // Several variables with other text around them.
        {"/a/b/c.txt", "[父目录]/[主名]_[系统年]-x", "/a/b/c_2024-x"},
        // Names with a space, other bracketed words and unmatched brackets stay as they are.
        {"/a/b.txt", "[主名 ]|[ 主名]|[foo]|[主名|主名]|[]|[", "[主名 ]|[ 主名]|[foo]|[主名|主名]|[]|["},
        {"/a/b.txt", "[主名][主名]", "bb"},
        {"/a/b.txt", "", ""},
    });
}

// 0x81 0x5B is one two-byte character: its second byte is not the "[" of a name.
TEST_F(MetaVariables, BracketByteInsideACharacterIsNoName) {
    // 0x81 is a lead byte, so the "[" after it is its second byte and no name starts there.
    const std::string lead = "\x81";
    EXPECT_EQ(expandMetaVariables(lead + gb("[主名]"), "/a/b.txt"), lead + gb("[主名]"));
    // Here the first "[" is taken as the second byte of the character, so the following "[主名]" is
    // a real name and becomes b.
    EXPECT_EQ(expandMetaVariables(lead + gb("[[主名]"), "/a/b.txt"), lead + "[b");
}

// Each step works on the text the earlier steps produced, so a value that holds a later name is
// expanded again and a value that holds an earlier name stays literal.
TEST_F(MetaVariables, ValuesAreExpandedByLaterStepsOnly) {
    // Tracing "/d/x[扩展名].txt": the 文件名 step writes "x[扩展名].txt" and the later 扩展名 step turns that
    // into "xtxt.txt"; 主名 comes after 文件名, so "a[主名]" is inserted once and its own "[主名]" is not
    // replaced again.
    check({
        {"/d/x[扩展名].txt", "[文件名]", "xtxt.txt"},
        {"/d/a[主名].txt", "[文件名]", "aa[主名].txt"}, // one pass per step, no loop
        {"/d/a[主名].txt", "[主名]", "a[主名]"},
        {"/d/b[目录].txt", "[文件名]", "b[目录].txt"},
        {"/d/n[系统年].txt", "[主名]", "n2024"},
        {"/d/n[完整路径].txt", "[扩展名][主名]", "txtn[完整路径]"},
    });
}

TEST_F(MetaVariables, FileVariables) {
    // A size of -1 lets the size follow the content, as the 3 for "abc" shows; readOnly together
    // with archive gives the attribute word 33.
    fs.files[gb("/d/abc")] = {"abc", -1, attrReadOnly | attrArchive, {}};
    // 5 << 30 is 5 368 709 120 bytes, shown as 5 GB, and attrNormal gives the word 128 with no
    // attribute words.
    fs.files[gb("/d/big.iso")] = {"", 5LL << 30, attrNormal, {}};
    fs.files[gb("/d/empty.txt")] = {"", -1, attrArchive, {}};
    // The MD5 of "abc", so the name "abc" and the content "abc" give the same digest.
    const std::string abcMd5 = "900150983cd24fb0d6963f7d28e17f72";
    check({
        {"/d/abc", "[文件名摘要]|[内容摘要]", abcMd5 + "|" + abcMd5},
        {"/d/abc", "[属性]|[属性(文)]|[大小]|[大小(转)]", "33|只读,存档|3|3 B"},
        {"/d/big.iso", "[大小]|[大小(转)]|[属性]|[属性(文)]", "5368709120|5 GB|128|"},
        {"/d/empty.txt", "[内容摘要]|[大小]", "0|0"},
        // A file that cannot be read: zero and empty values, never "-1".
        {"/d/missing.bin", "[内容摘要]|[大小]|[大小(转)]|[属性]|[属性(文)]", "0|0|0 B|0|"},
    });

    // These values are compared with the helpers that produce them, not with fixed text.
    EXPECT_EQ(expandMetaVariables(gb("[描述]"), gb("/d/abc.txt")), typeDescription("txt"));
    EXPECT_EQ(expandMetaVariables(gb("[描述]"), gb("/d/abc")), typeDescription(""));
    EXPECT_EQ(expandMetaVariables(gb("[字体名称]"), gb("/d/abc")), fontFaceName(gb("/d/abc")));
}

// The digest of the name hashes the engine-text bytes of the name alone, not the folder.
TEST_F(MetaVariables, NameDigestUsesEngineBytesOfTheName) {
    EXPECT_EQ(expandMetaVariables(gb("[文件名摘要]"), gb("/甲/乙/报告.txt")), md5Hex(gb("报告.txt")));
}

// The content is hashed in pieces; the result must match hashing it whole, across piece borders.
TEST_F(MetaVariables, ContentDigestOfLargeFiles) {
    // The sizes 1 MiB, 1 MiB + 1 and 3 MiB − 7 end at and just beyond power-of-two borders, and
    // the pattern i × 131 + (i >> 12) keeps the bytes from repeating in short cycles.
    for (const size_t size : {size_t(1) << 20, (size_t(1) << 20) + 1, (size_t(3) << 20) - 7}) {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 131 + (i >> 12));
        fs.files["/d/f"] = {content, -1, attrArchive, {}};
        EXPECT_EQ(expandMetaVariables(gb("[内容摘要]"), "/d/f"), md5Hex(content)) << size;
    }
}

TEST_F(MetaVariables, FileSystemIsAskedOnlyForWhatOccurs) {
    fs.files["/d/a.txt"] = {"abc", -1, attrArchive, {}};
    for (const char* text : {"plain name", "[主名]-[父目录]-[系统年]-[随机数字]-[主名 ]", ""}) {
        // The fake file system counts each kind of read; the counters are cleared for every text.
        fs.timeReads = fs.contentReads = fs.attributeReads = fs.sizeReads = 0;
        expandMetaVariables(gb(text), "/d/a.txt");
        EXPECT_EQ(fs.contentReads + fs.attributeReads + fs.sizeReads + fs.timeReads, 0) << text;
    }
    fs.timeReads = 0;
    // 创建, 访问 and 修改 variables share one time read, while 大小 and 大小(转) each ask for the size.
    expandMetaVariables(gb("[创建年][访问月][修改日][修改秒][内容摘要][大小][大小(转)]"), "/d/a.txt");
    EXPECT_EQ(fs.timeReads, 1); // once for all file-time variables
    EXPECT_EQ(fs.contentReads, 1);
    EXPECT_EQ(fs.sizeReads, 2);
}

TEST_F(MetaVariables, SystemTimeParts) {
    struct Case {
        CalendarTime now;
        const char* text;
        const char* want;
    };
    // The quarter follows (month − 1) / 3 + 1, so March gives 1 and April 2, and the week of the
    // month follows (day − 1) / 7 + 1, so the 7th gives 1, the 8th 2 and the 29th 5; Sunday is 7.
    const Case cases[] = {
        {at(2024, 3, 31), "[系统季]", "1"},
        {at(2024, 4, 1), "[系统季]", "2"},
        {at(2024, 6, 30), "[系统季]", "2"},
        {at(2024, 12, 1), "[系统季]", "4"},
        {at(2024, 5, 7), "[系统周]", "1"},
        {at(2024, 5, 8), "[系统周]", "2"},
        {at(2024, 5, 29), "[系统周]", "5"},
        {at(2024, 5, 1), "[系统周]", "1"},
        {at(2024, 6, 16), "[系统星期]", "7"}, // Sunday
        {at(2024, 6, 17), "[系统星期]", "1"}, // Monday
        {at(2024, 6, 22), "[系统星期]", "6"}, // Saturday
        {at(2024, 2, 29), "[系统星期]", "4"}, // leap day, Thursday
        {at(2007, 1, 2, 3, 4, 5, 678), "[系统年]-[系统月]-[系统日] [系统时]:[系统分]:[系统秒]",
         "2007-1-2 3:4:5"},
        {at(2024, 1, 1, 23, 59, 59), "[系统时][系统分][系统秒]", "235959"},
        {at(2024, 1, 1), "[系统毫秒]", "[系统毫秒]"}, // the current time has no millisecond variable
    };
    for (const auto& c : cases) {
        // Each case replaces the clock; TearDown clears it after the loop.
        setFixedLocalTime(c.now);
        EXPECT_EQ(expand(c.text, "/a/b.txt"), c.want) << dateText(c.now) << " " << c.text;
    }
}

TEST_F(MetaVariables, RealClockIsTheLocalTime) {
    setFixedLocalTime(std::nullopt);
    const std::time_t before = std::time(nullptr);
    const CalendarTime now = currentLocalTime();
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(now.year, local.tm_year + 1900);
    EXPECT_EQ(now.weekday, dayOfWeek(now.year, now.month, now.day));
}

TEST_F(MetaVariables, FileTimeParts) {
    // The three times are creation, access and modification, in that order.
    fs.files["/d/a.txt"] = {"", -1, attrArchive,
                            {at(2009, 3, 5, 14, 5, 9, 120), at(2010, 10, 31, 0, 0, 0, 0),
                             at(2023, 12, 8, 23, 59, 58, 999)}};
    check({
        {"/d/a.txt", "[创建年]|[创建季]|[创建月]|[创建周]|[创建日]|[创建时]|[创建分]|[创建秒]|[创建毫秒]|[创建星期]",
         "2009|1|3|1|5|14|5|9|120|4"},
        {"/d/a.txt", "[访问年]|[访问季]|[访问月]|[访问周]|[访问日]|[访问时]|[访问毫秒]|[访问星期]",
         "2010|4|10|5|31|0|0|7"},
        {"/d/a.txt", "[修改年]|[修改季]|[修改周]|[修改日]|[修改时]|[修改分]|[修改秒]|[修改毫秒]|[修改星期]",
         "2023|4|2|8|23|59|58|999|5"},
        // Unreadable: every part is 0, the weekday too.
        {"/d/gone.txt", "[创建年]|[创建季]|[创建月]|[创建周]|[访问日]|[修改毫秒]|[修改星期]", "0|0|0|0|0|0|0"},
    });
}

// One value per variable per expansion; values vary between expansions and stay in their alphabet.
TEST_F(MetaVariables, RandomVariables) {
    struct Case {
        const char* name;
        std::string alphabet;
    };
    const std::string lower = "abcdefghijklmnopqrstuvwxyz", upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const Case cases[] = {
        {"[随机数字]", "0123456789"},
        {"[随机字母]", lower + upper},
        {"[随机数字字母]", "0123456789" + lower + upper},
        {"[随机大写字母]", upper},
        {"[随机小写字母]", lower},
    };
    for (const auto& c : cases) {
        std::set<char> seen;
        for (int i = 0; i < 2000; ++i) {
            // "X-X" gives three characters whose two ends must match, which shows one value per
            // variable per expansion.
            const std::string out = expand(std::string(c.name) + "-" + c.name, "/a/b.txt");
            ASSERT_EQ(out.size(), 3u) << c.name;
            EXPECT_EQ(out[0], out[2]) << c.name;
            EXPECT_NE(c.alphabet.find(out[0]), std::string::npos) << c.name << " " << out;
            seen.insert(out[0]);
        }
        // 2000 draws reach every character of a 62-character alphabet with overwhelming odds.
        EXPECT_EQ(seen.size(), c.alphabet.size()) << c.name;
    }

    std::set<std::string> hanzi;
    for (int i = 0; i < 400; ++i) {
        const std::string out = expandMetaVariables(gb("[随机汉字]+[随机汉字]"), "/a/b.txt");
        // A hanzi takes two bytes, so "h+h" is five bytes with equal halves.
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out.substr(0, 2), out.substr(3, 2));
        hanzi.insert(out.substr(0, 2));
    }
    // More than 300 distinct hanzi in 400 draws shows the choice is spread widely.
    EXPECT_GT(hanzi.size(), 300u);
}

TEST(RandomHanzi, IsAnAssignedGb2312Hanzi) {
    for (int i = 0; i < 20000; ++i) {
        const std::string h = randomHanzi();
        ASSERT_EQ(h.size(), 2u);
        const auto lead = static_cast<unsigned char>(h[0]), trail = static_cast<unsigned char>(h[1]);
        // Lead bytes 0xB0–0xF7 and trail bytes 0xA1–0xFE are the GB2312 hanzi rows, and
        // 0xD7FA–0xD7FE hold no character.
        ASSERT_TRUE(lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) << i;
        ASSERT_FALSE(lead == 0xD7 && trail >= 0xFA);
        const std::u32string cp = gbToCodePoints(h);
        ASSERT_EQ(cp.size(), 1u);
        // Each pair must decode to exactly one CJK unified ideograph.
        ASSERT_TRUE(cp[0] >= 0x4E00 && cp[0] <= 0x9FFF) << std::hex << unsigned(cp[0]);
    }
}

TEST(CeilingOf, SinglePrecisionRoundingUp) {
    // 2.0000000001 gives 2 because the excess is lost in single precision, while 2.001 gives 3 and
    // −0.5 gives 0.
    const std::pair<double, long long> cases[] = {
        {0.0, 0},          {1.0, 1},    {1.0 / 3, 1}, {4.0 / 3, 2}, {12.0 / 3, 4}, {29.0 / 7, 5},
        {2.0000000001, 2}, {2.001, 3}, {-0.5, 0},    {31.0 / 7, 5},
    };
    for (const auto& [x, want] : cases)
        EXPECT_EQ(ceilingOf(x), want) << x;
}

TEST(MetaVariableCatalog, NamesAndDescriptions) {
    const char* expected =
        "完整路径,目录,父目录,父父目录,目录名,文件名,主名,扩展名,文件名摘要,内容摘要,大小,大小(转),属性,属性(文),"
        "描述,字体名称,随机数字,随机字母,随机数字字母,随机小写字母,随机大写字母,随机汉字,"
        "系统年,系统季,系统月,系统周,系统日,系统时,系统分,系统秒,"
        "创建年,创建季,创建月,创建周,创建日,创建时,创建分,创建秒,创建毫秒,"
        "访问年,访问季,访问月,访问周,访问日,访问时,访问分,访问秒,访问毫秒,"
        "修改年,修改季,修改月,修改周,修改日,修改时,修改分,修改秒,修改毫秒,"
        "拍摄年,拍摄季,拍摄月,拍摄周,拍摄日,拍摄时,拍摄分,拍摄秒,拍摄星期,相机品牌,相机型号,图像宽度,图像高度,时长,时长(转)";
    std::string joined;
    // Names are joined in catalog order, so the test fixes both the set and the order.
    for (const auto& name : metaVariableCatalog())
        joined += (joined.empty() ? "" : ",") + gbToUtf8(name);
    EXPECT_EQ(joined, expected);

    std::set<std::string> described;
    // The first 16 descriptions are full sentences that start with 返回, contain an example after 如
    // and differ from one another.
    for (size_t i = 0; i < 16; ++i) {
        const std::string d = gbToUtf8(metaVariableDescription(i));
        EXPECT_EQ(d.rfind("返回", 0), 0u) << i;
        EXPECT_NE(d.find("如"), std::string::npos) << "example value missing: " << d;
        described.insert(d);
    }
    EXPECT_EQ(described.size(), 16u);
    // Indices 1 to 3 are 目录, 父目录 and 父父目录, whose descriptions say the value has no trailing slash.
    for (size_t i : {1, 2, 3})
        EXPECT_NE(gbToUtf8(metaVariableDescription(i)).find("尾部不含“/”"), std::string::npos) << i;
    EXPECT_NE(gbToUtf8(metaVariableDescription(10)).find("纯数字"), std::string::npos);
    // From index 16 on, the classic names have only the short form 返回 followed by the name.
    EXPECT_EQ(gbToUtf8(metaVariableDescription(16)), "返回随机数字");
    EXPECT_EQ(gbToUtf8(metaVariableDescription(22)), "返回系统年");
    EXPECT_EQ(gbToUtf8(metaVariableDescription(56)), "返回修改毫秒");
    // The names added after the classic 57 each have their own sentence with an example.
    const size_t count = metaVariableCatalog().size();
    for (size_t i = 57; i < count; ++i) {
        const std::string d = gbToUtf8(metaVariableDescription(i));
        EXPECT_EQ(d.rfind("返回", 0), 0u) << i;
        EXPECT_NE(d.find("如"), std::string::npos) << "example value missing: " << d;
        described.insert(d);
    }
    EXPECT_EQ(described.size(), 16u + (count - 57));
    // An index at the end of the catalog gives empty text.
    EXPECT_EQ(metaVariableDescription(count), "");
}

TEST(MetaVariableSettingsRecord, ReadFromPanelState) {
    PanelState state;
    // With no stored flag the expansion counts as enabled.
    EXPECT_TRUE(readMetaVariableSettings(state).expandEnabled); // nothing stored: checked
    state.setFlag("选择框启用元变量", false);
    state.set("编辑框元变量测试", gb("[父目录]"));
    const MetaVariableSettings s = readMetaVariableSettings(state);
    EXPECT_FALSE(s.expandEnabled);
    EXPECT_EQ(s.trialText, gb("[父目录]"));
    state.setFlag("选择框启用元变量", true);
    EXPECT_TRUE(readMetaVariableSettings(state).expandEnabled);
}

} // namespace

namespace {

// The real file system: folders and read-only files have their times, a missing file has none.
TEST(MetaVariablesOnDisk, RealFilesFoldersAndMissingFiles) {
    test::TempDir dir;
    dir.write("文档/报告.txt", "abc");
    dir.write("文档/只读.txt", "x");
    // Only read bits are left, so the file has no write permission.
    std::filesystem::permissions(dir.path() / "文档/只读.txt", std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::group_read);
    setFixedLocalTime(std::nullopt);
    // The real clock gives the year the new files and folder are expected to carry.
    const std::string year = std::to_string(currentLocalTime().year);
    const std::string folder = dir.gbFolder() + gb("文档");
    const auto expand = [](const std::string& text, const std::string& path) {
        return gbToUtf8(expandMetaVariables(gb(text), path));
    };

    const std::string file = folder + gb("/报告.txt");
    EXPECT_EQ(expand("[目录名]|[主名]|[大小]|[内容摘要]|[修改年]", file),
              "文档|报告|3|900150983cd24fb0d6963f7d28e17f72|" + year);
    EXPECT_EQ(expand("[目录]", file), gbToUtf8(folder));
    EXPECT_EQ(expand("[修改年]|[访问年]", folder), year + "|" + year);
    const std::string readOnly = folder + gb("/只读.txt");
    // The expected attribute word comes from the real file system, since its value depends on the
    // platform.
    const uint32_t word = fileSystem().attributes(readOnly);
    EXPECT_TRUE(word & attrReadOnly);
    EXPECT_EQ(expand("[修改年]|[属性]", readOnly), year + "|" + std::to_string(word));
    // A missing file gives 0 for every time part, the size and the digest.
    EXPECT_EQ(expand("[修改年]|[创建年]|[创建季]|[创建周]|[修改星期]|[大小]|[内容摘要]", folder + gb("/无.txt")),
              "0|0|0|0|0|0|0");
}

} // namespace
