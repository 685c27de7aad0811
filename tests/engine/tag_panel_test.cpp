/*
 * Tests of the tag panel: turning tag fields into file names through placeholders, and running
 * read, write, convert and copy operations over real files in a temporary folder. The fixture
 * holds the folder, the fake row list, the panel state, the counters and the journal. Tests set
 * panel controls by name, and run() takes a snapshot and computes every row. Results are checked
 * in the preview column, in the file bytes and by undoing journal records. Some tests call
 * prepareTags directly with TagSettings to inspect prepared values without writing anything.
 */
#include "engine/id3.h"
#include "engine/pipeline.h"
#include "engine/tag_panel.h"
#include "support/fake_rows.h"
#include "support/mp3_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qv;
using qv::test::gb;

namespace {

// Track is always "0", which is why the summaries below end in 音轨:0.
Id3v1Tag v1Tag(const std::string& title, const std::string& artist, const std::string& year = "") {
    Id3v1Tag t;
    t.title = title;
    t.artist = artist;
    t.year = year;
    t.track = "0";
    return t;
}

// "#1" to "#9" name slots 1 to 9, and "#0" plus a digit names slot 10 plus that digit, so "#03#1"
// gives encodedBy then title, "EA". A non-empty result gets ".mp3" appended, while an empty
// expression yields an empty name. Genre is slot 10, and a placeholder for a slot the tag version
// lacks stays literal.
TEST(TagName, ReadExpressionPlaceholders) {
    Id3v2Tag v2;
    v2.title = "A";
    v2.artist = "B";
    v2.encodedBy = "E";
    Id3v2Tag chained = v2;
    chained.title = "#2"; // a field holding a later placeholder is replaced again
    Id3v1Tag v1 = v1Tag("A", "B");
    v1.genre = "17";

    EXPECT_EQ(nameFromTag("#1 - #2", v2), "A - B.mp3");
    EXPECT_EQ(nameFromTag("#03#1", v2), "EA.mp3");
    EXPECT_EQ(nameFromTag("", v2), "");
    EXPECT_EQ(nameFromTag("#1", chained), "B.mp3");
    EXPECT_EQ(nameFromTag("#00", v1), "17.mp3");
    EXPECT_EQ(nameFromTag("#3 #1", v1), "#3 A.mp3"); // ID3v1 has no slot 3
    EXPECT_EQ(slotPlaceholder(10), "#00");
    EXPECT_EQ(slotPlaceholder(13), "#03");
}

class TagPanelTest : public ::testing::Test {
protected:
    // Rows are appended in call order, so the returned index is the new file's row, and the first
    // file added is row 0.
    int addFile(const std::string& name, const std::string& content) {
        dir.write(name, content);
        rows.add(dir.gbFolder(), gb(name));
        return rows.rowCount() - 1;
    }
    std::string path(const std::string& name) const { return dir.gbFolder() + gb(name); }
    // The snapshot must report no error before any row is computed. Every row then shares the same
    // counters and journal, so counts accumulate across calls unless reset.
    void run(RunMode mode) {
        RunSnapshot snap = takeSnapshot(panelTags, state, rows);
        ASSERT_EQ(snap.error, "");
        for (int r = 0; r < rows.rowCount(); ++r)
            computeEntry(mode, r, snap, rows, counters, journal);
    }
    // Both tag writes are asserted to succeed, so a test never starts from a half-tagged file.
    void writeBoth(const std::string& name, const Id3v1Tag* v1, const Id3v2Tag* v2) {
        addFile(name, test::mp3Audio());
        if (v2) {
            ASSERT_TRUE(writeId3v2(path(name), *v2));
        }
        if (v1) {
            ASSERT_TRUE(writeId3v1(path(name), *v1));
        }
    }

    test::TempDir dir;
    test::FakeRows rows;
    PanelState state;
    RunCounters counters;
    RenameJournal journal;
};

TEST_F(TagPanelTest, ComplementOnReadFillsOnlyEmptyFieldsOfTheChosenVersion) {
    Id3v2Tag v2;
    v2.title = "Z";
    v2.year = "1999";
    const Id3v1Tag noYear = v1Tag("A", "", "");
    writeBoth("a.mp3", &noYear, &v2);
    const Id3v1Tag withYear = v1Tag("A", "", "2005");
    writeBoth("b.mp3", &withYear, &v2);

    TagSettings s;
    s.tagVersion = TagVersion::id3v1;
    s.readExpression = "#1 #6";
    s.complementOnRead = true;
    EXPECT_EQ(prepareTags(path("a.mp3"), s).name, "A 1999.mp3");
    EXPECT_EQ(prepareTags(path("b.mp3"), s).name, "A 2005.mp3");
    s.complementOnRead = false;
    EXPECT_EQ(prepareTags(path("a.mp3"), s).name, "A .mp3");
}

// Rows 1 and 2 show the empty marker: one is not an MP3, the other has no tag to read.
TEST_F(TagPanelTest, ReadModePreviewsNamesFromTheTags) {
    Id3v2Tag v2;
    v2.title = "A";
    v2.artist = "B";
    writeBoth("track01.mp3", nullptr, &v2);
    addFile("notes.txt", "x");
    addFile("bare.MP3", test::mp3Audio()); // no tag at all
    state.setFlag("单选框标签读出", true);
    state.set("编辑框标签读出表达式", "#1 - #2");

    run(RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, previewColumn), "A - B.mp3");
    EXPECT_EQ(rows.cellText(1, previewColumn), gb("空"));
    EXPECT_EQ(rows.cellText(2, previewColumn), gb("空"));
    // The renames themselves are the runner's (NamesReadFromTagsAreOrderedLikeTheNamePanels).
}

