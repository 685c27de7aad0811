#include "tasks/journal_file.h"

#include "core/codec.h"
#include "core/run_control.h"
#include "platform/filesystem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace qv {
namespace {

constexpr int kFormatVersion = 2;
constexpr long long kSyncIntervalMs = 1000;

std::string g(const char* utf8) { return utf8ToGb(utf8); }
std::string gbOf(const QJsonValue& v) { return utf8ToGb(v.toString().toStdString()); }

// Lines are written by hand (a million records must cost little) and read with QJsonDocument.
// 64-bit values are kept as decimal texts: JSON numbers are doubles.
class LineWriter {
public:
    explicit LineWriter(std::string& out) : m_out(out) { m_out += '{'; }
    LineWriter& number(const char* key, int64_t v) { return field(key) += std::to_string(v), *this; }
    LineWriter& big(const char* key, int64_t v) { return field(key) += '"' + std::to_string(v) + '"', *this; }
    LineWriter& big(const char* key, uint64_t v) { return field(key) += '"' + std::to_string(v) + '"', *this; }
    LineWriter& flag(const char* key, bool v) { return field(key) += v ? "true" : "false", *this; }
    LineWriter& text(const char* key, const std::string& gb) { return appendJsonString(field(key), gbToUtf8(gb)), *this; }
    LineWriter& identity(const char* key, const EntryIdentity& id) {
        LineWriter(field(key)).big("dev", id.device).big("ino", id.inode).big("size", id.size).big("mtime", id.modifiedNs)
            .big("born", id.bornNs).close();
        return *this;
    }
    LineWriter& time(const char* key, const CalendarTime& t) {
        LineWriter(field(key)).number("y", t.year).number("mo", t.month).number("wd", t.weekday).number("d", t.day)
            .number("h", t.hour).number("mi", t.minute).number("s", t.second).number("ms", t.millisecond).close();
        return *this;
    }
    // Raw bytes (the tag bytes a run replaced) as base64.
    LineWriter& bytes(const char* key, const std::string& raw) {
        std::string& out = field(key);
        out += '"';
        out += QByteArray::fromStdString(raw).toBase64().toStdString();
        out += '"';
        return *this;
    }
    void close() { m_out += '}'; }
    void end() { m_out += "}\n"; }

private:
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

uint64_t unsignedOf(const QJsonValue& v) { return v.toString().toULongLong(); }
int64_t signedOf(const QJsonValue& v) { return v.toString().toLongLong(); }

EntryIdentity identityFrom(const QJsonObject& o) {
    return {unsignedOf(o["dev"]), unsignedOf(o["ino"]), signedOf(o["size"]), signedOf(o["mtime"]), signedOf(o["born"])};
}

CalendarTime timeFrom(const QJsonObject& o) {
    CalendarTime t;
    t.year = static_cast<uint16_t>(o["y"].toInt());
    t.month = static_cast<uint16_t>(o["mo"].toInt());
    t.weekday = static_cast<uint16_t>(o["wd"].toInt());
    t.day = static_cast<uint16_t>(o["d"].toInt());
    t.hour = static_cast<uint16_t>(o["h"].toInt());
    t.minute = static_cast<uint16_t>(o["mi"].toInt());
    t.second = static_cast<uint16_t>(o["s"].toInt());
    t.millisecond = static_cast<uint16_t>(o["ms"].toInt());
    return t;
}

// Tag bytes from base64; none when the value is missing or damaged.
std::optional<std::string> bytesOf(const QJsonValue& v) {
    if (!v.isString())
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded.toStdString();
}

struct RecordFields {
    LineWriter& line;
    void operator()(const NameRecord& r) const { line.text("kind", "name").text("oldName", r.oldName); }
    void operator()(const AttributeRecord& r) const {
        line.text("kind", "attributes").number("oldWord", r.oldWord);
        if (r.hasMode)
            line.number("oldMode", r.oldMode);
    }
    void operator()(const TimeRecord& r) const {
        line.text("kind", "times")
            .time("created", r.oldTimes.created)
            .time("accessed", r.oldTimes.accessed)
            .time("modified", r.oldTimes.modified);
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

void appendRecordLine(std::string& out, uint64_t seq, const JournalRecord& record) {
    LineWriter line(out);
    line.number("seq", static_cast<int64_t>(seq));
    std::visit(RecordFields{line}, record);
    std::visit([&](const auto& r) { line.number("entry", static_cast<int64_t>(r.entry)).text("path", r.path).identity("id", r.identity); }, record);
    line.end();
}

// False for a record line that names no kind this program writes.
bool recordFrom(const QJsonObject& o, JournalRecord& out) {
    const QString kind = o["kind"].toString();
    const auto row = static_cast<uint64_t>(o["entry"].toInteger());
    const std::string path = gbOf(o["path"]);
    const EntryIdentity id = identityFrom(o["id"].toObject());
    if (path.empty())
        return false;
    if (kind == "name") {
        if (!o["oldName"].isString())
            return false;
        out = NameRecord{row, path, gbOf(o["oldName"]), id};
    } else if (kind == "attributes") {
        out = AttributeRecord{row, path, static_cast<uint32_t>(o["oldWord"].toInteger()),
                              static_cast<uint32_t>(o["oldMode"].toInteger()) & 07777, o.contains("oldMode"), id};
    } else if (kind == "times") {
        out = TimeRecord{row,
                         path,
                         FileTimes{timeFrom(o["created"].toObject()), timeFrom(o["accessed"].toObject()),
                                   timeFrom(o["modified"].toObject())},
                         signedOf(o["accessedNs"]),
                         signedOf(o["modifiedNs"]),
                         o.contains("accessedNs") && o.contains("modifiedNs"),
                         id};
    } else if (kind == "tagsV1" || kind == "tagsV2") {
        // The tag bytes as they were; a record without them cannot be undone exactly.
        const std::optional<std::string> tag = bytesOf(o["tag"]);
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

bool parseLine(const std::string& bytes, QJsonObject& out) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    out = doc.object();
    return true;
}

} // namespace

bool JournalWriter::create(const std::string& path, std::string& error) {
    std::string header;
    LineWriter(header).text("format", "quorvane-journal").number("version", kFormatVersion).end();
    std::string why;
    if (!m_file.create(gbToDisk(path), 0666 & ~posix::currentUmask(), header, &why)) {
        error = g("无法创建更名记录文件 ") + path + (why.empty() ? "" : g("：") + why);
        return false;
    }
    m_pending.clear();
    m_records = 0;
    m_failed = false;
    m_lastSync = nowMs();
    return true;
}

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

bool JournalWriter::writeAhead(uint64_t seq, const JournalRecord& record, std::string* error) {
    // The confirmations of earlier changes go out in the same write as the new record: one
    // system call per change, and the record is with the kernel before the change is made.
    appendRecordLine(m_pending, seq, record);
    m_lastRewrites = std::holds_alternative<TagV1Record>(record) || std::holds_alternative<TagV2Record>(record);
    if (!flush(error))
        return false;
    ++m_records;
    // Synced now and then for a power cut; a killed process loses nothing the kernel has.
    const long long now = nowMs();
    if (now - m_lastSync >= kSyncIntervalMs && (m_lastSync = now, !m_file.sync(&m_error))) {
        m_failed = true;
        if (error)
            *error = m_error;
        return false;
    }
    return true;
}

void JournalWriter::completed(uint64_t seq, const EntryIdentity& after) {
    // A rename or a change in place keeps the entry; only a rewritten file needs its new identity.
    LineWriter line(m_pending);
    line.number("done", static_cast<int64_t>(seq));
    if (m_lastRewrites)
        line.identity("id", after);
    line.end();
}

void JournalWriter::abandoned(uint64_t seq) { LineWriter(m_pending).number("void", static_cast<int64_t>(seq)).end(); }

bool JournalWriter::close(std::string& error) {
    if (!m_file.isOpen()) {
        if (m_failed)
            error = m_error;
        return !m_failed;
    }
    LineWriter(m_pending).number("closed", static_cast<int64_t>(m_records)).end();
    std::string why;
    const bool flushed = flush(&why);
    const bool closed = m_file.close(flushed ? &why : nullptr);
    if (flushed && closed)
        return true;
    error = g("更名记录文件写入失败") + (why.empty() ? "" : g("：") + why);
    return false;
}

bool JournalReader::open(const std::string& path, std::string& error) {
    m_path = path;
    m_chunk.clear();
    m_chunkStart = 0;
    m_lines.clear();
    m_after.clear();
    m_undone = m_closed = false;
    const std::string notJournal = g("不是更名记录文件: ") + path;
    const std::string damaged = g("更名记录文件已损坏: ") + path;

    // Read in chunks; a last line without its end is a write the run did not finish: ignored.
    constexpr int64_t kChunk = 1 << 20;
    std::string carry, chunk;
    uint64_t offset = 0, lineStart = 0;
    bool header = false;
    for (;;) {
        if (!fileSystem().readRange(path, static_cast<int64_t>(offset), kChunk, chunk)) {
            error = g("无法读取更名记录文件: ") + path;
            return false;
        }
        if (chunk.empty())
            break;
        offset += chunk.size();
        carry += chunk;
        size_t start = 0;
        for (size_t end; (end = carry.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string text = carry.substr(start, end - start);
            const uint64_t at = lineStart;
            lineStart += text.size() + 1;
            QJsonObject o;
            if (!parseLine(text, o)) {
                error = header ? damaged : notJournal;
                return false;
            }
            if (!header) {
                if (o["format"].toString() != "quorvane-journal") {
                    error = notJournal;
                    return false;
                }
                if (o["version"].toInt() != kFormatVersion) {
                    error = g("更名记录文件的版本不受支持: ") + path;
                    return false;
                }
                header = true;
            } else if (o.contains("seq")) {
                if (o["seq"].toInteger() != static_cast<qint64>(m_lines.size()) + 1) {
                    error = damaged;
                    return false;
                }
                const QString kind = o["kind"].toString();
                m_lines.push_back({at, static_cast<uint32_t>(text.size()), JournalItem::inFlight,
                                   kind == "tagsV1" || kind == "tagsV2"});
            } else if (o.contains("done") || o.contains("void")) {
                const qint64 seq = (o.contains("done") ? o["done"] : o["void"]).toInteger();
                if (seq < 1 || seq > static_cast<qint64>(m_lines.size())) {
                    error = damaged;
                    return false;
                }
                Line& line = m_lines[static_cast<size_t>(seq - 1)];
                line.state = o.contains("done") ? JournalItem::done : JournalItem::abandoned;
                if (line.rewrite && line.state == JournalItem::done)
                    m_after[static_cast<uint64_t>(seq - 1)] = identityFrom(o["id"].toObject());
            } else if (o.contains("closed")) {
                m_closed = true;
            } else if (o.contains("undone")) {
                m_undone = true;
            }
        }
        carry.erase(0, start);
        if (static_cast<int64_t>(chunk.size()) < kChunk)
            break;
    }
    if (!header) {
        error = notJournal;
        return false;
    }
    return true;
}

bool JournalReader::readRecord(size_t index, JournalItem& out, std::string* error) const {
    if (index >= m_lines.size())
        return false;
    const Line& line = m_lines[index];
    const uint64_t end = line.offset + line.length;
    if (line.offset < m_chunkStart || end > m_chunkStart + m_chunk.size()) {
        // Undo reads backwards: fetch the block that ends with this line.
        constexpr uint64_t kBlock = 1 << 20;
        const uint64_t start = end > kBlock ? std::min(line.offset, end - kBlock) : 0;
        if (!fileSystem().readRange(m_path, static_cast<int64_t>(start), static_cast<int64_t>(end - start), m_chunk))
            m_chunk.clear();
        m_chunkStart = start;
    }
    QJsonObject o;
    if (line.offset < m_chunkStart || end > m_chunkStart + m_chunk.size() ||
        !parseLine(m_chunk.substr(line.offset - m_chunkStart, line.length), o) || !recordFrom(o, out.record)) {
        if (error)
            *error = g("记录无效");
        return false;
    }
    out.state = line.state;
    const auto after = m_after.find(index);
    out.after = after == m_after.end() ? EntryIdentity{} : after->second;
    return true;
}

bool JournalReader::markUndone(std::string& error) {
    posix::AppendFile file;
    std::string why;
    if (file.openForAppend(gbToDisk(m_path), &why) && file.append(R"({"undone":true})" "\n", &why) &&
        file.close(&why)) {
        m_undone = true;
        return true;
    }
    error = g("无法标记更名记录文件为已撤销") + (why.empty() ? "" : g("：") + why);
    return false;
}

} // namespace qv
