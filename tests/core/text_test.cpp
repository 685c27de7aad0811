/*
 * Tests the GB text helpers and the encoding codec: counting and cutting by characters or by
 * bytes, splitting names into base and extension, number and duration text, matching that keeps
 * whole characters, and conversion between GB bytes, UTF-8, UTF-16, QString and raw disk names.
 * kMixed mixes one-, two- and four-byte characters, so each cut lands on a different width.
 */
#include "core/codec.h"
#include "core/text.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// "中" is two bytes in GBK; "𠀀" (U+20000) is four bytes in GB18030.
const std::string kMixed = gb("a中b𠀀c");

// Characters are counted by lead bytes. A lead byte takes the next byte with it even when that
// byte is ASCII, so a cut-off 中 followed by a is one character, and a lead byte at the very end
// counts once.
TEST(TextHelpers, CharCountOnGbkAndFourByteCharacters) {
    EXPECT_EQ(charCount(""), 0);
    EXPECT_EQ(charCount("abc"), 3);
    EXPECT_EQ(charCount(gb("中文")), 2);
    EXPECT_EQ(charCount(kMixed), 5);
    EXPECT_EQ(kMixed.size(), 9u);
    EXPECT_EQ(charCount("\x80"), 1);             // 0x80 is a one-byte character
    EXPECT_EQ(charCount("\xD6"), 1);             // a lead byte cut short still counts once
    EXPECT_EQ(charCount(gb("中").substr(0, 1) + "a"), 1); // the byte after a lead byte belongs to it
}

