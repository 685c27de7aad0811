#include "tasks/journal_file.h"

#include "core/codec.h"
#include "platform/filesystem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv {
namespace {

constexpr int kFormatVersion = 2;
// The file is synced now and then, so a power cut loses at most this many records.
constexpr uint64_t kSyncEvery = 4096;

std::string g(const char* utf8) { return utf8ToGb(utf8); }
QString q(const std::string& gb) { return QString::fromStdString(gbToUtf8(gb)); }
std::string gbOf(const QJsonValue& v) { return utf8ToGb(v.toString().toStdString()); }

// 64-bit values are kept as decimal texts: JSON numbers are doubles.
QString big(uint64_t v) { return QString::number(v); }
QString big(int64_t v) { return QString::number(v); }
uint64_t unsignedOf(const QJsonValue& v) { return v.toString().toULongLong(); }
int64_t signedOf(const QJsonValue& v) { return v.toString().toLongLong(); }

QJsonObject identityObject(const EntryIdentity& id) {
    return QJsonObject{{"dev", big(id.device)},       {"ino", big(id.inode)}, {"size", big(id.size)},
                       {"mtime", big(id.modifiedNs)}, {"born", big(id.bornNs)}};
}
EntryIdentity identityFrom(const QJsonObject& o) {
    return {unsignedOf(o["dev"]), unsignedOf(o["ino"]), signedOf(o["size"]), signedOf(o["mtime"]), signedOf(o["born"])};
}

QJsonObject timeObject(const CalendarTime& t) {
    return QJsonObject{{"y", t.year},   {"mo", t.month},  {"wd", t.weekday}, {"d", t.day},
                       {"h", t.hour},   {"mi", t.minute}, {"s", t.second},   {"ms", t.millisecond}};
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

template <size_t N> QJsonArray textArray(const std::array<std::string, N>& texts) {
    QJsonArray a;
    for (const auto& t : texts)
        a.append(q(t));
    return a;
}
template <size_t N> std::array<std::string, N> textsFrom(const QJsonArray& a) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N && i < static_cast<size_t>(a.size()); ++i)
        out[i] = gbOf(a[static_cast<qsizetype>(i)]);
    return out;
}

struct RecordFields {
    QJsonObject operator()(const NameRecord& r) const { return {{"kind", "name"}, {"oldName", q(r.oldName)}}; }
    QJsonObject operator()(const AttributeRecord& r) const {
        QJsonObject o{{"kind", "attributes"}, {"oldWord", static_cast<qint64>(r.oldWord)}};
        if (r.hasMode)
            o["oldMode"] = static_cast<qint64>(r.oldMode);
        return o;
    }
    QJsonObject operator()(const TimeRecord& r) const {
        QJsonObject o{{"kind", "times"},
                      {"created", timeObject(r.oldTimes.created)},
                      {"accessed", timeObject(r.oldTimes.accessed)},
                      {"modified", timeObject(r.oldTimes.modified)}};
        if (r.exact) {
            o["accessedNs"] = big(r.oldAccessedNs);
            o["modifiedNs"] = big(r.oldModifiedNs);
        }
        return o;
    }
    QJsonObject operator()(const TagV1Record& r) const {
        return {{"kind", "tagsV1"}, {"hadTag", r.hadTag}, {"texts", textArray(r.oldTexts)}};
    }
    QJsonObject operator()(const TagV2Record& r) const {
        return {{"kind", "tagsV2"}, {"hadTag", r.hadTag}, {"texts", textArray(r.oldTexts)}};
    }
};

std::string lineOf(const QJsonObject& o) {
    std::string line = QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    line += '\n';
    return line;
}

std::string recordLine(uint64_t seq, const JournalRecord& record) {
    QJsonObject o = std::visit(RecordFields{}, record);
    std::visit(
        [&](const auto& r) {
            o["row"] = r.row;
            o["path"] = q(r.path);
            o["id"] = identityObject(r.identity);
        },
        record);
    o["seq"] = static_cast<qint64>(seq);
    return lineOf(o);
}

// False for a record line that names no kind this program writes.
bool recordFrom(const QJsonObject& o, JournalRecord& out) {
    const QString kind = o["kind"].toString();
    const int row = o["row"].toInt(-1);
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
    } else if (kind == "tagsV1") {
        out = TagV1Record{row, path, textsFrom<9>(o["texts"].toArray()), o["hadTag"].toBool(true), id};
    } else if (kind == "tagsV2") {
        out = TagV2Record{row, path, textsFrom<14>(o["texts"].toArray()), o["hadTag"].toBool(true), id};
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
    const std::string header = lineOf(QJsonObject{{"format", "quorvane-journal"}, {"version", kFormatVersion}});
    std::string why;
    if (!m_file.create(gbToDisk(path), 0666 & ~posix::currentUmask(), header, &why)) {
        error = g("无法创建更名记录文件 ") + path + (why.empty() ? "" : g("：") + why);
        return false;
    }
    m_pending.clear();
    m_records = 0;
    m_failed = false;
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
    m_pending += recordLine(seq, record);
    if (!flush(error))
        return false;
    if (++m_records % kSyncEvery == 0 && !m_file.sync(&m_error)) {
        m_failed = true;
        if (error)
            *error = m_error;
        return false;
    }
    return true;
}

void JournalWriter::completed(uint64_t seq, const EntryIdentity& after) {
    m_pending += lineOf(QJsonObject{{"done", static_cast<qint64>(seq)}, {"id", identityObject(after)}});
}

void JournalWriter::abandoned(uint64_t seq) { m_pending += lineOf(QJsonObject{{"void", static_cast<qint64>(seq)}}); }

bool JournalWriter::close(std::string& error) {
    if (!m_file.isOpen()) {
        if (m_failed)
            error = m_error;
        return !m_failed;
    }
    m_pending += lineOf(QJsonObject{{"closed", static_cast<qint64>(m_records)}});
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
    std::string bytes;
    QJsonObject o;
    if (!fileSystem().readRange(m_path, static_cast<int64_t>(line.offset), line.length, bytes) ||
        bytes.size() != line.length || !parseLine(bytes, o) || !recordFrom(o, out.record)) {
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
    if (file.openForAppend(gbToDisk(m_path), &why) && file.append(lineOf(QJsonObject{{"undone", true}}), &why) &&
        file.close(&why)) {
        m_undone = true;
        return true;
    }
    error = g("无法标记更名记录文件为已撤销") + (why.empty() ? "" : g("：") + why);
    return false;
}

} // namespace qv
