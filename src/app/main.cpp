// quorvane: the desktop program.

#include "app/main_window.h"
#include "app/media_backend.h"
#include "app/qt_translations.h"
#include "core/version.h"
#include "platform/desktop.h"
#include "system/file_manager_entries.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <cstdio>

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
    qv::pinMediaBackend();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(qv::kProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvane.Quorvane"));
    QApplication::setQuitOnLastWindowClosed(false); // the tray icon may keep the program alive
    qv::installQtTranslations(app);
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
    // Every argument is a path (the file manager passes the clicked entries); "--" ends options.
    QStringList paths;
    const QStringList args = QApplication::arguments().mid(1);
    bool onlyPaths = false;
    for (const QString& a : args) {
        if (!onlyPaths && a == QLatin1String("--")) {
            onlyPaths = true;
            continue;
        }
        if (!a.isEmpty())
            paths << qv::launchArgumentPath(a); // Nemo passes a file URI
    }
    qv::MainWindow window(paths);
    window.show();
    return QApplication::exec();
}
