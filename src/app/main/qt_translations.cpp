#include "app/main/qt_translations.h"

#include "core/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace qv {
namespace {

// Texts of Qt's file dialogs that its Chinese catalogues lack (the folder type column read
// "Folder"). Asked before the catalogue; anything else is left to it.
class MissingQtTexts : public QTranslator {
public:
    MissingQtTexts(bool traditional, QObject* parent) : QTranslator(parent), m_traditional(traditional) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* simplified;
            const char* traditional;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "文件夹", "資料夾"},
            {"QAbstractFileIconProvider", "Drive", "驱动器", "磁碟機"},
            {"QAbstractFileIconProvider", "Shortcut", "快捷方式", "捷徑"},
            {"QAbstractFileIconProvider", "Alias", "替身", "替身"},
        };
        if (!context || !source)
            return {};
        for (const auto& t : texts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(m_traditional ? t.traditional : t.simplified);
        return {};
    }

private:
    bool m_traditional;
};

} // namespace

QTranslator* installQtTranslations(QCoreApplication& app, UiLanguage language) {
    if (language == UiLanguage::english)
        return nullptr; // Qt's own texts are English
    const bool traditional = language == UiLanguage::traditional;
    auto* translator = new QTranslator(&app);
    // qt_zh_CN (qt_zh_TW) gathers the catalogues of every Qt module that has one.
    if (!translator->load(QString::fromLatin1(traditional ? "qt_zh_TW" : "qt_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    // The last installed is asked first.
    QCoreApplication::installTranslator(new MissingQtTexts(traditional, &app));
    return translator;
}

} // namespace qv
