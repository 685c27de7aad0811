// quorvane: the desktop program.

#include "app/main_window.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral("2.2.2.0125"));
    QApplication::setQuitOnLastWindowClosed(false); // the tray icon may keep the program alive
    // The command-line arguments joined end to end: the file manager passes one path.
    const QStringList args = QApplication::arguments().mid(1);
    qv::MainWindow window(args.join(QString()));
    window.show();
    return QApplication::exec();
}
