// One window for many starts, on a private session bus of the test's own.

#include "app/main/single_instance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Runs its own dbus-daemon and reads the bus address from the daemon's first output line.
// started() stays false when the daemon is not found or prints nothing within 10 s.
class PrivateBus {
public:
    PrivateBus() {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            return;
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Each connection opened through connect() is dropped before the daemon is killed.
    ~PrivateBus() {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    bool started() const { return !m_address.isEmpty(); }
    QDBusConnection connect(const QString& name) {
        // Kept so the destructor can disconnect it by name.
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

TEST(SingleInstance, ASecondStartHandsItsPathsToTheFirst) {
    PrivateBus bus;
    if (!bus.started())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    // Two instances on the same private bus, under different connection names. Only the first
    // claim can succeed.
    SingleInstance first(bus.connect("first")), second(bus.connect("second"));
    ASSERT_TRUE(first.claim());
    EXPECT_FALSE(second.claim()) << "two programs answer for the same name";

    std::vector<std::vector<std::string>> received;
    // Collects each path list the first instance receives.
    QObject::connect(&first, &SingleInstance::pathsReceived,
                     [&](const std::vector<std::string>& paths) { received.push_back(paths); });
    // Names as a file manager passes them: bytes that are not UTF-8, a newline, a leading dash.
    const std::vector<std::string> paths = {"/tmp/gb\xd6\xd0", "/tmp/new\nline", "/tmp/-dash", "/tmp/two words"};
    // No event loop runs between handOver and the size check, so the test needs pathsReceived to
    // have fired by the time handOver returns.
    ASSERT_TRUE(second.handOver(paths));
    ASSERT_EQ(received.size(), 1u);
    // The paths come back in order and byte for byte equal.
    EXPECT_EQ(received[0], paths);
    // No paths: the running window is only brought up.
    ASSERT_TRUE(second.handOver({}));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[1].empty());
}

TEST(SingleInstance, WithNobodyRunningTheHandOverFailsAndTheStartGoesOnAlone) {
    PrivateBus bus;
    if (!bus.started())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    SingleInstance alone(bus.connect("alone"));
    // Nobody has claimed the name on this bus, so there is no one to hand over to.
    EXPECT_FALSE(alone.handOver({"/tmp"}));
    // The address does not exist, so both the claim and the handover fail.
    SingleInstance noBus(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "none"));
    EXPECT_FALSE(noBus.claim());
    EXPECT_FALSE(noBus.handOver({"/tmp"}));
    // This connection was not opened through PrivateBus, so it is dropped here by hand.
    QDBusConnection::disconnectFromBus("none");
}

} // namespace
} // namespace qv
