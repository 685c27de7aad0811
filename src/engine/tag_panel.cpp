/*
 * Builds the MP3 tag panel's work. readTagSettings turns the panel's controls into a TagSettings,
 * and prepareTags reads both tags of one file and applies the chosen operation in memory. In read
 * mode prepareTagReadTransform turns that result into a new name; in the other modes
 * prepareTagStep's step writes it back. A write stores the replaced bytes in the journal first and
 * commits the file's new identity after, so the undo functions can put the old bytes back. Lyrics
 * read by the content preview are kept in one process-wide string behind a mutex, which the lyrics
 * notice reads.
 */
#include "engine/tag_panel.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "engine/meta_variables.h"
#include "platform/filesystem.h"

#include <mutex>
#include <type_traits>

namespace qv {

namespace {

// The seven slots an ID3v1 tag holds. Loops over ID3v1 fields walk this array, so dereferencing
// v1Field's result in them never meets nullptr.
constexpr int kV1Slots[] = {1, 2, 5, 6, 7, 9, 10};

// The ID3v1 field that slot 1..13 stands for; nullptr for the six ID3v2-only slots.
template <typename Tag> auto v1Field(Tag& t, int slot) {
    using Field = std::conditional_t<std::is_const_v<Tag>, const std::string*, std::string*>;
    // Field follows Tag's constness, so the same switch serves buildName's const tag and the loops
    // that change fields.
    switch (slot) {
    case 1:
        return Field(&t.title);
    case 2:
        return Field(&t.artist);
    case 5:
        return Field(&t.album);
    case 6:
        return Field(&t.year);
    case 7:
        return Field(&t.comment);
    case 9:
        return Field(&t.track);
    case 10:
        return Field(&t.genre);
    default:
        // Slots 3, 4, 8, 11, 12 and 13 end here. Callers that are not looping over kV1Slots check
        // for nullptr before use.
        return Field(nullptr);
    }
}

// Copies each checked slot's text into the tag of the chosen version; unchecked slots keep what
// the file had. With ID3v1 chosen, a checked ID3v2-only slot such as 8 finds no field and is
// skipped without a word.
void writeSlots(PreparedTags& p, const TagSettings& s) {
    for (int n = 1; n <= kTagSlotCount; ++n) {
        const TagWriteSlot& slot = s.writeSlots[n - 1];
        if (!slot.checked)
            continue;
        if (s.tagVersion == TagVersion::id3v2)
            p.v2.slot(n) = slot.text;
        else if (std::string* f = v1Field(p.v1, n))
            *f = slot.text;
    }
}

// Converts only the chosen version's fields: the seven ID3v1 fields, or every ID3v2 slot but 8.
void convertFields(PreparedTags& p, const TagSettings& s) {
    const auto convert = [&](std::string& field) { field = applyConvert(field, s.tagConvert); };
    if (s.tagVersion == TagVersion::id3v1) {
        for (int n : kV1Slots)
            convert(*v1Field(p.v1, n));
        return;
    }
    for (int n = 1; n <= kTagSlotCount; ++n)
        if (n != 8) // the lyrics keep their text
            convert(p.v2.slot(n));
}

// Complement mode calls complementFromOther both ways round, v1 with v2 first, so the second call
// already sees the first call's result.
void copyFields(PreparedTags& p, CopyMode mode) {
    if (mode == CopyMode::complementTags) {
        complementFromOther(p.v1, p.v2);
        complementFromOther(p.v2, p.v1);
        return;
    }
    // In the other three modes each of the seven shared slots is copied one way or swapped. The
    // ID3v2-only slots stay as read.
    for (int n : kV1Slots) {
        std::string& a = *v1Field(p.v1, n);
        std::string& b = p.v2.slot(n);
        if (mode == CopyMode::v1ToV2)
            b = a;
        else if (mode == CopyMode::v2ToV1)
            a = b;
        else
            std::swap(a, b);
    }
}

// Expands meta-variables against the file's path in every field of the chosen version, checked or
// not, after writeSlots has filled them.
void expandWrittenFields(PreparedTags& p, const TagSettings& s, const std::string& path) {
    const auto expand = [&](std::string& field) { field = expandMetaVariables(field, path); };
    if (s.tagVersion == TagVersion::id3v1) {
        for (int n : kV1Slots)
            expand(*v1Field(p.v1, n));
        return;
    }
    for (int n = 1; n <= kTagSlotCount; ++n)
        expand(p.v2.slot(n));
}

// Substitutes slot by slot, slot 1 first. With "#2 - #1", title T and artist A, "#1" becomes T,
// then "#2" becomes A, giving "A - T" and then "A - T.mp3". An ID3v1 tag leaves the placeholders
// of the six slots it lacks in the text.
template <typename Tag> std::string buildName(std::string expression, const Tag& tag) {
    for (int n = 1; n <= kTagSlotCount; ++n) {
        const std::string* field = nullptr;
        if constexpr (std::is_same_v<Tag, Id3v1Tag>)
            field = v1Field(tag, n);
        else
            field = &tag.slot(n);
        if (field)
            expression = replaceAll(expression, slotPlaceholder(n), *field);
    }
    // A result that came out empty gets no extension. For example, "#1" with an empty title stays
    // "", so the read transform yields no name.
    if (!expression.empty())
        expression += ".mp3";
    return expression;
}

// `error` says why when the write fails.
bool writeChosen(StepContext& ctx, const std::string& path, const PreparedTags& p, TagVersion version,
                 const TagSettings& s, std::string& error) {
    const bool v1 = version == TagVersion::id3v1;
    // The bytes the write replaces go to the journal first; the write then checks they are still
    // what it replaces, so undo puts back exactly what was there.
    std::string old;
    // The old bytes are read before anything else, so a file that cannot be read fails with no
    // journal entry.
    if (!(v1 ? readId3v1Record(path, old, &error) : readId3v2Region(path, old, &error)))
        return false;
    // The identity is taken before the write and carries its folder, so the record names the file
    // as it was.
    const EntryIdentity before = withFolder(identityOf(path, true), path);
    const uint64_t entry = ctx.rows.entryId(ctx.row);
    // begin gives no reason when it refuses. error then holds nothing from this step, and
    // logFailure shows just the entry's name.
    const bool begun =
        v1 ? ctx.journal.begin(TagV1Record{entry, path, old, before}) : ctx.journal.begin(TagV2Record{entry, path, old, before});
    if (!begun)
        return false;
    // Passing &old lets the writer check the file still holds the journalled bytes. On failure the
    // open journal entry is abandoned, so undo never restores a write that did not happen.
    if (!(v1 ? writeId3v1(path, p.v1, &old, &error) : writeId3v2(path, p.v2, Id3v2WriteOptions{s.utf16Text}, &old, &error))) {
        ctx.journal.abandon();
        return false;
    }
    // The file was rewritten: undo will look for it by what it is now.
    ctx.journal.commit(identityOf(path, true));
    return true;
}

// The entry's name and, when known, why its tags were not written.
void logFailure(StepContext& ctx, const std::string& reason) {
    // With an empty reason only the entry's name is logged; otherwise the reason follows in
    // full-width parentheses.
    ctx.counters.addFailure(reason.empty() ? ctx.name() : ctx.name() + trGb("（") + reason + trGb("）"));
}

// Files whose extension is not mp3, compared case-insensitively, get an empty result and are never
// read.
void runTagStep(StepContext& ctx, const TagSettings& s) {
    const std::string path = ctx.fullPath();
    if (asciiLower(extensionOf(path)) != "mp3") {
        ctx.showResult({});
        return;
    }
    // The tags are prepared once for both modes: preview shows the prepared tags, and a run writes
    // them.
    const PreparedTags p = prepareTags(path, s);
    const bool preview = ctx.mode == RunMode::previewMode;
    // Writing makes the tag of a file that has none; converting and copying need one to work on.
    const std::string noTags = trGb("文件没有ID3标签");
    std::string error;
    switch (s.tagOperation) {
    case TagOperation::readTag:
        break; // read mode names entries (prepareTagReadTransform), never through this step
    // A copy changes both tags, so its preview shows both summaries.
    case TagOperation::copyTag:
        if (preview) {
            ctx.showResult(copySummary(p.v1, p.v2));
            return;
        }
        // ID3v2 only after ID3v1 succeeded; a written ID3v1 is journalled even when ID3v2 then
        // fails, so undo can still give it back.
        if (!p.found)
            logFailure(ctx, noTags);
        else if (!writeChosen(ctx, path, p, TagVersion::id3v1, s, error) ||
                 !writeChosen(ctx, path, p, TagVersion::id3v2, s, error))
            logFailure(ctx, error);
        break;
    case TagOperation::writeTag:
    case TagOperation::convertTag:
        if (preview) {
            ctx.showResult(s.tagVersion == TagVersion::id3v1 ? tagSummary(p.v1, ",") : tagSummary(p.v2, ","));
            return;
        }
        // Only convert is refused for a tagless file. A write on one goes through writeChosen and
        // gives the file its first tag of the chosen version.
        if (!p.found && s.tagOperation == TagOperation::convertTag)
            logFailure(ctx, noTags);
        else if (!writeChosen(ctx, path, p, s.tagVersion, s, error))
            logFailure(ctx, error);
        break;
    }
    // The entry keeps its name; it is counted once, by the common tail.
    ctx.showResult({});
}

// A function-local static, built on first use. Both accessors of the store below take this lock
// before touching it.
std::mutex& lyricsMutex() {
    static std::mutex m;
    return m;
}

std::string& lyricsStore() {
    static std::string lyrics;
    return lyrics;
}

} // namespace

// Asks v1Field about a throwaway tag, so the answer always agrees with its switch. Slots outside
// 1..13 are rejected first.
bool slotInId3v1(int slot) {
    Id3v1Tag probe;
    return slot >= 1 && slot <= kTagSlotCount && v1Field(probe, slot) != nullptr;
}

// Slots 10 to 13 use "#0" and the slot minus ten, e.g. 12 gives "#02". A two-digit "#10" would
// begin with slot 1's "#1" and be consumed by buildName's earlier substitution.
std::string slotPlaceholder(int slot) {
    return slot <= 9 ? "#" + std::to_string(slot) : "#0" + std::to_string(slot - 10);
}

// In each radio group the first set flag wins. With no flag set, the operation stays readTag and
// the copy mode stays complementTags, the struct's defaults.
TagSettings readTagSettings(const PanelState& state) {
    TagSettings s;
    s.tagVersion = state.flag("单选框版本1") ? TagVersion::id3v1 : TagVersion::id3v2;
    if (state.flag("单选框标签读出"))
        s.tagOperation = TagOperation::readTag;
    else if (state.flag("单选框标签写入"))
        s.tagOperation = TagOperation::writeTag;
    else if (state.flag("单选框标签转换"))
        s.tagOperation = TagOperation::convertTag;
    else if (state.flag("单选框标签复制"))
        s.tagOperation = TagOperation::copyTag;
    s.readExpression = state.text("编辑框标签读出表达式");
    s.complementOnRead = state.flag("选择框交换标签版本");
    for (int n = 1; n <= kTagSlotCount; ++n) {
        s.writeSlots[n - 1].checked = state.flag("选择框标签" + std::to_string(n));
        s.writeSlots[n - 1].text = state.text("编辑框标签" + std::to_string(n));
    }
    s.tagConvert = readTagConvertSettings(state);
    if (state.flag("单选框版本1到版本2"))
        s.copyMode = CopyMode::v1ToV2;
    else if (state.flag("单选框版本2到版本1"))
        s.copyMode = CopyMode::v2ToV1;
    else if (state.flag("单选框交换标签"))
        s.copyMode = CopyMode::swapTags;
    s.expandMeta = readMetaVariableSettings(state).expandEnabled;
    s.utf16Text = state.has(kTagUtf16TextKey) && state.flag(kTagUtf16TextKey);
    return s;
}

std::string nameFromTag(const std::string& expression, const Id3v1Tag& tag) {
    return buildName(expression, tag);
}

std::string nameFromTag(const std::string& expression, const Id3v2Tag& tag) {
    return buildName(expression, tag);
}

// Both tags are read whatever version is chosen, because copy and complement need the other one.
PreparedTags prepareTags(const std::string& path, const TagSettings& s) {
    PreparedTags p;
    std::optional<Id3v1Tag> v1 = readId3v1(path);
    std::optional<Id3v2Tag> v2 = readId3v2(path);
    // A file without tags is left alone, except by a write, which gives it its first tag.
    if (!v1 && !v2 && s.tagOperation != TagOperation::writeTag)
        return p;
    // Missing tags become empty defaults, so the steps below can work on both without checks.
    // hadV1 and hadV2 keep whether each one really existed.
    p.found = v1 || v2;
    p.hadV1 = v1.has_value();
    p.hadV2 = v2.has_value();
    p.v1 = v1.value_or(Id3v1Tag{});
    p.v2 = v2.value_or(Id3v2Tag{});
    const bool useV1 = s.tagVersion == TagVersion::id3v1;
    switch (s.tagOperation) {
    case TagOperation::readTag:
        // Complementing changes only this in-memory copy; read mode never writes the file.
        if (s.complementOnRead) {
            if (useV1)
                complementFromOther(p.v1, p.v2);
            else
                complementFromOther(p.v2, p.v1);
        }
        p.name = useV1 ? nameFromTag(s.readExpression, p.v1) : nameFromTag(s.readExpression, p.v2);
        // Expansion runs on the built name, after the placeholders are filled, so meta-variables
        // that appear inside tag texts are expanded too.
        if (s.expandMeta)
            p.name = expandMetaVariables(p.name, path);
        break;
    case TagOperation::writeTag:
        writeSlots(p, s);
        if (s.expandMeta)
            expandWrittenFields(p, s, path);
        break;
    case TagOperation::convertTag:
        convertFields(p, s);
        break;
    case TagOperation::copyTag:
        copyFields(p, s.copyMode);
        break;
    }
    return p;
}

// The two labels are converted once and kept in statics.
std::string copySummary(const Id3v1Tag& v1, const Id3v2Tag& v2) {
    static const std::string head = trGb("ＩＤ３Ｖ１"), middle = trGb("   ＩＤ３Ｖ２：");
    return head + tagSummary(v1, ",") + middle + tagSummary(v2, ",");
}

// The lambda captures the settings by value, so later changes to the panel do not reach a prepared
// step. error is set only for convert and is left untouched otherwise.
EntryStep prepareTagStep(const PanelState& state, std::string& error) {
    const TagSettings settings = readTagSettings(state);
    if (settings.tagOperation == TagOperation::convertTag)
        error = convertSettingsError(settings.tagConvert);
    return [settings](StepContext& ctx) { runTagStep(ctx, settings); };
}

// nullptr means this panel gives no name transform in the other modes. Non-mp3 paths map to an
// empty name without being read.
NameTransform prepareTagReadTransform(const PanelState& state, std::string&) {
    const TagSettings settings = readTagSettings(state);
    if (settings.tagOperation != TagOperation::readTag)
        return nullptr;
    return [settings](const std::string&, const std::string& path) {
        return asciiLower(extensionOf(path)) == "mp3" ? prepareTags(path, settings).name : std::string();
    };
}

// Both undo functions put back the bytes that writeChosen journalled before its write.
bool undoTagV1Record(const TagV1Record& record, std::string* error) {
    return restoreId3v1Record(record.path, record.oldRecord, error);
}

bool undoTagV2Record(const TagV2Record& record, std::string* error) {
    return restoreId3v2Region(record.path, record.oldRegion, error);
}

// --- Lyrics -----------------------------------------------------------------------------------

std::string selectedLyrics() {
    std::lock_guard lock(lyricsMutex());
    return lyricsStore();
}

void setSelectedLyrics(std::string lyrics) {
    std::lock_guard lock(lyricsMutex());
    lyricsStore() = std::move(lyrics);
}

// Lyrics come from ID3v2 only, so a file with just an ID3v1 tag reports none.
PreviewTags readPreviewTags(const std::string& path) {
    const std::optional<Id3v1Tag> v1 = readId3v1(path);
    const std::optional<Id3v2Tag> v2 = readId3v2(path);
    return {tagSummary(v1, v2, " "), v2 ? v2->lyrics : std::string()};
}

// Each call replaces the stored lyrics, empty ones included, so the store holds those of the file
// summarised last.
std::string previewTagSummary(const std::string& path) {
    PreviewTags tags = readPreviewTags(path);
    setSelectedLyrics(std::move(tags.lyrics));
    return tags.summary;
}

// No notice is given only when a row is selected and lyrics are stored. The stored lyrics are read
// under the lock.
std::optional<Notice> lyricsExtractNotice(bool rowSelected, const std::string& selectedName) {
    if (!rowSelected)
        return Notice{trGb("没有选定文件"),
                      trGb("您还没有选定列表框中的文件。\r\n只有选定了之后才能判断歌词存在与否。"), 2};
    if (!selectedLyrics().empty())
        return std::nullopt;
    // With nothing stored, the selected name's extension picks between the two warnings.
    const bool mp3 = asciiLower(extensionOf(selectedName)) == "mp3";
    return Notice{trGb("当前没有歌词！"),
                  utf8ToGb(mp3 ? "这虽然是MP3音乐文件，但是不包含歌词。" : "这不是一个MP3音乐文件！"), 2};
}

// The write is skipped when the read-only bit is set. That case and a failed write produce the
// same failure balloon.
Notice saveLyrics(const std::string& path, const std::string& lyrics) {
    // An existing read-only file is not replaced behind its owner's back.
    const bool ok =
        !(fileSystem().attributes(path) & attrReadOnly) && fileSystem().writeOutputFile(path, lyrics);
    return Notice{trGb("保存歌词"),
                  utf8ToGb(ok ? "写出成功，MP3音乐的内置歌词已经保存到本地，您可用记事本等程序打开它"
                              : "写出失败！请检查该写出位置是否被占用"),
                  1};
}

} // namespace qv
