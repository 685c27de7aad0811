/*
 * Tests the Linux Desktop's two ways to show an item. With no file manager reachable on the
 * session bus, showItem opens the item's parent folder through the opener handed to
 * makeLinuxDesktop. With a file manager on a private bus, the item is selected there over D-Bus
 * instead. Each test records what the opener was given, so it can tell which of the two ways was
 * taken. The second test starts its own dbus-daemon and points DBUS_SESSION_BUS_ADDRESS at it
 * before the Desktop is made.
 */
#include "platform/desktop.h"

#include "core/codec.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <vector>

using namespace qv;

namespace {

// The lambda captures opened by reference, so the vector must outlive the returned Desktop. Every
// URL the opener gets is recorded as a local path and reported as opened.
std::unique_ptr<Desktop> recordingDesktop(std::vector<QString>& opened) {
    return makeLinuxDesktop([&opened](const QUrl& url) {
        opened.push_back(url.toLocalFile());
        return true;
    });
}

TEST(LinuxDesktop, WithoutAFileManagerOnTheBusLocatingOpensTheFolder) {
    // A bus that cannot be reached: the file manager's ShowItems is not available.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvane-test-bus", 1);
    std::vector<QString> opened;
    auto desktop = recordingDesktop(opened);
    // With no ShowItems to call, the parent folder is opened instead: "/tmp/some folder/a.txt"
    // gives "/tmp/some folder" and "/top" gives "/". The relative path is refused before the
    // opener runs, so it adds nothing to opened.
    EXPECT_TRUE(desktop->showItem("/tmp/some folder/a.txt"));
    EXPECT_TRUE(desktop->showItem("/top"));
    EXPECT_TRUE(desktop->openPath("/tmp/b.txt"));
    EXPECT_FALSE(desktop->openPath("relative.txt"));
    EXPECT_EQ(opened, (std::vector<QString>{"/tmp/some folder", "/", "/tmp/b.txt"}));
}

// A file manager on a private bus: records the URIs it was asked to show.
class FakeFileManager : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Runs on the service connection's thread while the test thread is blocked in showItem. Only
    // ShowItems with two arguments is answered. The URI list in its first argument is appended
    // under the mutex because shown() reads it from the test thread.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "ShowItems" || message.arguments().size() != 2)
            return false;
        {
            std::lock_guard lock(m_mutex);
            m_shown += message.arguments().at(0).toStringList();
        }
        connection.send(message.createReply());
        return true;
    }
    QStringList shown() const {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_shown;
};

TEST(LinuxDesktop, AFileManagerOnTheBusSelectsTheItem) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForStarted(5000));
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    // The daemon prints its address as the first line of its output. Setting it as the session bus
    // address makes the Desktop created below talk to this bus.
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8().constData(), 1);
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, "fake-file-manager");
        ASSERT_TRUE(service.isConnected());
        // The service answers from a thread of its own while the caller blocks.
        QThread serviceThread;
        FakeFileManager manager;
        manager.moveToThread(&serviceThread);
        serviceThread.start();
        ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/FileManager1", &manager));
        ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));

        std::vector<QString> opened;
        auto desktop = recordingDesktop(opened);
        EXPECT_TRUE(desktop->showItem(utf8ToGb("/tmp/a b/中.txt")));
        // The engine-text path comes back as a percent-encoded UTF-8 file URI: the space becomes
        // %20 and the Chinese character its three bytes. An empty opened shows that the parent
        // folder was not opened as well.
        EXPECT_EQ(manager.shown().join('|').toStdString(), "file:///tmp/a%20b/%E4%B8%AD.txt");
        EXPECT_TRUE(opened.empty());
        // Teardown runs in this order: unregister the object, stop the thread, then drop the named
        // connection and the daemon. Otherwise the object could be called after it is gone.
        service.unregisterObject("/org/freedesktop/FileManager1");
        serviceThread.quit();
        serviceThread.wait();
    }
    QDBusConnection::disconnectFromBus("fake-file-manager");
    daemon.kill();
    daemon.waitForFinished(5000);
}

} // namespace
