#include "core/codec.h"
#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/name_repair.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace qv;
using qv::test::gb;

namespace {

// The bytes of `text` converted between two encodings, as a tool that garbles names does it.
std::string recoded(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << from << " to " << to;
    std::string out(text.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(text.data());
    size_t left = text.size(), room = out.size();
    char* dst = out.data();
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    EXPECT_NE(r, static_cast<size_t>(-1)) << text << " from " << from << " to " << to;
    out.resize(out.size() - room);
    return out;
}

// How a name written in `encoding` reaches a Linux disk: raw, or misread by each code page in turn
// and stored as UTF-8.
std::string garbled(const std::string& utf8, const char* encoding, std::initializer_list<const char*> misreadAs = {}) {
    std::string bytes = recoded(utf8, "UTF-8", encoding);
    for (const char* page : misreadAs)
        bytes = recoded(bytes, page, "UTF-8");
    return bytes;
}

TEST(NameRepairTest, EveryKnownGarblingIsUndone) {
    struct Case {
        const char* original;
        const char* encoding;
        std::initializer_list<const char*> misreadAs;
        const char* expectedEncoding;
    };
    const Case cases[] = {
        // Bytes kept as they were: a USB stick, an old Samba share, Debian's unzip.
        {"中文歌曲.mp3", "GBK", {}, "GB18030"},
        {"照片/春节聚会.jpg", "GBK", {}, "GB18030"},
        {"新建文件夹", "GBK", {}, "GB18030"},
        {"資料夾說明書.txt", "BIG5", {}, "Big5"},
        {"測試報告.doc", "BIG5", {}, "Big5"},
        {"日本語のファイル.txt", "CP932", {}, "Shift_JIS"},
        {"東京タワー.jpg", "CP932", {}, "Shift_JIS"},
        // Archive tools that decode names as code page 437 (Python's zipfile among them).
        {"春节聚会照片.jpg", "GBK", {"CP437"}, "GB18030"},
        {"中文歌曲.mp3", "GBK", {"CP437"}, "GB18030"},
        {"說明書.txt", "BIG5", {"CP437"}, "Big5"},
        {"我的文档", "UTF-8", {"CP437"}, "UTF-8"},
        {"春节聚会照片.jpg", "GBK", {"CP850"}, "GB18030"},
        // The MP3 collection and e-mail cases: Latin-1 and 1252.
        {"周杰伦.mp3", "GBK", {"ISO-8859-1"}, "GB18030"},
        {"新建文件夹", "UTF-8", {"ISO-8859-1"}, "UTF-8"},
        {"文件.txt", "UTF-8", {"CP1252"}, "UTF-8"},
        {"Übergrößenträger.pdf", "UTF-8", {"CP1252"}, "UTF-8"},
        {"資料夾.txt", "BIG5", {"CP1252"}, "Big5"},
        // Twice garbled.
        {"中文歌曲.mp3", "UTF-8", {"ISO-8859-1", "ISO-8859-1"}, "UTF-8"},
        {"café crème.txt", "UTF-8", {"CP1252", "CP1252"}, "UTF-8"},
    };
    for (const Case& c : cases) {
        const std::string bytes = garbled(c.original, c.encoding, c.misreadAs);
        const NameRepair r = repairNameBytes(bytes);
        EXPECT_TRUE(r.changed) << c.original << " " << c.encoding;
        EXPECT_EQ(gbToUtf8(r.best.name), c.original) << c.encoding << " " << readingLabel(r.best);
        EXPECT_EQ(r.best.encoding, c.expectedEncoding) << c.original;
        EXPECT_EQ(r.best.misreadAs.size(), c.misreadAs.size()) << c.original << " " << readingLabel(r.best);
        EXPECT_FALSE(r.tied()) << c.original << ": " << gbToUtf8(tieNote(r));
    }
}

TEST(NameRepairTest, PlausibleNamesAreLeftAsTheyAre) {
    for (const char* name : {"report.txt", "中文歌曲.mp3", "Ärger.txt", "café.txt", "Informação.pdf", "naïve",
                             "東京タワー.jpg", "第01集（完）.mp4", "Привет.txt", "Ωmega", "€100.txt", "鍤婄.txt"}) {
        const NameRepair r = repairNameBytes(name);
        EXPECT_FALSE(r.changed) << name << " -> " << gbToUtf8(r.best.name) << " " << readingLabel(r.best);
        EXPECT_EQ(gbToUtf8(r.best.name), name);
        EXPECT_FALSE(needsRepair(gb(name))) << name;
    }
}

TEST(NameRepairTest, BytesWithoutAPlausibleReadingAreKept) {
    // Not UTF-8 and not well-formed in any of the encodings: nothing is guessed.
    const std::string bytes = "\xFF\xFE\xFF.bin";
    const NameRepair r = repairNameBytes(bytes);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(gbToDisk(r.best.name), bytes);
    EXPECT_TRUE(needsRepair(diskToGb(bytes))); // the filter still shows it: it is not UTF-8
}

TEST(NameRepairTest, TiesAreReportedWithEveryPossibleReading) {
    // Two bytes that are a common character in both GBK (单) and Big5 (等).
    const NameRepair r = repairNameBytes("\xB5\xA5.txt");
    ASSERT_TRUE(r.changed);
    ASSERT_TRUE(r.tied()) << readingLabel(r.best);
    const std::string note = gbToUtf8(tieNote(r));
    EXPECT_NE(note.find("GB18030"), std::string::npos) << note;
    EXPECT_NE(note.find("Big5"), std::string::npos) << note;
    EXPECT_NE(note.find("单.txt"), std::string::npos) << note;
    EXPECT_NE(note.find("等.txt"), std::string::npos) << note;
}

TEST(NameRepairTest, ConvertPanelItemsActOnTheBytesOnDisk) {
    PanelState state;
    state.setFlag("单选框转换文件名", true);
    const auto convert = [&](const std::string& diskName, int item) {
        state.setIndex("组合框内码转换", item);
        return gbToDisk(applyConvert(diskToGb(diskName), readConvertSettings(state)));
    };
    const std::string gbkName = recoded("中文歌曲.mp3", "UTF-8", "GBK");
    EXPECT_EQ(convert(gbkName, ansiToUtf8), "中文歌曲.mp3");
    EXPECT_EQ(convert("中文歌曲.mp3", ansiToUtf8), "中文歌曲.mp3"); // already UTF-8
    EXPECT_EQ(convert("中文歌曲.mp3", utf8ToAnsi), gbkName);
    EXPECT_EQ(convert(gbkName, utf8ToAnsi), gbkName); // already ANSI
    EXPECT_EQ(convert("😀.txt", utf8ToAnsi), recoded("😀.txt", "UTF-8", "GB18030"));
    EXPECT_EQ(convert(gbkName, repairGarbled), "中文歌曲.mp3");
    EXPECT_EQ(convert(garbled("中文歌曲.mp3", "GBK", {"CP437"}), repairGarbled), "中文歌曲.mp3");

    // The repair reads the bytes before the other conversions, UTF-8 to ANSI writes them after.
    state.setFlag("单选框转换文件名", false);
    state.setFlag("单选框转换主名", true);
    state.setIndex("组合框数字到汉字", 1);
    EXPECT_EQ(convert(recoded("第1集.mp4", "UTF-8", "GBK"), repairGarbled), "第一集.mp4");
    EXPECT_EQ(convert("第1集.mp4", utf8ToAnsi), recoded("第一集.mp4", "UTF-8", "GBK"));
}

TEST(NameRepairTest, TagTextsKeepTheTextConversions) {
    // The tag panel converts texts, not names on disk: ANSI to UTF-8 keeps giving UTF-8 bytes.
    PanelState state;
    state.setIndex("组合框内码转换1", ansiToUtf8);
    EXPECT_EQ(applyConvert(gb("中"), readTagConvertSettings(state)), "\xE4\xB8\xAD");
    // The repair serves garbled tag texts too.
    state.setIndex("组合框内码转换1", repairGarbled);
    EXPECT_EQ(applyConvert(utf8ToGb(garbled("周杰伦", "GBK", {"ISO-8859-1"})), readTagConvertSettings(state)),
              gb("周杰伦"));
}

} // namespace
