/*
 * Writes and reads a journal of changes: one JSON object per line, starting with a header line.
 * Each record line carries a sequence number, and "done" or "void" lines confirm those numbers. A
 * "closed" line ends a finished run, and an "undone" line is added after an undo. JournalWriter
 * collects confirmations in m_pending and sends them together with the next batch of records, or
 * with the closing line. It syncs the file on a background thread at most once per interval, and
 * any write or sync failure makes it fail from then on. JournalReader reads the whole file once to
 * index each record's offset, length and state, then parses a record only when it is asked for.
 * summarizeJournal looks only at the head and tail of the file, and closeInterruptedJournal
 * appends a closing line for a run that never wrote one.
 */
#include "tasks/journal_file.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/run_control.h"
#include "platform/filesystem.h"

#include "tasks/journal_line.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <system_error>

namespace qv {
namespace {

// The version written in every header. open and summarizeJournal accept only this exact version.
constexpr int kFormatVersion = 2;
// The minimum time between two syncs that syncNowAndThen starts.
constexpr long long kSyncIntervalMs = 1000;

// Lines are written by hand and read by JsonLine: a million records must cost little.
// 64-bit values are kept as decimal texts: JSON numbers are doubles.
class LineWriter {
public:
    // Opens an object. Each writer must end with close(), for a nested object, or end(), for a
    // whole line with its newline.
    explicit LineWriter(std::string& out) : m_out(out) { m_out += '{'; }
    LineWriter& number(const char* key, int64_t v) { return digits(field(key), v), *this; }
    LineWriter& big(const char* key, int64_t v) { return quotedDigits(field(key), v), *this; }
    LineWriter& big(const char* key, uint64_t v) { return quotedDigits(field(key), v), *this; }
    LineWriter& flag(const char* key, bool v) { return field(key) += v ? "true" : "false", *this; }
    LineWriter& text(const char* key, const std::string& gb) {
        // Most names are ASCII, which is already UTF-8: no converted copy for them.
        std::string& out = field(key);
        // The text is assumed to be GB-encoded, and only non-ASCII text is converted to UTF-8; the
        // reader converts it back with utf8ToGb.
        if (isAscii(gb))
            appendJsonString(out, gb);
        else
            appendJsonString(out, gbToUtf8(gb));
        return *this;
    }
    LineWriter& identity(const char* key, const EntryIdentity& id) {
        LineWriter inner(field(key));
        inner.big("dev", id.device).big("ino", id.inode).big("size", id.size).big("mtime", id.modifiedNs).big("born", id.bornNs);
        // The folder pair is written only when a folder inode is known, so a journal without it
        // stays shorter.
        if (id.folderInode != 0)
            inner.big("dirdev", id.folderDevice).big("dir", id.folderInode);
        inner.close();
        return *this;
    }
    LineWriter& time(const char* key, const CalendarTime& t) {
        // Each of the eight calendar fields is written as a bare number inside its own nested
        // object.
        LineWriter(field(key)).number("y", t.year).number("mo", t.month).number("wd", t.weekday).number("d", t.day)
            .number("h", t.hour).number("mi", t.minute).number("s", t.second).number("ms", t.millisecond).close();
        return *this;
    }
    // Raw bytes (the tag bytes a run replaced) as base64.
    LineWriter& bytes(const char* key, const std::string& raw) {
        std::string& out = field(key);
        out += '"';
        // Qt's base64 keeps arbitrary bytes, NULs included, inside a JSON string.
        out += QByteArray::fromStdString(raw).toBase64().toStdString();
        out += '"';
        return *this;
    }
    void close() { m_out += '}'; }
    void end() { m_out += "}\n"; }

private:
    template <typename Int> static void digits(std::string& out, Int v) {
        // 24 characters hold any 64-bit decimal, sign included; the longest is 20 characters.
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    template <typename Int> static void quotedDigits(std::string& out, Int v) {
        out += '"';
        digits(out, v);
        out += '"';
    }
    // Puts a comma before every field but the first, then writes "key":. The key is written raw,
    // unescaped, so it must not contain quotes or backslashes.
    std::string& field(const char* key) {
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += key;
        m_out += "\":";
        return m_out;
    }
    std::string& m_out;
    bool m_first = true;
};

EntryIdentity identityFrom(const JsonLine& o) {
    // This is positional initialisation, so the values must follow the order in which
    // EntryIdentity declares its fields.
    return {o.unsignedText("dev"),   o.unsignedText("ino"),    o.signedText("size"), o.signedText("mtime"),
            o.signedText("born"),    o.unsignedText("dirdev"), o.unsignedText("dir")};
}

CalendarTime timeFrom(const JsonLine& o) {
    // Each value is narrowed to 16 bits, so an out-of-range number in the file wraps instead of
    // failing.
    CalendarTime t;
    t.year = static_cast<uint16_t>(o.integer("y"));
    t.month = static_cast<uint16_t>(o.integer("mo"));
    t.weekday = static_cast<uint16_t>(o.integer("wd"));
    t.day = static_cast<uint16_t>(o.integer("d"));
    t.hour = static_cast<uint16_t>(o.integer("h"));
    t.minute = static_cast<uint16_t>(o.integer("mi"));
    t.second = static_cast<uint16_t>(o.integer("s"));
    t.millisecond = static_cast<uint16_t>(o.integer("ms"));
    return t;
}

// Tag bytes from base64; none when the value is missing or damaged.
std::optional<std::string> bytesOf(const JsonLine& o, std::string_view key) {
    if (!o.isString(key))
        return std::nullopt;
    // AbortOnBase64DecodingErrors makes damaged base64 fail the decode instead of yielding partial
    // bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(o.text(key)), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded.toStdString();
}

// The visitor writes "kind" followed by the old values of that kind of record. recordFrom reads
// them back under the same keys.
struct RecordFields {
    LineWriter& line;
    void operator()(const NameRecord& r) const { line.text("kind", "name").text("oldName", r.oldName); }
    void operator()(const AttributeRecord& r) const {
        line.text("kind", "attributes").number("oldWord", r.oldWord);
        // The reader sets hasMode from whether "oldMode" is present, so leaving the key out is
        // what marks a record without a mode.
        if (r.hasMode)
            line.number("oldMode", r.oldMode);
    }
    void operator()(const TimeRecord& r) const {
        line.text("kind", "times")
            .time("created", r.oldTimes.created)
            .time("accessed", r.oldTimes.accessed)
            .time("modified", r.oldTimes.modified);
        // The nanosecond pair is written only for an exact record; the reader treats the record as
        // exact only when both keys are present.
        if (r.exact)
            line.big("accessedNs", r.oldAccessedNs).big("modifiedNs", r.oldModifiedNs);
    }
    void operator()(const TagV1Record& r) const {
        line.text("kind", "tagsV1").bytes("tag", r.oldRecord);
    }
    void operator()(const TagV2Record& r) const {
        line.text("kind", "tagsV2").bytes("tag", r.oldRegion);
    }
};

// Field order is seq, then the kind and its old values, then entry, path and id, which every
// record kind has. For example:
// {"seq":3,"kind":"name","oldName":"a","entry":7,"path":"/d/b","id":{...}} followed by a newline.
void appendRecordLine(std::string& out, uint64_t seq, const JournalRecord& record) {
    LineWriter line(out);
    line.number("seq", static_cast<int64_t>(seq));
    std::visit(RecordFields{line}, record);
    std::visit([&](const auto& r) { line.number("entry", static_cast<int64_t>(r.entry)).text("path", r.path).identity("id", r.identity); }, record);
    line.end();
}

// False for a record line that names no kind this program writes.
bool recordFrom(const JsonLine& o, JournalRecord& out) {
    const std::string kind = o.text("kind");
    const auto row = static_cast<uint64_t>(o.integer("entry"));
    const std::string path = utf8ToGb(o.text("path"));
    // The record's path is required; a line without one is refused whatever its kind.
    const EntryIdentity id = identityFrom(o.object("id"));
    if (path.empty())
        return false;
    if (kind == "name") {
        if (!o.isString("oldName"))
            return false;
        out = NameRecord{row, path, utf8ToGb(o.text("oldName")), id};
    } else if (kind == "attributes") {
        out = AttributeRecord{row, path, static_cast<uint32_t>(o.integer("oldWord")),
                              static_cast<uint32_t>(o.integer("oldMode")) & 07777, o.contains("oldMode"), id};
    } else if (kind == "times") {
        out = TimeRecord{row,
                         path,
                         FileTimes{timeFrom(o.object("created")), timeFrom(o.object("accessed")),
                                   timeFrom(o.object("modified"))},
                         o.signedText("accessedNs"),
                         o.signedText("modifiedNs"),
                         o.contains("accessedNs") && o.contains("modifiedNs"),
                         id};
    } else if (kind == "tagsV1" || kind == "tagsV2") {
        // The tag bytes as they were; a record without them cannot be undone exactly.
        const std::optional<std::string> tag = bytesOf(o, "tag");
        if (!tag)
            return false;
        if (kind == "tagsV1")
            out = TagV1Record{row, path, *tag, id};
        else
            out = TagV2Record{row, path, *tag, id};
    } else {
        return false;
    }
    return true;
}

} // namespace

bool JournalWriter::create(const std::string& path, std::string& error, const JournalHeader& about) {
    (void)syncFinished(nullptr); // a sync of an earlier file never meets its closing
    std::string header;
    LineWriter first(header);
    // The header always carries the format name and version; the other fields are written only
    // when they are set.
    first.text("format", "quorvane-journal").number("version", kFormatVersion);
    if (about.startedMs != 0)
        first.big("started", about.startedMs);
    if (!about.panel.empty())
        first.text("panel", about.panel);
    if (!about.folder.empty())
        first.text("folder", about.folder);
    if (!about.program.empty())
        first.text("program", about.program);
    first.end();
    std::string why;
    // A journal names the user's files: it is private to its owner, wherever it is written.
    if (!m_file.create(gbToDisk(path), 0600, header, &why)) {
        error = trGb("无法创建更名记录文件 ") + path + (why.empty() ? "" : trGb("：") + why);
        return false;
    }
    // The writer's state is reset only once the file exists, so a failed create leaves it as it
    // was.
    m_pending.clear();
    m_rewrites.clear();
    m_records = 0;
    m_made = 0;
    m_failed = false;
    m_lastSync = nowMs();
    return true;
}

// The failure is sticky: once a write has failed, every later flush returns the stored error
// without trying again. Nothing pending means success.
bool JournalWriter::flush(std::string* error) {
    if (m_failed) {
        if (error)
            *error = m_error;
        return false;
    }
    if (m_pending.empty())
        return true;
    if (!m_file.append(m_pending, &m_error)) {
        m_failed = true;
        if (error)
            *error = m_error;
        return false;
    }
    m_pending.clear();
    return true;
}

// Formats records without touching the writer, so the text can be built in advance and passed to
// writeAhead. It must be built from the same firstSeq and records.
std::string JournalWriter::formatAhead(uint64_t firstSeq, std::span<const JournalRecord> records) const {
    std::string text;
    for (size_t i = 0; i < records.size(); ++i)
        appendRecordLine(text, firstSeq + i, records[i]);
    return text;
}

bool JournalWriter::writeAhead(uint64_t firstSeq, std::span<const JournalRecord> records, std::string_view text,
                               std::string* error) {
    // The confirmations of earlier changes go out in the same write as the new records: one
    // system call per batch of changes, and the records are with the kernel before any of them.
    if (!text.empty())
        m_pending += text;
    else
        for (size_t i = 0; i < records.size(); ++i)
            appendRecordLine(m_pending, firstSeq + i, records[i]);
    if (!flush(error))
        return false;
    // A flag is queued for each record only after the write succeeded; completed and abandoned
    // take these flags in the same order.
    for (const JournalRecord& record : records)
        m_rewrites.push_back(rewritesFile(record));
    m_records += records.size();
    return syncNowAndThen(error);
}

// Records the error and makes the writer fail for good.
bool JournalWriter::failed(const std::string& why, std::string* error) {
    m_failed = true;
    m_error = why;
    if (error)
        *error = m_error;
    return false;
}

bool JournalWriter::syncNowAndThen(std::string* error) {
    // Synced now and then for a power cut; a killed process loses nothing the kernel has. The
    // sync runs on a thread of its own, so the run does not wait for the disk to commit; one
    // that fails stops the run at the next records, not only at the next sync.
    if (m_sync.valid() && m_sync.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
        !syncFinished(error))
        return false;
    const long long now = nowMs();
    if (now - m_lastSync < kSyncIntervalMs || m_sync.valid())
        return true; // not yet, or the last one is still under way
    m_lastSync = now;
    // When no thread can be started, std::async throws and the sync runs inline instead.
    try {
        m_sync = std::async(std::launch::async, [this] {
            std::string why;
            // The thread returns an empty text on success; a failure with no text gets a generic
            // message, so a failure is never an empty string.
            return m_file.sync(&why) ? std::string() : why.empty() ? trGb("写入文件失败") : why;
        });
    } catch (const std::system_error&) {
        std::string why;
        if (!m_file.sync(&why))
            return failed(why, error);
    }
    return true;
}

// Waits for the sync under way, if any; false with its error when it failed.
bool JournalWriter::syncFinished(std::string* error) {
    if (!m_sync.valid())
        return true;
    const std::string why = m_sync.get();
    return why.empty() || failed(why, error);
}

void JournalWriter::completed(uint64_t seq, const EntryIdentity& after) {
    // A rename or a change in place keeps the entry; only a rewritten file needs its new identity.
    const bool rewrites = !m_rewrites.empty() && m_rewrites.front();
    if (!m_rewrites.empty())
        m_rewrites.pop_front();
    ++m_made;
    // The line only goes into m_pending; it reaches the file with the next writeAhead or with
    // close.
    LineWriter line(m_pending);
    line.number("done", static_cast<int64_t>(seq));
    if (rewrites)
        line.identity("id", after);
    line.end();
}

void JournalWriter::abandoned(uint64_t seq) {
    if (!m_rewrites.empty())
        m_rewrites.pop_front();
    // An abandoned change gets a "void" line and does not count towards made.
    LineWriter(m_pending).number("void", static_cast<int64_t>(seq)).end();
}

bool JournalWriter::close(std::string& error, bool stopped) {
    std::string syncError;
    // The background sync must be over before the file is closed, because its thread uses m_file.
    if (!syncFinished(&syncError)) {
        error = trGb("更名记录文件写入失败") + trGb("：") + syncError;
        (void)m_file.close(nullptr);
        return false;
    }
    // A file that is not open, never created or already closed, returns the stored failure state
    // without writing anything.
    if (!m_file.isOpen()) {
        if (m_failed)
            error = m_error;
        return !m_failed;
    }
    LineWriter closing(m_pending);
    // "closed" holds the number of records written and "made" the number confirmed done;
    // summarizeJournal reads both.
    closing.number("closed", static_cast<int64_t>(m_records)).number("made", static_cast<int64_t>(m_made));
    if (stopped)
        closing.flag("stopped", true);
    closing.end();
    std::string why;
    const bool flushed = flush(&why);
    // When the flush failed, its error is kept in why, and close is not allowed to overwrite it.
    const bool closed = m_file.close(flushed ? &why : nullptr);
    if (flushed && closed)
        return true;
    error = trGb("更名记录文件写入失败") + (why.empty() ? "" : trGb("：") + why);
    return false;
}

bool summarizeJournal(const std::string& path, JournalSummary& out, std::string& error) {
    out = {};
    // The first line and the closing lines are all a listing needs; a record line is long
    // only by its tag bytes, so the last 64 KiB hold the closing lines of any journal.
    constexpr int64_t kHead = 64 * 1024, kTail = 64 * 1024;
    std::string head, tail;
    FileSystem& fs = fileSystem();
    if (!fs.readRange(path, 0, kHead, head)) {
        error = trGb("无法读取更名记录文件: ") + path;
        return false;
    }
    JsonLine o;
    const size_t firstEnd = head.find('\n');
    if (firstEnd == std::string::npos || !o.parse(std::string_view(head).substr(0, firstEnd)) ||
        o.text("format") != "quorvane-journal" || o.integer("version") != kFormatVersion) {
        error = trGb("不是更名记录文件: ") + path;
        return false;
    }
    out.header.startedMs = o.signedText("started");
    out.header.panel = utf8ToGb(o.text("panel"));
    out.header.folder = utf8ToGb(o.text("folder"));
    out.header.program = o.text("program");
    const int64_t size = fs.fileSize(path);
    // For a file of 200000 bytes the tail is read from byte 134464. A file of 64 KiB or less is
    // scanned in the head itself.
    const int64_t from = std::max<int64_t>(0, size - kTail);
    if (from > 0 && !fs.readRange(path, from, kTail, tail)) {
        error = trGb("无法读取更名记录文件: ") + path;
        return false;
    }
    const std::string& last = from > 0 ? tail : head;
    for (size_t start = 0, end; (end = last.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(last).substr(start, end - start);
        // Lines are first filtered with a cheap text search and parsed only when they match. A
        // partial first line in the tail, or a last line without its newline, is skipped, and a
        // later closing or undo line overrides an earlier one.
        if (line.find("\"closed\"") == std::string_view::npos && line.find("\"undone\"") == std::string_view::npos)
            continue;
        if (!o.parse(line))
            continue;
        if (o.contains("closed")) {
            out.closed = true;
            out.records = o.integer("closed");
            out.made = o.integer("made");
            out.stopped = o.contains("stopped");
        } else if (o.contains("undone")) {
            out.undone = true;
            out.restored = o.integer("restored");
            out.undoFailed = o.integer("failed");
        }
    }
    return true;
}

bool closeInterruptedJournal(const std::string& path, std::string& error) {
    JournalReader reader;
    // The journal is read again once the lock is held, so the closed state and the counts are
    // taken from the file as it is under the lock.
    if (!reader.open(path, error) || !reader.lockForUndo(error) || !reader.open(path, error))
        return false;
    if (reader.wasClosed())
        return true;
    int64_t made = 0;
    JournalItem item;
    for (size_t i = 0; i < reader.recordCount(); ++i)
        made += reader.readRecord(i, item, nullptr) && item.state == JournalItem::done ? 1 : 0;
    std::string line;
    LineWriter(line)
        .number("closed", static_cast<int64_t>(reader.recordCount()))
        .number("made", made)
        .flag("stopped", true)
        .end();
    // A last line the killed run did not finish stays as it is (undo passes over it): the journal
    // is then left open rather than have the closing line glued to it.
    std::string last;
    const int64_t size = fileSystem().fileSize(path);
    // The last byte must be a newline: an empty file or an unfinished last line leaves the journal
    // untouched.
    if (size <= 0 || !fileSystem().readRange(path, size - 1, 1, last) || last != "\n") {
        error = trGb("更名记录文件的最后一行不完整，保持原样: ") + path;
        return false;
    }
    posix::AppendFile file;
    std::string why;
    if (file.openForAppend(gbToDisk(path), &why) && file.append(line, &why) && file.close(&why))
        return true;
    error = trGb("更名记录文件写入失败") + (why.empty() ? "" : trGb("：") + why);
    return false;
}

// Every field is reset first, so the same reader can open a file again, as closeInterruptedJournal
// does.
bool JournalReader::open(const std::string& path, std::string& error) {
    m_path = path;
    m_chunk.clear();
    m_chunkStart = 0;
    m_lines.clear();
    m_after.clear();
    m_undone = m_closed = false;
    m_undoFailed = 0;
    const std::string notJournal = trGb("不是更名记录文件: ") + path;
    const std::string damaged = trGb("更名记录文件已损坏: ") + path;

    // Read in chunks; a last line without its end is a write the run did not finish: ignored.
    // Lines are read where they lie in the chunk; only one cut by a chunk's end is copied.
    constexpr int64_t kChunk = 1 << 20;
    std::string carry, chunk;
    uint64_t offset = 0, lineStart = 0;
    bool header = false;
    JsonLine o; // one for every line: its fields keep their room
    // Only the offset, length and state of a record line are kept, not its text. A parse error in
    // the header means the file is not a journal, and any later parse error means the journal is
    // damaged.
    const auto takeLine = [&](std::string_view text) {
        const uint64_t at = lineStart;
        lineStart += text.size() + 1;
        if (!o.parse(text)) {
            error = header ? damaged : notJournal;
            return false;
        }
        if (!header) {
            if (o.text("format") != "quorvane-journal") {
                error = notJournal;
                return false;
            }
            if (o.integer("version") != kFormatVersion) {
                error = trGb("更名记录文件的版本不受支持: ") + path;
                return false;
            }
            header = true;
        } else if (o.contains("seq")) {
            // Record numbers must run 1, 2, 3 and so on with no gap or repeat; any other number
            // means the file is damaged.
            if (o.integer("seq") != static_cast<int64_t>(m_lines.size()) + 1) {
                error = damaged;
                return false;
            }
            const std::string kind = o.text("kind");
            m_lines.push_back({at, static_cast<uint32_t>(text.size()), JournalItem::inFlight,
                               kind == "tagsV1" || kind == "tagsV2"});
        } else if (o.contains("done") || o.contains("void")) {
            const int64_t seq = o.integer(o.contains("done") ? "done" : "void");
            // A confirmation must name a record that has already been read.
            if (seq < 1 || seq > static_cast<int64_t>(m_lines.size())) {
                error = damaged;
                return false;
            }
            Line& line = m_lines[static_cast<size_t>(seq - 1)];
            line.state = o.contains("done") ? JournalItem::done : JournalItem::abandoned;
            // A new identity is kept only for a tag record that was done, under its zero-based
            // index.
            if (line.rewrite && line.state == JournalItem::done)
                m_after[static_cast<uint64_t>(seq - 1)] = identityFrom(o.object("id"));
        } else if (o.contains("closed")) {
            m_closed = true;
        } else if (o.contains("undone")) {
            m_undone = true;
            m_undoFailed = o.integer("failed");
        }
        return true;
    };
    for (;;) {
        if (!fileSystem().readRange(path, static_cast<int64_t>(offset), kChunk, chunk)) {
            error = trGb("无法读取更名记录文件: ") + path;
            return false;
        }
        if (chunk.empty())
            break;
        offset += chunk.size();
        size_t start = 0;
        // The tail of a line cut by the previous chunk's end is joined to the head of this chunk.
        // A chunk with no newline at all is added to the carry in full.
        if (!carry.empty()) {
            const size_t end = chunk.find('\n');
            carry.append(chunk, 0, end);
            if (end == std::string::npos)
                continue;
            if (!takeLine(carry))
                return false;
            carry.clear();
            start = end + 1;
        }
        for (size_t end; (end = chunk.find('\n', start)) != std::string::npos; start = end + 1)
            if (!takeLine(std::string_view(chunk).substr(start, end - start)))
                return false;
        // Whatever follows the last newline is carried over. If the file ends there, it is dropped
        // as an unfinished write.
        carry.append(chunk, start);
        // A short chunk means the end of the file was reached.
        if (static_cast<int64_t>(chunk.size()) < kChunk)
            break;
    }
    // A file with no complete line has no header and is refused.
    if (!header) {
        error = notJournal;
        return false;
    }
    return true;
}

// Counts in-flight records as well as done ones; only void records are left out.
size_t JournalReader::changeCount() const {
    return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(),
                                             [](const Line& l) { return l.state != JournalItem::abandoned; }));
}

bool JournalReader::readRecord(size_t index, JournalItem& out, std::string* error) const {
    if (index >= m_lines.size())
        return false;
    const Line& line = m_lines[index];
    const uint64_t end = line.offset + line.length;
    // The cached block is reused as long as it covers the whole line.
    if (line.offset < m_chunkStart || end > m_chunkStart + m_chunk.size()) {
        // Undo reads backwards: fetch the block that ends with this line.
        constexpr uint64_t kBlock = 1 << 20;
        // The block ends at the line's end and spans at most 1 MiB. For a line at 5000000 of
        // length 200 it starts at 3951624, so the lines before it, read next during an undo, come
        // from the same block. A line longer than the block starts the block at its own offset.
        const uint64_t start = end > kBlock ? std::min(line.offset, end - kBlock) : 0;
        // A failed read empties the cache, and the check below then reports the record as invalid.
        if (!fileSystem().readRange(m_path, static_cast<int64_t>(start), static_cast<int64_t>(end - start), m_chunk))
            m_chunk.clear();
        m_chunkStart = start;
    }
    JsonLine o;
    if (line.offset < m_chunkStart || end > m_chunkStart + m_chunk.size() ||
        !o.parse(std::string_view(m_chunk).substr(line.offset - m_chunkStart, line.length)) || !recordFrom(o, out.record)) {
        if (error)
            *error = trGb("记录无效");
        return false;
    }
    out.state = line.state;
    const auto after = m_after.find(index);
    // Records with no stored identity get a default EntryIdentity.
    out.after = after == m_after.end() ? EntryIdentity{} : after->second;
    return true;
}

bool JournalReader::lockForUndo(std::string& error) {
    std::string why;
    // The lock is taken on the journal file itself, and it fails while another task holds it.
    if (m_lock.tryLock(gbToDisk(m_path), &why))
        return true;
    error = trGb("该更名记录正在被另一个任务使用（更名或撤销尚未结束），请稍后再试: ") + m_path;
    return false;
}

bool JournalReader::markUndone(std::string& error, int64_t restored, int64_t failed) {
    posix::AppendFile file;
    std::string why;
    std::string line;
    // The appended line carries the restored and failed counts, which summarizeJournal and open
    // read back.
    LineWriter(line).flag("undone", true).number("restored", restored).number("failed", failed).end();
    if (file.openForAppend(gbToDisk(m_path), &why) && file.append(line, &why) && file.close(&why)) {
        // The flag is set only when the line was written in full and the file closed without
        // error.
        m_undone = true;
        return true;
    }
    error = trGb("无法标记更名记录文件为已撤销") + (why.empty() ? "" : trGb("：") + why);
    return false;
}

} // namespace qv
