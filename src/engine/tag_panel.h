#pragma once
// The MP3 tag panel (9): read (a new name from tag fields), write, convert and copy tags; the
// preparation of one entry's tags, its pipeline step, the undo of tag records, the lyrics of the
// content preview and the "提取歌词" logic.

#include "core/panel_state.h"
#include "engine/convert.h"
#include "engine/id3.h"
#include "engine/journal.h"
#include "engine/pipeline.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

enum class TagVersion { id3v1 = 0, id3v2 = 1 };
enum class TagOperation { readTag = 0, writeTag = 1, convertTag = 2, copyTag = 3 };
enum class CopyMode { v1ToV2 = 0, v2ToV1 = 1, swapTags = 2, complementTags = 3 };

struct TagWriteSlot {
    bool checked = false;
    std::string text; // engine text; an empty text clears the field
};

struct TagSettings {
    TagVersion tagVersion = TagVersion::id3v2;
    TagOperation tagOperation = TagOperation::readTag;
    std::string readExpression;
    bool complementOnRead = false;
    std::array<TagWriteSlot, kTagSlotCount> writeSlots; // slot 1 at index 0
    ConvertSettings tagConvert;
    CopyMode copyMode = CopyMode::complementTags;
    bool expandMeta = true; // 选择框启用元变量: expand the built name (read) or the written fields
    bool utf16Text = false; // program option: new ID3v2 texts as UTF-16 instead of GB bytes
};

// The PanelState key of the program option "write ID3v2 text as UTF-16" (INI section MP3标签,
// key UTF16文本); no control. A state without it writes GB text.
inline constexpr const char* kTagUtf16TextKey = "MP3标签/UTF16文本";

// 单选框版本1/2, 单选框标签读出/写入/转换/复制, 编辑框标签读出表达式, 选择框交换标签版本,
// 选择框标签1..13 with 编辑框标签1..13, the convert controls ending in "1", the copy radio boxes
// and 选择框启用元变量.
TagSettings readTagSettings(const PanelState& state);

// Whether slot 1..13 is one of the seven that an ID3v1 tag holds (1, 2, 5, 6, 7, 9, 10).
bool slotInId3v1(int slot);
// The placeholder of slot 1..13: "#1" ... "#9", "#00", "#01", "#02", "#03".
std::string slotPlaceholder(int slot);

struct PreparedTags {
    Id3v1Tag v1; // after the operation
    Id3v2Tag v2;
    bool hadV1 = false, hadV2 = false;
    std::string name;   // read mode: the built name ("" when the expression gives nothing)
    bool found = false; // any tag was read
};

// Reads both tags of the file and applies the operation in memory.
PreparedTags prepareTags(const std::string& path, const TagSettings& settings);
// The read expression with the placeholders of the tag's fields replaced, in order, then ".mp3"
// when not empty.
std::string nameFromTag(const std::string& expression, const Id3v1Tag& tag);
std::string nameFromTag(const std::string& expression, const Id3v2Tag& tag);

// What the preview column shows for a copy: "ＩＤ３Ｖ１" + v1 summary + "   ＩＤ３Ｖ２：" + v2 summary.
std::string copySummary(const Id3v1Tag& v1, const Id3v2Tag& v2);

// Pipeline step (panel_registry.cpp).
EntryStep prepareTagStep(const PanelState& state, std::string& error);
// The read mode names entries like the name panels, so its renames are ordered as theirs are
// (chains, swaps, collisions). Empty in the other modes, which the step does.
NameTransform prepareTagReadTransform(const PanelState& state, std::string& error);

// Undo of one journal record: the old tag bytes are put back, or the tag removed when the run
// created it.
bool undoTagV1Record(const TagV1Record& record, std::string* error = nullptr);
bool undoTagV2Record(const TagV2Record& record, std::string* error = nullptr);

// --- Lyrics -----------------------------------------------------------------------------------

// What the content preview shows of an MP3: both tags read, the two-tag summary with separator
// " ", and the ID3v2 lyrics (empty when there are none).
struct PreviewTags {
    std::string summary, lyrics; // engine text
};
PreviewTags readPreviewTags(const std::string& path);

struct Notice {
    std::string title, text; // engine text
    int iconKind = 1;        // 1 information, 2 warning
};

// "&7、提取歌词...": with a selected row whose lyrics are known, none (ask for the file to save);
// otherwise the balloon to show. `selectedName` is the selected row's name cell, `lyrics` those
// of the MP3 row the content preview showed last.
std::optional<Notice> lyricsExtractNotice(bool rowSelected, const std::string& selectedName, const std::string& lyrics);
// Writes the lyrics bytes as the whole content of `path`; the balloon that reports it.
Notice saveLyrics(const std::string& path, const std::string& lyrics);

} // namespace qv
