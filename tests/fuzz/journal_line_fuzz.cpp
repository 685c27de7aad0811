// libFuzzer target for the journal line reader: random bytes as one line. Besides not crashing,
// it accepts exactly what the full JSON parser accepts as an object, with the same texts and
// numbers for the fields undo reads.

#include "tasks/journal_line.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

// A lone half of a surrogate pair reads as U+FFFD here and as "?" in the full parser.
bool holdsLoneHalf(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    const bool expected = error.error == QJsonParseError::NoError && doc.isObject();
    qv::JsonLine line;
    check(line.parse(text) == expected);
    if (!expected)
        return 0;
    const QJsonObject o = doc.object();
    for (const char* key : {"seq", "kind", "path", "oldName", "entry", "done", "void", "id", "tag"}) {
        check(line.contains(key) == o.contains(key));
        check(line.isString(key) == o[key].isString());
        if (!holdsLoneHalf(o[key].toString()))
            check(line.text(key) == o[key].toString().toStdString());
        if (o[key].isDouble() && o[key].toDouble() == static_cast<double>(o[key].toInteger()))
            check(line.integer(key) == o[key].toInteger());
    }
    return 0;
}
