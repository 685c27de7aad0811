#pragma once
// Line breaks between the engine's texts ("\r\n") and Qt's widgets ("\n").

#include <QString>

namespace qv {

inline QString withLf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

inline QString withCrLf(const QString& text) {
    QString t = withLf(text);
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

} // namespace qv