TEST_F(TagPanelTest, WriteCreatesAnId3v2TagThatUndoRemovesAgain) {
    const Id3v1Tag v1 = v1Tag("A", "B");
    writeBoth("a.mp3", &v1, nullptr);
    const std::string original = dir.read("a.mp3");
    addFile("b.txt", "x");
    addFile("c.mp3", test::mp3Audio()); // no tag at all: the write gives it its first
    state.setFlag("单选框标签写入", true);
    state.setFlag("选择框标签10", true);
    state.set("编辑框标签10", "17");

    run(RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, previewColumn), gb("流派:17"));
    EXPECT_EQ(rows.cellText(2, previewColumn), gb("流派:17"));

    // The counters are cleared so the preview run does not add to the rename run's totals checked
    // below.
    counters.reset(0);
    run(RunMode::renameMode);
    // Only TCON: 10 + 1 + 4 = 15 bytes of frames, 15 + 126 = 141 = 0x01 0x0D synchsafe.
    const std::string expectedTag = std::string("ID3\x03\x00\x00\x00\x00\x01\x0D", 10) + "TCON" +
                                    std::string("\x00\x00\x00\x05\x00\x00\x00", 7) + "(17)" +
                                    std::string(126, '\0');
    EXPECT_EQ(dir.read("a.mp3"), expectedTag + original);
    EXPECT_EQ(dir.read("c.mp3"), expectedTag + test::mp3Audio());
    EXPECT_EQ(counters.processed(), 3); // each entry counted once
    EXPECT_EQ(counters.failed(), 0) << counters.failureLog();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rows.cellText(r, previewColumn), gb("空"));

    // Only a.mp3 and c.mp3 produce records; b.txt gets none. An empty oldRegion marks a tag the
    // run created, so undoing the record removes the tag entirely.
    const std::vector<TagV2Record> records = journal.tagsV2();
    ASSERT_EQ(records.size(), 2u);
    for (const TagV2Record& record : records) {
        EXPECT_EQ(record.oldRegion, ""); // the run created the tag
        ASSERT_TRUE(undoTagV2Record(record));
    }
    EXPECT_EQ(dir.read("a.mp3"), original);
    EXPECT_EQ(dir.read("c.mp3"), test::mp3Audio());
}

// Converting needs a tag to convert: a file without one fails and the log says why.
TEST_F(TagPanelTest, ConvertOnAFileWithoutTagsFailsWithTheReason) {
    addFile("c.mp3", test::mp3Audio());
    state.setFlag("单选框标签转换", true);
    run(RunMode::renameMode);
    EXPECT_EQ(counters.failed(), 1);
    EXPECT_EQ(counters.failureLog(), gb("c.mp3（文件没有ID3标签）"));
    EXPECT_EQ(dir.read("c.mp3"), test::mp3Audio());
}

// Complement copy fills each tag's empty fields from the other: ID3v1 gains artist B and ID3v2
// gains title A. The preview shows both results before the rename writes them.
TEST_F(TagPanelTest, ComplementCopyWritesBothTagsAndUndoGivesThemBack) {
    const Id3v1Tag v1 = v1Tag("A", "");
    Id3v2Tag v2;
    v2.artist = "B";
    writeBoth("a.mp3", &v1, &v2);
    const std::string original = dir.read("a.mp3");
    state.setFlag("单选框标签复制", true);

    run(RunMode::previewMode);
    EXPECT_EQ(rows.cellText(0, previewColumn),
              gb("ＩＤ３Ｖ１歌曲:A,歌手:B,音轨:0   ＩＤ３Ｖ２：歌曲:A,歌手:B,音轨:0"));

    run(RunMode::renameMode);
    EXPECT_EQ(counters.failed(), 0);
    const Id3v1Tag newV1 = *readId3v1(path("a.mp3"));
    const Id3v2Tag newV2 = *readId3v2(path("a.mp3"));
    EXPECT_EQ(newV1.title + newV1.artist, "AB");
    EXPECT_EQ(newV2.title + newV2.artist, "AB");

    ASSERT_EQ(journal.tagsV1().size(), 1u);
    ASSERT_EQ(journal.tagsV2().size(), 1u);
    ASSERT_TRUE(undoTagV1Record(journal.tagsV1()[0]));
    ASSERT_TRUE(undoTagV2Record(journal.tagsV2()[0]));
    EXPECT_EQ(dir.read("a.mp3"), original);
}

