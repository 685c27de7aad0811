// Tags written by other tools survive every write mode: the result is a valid ID3v2.3 tag, every
// frame the run did not change is still there, the audio is untouched, and undo gives the file
// back byte for byte.

#include "engine/id3.h"
#include "engine/pipeline.h"
#include "engine/tag_panel.h"
#include "support/fake_rows.h"
#include "support/id3_bytes.h"
#include "support/mp3_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

// An ID3v1.1 record with GB texts.
std::string v1Record(const std::string& gbTitle, const std::string& artist) {
    std::string r = "TAG" + gbTitle;
    r.resize(33, '\0');
    r += artist;
    r.resize(63, '\0');
    r += "Album";
    r.resize(93, '\0');
    r += "1998";
    r.resize(125, '\0');
    return r + bytes({0, 3, 17});
}

// Unsynchronisation: a zero after every 0xFF.
std::string unsync(const std::string& b) {
    std::string out;
    for (char c : b) {
        out += c;
        if (uint8_t(c) == 0xFF)
            out += '\0';
    }
    return out;
}

struct RawFrame {
    std::string id, bytes;
};

// The frames of a v2.3 frame area (no unsynchronisation) as this test reads them.
std::vector<RawFrame> framesOf(const std::string& area) {
    std::vector<RawFrame> out;
    for (size_t pos = 0; pos + 10 <= area.size() && area[pos] != 0;) {
        const size_t size = (uint8_t(area[pos + 4]) << 24) | (uint8_t(area[pos + 5]) << 16) |
                            (uint8_t(area[pos + 6]) << 8) | uint8_t(area[pos + 7]);
        out.push_back({area.substr(pos, 4), area.substr(pos, 10 + size)});
        pos += 10 + size;
    }
    return out;
}

// Why `file` does not start with a well-formed ID3v2.3 tag as the standard has it (empty: it
// does): header, frame ids and sizes, zero padding, flags, text encodings 0 and 1 only (with a
// byte order mark), one frame per text id, no ID3v2.4-only frame but the TDRC this program writes.
std::string whyNotV23(const std::string& file) {
    if (file.size() < 10 || file.compare(0, 5, std::string("ID3\x03\x00", 5)) != 0 || file[5] != 0)
        return "header";
    const size_t size = (size_t(file[6]) << 21) | (size_t(file[7]) << 14) | (size_t(file[8]) << 7) | size_t(file[9]);
    if (10 + size > file.size())
        return "size";
    const std::string area = file.substr(10, size);
    size_t pos = 0;
    std::set<std::string> textIds;
    static const std::set<std::string> v24Only = {"ASPI", "EQU2", "RVA2", "SEEK", "SIGN", "TDEN", "TDOR",
                                                  "TDRL", "TDTG", "TIPL", "TMCL", "TMOO", "TPRO", "TSOA",
                                                  "TSOP", "TSOT", "TSST"};
    for (const RawFrame& f : framesOf(area)) {
        for (char c : f.id)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                return "frame id " + f.id;
        if (pos + f.bytes.size() > area.size())
            return "frame size " + f.id;
        pos += f.bytes.size();
        if ((f.bytes[8] & 0x1F) || (f.bytes[9] & 0x1F))
            return "frame flags " + f.id;
        if (v24Only.count(f.id))
            return "ID3v2.4 frame " + f.id;
        const std::string data = f.bytes.substr(10);
        const bool encoded = f.id[0] == 'T' || f.id == "COMM" || f.id == "USLT" || f.id == "APIC" ||
                             f.id == "WXXX" || f.id == "IPLS";
        if (encoded && !data.empty()) {
            if (uint8_t(data[0]) > 1)
                return "encoding of " + f.id;
            // The text of a plain text frame starts right after the encoding byte.
            if (data[0] == 1 && f.id[0] == 'T' && f.id != "TXXX" && data.size() > 1 &&
                data.compare(1, 2, kBomLe) != 0 && data.compare(1, 2, kBomBe) != 0)
                return "UTF-16 without BOM in " + f.id;
        }
        if (f.id[0] == 'T' && f.id != "TXXX" && !textIds.insert(f.id).second)
            return "two frames " + f.id;
    }
    if (area.find_first_not_of('\0', pos) != std::string::npos)
        return "padding";
    return {};
}

