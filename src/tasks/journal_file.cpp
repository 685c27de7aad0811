#include "tasks/journal_file.h"

#include "core/codec.h"
#include "platform/filesystem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv {
namespace {

QString q(const std::string& gb) { return QString::fromStdString(gbToUtf8(gb)); }
std::string gbOf(const QJsonValue& v) { return utf8ToGb(v.toString().toStdString()); }

QJsonObject timeObject(const CalendarTime& t) {
    return QJsonObject{{"y", t.year},   {"mo", t.month},  {"wd", t.weekday}, {"d", t.day},
                       {"h", t.hour},   {"mi", t.minute}, {"s", t.second},   {"ms", t.millisecond}};
}
CalendarTime timeOf(const QJsonObject& o) {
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
template <size_t N> std::array<std::string, N> textsOf(const QJsonArray& a) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N && i < static_cast<size_t>(a.size()); ++i)
        out[i] = gbOf(a[static_cast<qsizetype>(i)]);
    return out;
}

} // namespace

bool saveJournalFile(const RenameJournal& journal, const std::string& path, std::string& error) {
    QJsonArray names, attributes, times, v1, v2;
    for (const auto& r : journal.names())
        names.append(QJsonObject{{"row", r.row}, {"path", q(r.path)}, {"oldName", q(r.oldName)}});
    for (const auto& r : journal.attributes())
        attributes.append(QJsonObject{{"row", r.row}, {"path", q(r.path)}, {"oldWord", static_cast<qint64>(r.oldWord)}});
    for (const auto& r : journal.times())
        times.append(QJsonObject{{"row", r.row},
                                 {"path", q(r.path)},
                                 {"created", timeObject(r.oldTimes.created)},
                                 {"accessed", timeObject(r.oldTimes.accessed)},
                                 {"modified", timeObject(r.oldTimes.modified)}});
    for (const auto& r : journal.tagsV1())
        v1.append(QJsonObject{{"row", r.row}, {"path", q(r.path)}, {"hadTag", r.hadTag}, {"texts", textArray(r.oldTexts)}});
    for (const auto& r : journal.tagsV2())
        v2.append(QJsonObject{{"row", r.row}, {"path", q(r.path)}, {"hadTag", r.hadTag}, {"texts", textArray(r.oldTexts)}});
    const QJsonObject root{{"format", "quorvane-journal"}, {"version", 1},    {"names", names},
                           {"attributes", attributes},     {"times", times}, {"tagsV1", v1},
                           {"tagsV2", v2}};
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return fileSystem().writeFileAtomic(path, bytes.toStdString(), &error);
}

bool loadJournalFile(RenameJournal& journal, const std::string& path, std::string& error) {
    std::string bytes;
    if (!fileSystem().readFile(path, bytes, &error))
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &parseError);
    const QJsonObject root = doc.object();
    if (doc.isNull() || root["format"].toString() != "quorvane-journal") {
        error = utf8ToGb("不是更名记录文件: ") + path;
        return false;
    }
    journal.clear();
    for (const auto& v : root["names"].toArray()) {
        const QJsonObject o = v.toObject();
        journal.addName({o["row"].toInt(-1), gbOf(o["path"]), gbOf(o["oldName"])});
    }
    for (const auto& v : root["attributes"].toArray()) {
        const QJsonObject o = v.toObject();
        journal.addAttribute({o["row"].toInt(-1), gbOf(o["path"]), static_cast<uint32_t>(o["oldWord"].toInteger())});
    }
    for (const auto& v : root["times"].toArray()) {
        const QJsonObject o = v.toObject();
        journal.addTime({o["row"].toInt(-1), gbOf(o["path"]),
                         FileTimes{timeOf(o["created"].toObject()), timeOf(o["accessed"].toObject()),
                                   timeOf(o["modified"].toObject())}});
    }
    for (const auto& v : root["tagsV1"].toArray()) {
        const QJsonObject o = v.toObject();
        journal.addTagV1({o["row"].toInt(-1), gbOf(o["path"]), textsOf<9>(o["texts"].toArray()), o["hadTag"].toBool(true)});
    }
    for (const auto& v : root["tagsV2"].toArray()) {
        const QJsonObject o = v.toObject();
        journal.addTagV2({o["row"].toInt(-1), gbOf(o["path"]), textsOf<14>(o["texts"].toArray()), o["hadTag"].toBool(true)});
    }
    return true;
}

} // namespace qv