// Positions count characters from 1, so midChars(kMixed, 2, 3) starts at 中 and takes three. Start
// 0, a start past the fifth character or a length of 0 give empty text, and a length that runs
// past the end is cut down. rightChars asking for more than the count gives empty text, not the
// whole.
TEST(TextHelpers, LeftMidRightChars) {
    struct Case {
        const char* what;
        std::string got, want;
    };
    const Case cases[] = {
        {"left 0", leftChars(kMixed, 0), ""},
        {"left -1", leftChars(kMixed, -1), ""},
        {"left 2", leftChars(kMixed, 2), gb("a中")},
        {"left 4", leftChars(kMixed, 4), gb("a中b𠀀")},
        {"left all", leftChars(kMixed, 99), kMixed},
        {"mid 2,3", midChars(kMixed, 2, 3), gb("中b𠀀")},
        {"mid start 0", midChars(kMixed, 0, 2), ""},
        {"mid past end", midChars(kMixed, 6, 1), ""},
        {"mid k 0", midChars(kMixed, 2, 0), ""},
        {"mid k cut down", midChars(kMixed, 4, 10), gb("𠀀c")},
        {"right 2", rightChars(kMixed, 2), gb("𠀀c")},
        {"right all", rightChars(kMixed, 5), kMixed},
        {"right beyond count", rightChars(kMixed, 6), ""},
        {"right 0", rightChars(kMixed, 0), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// Byte cuts ignore character bounds: leftBytes(zh, 1) keeps only the lead byte of 中. Counts below
// 0 give empty text, and counts past the size give the whole.
TEST(TextHelpers, ByteCutsMaySplitCharacters) {
    const std::string zh = gb("中文");
    EXPECT_EQ(leftBytes(zh, 1), zh.substr(0, 1));
    EXPECT_EQ(leftBytes(zh, 0), "");
    EXPECT_EQ(leftBytes(zh, -3), "");
    EXPECT_EQ(leftBytes(zh, 10), zh);
    EXPECT_EQ(rightBytes(zh, 3), zh.substr(1));
    EXPECT_EQ(rightBytes(zh, 4), zh);
    EXPECT_EQ(rightBytes(zh, 0), "");
}

// The extension is what follows the last dot. Joining an empty extension drops the dot, joining
// one onto a dotless name adds it, and .cfg is all extension with an empty base.
TEST(TextHelpers, ScopesSplitAndJoin) {
    struct Case {
        std::string name;
        NameScope scope;
        std::string cut, part, joined;
    };
    const Case cases[] = {
        {"a.b.txt", NameScope::wholeName, "a.b.txt", "x", "x"},
        {"a.b.txt", NameScope::baseOnly, "a.b", "x", "x.txt"},
        {"a.b.txt", NameScope::extensionOnly, "txt", "md", "a.b.md"},
        {"a.b.txt", NameScope::extensionOnly, "txt", "", "a.b"},
        {"readme", NameScope::baseOnly, "readme", "x", "x"},
        {"readme", NameScope::extensionOnly, "", "md", "readme.md"},
        {".cfg", NameScope::baseOnly, "", "x", "x.cfg"},
        {"", NameScope::baseOnly, "", "x", "x"},
        {gb("报告.文档"), NameScope::baseOnly, gb("报告"), gb("总结"), gb("总结.文档")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutScope(c.name, c.scope), c.cut) << c.name;
        EXPECT_EQ(joinScope(c.name, c.scope, c.part), c.joined) << c.name;
    }
    EXPECT_EQ(splitBaseExtension("dir/"), (std::pair<std::string, std::string>{}));
    EXPECT_EQ(scopeFromBoxes(false, false), NameScope::extensionOnly);
    EXPECT_EQ(scopeFromBoxes(true, true), NameScope::wholeName);
}

// The unit is chosen before rounding, so 999.999 ms gives 1000 毫秒 rather than 1 秒. Values keep up
// to two decimals with trailing zeros dropped, so 1234.567 gives 1.23 秒.
TEST(TextHelpers, FormatDuration) {
    const std::pair<double, const char*> cases[] = {
        {500, "500 毫秒"}, {1500, "1.5 秒"},  {90000, "1.5 分"}, {0, "0 毫秒"},
        {999.999, "1000 毫秒"}, {1000, "1 秒"}, {60000, "1 分"}, {5400000, "1.5 时"},
        {1234.567, "1.23 秒"}, {0.5, "0.5 毫秒"},
    };
    for (const auto& [ms, want] : cases)
        EXPECT_EQ(formatDuration(ms), gb(want)) << ms;
}

// The text is read as a decimal number, exponent included, and truncated toward zero. A leading
// space and a plus sign are accepted and trailing letters are ignored. Hex, inf, nan or text with
// no digits give 0.
TEST(TextHelpers, NumbersTypedIntoEditBoxes) {
    const std::pair<const char*, long long> cases[] = {
        {"12", 12}, {"1.9", 1}, {"-1.9", -1}, {"", 0}, {"abc", 0}, {" 7", 7}, {"+3", 3},
        {"5abc", 5}, {"0x10", 0}, {"1e2", 100}, {"inf", 0}, {"nan", 0},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(integerValue(text), want) << text;
    EXPECT_DOUBLE_EQ(numberValue("2.5"), 2.5);
}

TEST(TextHelpers, ReplaceAllNeverMatchesAcrossCharacters) {
    // "笆" is 0xB0 0xCA; "⒑" … any byte pair that straddles two characters must not match.
    const std::string text = gb("中文");
    // The last byte of 中 and the first byte of 文 form a pair that must not match, since a match
    // may only start on a character boundary.
    const std::string straddle = text.substr(1, 2);
    EXPECT_EQ(replaceAll(text, straddle, "X"), text);
    EXPECT_EQ(replaceAll(gb("a中a"), "a", "b"), gb("b中b"));
    // An empty search text changes nothing.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(TextHelpers, SplitTextKeepsEmptyPiecesAndWholeCharacters) {
    using V = std::vector<std::string_view>;
    // Empty pieces are kept, and a trailing separator gives a last empty piece. An empty separator
    // gives the whole text, and empty text gives one empty piece.
    EXPECT_EQ(splitText("a,,b,", ","), (V{"a", "", "b", ""}));
    EXPECT_EQ(splitText("abc", ""), (V{"abc"}));
    EXPECT_EQ(splitText("", ","), (V{""}));
    const std::string text = gb("中文");
    EXPECT_EQ(splitText(text, text.substr(1, 2)).size(), 1u); // no split across two characters
}

TEST(Codec, RoundTripsBetweenEncodings) {
    const std::string utf8 = "a中文😀𠀀é";
    const std::string g = utf8ToGb(utf8);
    EXPECT_EQ(gbToUtf8(g), utf8);
    EXPECT_EQ(gbToQString(g), QString::fromUtf8(utf8.c_str()));
    EXPECT_EQ(qstringToGb(QString::fromUtf8(utf8.c_str())), g);
    EXPECT_EQ(utf16ToGb(gbToUtf16(g)), g);
    // a is followed by the two-byte GBK forms of 中 and 文, so conversion from UTF-8 yields the GBK
    // bytes wherever they exist.
    EXPECT_EQ(g.substr(0, 5), "a\xD6\xD0\xCE\xC4"); // GBK bytes are kept exactly
    EXPECT_TRUE(isWellFormedGb(g));
    EXPECT_FALSE(isWellFormedGb(g.substr(0, 2)));
}

// Bytes that are not valid UTF-8, or a cut sequence, still map to well-formed GB text and back to
// the same bytes, so a name read from disk can be written back unchanged.
TEST(Codec, DiskNamesRoundTripByteForByte) {
    const std::string names[] = {
        "plain.txt", "中文.txt", "bad\xFF\xFE.txt", "\xC0\xAF",           // invalid UTF-8 bytes
        "latin1-\xE9t\xE9", "\xF4\x8F\xBF\xBF",                             // real U+10FFFF
        "trail\xE4\xB8",                                                    // cut sequence
    };
    for (const std::string& n : names) {
        const std::string g = diskToGb(n);
        EXPECT_TRUE(isWellFormedGb(g)) << n;
        EXPECT_EQ(gbToDisk(g), n) << n;
    }
    EXPECT_EQ(diskToGb("中文"), gb("中文"));
}

// Text read from a file remembers its encoding, so writing it back uses the same one. A leading
// BOM is kept, and bytes that are not UTF-8 are read as GB18030 unchanged.
TEST(Codec, FileTextKeepsItsEncoding) {
    const std::string utf8 = "中文\r\n";
    auto d = decodeFileText(utf8);
    EXPECT_EQ(d.encoding, TextEncoding::utf8);
    EXPECT_EQ(d.text, gb(utf8));
    std::string out;
    ASSERT_TRUE(encodeFileText(d.text + gb("加"), d.encoding, out));
    EXPECT_EQ(out, utf8 + "加");

    d = decodeFileText("\xEF\xBB\xBF" "x");
    EXPECT_EQ(d.encoding, TextEncoding::utf8Bom);
    ASSERT_TRUE(encodeFileText(d.text, d.encoding, out));
    EXPECT_EQ(out, "\xEF\xBB\xBF" "x");

    d = decodeFileText(gb("中文"));
    EXPECT_EQ(d.encoding, TextEncoding::gb18030);
    EXPECT_EQ(d.text, gb("中文"));

    // A cut inside a character cannot be written back as UTF-8.
    EXPECT_FALSE(encodeFileText(gb("中").substr(0, 1), TextEncoding::utf8, out));
}

// A character cut at the end of the prefix is dropped: the first four UTF-8 bytes of 中文 are 中 plus
// one byte of 文, and only 中 is kept. Pure ASCII is reported as UTF-8.
TEST(Codec, FilePrefixDropsTheCutCharacter) {
    const std::string emoji = codePointToGb(0x1F600); // four bytes in GB18030
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    } cases[] = {
        {"UTF-8 cut inside 文", std::string("中文").substr(0, 4), TextEncoding::utf8, gb("中")},
        {"UTF-8 with BOM cut", "\xEF\xBB\xBF" + std::string("中文").substr(0, 5), TextEncoding::utf8Bom, gb("中")},
        {"GB cut after a lead byte", gb("中文").substr(0, 3), TextEncoding::gb18030, gb("中")},
        {"GB four-byte character cut", gb("中") + emoji.substr(0, 3), TextEncoding::gb18030, gb("中")},
        // D6 D0: the last byte looks like a UTF-8 lead, yet the GB character is whole.
        {"GB ending on a whole character", gb("中"), TextEncoding::gb18030, gb("中")},
        {"ASCII", "abc", TextEncoding::utf8, "abc"},
    };
    for (const Case& c : cases) {
        const DecodedText d = decodeFileTextPrefix(c.bytes);
        EXPECT_EQ(d.encoding, c.encoding) << c.what;
        EXPECT_EQ(d.text, c.text) << c.what;
    }
}

} // namespace
