// quorvane: the desktop program.

#include "app/main_window.h"
#include "platform/desktop.h"
#include "system/file_manager_entries.h"

#include <QApplication>
#include <QDesktopServices>
#include <QStringList>
#include <QThread>
#include <QUrl>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral("2.2.2.0125"));
    QApplication::setQuitOnLastWindowClosed(false); // the tray icon may keep the program alive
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
    // The command-line arguments joined end to end: the file manager passes one path.
    QStringList args = QApplication::arguments().mid(1);
    // Nemo's entry passes the clicked item as a file URI.
    if (args.size() == 1)
        args[0] = qv::launchArgumentPath(args[0]);
    qv::MainWindow window(args.join(QString()));
    window.show();
    return QApplication::exec();
}
