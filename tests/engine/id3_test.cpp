/*
 * Tests ID3 tag reading and writing on a song file built from fixed audio bytes in a temporary
 * folder. Version 2 tags are read from several frame layouts and text encodings and built from an
 * Id3v2Tag in a fixed frame order. They are written in place when they fit the old tag's room, and
 * otherwise by rewriting the file. Version 1 records are the 128 bytes at the end of the file. A
 * write can hand back the bytes it replaced, and the matching restore puts them back byte for byte
 * or removes a tag the write added.
 */
#include "engine/id3.h"
#include "core/codec.h"
#include "platform/posix_io.h"
#include "support/id3_bytes.h"
#include "support/mp3_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

using namespace qv;
using qv::test::gb;

namespace {

using namespace qv::test;

// The frame ids of a frame area, in order.
std::vector<std::string> frameIds(const std::string& frames) {
    std::vector<std::string> ids;
    // Reads version 2.3 frame headers: a four-byte id, a plain big-endian size in bytes 4 to 7,
    // then two flag bytes. Each step skips 10 plus that size, and the walk stops once fewer than
    // ten bytes remain.
    for (size_t pos = 0; pos + 10 <= frames.size();) {
        ids.push_back(frames.substr(pos, 4));
        pos += 10 + ((uint8_t(frames[pos + 4]) << 24) | (uint8_t(frames[pos + 5]) << 16) |
                     (uint8_t(frames[pos + 6]) << 8) | uint8_t(frames[pos + 7]));
    }
    return ids;
}

class Id3Test : public ::testing::Test {
protected:
    // Writes the song under one fixed name and returns the engine path (the GB folder plus the
    // name) that the tag functions take; disk() reads the raw bytes back.
    std::string put(const std::string& content) {
        dir.write("song.mp3", content);
        return dir.gbFolder() + "song.mp3";
    }
    std::string disk() const { return dir.read("song.mp3"); }

