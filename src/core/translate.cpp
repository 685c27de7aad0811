/*
 * Chooses the interface language and installs the Qt catalogue for it, then translates engine
 * texts in context "qv", which the QT_TRANSLATE_NOOP marks use. The language comes from a saved
 * setting such as "zh_TW" when one is recognised, and otherwise from the system's preferred
 * locales. Source texts are simplified Chinese, so that language needs no catalogue. trGb converts
 * a translation into GB18030, and both overloads fill the marks "%1" to "%9" with the given
 * arguments.
 */
#include "core/translate.h"

#include "core/codec.h"

#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <atomic>
#include <vector>

namespace qv {
namespace {

std::atomic<UiLanguage> g_language{UiLanguage::simplified};
QPointer<QTranslator> g_translator; // the catalogue installed, owned by the application

// The catalogue's folder: installed beside the program's data, or the build tree's
// translations/ next to bin/.
QString catalogueFolder() {
    // The folders are tried in order, first the installed share folder and then the build tree's;
    // none found gives an empty path for the load to fail on.
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const char* relative : {"../share/quorvane/translations", "../translations"})
        if (QDir folder(bin.filePath(QString::fromLatin1(relative))); folder.exists())
            return folder.absolutePath();
    return {};
}

} // namespace

bool languageFromSetting(std::string_view setting, UiLanguage& out) {
    if (setting == "zh_CN")
        out = UiLanguage::simplified;
    else if (setting == "zh_TW")
        out = UiLanguage::traditional;
    else if (setting == "en")
        out = UiLanguage::english;
    else
        return false;
    return true;
}

std::string languageSetting(UiLanguage language) {
    switch (language) {
    case UiLanguage::simplified:
        return "zh_CN";
    case UiLanguage::traditional:
        return "zh_TW";
    case UiLanguage::english:
        break;
    }
    return "en";
}

UiLanguage languageForLocales(const QStringList& uiLanguages) {
    // Locales are tried in the user's order. The first English or Chinese one decides, and an
    // empty list gives English.
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "zh-Hant-TW" becomes "zh_Hant_TW", and "zh_TW.UTF-8" or "zh_TW@euro" becomes "zh_TW".
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0); // zh_TW.UTF-8
        if (name.isEmpty())
            continue;
        const QStringList parts = name.split(QLatin1Char('_'));
        if (parts.front().compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return UiLanguage::english;
        if (parts.front().compare(QLatin1String("zh"), Qt::CaseInsensitive) != 0)
            continue; // a language we have no catalogue for: the next one asked for may be ours
        // Any Taiwan, Hong Kong or Macau region, or the Hant script, means traditional. Plain "zh"
        // or "zh_CN" falls through to simplified.
        for (const QString& part : parts.mid(1))
            if (part.compare(QLatin1String("TW"), Qt::CaseInsensitive) == 0 ||
                part.compare(QLatin1String("HK"), Qt::CaseInsensitive) == 0 ||
                part.compare(QLatin1String("MO"), Qt::CaseInsensitive) == 0 ||
                part.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0)
                return UiLanguage::traditional;
        return UiLanguage::simplified;
    }
    return UiLanguage::english;
}

UiLanguage chosenLanguage(std::string_view setting) {
    UiLanguage language = UiLanguage::english;
    if (languageFromSetting(setting, language))
        return language;
    // An empty or unknown setting defers to the system locales.
    return languageForLocales(QLocale::system().uiLanguages());
}

bool installProgramTranslation(UiLanguage language) {
    // The previous catalogue is removed before it is deleted, so the application never holds a
    // dangling translator.
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator.data();
    }
    g_language = language;
    // Simplified needs no catalogue because QCoreApplication::translate returns the source text
    // when none is installed. Without an application object, other languages report failure.
    if (language == UiLanguage::simplified || !QCoreApplication::instance())
        return language == UiLanguage::simplified;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("quorvane_") + QString::fromStdString(languageSetting(language));
    // The file name is "quorvane_" plus the setting, for example "quorvane_zh_TW". On failure the
    // language falls back to simplified, matching what translate() will show.
    if (!translator->load(name, catalogueFolder()) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        g_language = UiLanguage::simplified;
        return false;
    }
    g_translator = translator;
    return true;
}

UiLanguage currentLanguage() { return g_language; }

QString trText(std::string_view utf8) {
    // Empty text returns at once without a catalogue lookup.
    if (utf8.empty())
        return {};
    const std::string source(utf8);
    return QCoreApplication::translate("qv", source.c_str());
}

std::string trUtf8(std::string_view utf8) { return trText(utf8).toStdString(); }

std::string trGb(std::string_view utf8) { return utf8ToGb(trUtf8(utf8)); }

namespace {

// "%" is never part of a multi-byte character in UTF-8 or GB18030, so the marks are found byte
// by byte.
std::string withArguments(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only one digit is read after "%". With two arguments, "%1 of %2" fills both, "%3" and
        // "%0" stay as written, and "%10" becomes argument 1 followed by "0".
        const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && i + 1 < text.size() && n >= 1 && n <= args.size()) {
            out += args[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string trUtf8(std::string_view utf8, std::initializer_list<std::string> utf8Args) {
    return withArguments(trUtf8(utf8), utf8Args);
}

std::string trGb(std::string_view utf8, std::initializer_list<std::string> gbArgs) {
    return withArguments(trGb(utf8), gbArgs);
}

} // namespace qv