// Swap exchanges the two tags' fields. ID3v1 receives ID3v2's empty title and artist B, while
// ID3v2 receives A, an empty artist and genre 17, and its composer C stays. A one-way copy also
// carries the empty artist across.
TEST_F(TagPanelTest, SwapAndOneWayCopies) {
    Id3v1Tag v1 = v1Tag("A", "");
    v1.genre = "17";
    Id3v2Tag v2;
    v2.artist = "B";
    v2.composer = "C";
    writeBoth("a.mp3", &v1, &v2);
    TagSettings s;
    s.tagOperation = TagOperation::copyTag;

    s.copyMode = CopyMode::swapTags;
    PreparedTags p = prepareTags(path("a.mp3"), s);
    EXPECT_EQ(p.v1.title + "|" + p.v1.artist + "|" + p.v1.genre, "|B|");
    EXPECT_EQ(p.v2.title + "|" + p.v2.artist + "|" + p.v2.genre + "|" + p.v2.composer, "A||17|C");

    s.copyMode = CopyMode::v1ToV2; // empty values are copied too
    p = prepareTags(path("a.mp3"), s);
    EXPECT_EQ(p.v2.title + "|" + p.v2.artist + "|" + p.v2.composer, "A||C");
}

// letterCase 1 upper-cases the converted fields. writeSlots is indexed from zero, so writeSlots[1]
// is slot 2, the artist. With expandMeta the meta variable becomes the file's base name, "song",
// and unselected fields such as the title keep their read values.
TEST_F(TagPanelTest, ConvertAndMetaVariablesOnTheWrittenFields) {
    Id3v2Tag v2;
    v2.title = "abc";
    v2.lyrics = "low";
    writeBoth("song.mp3", nullptr, &v2);

    TagSettings s;
    s.tagOperation = TagOperation::convertTag;
    s.tagConvert.letterCase = 1;
    PreparedTags p = prepareTags(path("song.mp3"), s);
    EXPECT_EQ(p.v2.title, "ABC");
    EXPECT_EQ(p.v2.lyrics, "low"); // the lyrics are never converted

    s.tagOperation = TagOperation::writeTag;
    s.expandMeta = false;
    s.writeSlots[1] = {true, gb("[主名]")};
    EXPECT_EQ(prepareTags(path("song.mp3"), s).v2.artist, gb("[主名]"));
    s.expandMeta = true;
    p = prepareTags(path("song.mp3"), s);
    EXPECT_EQ(p.v2.artist, "song");
    EXPECT_EQ(p.v2.title, "abc");

    // writeSlots[2] is slot 3, so the ID3v1 summary shows only the artist.
    s.tagVersion = TagVersion::id3v1; // slot 3 is not part of an ID3v1 tag
    s.writeSlots[2] = {true, "origin"};
    EXPECT_FALSE(slotInId3v1(3));
    EXPECT_EQ(tagSummary(prepareTags(path("song.mp3"), s).v1, ","), gb("歌手:song"));
}

// previewTagSummary also sets what selectedLyrics returns, so each selectedLyrics check depends on
// the preview call just before it. The lyrics are saved byte for byte, and a save into a missing
// folder yields a notice whose text differs from the one for a successful save.
TEST_F(TagPanelTest, LyricsOfThePreviewAndTheirExtraction) {
    Id3v2Tag v2;
    v2.title = "T";
    v2.lyrics = gb("第一行\r\n第二行");
    const Id3v1Tag v1 = v1Tag("", "Singer");
    writeBoth("song.mp3", &v1, &v2);
    addFile("plain.mp3", test::mp3Audio());

    EXPECT_EQ(previewTagSummary(path("song.mp3")), gb("歌曲:T 歌手:Singer 音轨:0"));
    EXPECT_EQ(selectedLyrics(), v2.lyrics);
    EXPECT_FALSE(lyricsExtractNotice(true, "song.mp3"));
    const Notice saved = saveLyrics(dir.gbFolder() + "song.txt", selectedLyrics());
    EXPECT_EQ(saved.title, gb("保存歌词"));
    EXPECT_EQ(dir.read("song.txt"), v2.lyrics);

    EXPECT_EQ(previewTagSummary(path("plain.mp3")), "");
    EXPECT_EQ(selectedLyrics(), "");
    EXPECT_EQ(lyricsExtractNotice(false, "")->title, gb("没有选定文件"));
    EXPECT_EQ(lyricsExtractNotice(true, "plain.mp3")->text, gb("这虽然是MP3音乐文件，但是不包含歌词。"));
    EXPECT_EQ(lyricsExtractNotice(true, "a.txt")->text, gb("这不是一个MP3音乐文件！"));
    EXPECT_NE(saveLyrics(dir.gbFolder() + "missing/x.txt", "x").text, saved.text);
}

} // namespace
