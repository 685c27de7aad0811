#pragma once
// Qt's own texts (dialog buttons, file and folder dialogs, edit-box menus) in the program's
// language.

#include "core/translate.h"

class QCoreApplication;
class QTranslator;

namespace qv {

// Installs Qt's zh_CN or zh_TW catalogue from Qt's translations folder (owned by `app`); null
// for English and when it is not installed (the texts then stay in English).
QTranslator* installQtTranslations(QCoreApplication& app, UiLanguage language);

} // namespace qv
