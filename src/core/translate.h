#pragma once
// The program's texts in the reader's language. Simplified Chinese is the source text; the
// catalogues in translations/ (built into .qm files) give 繁體中文 and English. Every text of
// both programs and of the libraries is in the one context "qv", so a text shared by a menu,
// a balloon and the CLI is translated once.

#include <QCoreApplication>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <string_view>

namespace qv {

// Tr::tr("…") is QCoreApplication::translate("qv", "…"); lupdate reads it as such.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qv)
};

enum class UiLanguage { simplified, traditional, english };

// The INI value of 界面/语言: "zh_CN", "zh_TW", "en"; empty (or anything else) follows the system.
// The language an INI value names; false when it names none (follow the system).
bool languageFromSetting(std::string_view setting, UiLanguage& out);
std::string languageSetting(UiLanguage language);
// The language for the locale names of the environment, most wanted first (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG as Qt reads them): zh_CN, zh_SG and plain zh read Simplified Chinese,
// zh_TW, zh_HK, zh_MO and zh_Hant Traditional, anything else (C and POSIX too) English.
UiLanguage languageForLocales(const QStringList& uiLanguages);
// The setting when it names a language, else the system's.
UiLanguage chosenLanguage(std::string_view setting);
// Installs the program's catalogue for `language` (none for Simplified Chinese) on the running
// application in place of the one installed before; false when the catalogue is missing (the
// texts then stay Simplified Chinese). Texts a library keeps once made stay in the first language.
bool installProgramTranslation(UiLanguage language);
// The language installed last (Simplified Chinese before any install).
UiLanguage currentLanguage();

// A text that is also a key (a menu item's path, a widget's object name): it stays as it is and
// is shown through trText. lupdate collects it as QT_TR_NOOP (scripts/translations.py).
inline QString trKey(const char* utf8) { return QString::fromUtf8(utf8); }

// A text given at run time (a control-table caption, a key) in the UI language.
QString trText(std::string_view utf8);
inline QString trText(const char* utf8) { return trText(std::string_view(utf8)); }
inline QString trText(const QString& text) { return trText(text.toStdString()); }
// The same as UTF-8 and as engine text (GB18030).
std::string trUtf8(std::string_view utf8);
std::string trGb(std::string_view utf8);
// The same with %1, %2, ... replaced by texts of the same encoding, in one pass.
std::string trUtf8(std::string_view utf8, std::initializer_list<std::string> utf8Args);
std::string trGb(std::string_view utf8, std::initializer_list<std::string> gbArgs);

} // namespace qv