// The audio between the ID3v2 tag and the ID3v1 record.
std::string audioOf(const std::string& file) {
    size_t from = 0;
    if (file.compare(0, 3, "ID3") == 0)
        from = size_t(*id3v2TagLength(file));
    size_t to = file.size();
    if (to >= from + 128 && file.compare(to - 128, 3, "TAG") == 0)
        to -= 128;
    return file.substr(from, to - from);
}

struct TagFixture {
    const char* name;
    std::string file;
    bool v23Source;                 // its frames are compared byte for byte
    std::vector<std::string> kept;  // frames (as ID3v2.3) that every rewritten tag holds
    std::vector<std::string> gone;  // ids no rewritten tag holds
};

std::vector<TagFixture> fixtures() {
    const std::string audio = mp3Audio();
    const std::string picture = bytes({0xFF, 0xD8, 0xFF, 0xE0}) + "JPEGDATA" + bytes({0xFF, 0x00, 0xFF});
    std::vector<TagFixture> out;

    // Several comments, lyrics and links; a picture and a user text.
    const std::string apic = frame23("APIC", kZero + "image/jpeg" + kZero + bytes({3}) + kZero + picture);
    out.push_back({"several COMM USLT WXXX",
                   tag(3,
                       frame23("TIT2", kZero + "Title") + frame23("TPE1", kZero + "Artist") +
                           frame23("COMM", kZero + "eng" + kZero + "first") +
                           frame23("COMM", kZero + "eng" + "iTunNORM" + kZero + " 0000 0001") +
                           frame23("COMM", kZero + "deu" + kZero + "zweite") +
                           frame23("USLT", kZero + "eng" + kZero + "words") +
                           frame23("USLT", kZero + "chi" + kZero + gb("歌词")) +
                           frame23("WXXX", kZero + kZero + "http://a/") +
                           frame23("WXXX", kZero + "shop" + kZero + "http://b/") + apic +
                           frame23("TXXX", kZero + "replaygain" + kZero + "-6 dB"),
                       64) +
                       audio + v1Record("Title", "Artist"),
                   true,
                   {apic, frame23("COMM", kZero + "deu" + kZero + "zweite"),
                    frame23("USLT", kZero + "chi" + kZero + gb("歌词")),
                    frame23("WXXX", kZero + "shop" + kZero + "http://b/")},
                   {}});

    // ID3v2.2 with a picture: ids and the picture converted, an encrypted-meta frame dropped.
    out.push_back({"v2.2 with PIC",
                   tag(2,
                       frame22("TT2", kZero + "T22") + frame22("TP1", kZero + "A22") +
                           frame22("COM", kZero + "eng" + kZero + "c22") + frame22("TYE", kZero + "1999") +
                           frame22("PIC", kZero + "PNG" + bytes({3}) + kZero + "PNGDATA") +
                           frame22("CRM", "owner" + kZero + "x"),
                       10) +
                       audio,
                   false,
                   {frame23("APIC", kZero + "image/png" + kZero + bytes({3}) + kZero + "PNGDATA")},
                   {"CRM"}});

    // ID3v2.4 in UTF-8 with a time stamp, a sort name, a picture and frames ID3v2.3 lacks.
    const std::string u8 = bytes({3});
    out.push_back({"v2.4 UTF-8 TDRC TSOP APIC",
                   tag(4,
                       frame24("TIT2", u8 + std::string("标题")) + frame24("TPE1", u8 + "Jia" + kZero + "Yi") +
                           frame24("TDRC", u8 + "2004-05-06T07:08") + frame24("TSOP", u8 + "Jia") +
                           frame24("APIC", u8 + "image/png" + kZero + bytes({3}) + std::string("封面") + kZero + "PNG") +
                           frame24("TXXX", u8 + std::string("键") + kZero + std::string("值")) +
                           frame24("RVA2", "track" + kZero + bytes({1, 0, 0, 0})) +
                           frame24("COMM", u8 + "eng" + kZero + std::string("注释")),
                       30) +
                       audio,
                   false,
                   {frame23("APIC", bytes({1}) + "image/png" + kZero + bytes({3}) + wide(u"封面") + kWideZero + "PNG"),
                    frame23("XSOP", bytes({1}) + wide(u"Jia")),
                    frame23("TXXX", bytes({1}) + wide(u"键") + kWideZero + wide(u"值"))},
                   {"RVA2", "TSOP"}});

    // UTF-16 ID3v2.3 as common tools write it, with a GBK ID3v1 record.
    out.push_back({"UTF-16 v2.3 and GBK v1",
                   tag(3,
                       frame23("TIT2", bytes({1}) + wide(u"歌名")) +
                           frame23("TPE1", bytes({1}) + kBomBe + utf16be(u"歌手")) +
                           frame23("COMM", bytes({1}) + "eng" + wide(u"") + kWideZero + wide(u"注释")) +
                           frame23("APIC", bytes({1}) + "image/jpeg" + kZero + bytes({3}) + wide(u"封") + kWideZero + "J"),
                       100) +
                       audio + v1Record(gb("歌名"), "B"),
                   true,
                   {frame23("APIC", bytes({1}) + "image/jpeg" + kZero + bytes({3}) + wide(u"封") + kWideZero + "J")},
                   {}});

    out.push_back({"GBK v1 only", audio + v1Record(gb("中文歌"), "A"), true, {}, {}});

    // Unsynchronised: the stored tag has a zero after each 0xFF; kept frames are stored plainly.
    const std::string plainPicture = frame23("APIC", kZero + "image/jpeg" + kZero + bytes({0}) + kZero + picture);
    const std::string unsyncFrames = frame23("TIT2", kZero + "U") + plainPicture;
    out.push_back({"unsynchronised", tag(3, unsync(unsyncFrames), 10, 0x80) + audio, true, {plainPicture}, {}});

    // Extended headers of both versions.
    const std::string ext23 = be32(6) + bytes({0, 0}) + be32(0);
    out.push_back({"extended header v2.3",
                   tag(3, ext23 + frame23("TIT2", kZero + "E") + frame23("TCON", kZero + "(17)Rock"), 10, 0x40) +
                       audio,
                   true,
                   {frame23("TCON", kZero + "(17)Rock")},
                   {}});
    const std::string ext24 = synchsafe(6) + bytes({1, 0});
    out.push_back({"extended header v2.4, length indicator",
                   tag(4,
                       ext24 + frame24("TIT2", synchsafe(2) + kZero + "F", 0, 0x01) +
                           frame24("TALB", kZero + "Album"),
                       10, 0x40) +
                       audio,
                   false,
                   {},
                   {}});
    return out;
}

