// quorvane: the desktop program.

#include "app/main/main_window.h"
#include "app/notices/media_backend.h"
#include "app/main/qt_translations.h"
#include "app/main/single_instance.h"
#include "core/translate.h"
#include "core/version.h"
#include "settings/settings_store.h"
#include "platform/desktop.h"
#include "system/file_manager_entries.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}


// Qt aborts when its platform finds no display; the usual cause is told here instead. A platform
// chosen by QT_QPA_PLATFORM (offscreen, vnc, ...) other than xcb and wayland is left to Qt.
bool displayAvailable() {
    const std::string platform = environment("QT_QPA_PLATFORM");
    const bool x11 = *environment("DISPLAY"), wayland = *environment("WAYLAND_DISPLAY");
    if (platform.empty())
        return x11 || wayland;
    if (platform.rfind("xcb", 0) == 0)
        return x11;
    if (platform.rfind("wayland", 0) == 0)
        return wayland;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version need no display: answer them before a GUI connection is made.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--") {
            break;
        }
        if (a == "--version" || a == "-V") {
            std::printf("Quorvane %s\n", qv::kProgramVersion);
            return 0;
        }
        if (a == "--help" || a == "-h") {
            std::fputs("Usage: quorvane [PATH...]\n"
                       "\n"
                       "The Quorvane bulk renamer. One folder is selected in the folder tree and its\n"
                       "entries are loaded; a file selects its folder and loads that. Several paths are\n"
                       "loaded together: each file as a row, each folder with its entries.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help     this text\n"
                       "  -V, --version  the program's version\n"
                       "  --             every argument after it is a path\n"
                       "\n"
                       "Settings live in $XDG_CONFIG_HOME/Quorvane/Quorvane.ini. Hold Ctrl while the\n"
                       "program starts to keep the design window size. See also quorvane-cli(1).\n",
                       stdout);
            return 0;
        }
    }
    // Every argument is a path (the file manager passes the clicked entries); "--" ends options.
    // They are taken from argv as bytes: a name that is not UTF-8 would not survive a QString.
    std::vector<std::string> paths;
    bool onlyPaths = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!onlyPaths && a == "--") {
            onlyPaths = true;
            continue;
        }
        if (!a.empty())
            paths.push_back(qv::launchArgumentPath(a)); // Nemo passes a file URI
    }
    if (!displayAvailable()) {
        // No application yet, so no catalogue: the one message in each language.
        const qv::UiLanguage language = qv::chosenLanguage(qv::settingsStore().readOption("界面", "语言"));
        std::fputs(language == qv::UiLanguage::simplified
                       ? "quorvane：没有可用的图形显示（DISPLAY 与 WAYLAND_DISPLAY 均未设置）。无显示环境下请使用 quorvane-cli。\n"
                   : language == qv::UiLanguage::traditional
                       ? "quorvane：沒有可用的圖形顯示（DISPLAY 與 WAYLAND_DISPLAY 均未設定）。無顯示環境下請使用 quorvane-cli。\n"
                       : "quorvane: no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "quorvane-cli works without one.\n",
                   stderr);
        return 1;
    }
    qv::pinMediaBackend();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(qv::kProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvane.Quorvane"));
    QApplication::setQuitOnLastWindowClosed(false); // the tray icon may keep the program alive
    // The language of the INI file's 界面/语言, else the system's; a change applies at the next start.
    const qv::UiLanguage language = qv::chosenLanguage(qv::settingsStore().readOption("界面", "语言"));
    qv::installProgramTranslation(language);
    qv::installQtTranslations(app, language);
    // Documents and links open through the desktop's own handlers.
    // Workers may ask; the desktop services are used on the GUI thread.
    const auto desktop = qv::makeLinuxDesktop([](const QUrl& url) {
        if (QThread::currentThread() == qApp->thread())
            return QDesktopServices::openUrl(url);
        bool opened = false;
        QMetaObject::invokeMethod(
            qApp, [&] { opened = QDesktopServices::openUrl(url); }, Qt::BlockingQueuedConnection);
        return opened;
    });
    qv::setDesktop(desktop.get());
    // One window for many starts: a later start hands its paths to the running window and ends
    // (a program that does not answer is treated as gone: this start opens its own window).
    qv::SingleInstance instance(QDBusConnection::sessionBus());
    if (!instance.claim() && instance.handOver(paths))
        return 0;
    qv::MainWindow window(std::move(paths));
    QObject::connect(&instance, &qv::SingleInstance::pathsReceived, &window,
                     [&window](const std::vector<std::string>& more) {
                         window.openPaths(more);
                         window.show();
                         window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                         window.raise();
                         window.activateWindow();
                     });
    window.show();
    return QApplication::exec();
}