    test::TempDir dir;
};

TEST_F(Id3Test, V2TagOverAnOldOneHasTheSynchsafeSizeAndIsFollowedByTheAudio) {
    // The new tag must end right where the audio begins. One that fits the old tag's room (its
    // frames and padding) is written where it lies, the rest of the room padding, and the file
    // stays the same file; a larger one is written anew with 126 bytes of padding.
    Id3v2Tag t;
    t.title = std::string(189, 'a'); // frame: 10 header + 1 encoding byte + 189 = 200 bytes
    // Size 190 counts the encoding byte plus the 189 title bytes; two zero flag bytes follow.
    const std::string newFrame = "TIT2" + bytes({0, 0, 0, 190, 0, 0}) + kZero + std::string(189, 'a');
    const std::string roomy = frame23("TIT2", kZero + "old title");
    // The old room is the old frame plus its 500 padding bytes. The in-place tag keeps that total,
    // so its padding is whatever the new 200-byte frame leaves over.
    const std::string inPlace = tag(3, newFrame, roomy.size() + 500 - newFrame.size());
    // In the grown tag, the synchsafe size bytes 02 46 read as 2*128+70 = 326: the 200-byte frame
    // plus 126 padding bytes.
    const struct {
        const char* what;
        std::string old;
        std::string expectedTag;
        bool sameFile;
    } cases[] = {
        {"fits the old room", tag(3, roomy, 500), inPlace, true},
        {"grows", tag(3, frame23("TIT2", kZero + "old"), 0),
         bytes({'I', 'D', '3', 0x03, 0x00, 0x00, 0x00, 0x00, 0x02, 0x46}) + newFrame + std::string(126, '\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = put(c.old + test::mp3Audio());
        struct stat before {};
        ASSERT_EQ(::stat((dir.path() / "song.mp3").c_str(), &before), 0);
        ASSERT_TRUE(writeId3v2(path, t));
        EXPECT_EQ(disk(), c.expectedTag + test::mp3Audio());
        struct stat after {};
        ASSERT_EQ(::stat((dir.path() / "song.mp3").c_str(), &after), 0);
        // The same inode means the tag was written where it lies; a new inode means a rewritten
        // copy replaced the file.
        EXPECT_EQ(after.st_ino == before.st_ino, c.sameFile);
    }
}

// Another program appends to the song at the very moment the tag is written (the write is held
// there until it has). A tag written where it lies leaves the appended bytes in place; one that
// must rewrite the file finds it changed, fails with the reason and leaves it as the other left it.
TEST_F(Id3Test, WhatAnotherProgramAppendsWhileATagIsWrittenIsKept) {
    const std::string more = "appended by another program\n";
    const std::string old = tag(3, frame23("TIT2", kZero + "old"), 200) + test::mp3Audio();
    Id3v2Tag small, large;
    small.title = "new";
    large.title = std::string(600, 'L');
    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits);
        const std::string path = put(old);
        const std::string diskPath = (dir.path() / "song.mp3").string();
        OtherAppender other(diskPath, more);
        // The hook runs just before the engine changes the file at this path, and makes the other
        // program append at that moment.
        posix::setBeforeChangeHook([&](const std::string& changed) {
            if (changed == diskPath) {
                EXPECT_TRUE(other.appendNow());
            }
        });
        std::string error;
        // The old tag's 200 padding bytes have room for the short title but not for 600 bytes, so
        // only the large tag goes down the rewrite path.
        const bool written = writeId3v2(path, fits ? small : large, {}, nullptr, &error);
        // Clearing the hook keeps it from firing in the next round or in later tests.
        posix::setBeforeChangeHook({});
        ASSERT_EQ(other.times(), 1) << "the other program must have written while the tag was written";
        EXPECT_EQ(written, fits) << gbToUtf8(error);
        const std::string now = disk();
        EXPECT_TRUE(now.ends_with(test::mp3Audio() + more));
        if (fits) {
            EXPECT_EQ(now.size(), old.size() + more.size());
            EXPECT_EQ(readId3v2(path)->title, "new");
        } else {
            // The rewrite gives up and leaves the old tag together with the other program's bytes.
            EXPECT_EQ(now, old + more);
            EXPECT_NE(gbToUtf8(error).find("被其他程序改动"), std::string::npos) << gbToUtf8(error);
        }
    }
}

TEST_F(Id3Test, V2FramesAreWrittenInTheirFixedOrderWithTheirLayouts) {
    Id3v2Tag t;
    // Every slot gets a distinct value, so every frame is emitted.
    for (int n = 1; n <= kTagSlotCount; ++n)
        t.slot(n) = "v" + std::to_string(n);
    t.genre = "17";
    const std::string frames = buildId3v2Frames(t);
    // Slot 6 writes its value as both TDRC and TYER, which is why both ids appear.
    EXPECT_EQ(frameIds(frames),
              (std::vector<std::string>{"TENC", "WXXX", "TCOP", "COMM", "USLT", "TDRC", "TYER", "TOPE",
                                        "TCOM", "TALB", "TPE1", "TCON", "TRCK", "TIT2"}));

    const struct {
        int slot;
        std::string id, content;
    } cases[] = {
        {1, "TIT2", kZero + "x"},
        {10, "TCON", kZero + "(x)"},
        {7, "COMM", kZero + "chi" + kZero + "x"},
        {8, "USLT", kZero + "chi" + kZero + "x"},
        {11, "WXXX", kZero + kZero + "x"},
        {6, "TDRC", kZero + "x"}, // TYER follows with the same content
    };
    for (const auto& c : cases) {
        Id3v2Tag one;
        one.slot(c.slot) = "x";
        const std::string f = buildId3v2Frames(one);
        // Only the first frame is compared. TCON wraps the value in parentheses, COMM and USLT add
        // the language chi and an empty description, and WXXX adds an empty description, each
        // after a zero encoding byte.
        EXPECT_EQ(f.substr(0, 10 + c.content.size()), frame23(c.id, c.content)) << c.id;
    }
    // A tag with no field set builds no frames at all.
    EXPECT_EQ(buildId3v2Frames(Id3v2Tag{}), "");
}

TEST_F(Id3Test, V2WriteRefusesAnEmptyTagAndADamagedHeader) {
    const std::string plain = put(test::mp3Audio());
    // An empty tag is refused, and the file keeps its plain audio.
    EXPECT_FALSE(writeId3v2(plain, Id3v2Tag{}));
    EXPECT_EQ(disk(), test::mp3Audio());

    // The header claims more bytes than the file has: no tag to read, and nothing is cut away.
    const std::string damaged = tag(3, frame23("TIT2", kZero + "t"), 5000).substr(0, 100) + test::mp3Audio();
    const std::string path = put(damaged);
    EXPECT_FALSE(readId3v2(path));
    Id3v2Tag t;
    t.title = "new";
    std::string error;
    EXPECT_FALSE(writeId3v2(path, t, {}, nullptr, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(disk(), damaged);

    // A read-only file keeps its content although its folder would allow replacing it.
    const std::string locked = put(test::mp3Audio());
    // Only the owner may read the file now, so both writes must fail instead of replacing it.
    std::filesystem::permissions(dir.path() / "song.mp3", std::filesystem::perms::owner_read);
    EXPECT_FALSE(writeId3v2(locked, t));
    Id3v1Tag titled;
    titled.title = "title";
    EXPECT_FALSE(writeId3v1(locked, titled));
    EXPECT_EQ(disk(), test::mp3Audio());
}

TEST_F(Id3Test, V1RecordLayoutAndLimits) {
    const std::string path = put(test::mp3Audio());
    Id3v1Tag t;
    t.title = std::string(30, 'T'); // exactly the field: no terminating zero
    t.artist = "B";
    t.year = "2001";
    t.comment = "c";
    t.track = "7";
    t.genre = "17";
    ASSERT_TRUE(writeId3v1(path, t));
    // The record runs TAG, then title, artist and album of 30 bytes each, a 4-byte year and a
    // 28-byte comment. One zero byte follows, then one byte each for track 7 and genre 17. Shorter
    // fields are padded with zeros, for 128 bytes in all.
    const std::string expected = "TAG" + std::string(30, 'T') + "B" + std::string(29, '\0') +
                                 std::string(30, '\0') + "2001" + "c" + std::string(27, '\0') +
                                 bytes({0, 7, 17});
    EXPECT_EQ(disk(), test::mp3Audio() + expected);

    // Written again: the record is overwritten, not appended.
    t.artist = "C";
    ASSERT_TRUE(writeId3v1(path, t));
    // The file holds the audio plus exactly one 128-byte record.
    EXPECT_EQ(disk().size(), test::mp3Audio().size() + 128);
    EXPECT_EQ(readId3v1(path)->artist, "C");

    const std::string before = disk();
    Id3v1Tag tooLong = t;
    tooLong.title = std::string(31, 'T');
    // A 31-byte title does not fit its field, a track alone leaves the record empty, and track 300
    // does not fit in one byte. Each write is refused, and the file stays as it was.
    EXPECT_FALSE(writeId3v1(path, tooLong));
    Id3v1Tag onlyTrack;
    onlyTrack.track = "3"; // bytes 3 to 123 all zero: an empty record
    EXPECT_FALSE(writeId3v1(path, onlyTrack));
    Id3v1Tag bigTrack = t;
    bigTrack.track = "300";
    EXPECT_FALSE(writeId3v1(path, bigTrack));
    EXPECT_EQ(disk(), before);
}

TEST_F(Id3Test, V1ReaderFields) {
    const std::string record = "TAG" + std::string("Title  ") + std::string(23, '\0') + std::string(30, 'A') +
                               std::string(30, '\0') + "1999" + "note" + std::string(24, '\0') +
                               bytes({0, 0, 200});
    const std::string path = put(test::mp3Audio() + record);
    const std::optional<Id3v1Tag> t = readId3v1(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->marker, "TAG");
    EXPECT_EQ(t->title, "Title  "); // trailing spaces stay
    EXPECT_EQ(t->artist, std::string(30, 'A'));
    EXPECT_EQ(t->album, "");
    EXPECT_EQ(t->year, "1999");
    EXPECT_EQ(t->comment, "note");
    // The zero byte and the track byte are both zero in this record: the zero byte reads as empty
    // and the track as 0.
    EXPECT_EQ(t->zeroByte, "");
    EXPECT_EQ(t->track, "0");
    EXPECT_EQ(t->genre, ""); // beyond 146

    // Content shorter than a record, or content without the marker at the right place, yields no
    // tag.
    EXPECT_FALSE(readId3v1(put("TAG short")));
    EXPECT_FALSE(readId3v1(put(test::mp3Audio())));
}

TEST_F(Id3Test, V1RestoreGivesBackTheRecordByteForByte) {
    // An ID3v1.0 record: the comment runs into bytes 125 and 126, and genre 255 means "none".
    const std::string record = "TAG" + std::string(30, 'T') + std::string(60, '\0') + "2000" +
                               std::string(29, 'c') + "9" + bytes({255});
    const std::string path = put(test::mp3Audio() + record);
    const std::optional<Id3v1Tag> old = readId3v1(path);
    ASSERT_TRUE(old);
    Id3v1Tag changed = *old;
    changed.title = "new";
    std::string replaced;
    // readId3v1Record returns the raw 128 bytes, so the restore brings back the v1.0 comment and
    // genre 255 exactly rather than as the reader parsed them.
    ASSERT_TRUE(readId3v1Record(path, replaced));
    EXPECT_EQ(replaced, record);
    ASSERT_TRUE(writeId3v1(path, changed, &replaced));
    ASSERT_TRUE(restoreId3v1Record(path, replaced));
    EXPECT_EQ(disk(), test::mp3Audio() + record);

    // A record the write added is taken away again.
    const std::string bare = put(test::mp3Audio());
    ASSERT_TRUE(readId3v1Record(bare, replaced));
    EXPECT_EQ(replaced, "");
    // A file without a record yields an empty string, and restoring that empty string removes the
    // record the write appended.
    ASSERT_TRUE(writeId3v1(bare, changed, &replaced));
    ASSERT_TRUE(restoreId3v1Record(bare, replaced));
    EXPECT_EQ(disk(), test::mp3Audio());
}

TEST_F(Id3Test, V2ReaderDecodesTheTextEncodingsOfOtherTools) {
    // Encoding byte 1 is UTF-16 with a byte-order mark of either order, 2 is UTF-16BE without one,
    // and 3 is UTF-8. The reader turns each into GB bytes and skips the COMM and WXXX
    // descriptions.
    const std::string frames =
        frame23("TIT2", bytes({1}) + kBomLe + utf16le(u"歌名") + kWideZero) +
        frame23("TPE1", bytes({1}) + kBomBe + utf16be(u"歌手")) +
        frame23("TALB", bytes({2}) + utf16be(u"专辑")) +
        frame23("COMM", bytes({1}) + "eng" + kBomLe + utf16le(u"d") + kWideZero + kBomLe + utf16le(u"注释")) +
        frame23("USLT", bytes({3}) + "chi" + kZero + "歌词") + frame23("TCON", kZero + "Rock") +
        frame23("WXXX", bytes({1}) + kBomLe + utf16le(u"x") + kWideZero + "http://a.b/") +
        frame23("TDRC", kZero + "2004") + frame23("TRCK", bytes({3}) + "3/12");
    const std::string path = put(tag(3, frames) + test::mp3Audio());
    const std::optional<Id3v2Tag> t = readId3v2(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->marker, "ID3");
    EXPECT_EQ(t->title, gb("歌名"));
    EXPECT_EQ(t->artist, gb("歌手"));
    EXPECT_EQ(t->album, gb("专辑"));
    EXPECT_EQ(t->comment, gb("注释"));
    EXPECT_EQ(t->lyrics, gb("歌词"));
    EXPECT_EQ(t->genre, "0"); // a genre name has no number
    EXPECT_EQ(t->link, "http://a.b/");
    EXPECT_EQ(t->year, "2004"); // from TDRC when there is no TYER
    EXPECT_EQ(t->track, "3/12");
}

TEST_F(Id3Test, V2ReaderWalksFramesOfBothVersions) {
    // Version 2.4 sizes are synchsafe: a 201-byte frame has the size bytes 00 00 01 49.
    const std::string title(200, 't');
    const std::string v24 = tag(4, frame24("TIT2", kZero + title) + frame24("TCON", kZero + "(17)"));
    // Offset 14 is the 10-byte tag header plus the four-byte frame id, which is where the size
    // bytes start.
    ASSERT_EQ(v24.substr(14, 4), bytes({0, 0, 1, 0x49}));
    std::optional<Id3v2Tag> t = readId3v2(put(v24 + test::mp3Audio()));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->title, title);
    EXPECT_EQ(t->genre, "17");

    // A comment that mentions a frame id does not hide the real frame; TYER wins over TDRC.
    const std::string v23 = tag(3, frame23("COMM", kZero + "chi" + kZero + "see TIT2 and TYER") +
                                       frame23("TDRC", kZero + "1990") + frame23("TYER", kZero + "1991") +
                                       frame23("TIT2", kZero + "real"));
    t = readId3v2(put(v23 + test::mp3Audio()));
    ASSERT_TRUE(t);
    // The reader steps from frame to frame by their sizes, so ids inside the comment text are not
    // taken for frames.
    EXPECT_EQ(t->title, "real");
    EXPECT_EQ(t->year, "1991");
    EXPECT_EQ(t->comment, "see TIT2 and TYER");

    EXPECT_FALSE(readId3v2(put(test::mp3Audio())));
}

TEST_F(Id3Test, RewriteKeepsForeignFramesAndRestoreGivesBackTheOldTag) {
    const std::string picture = frame23("APIC", kZero + "image/png" + kZero + bytes({3}) + kZero + "PNGDATA");
    const std::string original = tag(3, frame23("TIT2", kZero + "old") + picture) + test::mp3Audio();
    const std::string path = put(original);
    Id3v2Tag t = *readId3v2(path);
    t.title = "new";
    t.genre = "17";
    std::string region;
    ASSERT_TRUE(readId3v2Region(path, region));
    // The region is the whole tag, from the header to the last padding byte, that is, everything
    // before the audio.
    EXPECT_EQ(region, original.substr(0, original.size() - test::mp3Audio().size()));
    // A write that finds other bytes than the journal holds changes nothing.
    const std::string other = region + "x";
    EXPECT_FALSE(writeId3v2(path, t, {}, &other));
    EXPECT_EQ(disk(), original);
    ASSERT_TRUE(writeId3v2(path, t, {}, &region));
    // The APIC frame, which Id3v2Tag does not model, is carried into the new tag unchanged.
    EXPECT_NE(disk().find(picture), std::string::npos);
    EXPECT_EQ(readId3v2(path)->title, "new");
    EXPECT_EQ(readId3v2(path)->genre, "17");

    // Restoring the region puts the original tag bytes back in front of the audio.
    ASSERT_TRUE(restoreId3v2Region(path, region));
    EXPECT_EQ(disk(), original);

    // A tag the write created goes again; a file without a tag is not one the write left.
    const std::string bare = put(test::mp3Audio());
    ASSERT_TRUE(readId3v2Region(bare, region));
    EXPECT_EQ(region, "");
    ASSERT_TRUE(writeId3v2(bare, t, {}, &region));
    ASSERT_TRUE(restoreId3v2Region(bare, region));
    EXPECT_EQ(disk(), test::mp3Audio());
    EXPECT_FALSE(restoreId3v2Region(bare, region));
    // The version 1 restore with an empty string fails as well when the file has no record to
    // remove.
    EXPECT_FALSE(restoreId3v1Record(bare, ""));
    EXPECT_EQ(disk(), test::mp3Audio());
}

TEST_F(Id3Test, FieldsAnotherFieldsWriteDidNotTouchReadBackTheSame) {
    // Text encoding byte 3 (UTF-8), prefixed to frame content.
    const std::string u8(1, '\x03');
    const struct {
        const char* what;
        std::string tag;
    } cases[] = {
        {"a comment frame that asks to be dropped when the tag changes",
         tag(3, frame23("TIT2", kZero + "t") + frame23("COMM", kZero + "eng" + kZero + "kept", 0x80))},
        {"UTF-8 lyrics whose description has no terminator", tag(3, frame23("USLT", u8 + "eng" + "words"))},
        {"UTF-16BE text after leading terminators", tag(2, frame22("TP1", bytes({2, 0, 0, 0}) + "A"))},
        {"a v2.4 year with a time", tag(4, frame24("TDRC", u8 + "1999"))},
        {"a year found only by its id in a damaged frame list",
         tag(3, frame23("TDRC", kZero + "2001") + "\x7f\x7f" + "TYER" + be32(5) + bytes({0, 0, 0}) + "1998")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = put(c.tag + test::mp3Audio());
        const std::optional<Id3v2Tag> before = readId3v2(path);
        ASSERT_TRUE(before);
        Id3v2Tag t = *before;
        t.encodedBy = "new";
        ASSERT_TRUE(writeId3v2(path, t));
        // After a rewrite that changes only encodedBy, the whole struct must read back equal, so
        // every other field decodes the same from the rewritten frames as from these unusual
        // originals.
        EXPECT_EQ(*readId3v2(path), t);
    }
}

TEST(TagSummary, LabelsSeparatorsAndTheTwoTagForm) {
    Id3v1Tag v1;
    v1.title = "A";
    v1.year = "2001";
    v1.track = "0";
    Id3v2Tag v2;
    v2.artist = "B";
    v2.lyrics = "never shown";
    v2.link = "u";
    // Only fields with a value appear, as label:value joined by the separator. Lyrics are never
    // listed, and a track of 0 still counts as a value.
    EXPECT_EQ(tagSummary(v1, ","), gb("歌曲:A,年代:2001,音轨:0"));
    EXPECT_EQ(tagSummary(v2, ","), gb("歌手:B,网址:u"));
    // The two-tag form merges both tags into one list in a fixed field order, taking each field
    // from whichever tag has it.
    EXPECT_EQ(tagSummary(v1, v2, " "), gb("歌曲:A 歌手:B 年代:2001 音轨:0 网址:u"));
    EXPECT_EQ(tagSummary(v1, std::nullopt, " "), gb("歌曲:A 年代:2001 音轨:0"));
    // With neither tag present, the summary is empty.
    EXPECT_EQ(tagSummary(std::nullopt, std::nullopt, " "), "");
}

} // namespace