struct WriteMode {
    const char* name;
    std::vector<std::pair<std::string, std::string>> controls; // control name, value
};

std::vector<WriteMode> writeModes() {
    const std::string on = "1";
    return {
        {"write v2 title", {{"单选框标签写入", on}, {"单选框版本2", on}, {"选择框标签1", on}, {"编辑框标签1", gb("新歌名")}}},
        {"write v2 comment, clear artist",
         {{"单选框标签写入", on}, {"单选框版本2", on}, {"选择框标签7", on}, {"编辑框标签7", gb("新注释")},
          {"选择框标签2", on}, {"编辑框标签2", ""}}},
        {"convert v2 to upper case", {{"单选框标签转换", on}, {"单选框版本2", on}, {"组合框字母大小写1", "1"}}},
        {"write v1 title", {{"单选框标签写入", on}, {"单选框版本1", on}, {"选择框标签1", on}, {"编辑框标签1", "V1"}}},
        {"copy v1 to v2", {{"单选框标签复制", on}, {"单选框版本1到版本2", on}}},
        {"copy v2 to v1", {{"单选框标签复制", on}, {"单选框版本2到版本1", on}}},
        {"swap", {{"单选框标签复制", on}, {"单选框交换标签", on}}},
        {"complement", {{"单选框标签复制", on}}},
    };
}

