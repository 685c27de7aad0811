// The Linux desktop: file-manager calls over D-Bus and document opening without a shell.

#include "platform/desktop.h"

#include "core/codec.h"
#include "core/paths.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <atomic>

namespace qv {

namespace {

QUrl urlOf(const std::string& path) { return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(gbToDisk(path)))); }

// Starts the first opener program found with the URL as its only argument (no shell, so the
// path can never be read as a command).
bool openWithHelper(const QUrl& url) {
    const QString text = url.toString(QUrl::FullyEncoded);
    for (const auto& [program, lead] : {std::pair<QString, QStringList>{"xdg-open", {}}, {"gio", {"open"}}}) {
        const QString exe = QStandardPaths::findExecutable(program);
        if (exe.isEmpty())
            continue;
        QStringList args = lead;
        args << text;
        if (QProcess::startDetached(exe, args))
            return true;
    }
    return false;
}

class LinuxDesktop : public Desktop {
public:
    explicit LinuxDesktop(UrlOpener opener) : m_opener(std::move(opener)) {}

    bool openPath(const std::string& path) override {
        if (!isAbsolutePath(path))
            return false;
        const QUrl url = urlOf(path);
        return m_opener ? m_opener(url) : openWithHelper(url);
    }

    bool showItem(const std::string& path) override {
        if (!isAbsolutePath(path))
            return false;
        if (path != "/" && showInFileManager(path))
            return true;
        const std::string folder = path == "/" ? path : folderOf(path);
        return openPath(folder.empty() ? std::string("/") : folder);
    }

private:
    // A file manager that implements the freedesktop interface selects the item; a missing
    // service or bus answers with an error, and the caller falls back.
    static bool showInFileManager(const std::string& path) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return false;
        QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                           "org.freedesktop.FileManager1", "ShowItems");
        call << QStringList{urlOf(path).toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    UrlOpener m_opener;
};

std::atomic<Desktop*> g_installed{nullptr};

} // namespace

std::unique_ptr<Desktop> makeLinuxDesktop(UrlOpener opener) { return std::make_unique<LinuxDesktop>(std::move(opener)); }

Desktop& desktop() {
    if (Desktop* d = g_installed.load(std::memory_order_acquire))
        return *d;
    static const std::unique_ptr<Desktop> real = makeLinuxDesktop();
    return *real;
}

void setDesktop(Desktop* d) { g_installed.store(d, std::memory_order_release); }

} // namespace qv
