/*
 * Tests the logind-backed power actions: which D-Bus call each action makes, and what happens when
 * logind refuses or is absent. The tests also check the GB-encoded question and failure texts that
 * go with each action. Every fixture test gets a fresh FakeLogind and hands its client to
 * LogindPower as both constructor arguments. The fake records each call it receives, and takeCalls
 * hands back that record for comparison.
 */
#include "system/power_actions.h"

#include "core/codec.h"
#include "support/fake_logind.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qv {
namespace {

class PowerTest : public ::testing::Test {
protected:
    // Creates one QCoreApplication for the whole suite, only if none exists yet. argc is static
    // because Qt keeps a reference to it for the application's lifetime.
    static void SetUpTestSuite() {
        static int argc = 0;
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, nullptr);
    }
    void SetUp() override {
        // A fresh fake bus per test, so recorded calls and refusal settings never carry over from
        // one test to the next.
        m_bus = std::make_unique<test::FakeLogind>();
        ASSERT_TRUE(m_bus->started());
    }
    std::unique_ptr<test::FakeLogind> m_bus;
};

TEST_F(PowerTest, EachActionCallsLogindWithTheRightFlags) {
    LogindPower power(m_bus->client(), m_bus->client(), 5000);
    struct Case {
        PowerAction action;
        bool force;
        const char* call;
    };
    // Unforced actions call the plain logind methods. Forced ones call the WithFlags variants with
    // the flag value 16. Log-off is forced or not, but always the same Terminate call here.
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
        // Each pass expects exactly one call since the previous take, so a stray extra call or
        // retry fails the case.
        EXPECT_EQ(m_bus->takeCalls(), QStringList{c.call});
    }
}

TEST_F(PowerTest, LoggingOffAsksTheSessionManagerUnlessForced) {
    // With a session manager on the bus, an unforced log-off goes to it. A forced one still ends
    // the session through logind.
    m_bus->addSessionManager();
    LogindPower power(m_bus->client(), m_bus->client(), 5000);
    EXPECT_TRUE(power.run(PowerAction::logOff, false).ok);
    EXPECT_EQ(m_bus->takeCalls(), QStringList{"SessionManager:Logout(1)+i"});
    EXPECT_TRUE(power.run(PowerAction::logOff, true).ok);
    EXPECT_EQ(m_bus->takeCalls(), QStringList{"auto:Terminate()+i"});
}

TEST_F(PowerTest, RefusalsFailAndOldLogindGetsThePlainCall) {
    LogindPower power(m_bus->client(), m_bus->client(), 5000);
    m_bus->refuse(true);
    const PowerResult refused = power.run(PowerAction::powerOff, false);
    EXPECT_FALSE(refused.ok);
    // The refusing D-Bus error name is carried in the result's error text.
    EXPECT_NE(refused.error.find("BlockedByInhibitorLock"), std::string::npos);
    // Discards the refused call so the next expectation sees only the calls of the reboot.
    m_bus->takeCalls();

    // A logind without the skip flag answers InvalidArgs; the plain call follows.
    m_bus->refuse(false, true);
    EXPECT_TRUE(power.run(PowerAction::reboot, true).ok);
    EXPECT_EQ(m_bus->takeCalls(), (QStringList{"login1:RebootWithFlags(16)+i", "login1:Reboot(true)+i"}));

    // With logind gone from the bus, the run fails rather than succeeding silently.
    m_bus->removeLogind();
    EXPECT_FALSE(power.run(PowerAction::suspend, false).ok);
}

// What logind answers when it refuses becomes the reason the user reads.
TEST_F(PowerTest, RefusalsSayWhy) {
    LogindPower power(m_bus->client(), m_bus->client(), 5000);
    struct Case {
        const char* errorName; // null: logind is gone from the bus
        const char* reason;
    } cases[] = {
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "需要身份验证"},
        {"org.freedesktop.DBus.Error.AccessDenied", "权限不足"},
        {"org.freedesktop.login1.BlockedByInhibitorLock", "被其他程序阻止"},
        {"org.example.Unheard", nullptr},
        {nullptr, "不可用"},
    };
    // Each case refuses one power-off with a given error name, or removes logind. The failure text
    // must open with the power-off failure header. A reason, when one is known, must appear after
    // the reason marker.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorName ? c.errorName : "no logind");
        if (c.errorName)
            m_bus->refuseWith(QString::fromLatin1(c.errorName));
        else
            m_bus->removeLogind();
        const PowerResult r = power.run(PowerAction::powerOff, false);
        ASSERT_FALSE(r.ok);
        // powerFailureText returns GB-encoded text, so it is converted to UTF-8 before comparing
        // with the literals.
        const std::string text = gbToUtf8(powerFailureText(PowerAction::powerOff, r.error));
        EXPECT_EQ(text.rfind("关机操作执行失败！", 0), 0u) << text;
        if (c.reason)
            EXPECT_NE(text.find(c.reason, text.find("原因：")), std::string::npos) << text;
        else
            EXPECT_EQ(text, "关机操作执行失败！"); // nothing made up for an error we do not know
    }
}

TEST(PowerTexts, QuestionAndFailureTexts) {
    // The texts are GB-encoded, so expected values go through utf8ToGb. A forced question adds a
    // second paragraph after a blank CRLF line.
    EXPECT_EQ(powerQuestion(PowerAction::powerOff, false), utf8ToGb("您确定要关机吗?"));
    EXPECT_EQ(powerQuestion(PowerAction::hibernate, true),
              utf8ToGb("您确定要冬眠吗?\r\n\r\n由于您按下了Ctrl键，因此若选择是将强制冬眠"));
    EXPECT_EQ(powerFailureTitle(), utf8ToGb("任务执行失败"));
    EXPECT_EQ(powerFailureText(PowerAction::logOff), utf8ToGb("注销操作执行失败！"));
    EXPECT_EQ(powerActionName(PowerAction::suspend), utf8ToGb("休眠"));
}

} // namespace
} // namespace qv