class TagFidelityTest : public ::testing::Test {
protected:
    // Writes `file` as song.mp3 and runs `mode` over it as a rename run.
    void run(const std::string& file, const WriteMode& mode, bool utf16 = false) {
        dir.write("song.mp3", file);
        rows = FakeRows();
        rows.add(dir.gbFolder(), "song.mp3");
        journal.clear();
        counters.reset(0);
        PanelState state;
        state.setFlag("选择框启用元变量", false);
        for (const auto& [name, value] : mode.controls)
            state.set(name, value);
        state.setFlag(kTagUtf16TextKey, utf16);
        RunSnapshot snap = takeSnapshot(panelTags, state, rows);
        ASSERT_EQ(snap.error, "");
        computeEntry(RunMode::renameMode, 0, snap, rows, counters, journal);
    }
    // Undoes the run's records, newest first.
    void undo() {
        const auto v2 = journal.tagsV2();
        for (auto it = v2.rbegin(); it != v2.rend(); ++it)
            ASSERT_TRUE(undoTagV2Record(*it));
        const auto v1 = journal.tagsV1();
        for (auto it = v1.rbegin(); it != v1.rend(); ++it)
            ASSERT_TRUE(undoTagV1Record(*it));
    }

    TempDir dir;
    FakeRows rows;
    RunCounters counters;
    RenameJournal journal;
};

TEST_F(TagFidelityTest, EveryWriteModeKeepsWhatItDidNotChangeAndUndoIsExact) {
    const std::string path = dir.gbFolder() + "song.mp3";
    int written = 0;
    for (const TagFixture& fx : fixtures()) {
        for (const WriteMode& mode : writeModes()) {
            SCOPED_TRACE(std::string(fx.name) + " / " + mode.name);
            const std::optional<Id3v2Tag> before = [&] {
                dir.write("song.mp3", fx.file);
                return readId3v2(path);
            }();
            run(fx.file, mode);
            const std::string now = dir.read("song.mp3");
            if (counters.failed() == 0) {
                ++written;
                EXPECT_EQ(audioOf(now), mp3Audio());
                // A run that wrote only ID3v1 leaves the other tool's ID3v2 tag as it was.
                const bool v2Rewritten = !journal.tagsV2().empty();
                if (v2Rewritten) {
                    EXPECT_EQ(whyNotV23(now), "");
                    const std::string newTag = now.substr(0, size_t(*id3v2TagLength(now)));
                    for (const std::string& frame : fx.kept)
                        EXPECT_NE(newTag.find(frame), std::string::npos) << frame.substr(0, 4);
                    for (const std::string& id : fx.gone)
                        EXPECT_EQ(newTag.find(id), std::string::npos) << id;
                    // Every frame of a v2.3 source is kept byte for byte, but the first frame
                    // of an id whose field the run changed.
                    const std::optional<Id3v2Tag> after = readId3v2(path);
                    ASSERT_TRUE(after);
                    if (fx.v23Source && before) {
                        static const std::pair<const char*, int> writtenIds[] = {
                            {"TENC", 13}, {"WXXX", 11}, {"TCOP", 12}, {"COMM", 7}, {"USLT", 8},
                            {"TDRC", 6},  {"TYER", 6},  {"TOPE", 3},  {"TCOM", 4}, {"TALB", 5},
                            {"TPE1", 2},  {"TCON", 10}, {"TRCK", 9},  {"TIT2", 1}};
                        std::set<std::string> replaced;
                        for (const auto& [id, slot] : writtenIds)
                            if (before->slot(slot) != after->slot(slot))
                                replaced.insert(id);
                        // Past an extended header; an unsynchronised tag is checked by its kept frames.
                        const size_t ext = fx.file[5] & 0x40 ? 10 : 0;
                        const std::string oldArea =
                            fx.file.substr(10 + ext, size_t(*id3v2TagLength(fx.file)) - 10 - ext);
                        for (const RawFrame& f : framesOf(fx.file[5] & 0x80 ? std::string() : oldArea)) {
                            if (replaced.erase(f.id))
                                continue;
                            EXPECT_NE(newTag.find(f.bytes), std::string::npos) << f.id;
                        }
                    }
                }
            } else {
                EXPECT_EQ(journal.tagsV1().size() + journal.tagsV2().size() > 0, now != fx.file);
            }
            undo();
            EXPECT_EQ(dir.read("song.mp3"), fx.file);
        }
    }
    // Not a vacuous pass: most combinations write (a few cannot: a v2.4 date is too long for
    // ID3v1, a copy from a missing tag leaves nothing to write).
    EXPECT_GT(written, 40);
}

