#include "system/power_actions.h"

#include "core/codec.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace qv {
namespace {

// logind (and optionally a GNOME-style session manager) on a private bus: records each call as
// "Method(args)" with "+i" when interactive authorisation was allowed, and refuses on request.
class FakeService : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QStringList args;
        for (const QVariant& v : message.arguments())
            args << v.toString();
        const QString call = message.path().section('/', -1) + ':' + message.member() + '(' + args.join(',') + ')' +
                             (message.isInteractiveAuthorizationAllowed() ? "+i" : "");
        std::lock_guard lock(m_mutex);
        m_calls << call;
        if (m_refuseAll || (m_refuseFlags && message.member().endsWith("WithFlags")))
            connection.send(message.createErrorReply(
                m_refuseAll ? "org.freedesktop.login1.BlockedByInhibitorLock" : "org.freedesktop.DBus.Error.InvalidArgs",
                "refused"));
        else
            connection.send(message.createReply());
        return true;
    }
    QStringList takeCalls() {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_calls, {});
    }
    void refuse(bool all, bool flags) {
        std::lock_guard lock(m_mutex);
        m_refuseAll = all;
        m_refuseFlags = flags;
    }

private:
    std::mutex m_mutex;
    QStringList m_calls;
    bool m_refuseAll = false;
    bool m_refuseFlags = false;
};

class PowerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 0;
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, nullptr);
    }

    void SetUp() override {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(m_daemon.waitForStarted(5000));
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QDBusConnection service = QDBusConnection::connectToBus(m_address, "fake-login1");
        ASSERT_TRUE(service.isConnected());
        m_fake.moveToThread(&m_thread);
        m_thread.start();
        ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/login1", &m_fake, QDBusConnection::SubPath));
        ASSERT_TRUE(service.registerService("org.freedesktop.login1"));
        m_client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_address, "caller"));
    }

    void TearDown() override {
        QDBusConnection::connectToBus(m_address, "fake-login1").unregisterObject("/org/freedesktop/login1");
        QDBusConnection::connectToBus(m_address, "fake-session").unregisterObject("/org/gnome/SessionManager");
        m_client.reset();
        QDBusConnection::disconnectFromBus("caller");
        QDBusConnection::disconnectFromBus("fake-login1");
        QDBusConnection::disconnectFromBus("fake-session");
        m_thread.quit();
        m_thread.wait();
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    // Puts a session manager on the same bus (which then serves as the session bus too).
    void addSessionManager() {
        QDBusConnection session = QDBusConnection::connectToBus(m_address, "fake-session");
        ASSERT_TRUE(session.registerVirtualObject("/org/gnome/SessionManager", &m_fake));
        ASSERT_TRUE(session.registerService("org.gnome.SessionManager"));
    }

    QProcess m_daemon;
    QString m_address;
    QThread m_thread;
    FakeService m_fake;
    std::unique_ptr<QDBusConnection> m_client;
};

TEST_F(PowerTest, EachActionCallsLogindWithTheRightFlags) {
    LogindPower power(*m_client, *m_client, 5000);
    struct Case {
        PowerAction action;
        bool force;
        const char* call;
    };
    const Case cases[] = {
        {PowerAction::powerOff, false, "login1:PowerOff(true)+i"},
        {PowerAction::reboot, false, "login1:Reboot(true)+i"},
        {PowerAction::suspend, false, "login1:Suspend(true)+i"},
        {PowerAction::hibernate, false, "login1:Hibernate(true)+i"},
        {PowerAction::powerOff, true, "login1:PowerOffWithFlags(16)+i"},
        {PowerAction::reboot, true, "login1:RebootWithFlags(16)+i"},
        {PowerAction::suspend, true, "login1:SuspendWithFlags(16)+i"},
        {PowerAction::hibernate, true, "login1:HibernateWithFlags(16)+i"},
        // No session manager on the bus: logging off ends the caller's session.
        {PowerAction::logOff, false, "auto:Terminate()+i"},
        {PowerAction::logOff, true, "auto:Terminate()+i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_TRUE(power.run(c.action, c.force).ok);
        EXPECT_EQ(m_fake.takeCalls(), QStringList{c.call});
    }
}

TEST_F(PowerTest, LoggingOffAsksTheSessionManagerUnlessForced) {
    addSessionManager();
    LogindPower power(*m_client, *m_client, 5000);
    EXPECT_TRUE(power.run(PowerAction::logOff, false).ok);
    EXPECT_EQ(m_fake.takeCalls(), QStringList{"SessionManager:Logout(1)+i"});
    EXPECT_TRUE(power.run(PowerAction::logOff, true).ok);
    EXPECT_EQ(m_fake.takeCalls(), QStringList{"auto:Terminate()+i"});
}

TEST_F(PowerTest, RefusalsFailAndOldLogindGetsThePlainCall) {
    LogindPower power(*m_client, *m_client, 5000);
    m_fake.refuse(true, false);
    const PowerResult refused = power.run(PowerAction::powerOff, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("BlockedByInhibitorLock"), std::string::npos);
    m_fake.takeCalls();

    // A logind without the skip flag answers InvalidArgs; the plain call follows.
    m_fake.refuse(false, true);
    EXPECT_TRUE(power.run(PowerAction::reboot, true).ok);
    EXPECT_EQ(m_fake.takeCalls(), (QStringList{"login1:RebootWithFlags(16)+i", "login1:Reboot(true)+i"}));

    // No logind at all.
    QDBusConnection::connectToBus(m_address, "fake-login1").unregisterService("org.freedesktop.login1");
    EXPECT_FALSE(power.run(PowerAction::suspend, false).ok);
}

TEST(PowerTexts, QuestionAndFailureTexts) {
    EXPECT_EQ(powerQuestion(PowerAction::powerOff, false), utf8ToGb("您确定要关机吗?"));
    EXPECT_EQ(powerQuestion(PowerAction::hibernate, true),
              utf8ToGb("您确定要冬眠吗?\r\n\r\n由于您按下了Ctrl键，因此若选择是将强制冬眠"));
    EXPECT_EQ(powerFailureTitle(), utf8ToGb("任务执行失败"));
    EXPECT_EQ(powerFailureText(PowerAction::logOff), utf8ToGb("注销操作执行失败！"));
    EXPECT_EQ(powerActionName(PowerAction::suspend), utf8ToGb("休眠"));
}

} // namespace
} // namespace qv
