#pragma once
// The program's icon, drawn at run time (window, tray and about window).

#include <QIcon>

namespace qv {

QIcon appIcon();

} // namespace qv