TEST_F(TagFidelityTest, DowngradedFramesAndConvertedIds) {
    const std::vector<TagFixture> all = fixtures();
    const WriteMode title = writeModes()[0];

    run(all[2].file, title); // v2.4 UTF-8
    ASSERT_EQ(counters.failed(), 0);
    std::string now = dir.read("song.mp3");
    EXPECT_NE(now.find(frame23("TYER", kZero + "2004") + frame23("TDAT", kZero + "0605") +
                       frame23("TIME", kZero + "0708")),
              std::string::npos);
    EXPECT_NE(now.find(frame23("TPE1", bytes({1}) + wide(u"Jia/Yi"))), std::string::npos); // values joined
    EXPECT_NE(now.find(frame23("COMM", bytes({1}) + "eng" + wide(u"") + kWideZero + wide(u"注释"))),
              std::string::npos);
    const std::optional<Id3v2Tag> t = readId3v2(dir.gbFolder() + "song.mp3");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->title, gb("新歌名"));
    EXPECT_EQ(t->year, "2004");
    EXPECT_EQ(t->comment, gb("注释"));

    run(all[1].file, title); // v2.2
    ASSERT_EQ(counters.failed(), 0);
    now = dir.read("song.mp3");
    for (const std::string& f : {frame23("TPE1", kZero + "A22"), frame23("COMM", kZero + "eng" + kZero + "c22"),
                                frame23("TYER", kZero + "1999")})
        EXPECT_NE(now.find(f), std::string::npos) << f.substr(0, 4);
}

TEST_F(TagFidelityTest, Utf16OptionWritesNewTextsAsUtf16WithBom) {
    run(fixtures()[0].file, writeModes()[1], true);
    ASSERT_EQ(counters.failed(), 0);
    const std::string now = dir.read("song.mp3");
    EXPECT_EQ(whyNotV23(now), "");
    EXPECT_NE(now.find(frame23("COMM", bytes({1}) + "chi" + wide(u"") + kWideZero + wide(u"新注释"))),
              std::string::npos);
    EXPECT_NE(now.find(frame23("TIT2", kZero + "Title")), std::string::npos); // unchanged: as it was
    const std::optional<Id3v2Tag> t = readId3v2(dir.gbFolder() + "song.mp3");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->comment, gb("新注释"));
    EXPECT_EQ(t->artist, "");

    // Off (the default): GB bytes with encoding byte 0.
    run(fixtures()[0].file, writeModes()[1]);
    EXPECT_NE(dir.read("song.mp3").find(frame23("COMM", kZero + "chi" + kZero + gb("新注释"))), std::string::npos);
}

TEST_F(TagFidelityTest, UndoRefusesAFileThatNoLongerHoldsTheWrittenTag) {
    run(fixtures()[0].file, writeModes()[0]);
    ASSERT_EQ(journal.tagsV2().size(), 1u);
    dir.write("song.mp3", "#!/bin/sh\necho hi\n");
    EXPECT_FALSE(undoTagV2Record(journal.tagsV2()[0]));
    EXPECT_EQ(dir.read("song.mp3"), "#!/bin/sh\necho hi\n");

    run(fixtures()[0].file, writeModes()[3]);
    ASSERT_EQ(journal.tagsV1().size(), 1u);
    dir.write("song.mp3", "plain text, no record");
    EXPECT_FALSE(undoTagV1Record(journal.tagsV1()[0]));
    EXPECT_EQ(dir.read("song.mp3"), "plain text, no record");
}

} // namespace
