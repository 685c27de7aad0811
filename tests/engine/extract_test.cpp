#include "core/codec.h"
#include "engine/extract.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

ExtractSettings lineSettings(long long n, bool skipEmpty = false, const char* types = "txt") {
    ExtractSettings s;
    s.lineNumber = n;
    s.skipEmptyLines = skipEmpty;
    s.textTypes = gb(types);
    return s;
}

ExtractSettings titleSettings(const char* types = "txt,html") {
    ExtractSettings s;
    s.webTitle = true;
    s.textTypes = gb(types);
    return s;
}

class ExtractTest : public ::testing::Test {
protected:
    std::string extract(const std::string& fileUtf8, const std::string& bytes, const ExtractSettings& s) {
        dir.write(fileUtf8, bytes);
        return applyExtract(dir.gbFolder() + gb(fileUtf8), s);
    }
    test::TempDir dir;
};

TEST_F(ExtractTest, Lines) {
    const struct {
        const char* content;
        ExtractSettings settings;
        const char* expected;
    } cases[] = {
        {"\r\nHello\r\n", lineSettings(2), "Hello"},
        {"first\r\nsecond", lineSettings(0), "first"}, // below 1 means line 1
        {"one\ntwo\r\nthree", lineSettings(2), "two"}, // a lone "\n" ends a line too
        {"one\ntwo\r\nthree", lineSettings(3), "three"},
        {"one\r\n", lineSettings(2), ""},        // the empty last line
        {"one\r\n", lineSettings(3), ""},        // beyond the end
        {"\r\n\r\n", lineSettings(1, true), ""}, // nothing but empty lines
        {"\r\n\nx\r\n", lineSettings(1, true), "x"},
        {"a\r\n\r\nb", lineSettings(2, true), "b"},
        {"a\r\n\r\nb", lineSettings(2, false), ""},
        {"a\rb\r\n", lineSettings(1), "a\rb"}, // a lone "\r" is no line break
        {"", lineSettings(1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extract("f.txt", c.content, c.settings), c.expected) << c.content;
}

TEST_F(ExtractTest, TextTypes) {
    EXPECT_EQ(extract("page.html", "x", lineSettings(1)), "");
    EXPECT_EQ(extract("page.html", "x", lineSettings(1, false, "txt, HTML")), "x");
    EXPECT_EQ(extract("page.HTM", "x", lineSettings(1, false, "txt,.htm")), "x");
    EXPECT_EQ(extract("page.html", "x", lineSettings(1, false, "")), "x"); // an empty list takes every file
    EXPECT_EQ(extract("README", "x", lineSettings(1)), "");
    PanelState state;
    EXPECT_EQ(readExtractSettings(state).textTypes, "txt");
    state.set(kExtractTextTypesKey, "");
    EXPECT_EQ(readExtractSettings(state).textTypes, "");
}

TEST_F(ExtractTest, WebTitles) {
    const struct {
        const char* content;
        const char* expected;
    } cases[] = {
        {"<html><TITLE>My Page</TITLE>", "My Page"},
        {"<title>My  Page</title>", "My  Page"},                     // spaces as they are
        {"<title> a </title>", " a "},
        {"<head><title>\r\n   My\t Page  \n</title>", "   My  Page  "}, // only breaks and tabs go
        {"<title>a\r\n\r\nb</title>", "a b"},
        {"<title>x</title><title>y</title>", "x"},
        {"<title>no end", ""},
        {"<body>no title</body>", ""},
        {"<title></title>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extract("p.html", c.content, titleSettings()), c.expected) << c.content;
}

TEST_F(ExtractTest, ContentsInEitherEncoding) {
    const std::string utf8 = "\xEF\xBB\xBF<title>中文标题</title>\r\n第二行";
    EXPECT_EQ(extract("u.html", utf8, titleSettings()), gb("中文标题"));
    EXPECT_EQ(extract("u.txt", "中文\n第二行", lineSettings(2)), gb("第二行"));
    EXPECT_EQ(extract("g.txt", gb("中文\r\n第二行"), lineSettings(2)), gb("第二行"));
    EXPECT_EQ(applyExtract(dir.gbFolder() + "missing.txt", lineSettings(1)), "");
}

TEST_F(ExtractTest, OnlyTheFirstPartOfAHugeFileIsRead) {
    // A UTF-8 file larger than the read limit, with a character cut by the limit: what was read
    // still reads as UTF-8, and a line that runs past the limit gives no name.
    std::string content = "第一行\n";
    while (content.size() < static_cast<size_t>(kExtractReadLimit) + 10)
        content += "汉";
    ASSERT_NE((kExtractReadLimit - 10) % 3, 0); // the limit falls inside a character
    EXPECT_EQ(extract("big.txt", content, lineSettings(1)), gb("第一行"));
    EXPECT_EQ(extract("big.txt", content, lineSettings(2)), "");
}

} // namespace
