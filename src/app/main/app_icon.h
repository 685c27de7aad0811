#pragma once
// The program's icon, drawn at run time (window, tray and about window).

#include <QColor>
#include <QIcon>
#include <QString>

namespace qv {

QIcon appIcon();

// A theme icon (a one-colour "-symbolic" one) painted in `colour`, so that it stays visible on
// light and dark toolbars alike.
QIcon tintedIcon(const QString& themeName, const QColor& colour);

} // namespace qv
