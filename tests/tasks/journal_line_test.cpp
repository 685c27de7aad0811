// Journal lines read without a document: whatever the full JSON parser accepts as an object is
// accepted with the same values, and whatever it refuses is refused.

#include "tasks/journal_line.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

struct Case {
    const char* what;
    std::string line;
    bool sameValues = true; // false: a lone half of a pair reads as U+FFFD here, "?" there
};

// Qt's parser is the reference here. A line should be accepted only if fromJson reports NoError
// and the top level is an object, so "[1,2]" must be refused even though Qt parses it as an array.
TEST(JsonLineTest, AcceptsAndReadsExactlyWhatAFullParserDoes) {
    const std::vector<Case> cases = {
        {"as written", R"({"seq":7,"kind":"name","oldName":"a\"b\\c\u0001.txt","entry":12,"path":"/d/报告 2024.txt","id":{"dev":"1090921693184","ino":"18446744073709551615","size":"0","mtime":"-5","born":"0"}})"},
        {"spaces and another key order", R"( { "kind" : "name", "seq" : 7 , "path":"/d/x", "id" : { "ino" : "5" } } )"},
        {"pair of halves", R"({"path":"/d/\ud83d\ude00\u00e9\/x","seq":1})"},
        {"lone half", R"({"path":"/d/\ud83d.txt","seq":1})", false},
        {"whole numbers written otherwise", R"({"seq":2e0,"entry":3.0,"version":-0})"},
        {"fraction", R"({"seq":2.5})"},
        {"beyond a double", R"({"seq":2e400})"},
        {"duplicate key", R"({"seq":1,"seq":"two"})"},
        {"nested array and literals", R"({"a":[1,{"b":null},[]],"t":true,"f":false,"seq":1})"},
        {"empty", "{}"},
        {"truncated", R"({"seq":99,"kind":"na)"},
        {"trailing bytes", R"({"seq":1}x)"},
        {"two objects", R"({"seq":1}{"seq":2})"},
        {"not an object", "[1,2]"},
        {"bare word", "garbage"},
        {"bad escape", R"({"path":"a\x"})"},
        {"short unicode escape", R"({"path":"a\u12"})"},
        {"raw control byte", "{\"path\":\"a\tb\"}"},
        {"broken UTF-8", "{\"path\":\"a\xff\"}"},
        {"overlong UTF-8", "{\"path\":\"a\xc0\xaf\"}"},
        {"encoded half", "{\"path\":\"a\xed\xa0\x80\"}"},
        {"leading zero", R"({"seq":01})"},
        {"lone minus", R"({"seq":-})"},
        {"dot without digits", R"({"seq":1.})"},
        {"missing value", R"({"seq":})"},
        {"trailing comma", R"({"seq":1,})"},
        {"single quotes", R"({'seq':1})"},
        // Long texts are checked eight bytes at a time: a byte that matters at any place in a word.
        {"long plain path", R"({"path":"/home/someone/Pictures/2024/holiday/IMG_000123.jpeg","seq":1})"},
        {"long path with an escape late", R"({"path":"/home/someone/Pictures/2024/holi"day.jpeg","seq":1})"},
        {"long path with a name in Chinese", R"({"path":"/home/someone/Pictures/2024/报告 2024 年度.txt","seq":1})"},
        {"long path with a raw control byte late", "{\"path\":\"/home/someone/Pictures/20\x1f" "24.jpeg\",\"seq\":1}"},
        {"long path with broken UTF-8 late", "{\"path\":\"/home/someone/Pictures/2024/\xfe.jpeg\",\"seq\":1}"},
        {"long path that ends in the word", R"({"path":"/home/someone/Pictures/2024/x)"},
        {"DEL byte in a long path", "{\"path\":\"/home/someone/Pictures/\x7f/2024.jpeg\",\"seq\":1}"},
    };
    // A mismatch on acceptance goes through ASSERT_EQ, which returns from the whole test, so the
    // cases after a failing one are not run. The SCOPED_TRACE names the case that stopped it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(c.line), &error);
        const bool expected = error.error == QJsonParseError::NoError && doc.isObject();
        JsonLine line;
        ASSERT_EQ(line.parse(c.line), expected);
        // A refused line has no values to compare. The lone-half case is checked for acceptance
        // only.
        if (!expected || !c.sameValues)
            continue;
        const QJsonObject o = doc.object();
        // These keys are compared even when absent or of another type, so JsonLine must match Qt's
        // defaults. Where Qt gives an empty string and 0 for a missing key, so must JsonLine. For
        // "t":true, isString is false, text is "" and integer is 0, since Qt's toInteger falls
        // back to its default for a bool. The same holds for "seq":2.5, which is not integral and
        // so must read as 0.
        for (const char* key : {"seq", "entry", "version", "kind", "path", "oldName", "t"}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(line.contains(key), o.contains(key));
            EXPECT_EQ(line.isString(key), o[key].isString());
            EXPECT_EQ(line.text(key), o[key].toString().toStdString());
            EXPECT_EQ(line.integer(key), o[key].toInteger());
        }
        // Without an "id" object, Qt yields an empty object, so line.object("id") must give "" for
        // every key. The id fields hold numbers written as strings and are compared as text.
        const QJsonObject id = o["id"].toObject();
        for (const char* key : {"dev", "ino", "mtime"})
            EXPECT_EQ(line.object("id").text(key), id[key].toString().toStdString());
    }
}

// Qt stores JSON numbers as doubles, so it is not the reference here. The unsignedText and
// signedText readers must cover the whole range: 18446744073709551615 is the largest uint64 and
// -9223372036854775808 is INT64_MIN. A text with trailing bytes, a missing key and a missing
// object all read as 0 or as absent.
TEST(JsonLineTest, DecimalTextsHoldTheWhole64Bits) {
    JsonLine line;
    ASSERT_TRUE(line.parse(R"({"id":{"ino":"18446744073709551615","mtime":"-9223372036854775808","size":"12x"}})"));
    const JsonLine id = line.object("id");
    EXPECT_EQ(id.unsignedText("ino"), 18446744073709551615ull);
    EXPECT_EQ(id.signedText("mtime"), INT64_MIN);
    EXPECT_EQ(id.signedText("size"), 0); // not a number
    EXPECT_EQ(id.unsignedText("missing"), 0u);
    EXPECT_FALSE(line.object("missing").contains("ino"));
}

} // namespace
} // namespace qv::test
