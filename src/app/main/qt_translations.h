#pragma once
// Qt's own texts (dialog buttons, file and folder dialogs, edit-box menus) in Chinese, to match
// the program's own texts.

class QCoreApplication;
class QTranslator;

namespace qv {

// Installs Qt's zh_CN catalogue from Qt's translations folder (owned by `app`); null when it is
// not installed (the texts then stay in English).
QTranslator* installQtTranslations(QCoreApplication& app);

} // namespace qv
