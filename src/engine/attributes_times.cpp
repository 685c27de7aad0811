/*
 * Reads the attribute and file-time panel settings, turns them into per-row pipeline steps, writes
 * file times, and undoes the journal records those steps leave. A prepare function reads the
 * settings once and captures them by value in the closure it returns. In preview the closure only
 * writes cell text. In a real run it counts the row, records the old state with journal.begin,
 * makes the change, then commits or abandons. Time changes go through applyFileTimes, which
 * rereads the disk times so an unchanged or impossible time is handed on as the zero time.
 */
#include "engine/attributes_times.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/text.h"
#include "platform/filesystem.h"

namespace qv {

// Each bool promotes to 0 or 1, so archive and hidden alone give 32 + 2 = 34.
uint32_t attributeValue(bool archive, bool directory, bool system, bool hidden, bool readOnly) {
    return 32u * archive + 16u * directory + 4u * system + 2u * hidden + 1u * readOnly;
}

AttributeSettings readAttributeSettings(const PanelState& state) {
    AttributeSettings s;
    s.archive = state.flag("选择框属性存档");
    s.directory = state.flag("选择框属性目录");
    s.system = state.flag("选择框属性系统");
    s.hidden = state.flag("选择框属性隐藏");
    s.readOnly = state.flag("选择框属性只读");
    return s;
}

namespace {

// The keys are built by splicing `kind` into fixed prefixes and suffixes, so kind 创建时间 reads
// 选择框修改创建时间 and 日期框创建时间_日期. The date is read only when keepDate is off; otherwise it stays at its
// default.
TimeKindSettings readKind(const PanelState& state, const std::string& kind) {
    TimeKindSettings k;
    k.enabled = state.flag("选择框修改" + kind);
    k.keepDate = state.flag("选择框" + kind + "_不改日期");
    if (!k.keepDate)
        k.date = state.date("日期框" + kind + "_日期");
    k.hourText = state.text("编辑框" + kind + "_小时");
    k.minuteText = state.text("编辑框" + kind + "_分钟");
    k.secondText = state.text("编辑框" + kind + "_秒");
    k.millisecondText = state.text("编辑框" + kind + "_毫秒");
    return k;
}

void applyKind(CalendarTime& t, const TimeKindSettings& k) {
    if (!k.enabled)
        return;
    // A date whose year, month and day are all zero keeps the file's date even when keepDate is
    // off. The time-of-day fields below are handled separately, so the date and the clock time can
    // change independently.
    if (!k.keepDate && (k.date.year != 0 || k.date.month != 0 || k.date.day != 0)) {
        t.year = k.date.year;
        t.month = k.date.month;
        t.day = k.date.day;
        // The preview shows the weekday: it follows the new date (a stale one would be plainly wrong).
        if (isValidDate(t.year, t.month, t.day))
            t.weekday = static_cast<uint16_t>(dayOfWeek(t.year, t.month, t.day));
    }
    // Typed values go in as they are (truncated to the field's width like the calendar record).
    const auto set = [](uint16_t& field, const std::string& text) {
        // An empty box keeps that part of the current time; a filled one replaces it with no range
        // check.
        if (!text.empty())
            field = static_cast<uint16_t>(integerValue(text));
    };
    set(t.hour, k.hourText);
    set(t.minute, k.minuteText);
    set(t.second, k.secondText);
    set(t.millisecond, k.millisecondText);
}

// The value to hand to the file system for one time: the zero time, which leaves the time as it
// is on disk, when the requested one is no real calendar time or names the current instant.
CalendarTime effectiveTime(const CalendarTime& requested, const CalendarTime& current) {
    // If `current` cannot be converted, the equality test is skipped and `requested` goes out as
    // it is. If `requested` cannot be converted, the zero time goes out whatever `current` is.
    int64_t wanted = 0, now = 0;
    if (!unixNanosFromCalendar(requested, wanted) || (unixNanosFromCalendar(current, now) && now == wanted))
        return {};
    return requested;
}

// The column order matches the created, accessed, modified order of the values array in
// prepareTimeStep.
const std::array<ListColumn, 3> kTimeColumns = {createdColumn, accessedColumn, modifiedColumn};

} // namespace

TimeSettings readTimeSettings(const PanelState& state) {
    TimeSettings s;
    s.creation = readKind(state, "创建时间");
    s.access = readKind(state, "访问时间");
    s.write = readKind(state, "修改时间");
    return s;
}

FileTimes applyTimeSettings(const FileTimes& current, const TimeSettings& settings) {
    FileTimes t = current;
    applyKind(t.created, settings.creation);
    applyKind(t.accessed, settings.access);
    applyKind(t.modified, settings.write);
    return t;
}

// The second element holds the times read before any change and becomes the journal's old times.
// When the read fails, both results start from a default FileTimes.
std::pair<FileTimes, FileTimes> computeNewTimes(const std::string& path, const TimeSettings& settings) {
    FileTimes previous;
    if (!fileSystem().readFileTimes(path, previous))
        previous = FileTimes{};
    return {applyTimeSettings(previous, settings), previous};
}

bool applyFileTimes(const std::string& path, const FileTimes& times, std::string* error) {
    FileTimes current;
    // The times are read again here rather than taken from computeNewTimes, so the comparison in
    // effectiveTime is against the disk at write time. `error` is filled here only for this read;
    // write failures are reported by writeFileTimes.
    if (!fileSystem().readFileTimes(path, current)) {
        if (error)
            *error = trGb("无法读取文件时间");
        return false;
    }
    const FileTimes target{effectiveTime(times.created, current.created),
                           effectiveTime(times.accessed, current.accessed),
                           effectiveTime(times.modified, current.modified)};
    return fileSystem().writeFileTimes(path, target, error);
}

// The attribute word is computed once for the whole run. The error argument is not used by this
// step.
EntryStep prepareAttributeStep(const PanelState& state, std::string&) {
    const uint32_t word = readAttributeSettings(state).word();
    return [word](StepContext& ctx) {
        if (ctx.mode == RunMode::previewMode) {
            ctx.rows.setCellText(ctx.row, attributeColumn, attributeText(word));
            return;
        }
        // The row is counted as processed before the attempt, so every failure counted below is
        // also among the processed rows.
        ctx.counters.addProcessed();
        const std::string path = ctx.fullPath();
        EntryStamp stamp;
        // Whether the stamp could be read goes into the record next to its mode.
        const bool stamped = fileSystem().stampOf(path, true, stamp);
        const AttributeRecord record{ctx.rows.entryId(ctx.row), path, fileSystem().attributes(path), stamp.mode, stamped,
                                     withFolder(identityOf(path, true), path)};
        // A failed journal.begin skips the change entirely. A failed setAttributes abandons the
        // record already begun, so only changes that took effect are committed.
        if (!ctx.journal.begin(record)) {
            ctx.counters.addFailure(ctx.name());
        } else if (fileSystem().setAttributes(path, word)) {
            ctx.journal.commit(record.identity);
        } else {
            ctx.journal.abandon();
            ctx.counters.addFailure(ctx.name());
        }
    };
}

EntryStep prepareTimeStep(const PanelState& state, std::string&) {
    const TimeSettings settings = readTimeSettings(state);
    return [settings](StepContext& ctx) {
        const std::string path = ctx.fullPath();
        // New times are computed per row from the file's current times, even in preview.
        const auto [times, previous] = computeNewTimes(path, settings);
        if (ctx.mode == RunMode::previewMode) {
            const CalendarTime* const values[] = {&times.created, &times.accessed, &times.modified};
            for (size_t i = 0; i < kTimeColumns.size(); ++i)
                ctx.rows.setCellText(ctx.row, kTimeColumns[i], fileTimeText(*values[i]));
            return;
        }
        ctx.counters.addProcessed();
        EntryStamp stamp;
        const bool stamped = fileSystem().stampOf(path, true, stamp);
        const TimeRecord record{ctx.rows.entryId(ctx.row), path, previous, stamp.accessedNs, stamp.modifiedNs, stamped,
                                withFolder(identityOf(path, true), path)};
        if (!ctx.journal.begin(record)) {
            ctx.counters.addFailure(ctx.name());
        } else if (applyFileTimes(path, times)) {
            ctx.journal.commit(record.identity);
        } else {
            ctx.journal.abandon();
            ctx.counters.addFailure(ctx.name());
        }
    };
}

// Because of the short-circuit, the mode is not restored when setAttributes fails. `error` then
// comes from whichever call failed.
bool undoAttributeRecord(const AttributeRecord& record, std::string* error) {
    // The word gives back the flags; the mode then gives back every permission bit exactly.
    return fileSystem().setAttributes(record.path, record.oldWord, error) &&
           (!record.hasMode || fileSystem().setMode(record.path, record.oldMode, error));
}

bool undoTimeRecord(const TimeRecord& record, std::string* error) {
    // An exact record is restored from its nanosecond access and modification times. Any other
    // record goes back through applyFileTimes, which again leaves untouched any time equal to the
    // one on disk.
    if (record.exact)
        return fileSystem().setExactTimes(record.path, record.oldAccessedNs, record.oldModifiedNs, error);
    return applyFileTimes(record.path, record.oldTimes, error);
}

} // namespace qv
