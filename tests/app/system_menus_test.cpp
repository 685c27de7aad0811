// The update check, the context-menu entries and the power actions as the menus drive them.

#include "app_fixture.h"

#include "app/notices/notices.h"
#include "app/notices/tip_window.h"
#include "core/codec.h"
#include "settings/settings_store.h"
#include "support/fake_logind.h"
#include "support/local_http_server.h"
#include "system/power_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Clears the proxy variables from the environment so no request to the local HTTP servers is sent
// through a proxy, and points XDG_DATA_HOME into the test's own folder, where the context-menu
// entries are written and later checked.
class SystemMenusTest : public AppTest {
protected:
    // The base SetUp runs first because m_dir, used for the data home, comes from it.
    void SetUp() override {
        AppTest::SetUp();
        // Both the lower-case and the upper-case spellings are removed, since either can set a
        // proxy.
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "ALL_PROXY", "HTTPS_PROXY"})
            ::unsetenv(name);
        m_dataHome = (m_dir->path() / "share").string();
        ::setenv("XDG_DATA_HOME", m_dataHome.c_str(), 1);
    }
    // The power service is cleared before the window goes, so no later test reaches the
    // LogindPower that lived in the body of the power test.
    void TearDown() override {
        setPowerService(nullptr);
        AppTest::TearDown();
        ::unsetenv("XDG_DATA_HOME");
    }
    // Finds a menu action by its path of menu titles, such as "&3、功能/&4、启动时检查更新".
    QAction* item(const char* path) { return m_window->action(QString::fromUtf8(path)); }
    // The title and text of the last balloon shown; the tests compare them with the expected
    // notices.
    QString balloonTitle() { return m_window->notices()->lastBalloonTitle(); }
    QString balloonText() { return m_window->notices()->lastBalloonText(); }
    // Clicks an item and answers the question box (if one opens) with `button`; NoButton presses
    // Enter, as a user typing ahead would.
    QString answerPower(int code, bool force, QMessageBox::StandardButton button) {
        // The text lives in a shared pointer so the handler can fill it after this call has set it
        // up. If no box opens, as after "以上操作都不予询问", the handler never runs and the returned text
        // stays empty.
        auto question = std::make_shared<QString>();
        whenModal(
            [question, button](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                *question = box->text();
                // Return presses the box's default button, which the power test expects to be
                // "No".
                if (button == QMessageBox::NoButton)
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    box->button(button)->click();
            },
            1000);
        // Codes as the power test uses them: 1 shutdown, 2 reboot, 4 suspend, 5 hibernate; force
        // is what holding Ctrl sets.
        m_window->runPowerAction(code, force);
        // Settling lets the bus call and any failure balloon land before the caller reads them.
        settle();
        return *question;
    }
    std::string m_dataHome;
};

// A minimal release page with the version after its label, served as the body of the local
// server's reply.
std::string releasePage(const std::string& version) { return "<p>最新版本：" + version + "</p>\r\n"; }

TEST_F(SystemMenusTest, MenuCheckAnnouncesEachOutcome) {
    LocalHttpServer newer({200, releasePage("2.3"), {}, 0});
    ASSERT_TRUE(settingsStore().writeValue("检查更新", "发布页", newer.url("/r.html")));
    ASSERT_TRUE(settingsStore().writeValue("检查更新", "下载页", "http://127.0.0.1:1/download.html"));
    // The automatic check at start is off, so the only request the server gets comes from the
    // menu.
    ASSERT_TRUE(settingsStore().storeToggle("检查更新", "自动检查", false)); // the menu check only
    MainWindow& w = start();
    QAction* check = item("&4、信息/&4、检查更新");
    check->trigger();
    EXPECT_FALSE(check->isEnabled()); // one check at a time
    EXPECT_EQ(balloonText(), QString::fromUtf8("正在检测 Quorvane 是否有最新发布版..."));
    // Settling waits for the reply, after which the item is enabled again.
    settle();
    EXPECT_TRUE(check->isEnabled());
    TipWindow* tip = w.notices()->tipWindow();
    EXPECT_EQ(tip->titleText(), QString::fromUtf8("已有新版本"));
    EXPECT_TRUE(tip->bodyText().contains(QString::fromUtf8("最新版本为：2.3")));
    EXPECT_TRUE(tip->hasAction());

    // A page whose version the app does not count as newer, so "未发现新版本" is shown.
    LocalHttpServer same({200, releasePage("2.2.2.0125"), {}, 0});
    ASSERT_TRUE(settingsStore().writeValue("检查更新", "发布页", same.url()));
    check->trigger();
    settle();
    EXPECT_EQ(balloonTitle(), QString::fromUtf8("未发现新版本"));

    // Refused, and nothing configured: both fail with the error icon.
    const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/";
    // A closed port refuses the connection, and an empty address has nothing to ask; both must end
    // in the failure balloon.
    for (const std::string& url : {refused, std::string()}) {
        ASSERT_TRUE(settingsStore().writeValue("检查更新", "发布页", url));
        check->trigger();
        settle();
        EXPECT_TRUE(balloonText().startsWith(QString::fromUtf8("检测最新版失败！")));
        EXPECT_EQ(w.notices()->lastBalloonIcon(), 3);
    }
}

TEST_F(SystemMenusTest, AutomaticCheckIsQuietAndCanBeSwitchedOff) {
    LocalHttpServer same({200, releasePage("2.2.2.0125"), {}, 0});
    ASSERT_TRUE(settingsStore().writeValue("检查更新", "发布页", same.url()));
    MainWindow& w = start();
    const QString before = balloonTitle();
    // Exactly one request, the automatic check made at start.
    ASSERT_TRUE(waitFor([&] { return same.requests().size() == 1; }, 5000));
    settle();
    EXPECT_EQ(balloonTitle(), before); // up to date: nothing is said
    EXPECT_TRUE(w.action(QString::fromUtf8("&4、信息/&4、检查更新"))->isEnabled());
    stop();

    // Switched off (a stored option): the next run asks nobody.
    start();
    QAction* autoCheck = item("&3、功能/&4、启动时检查更新");
    EXPECT_TRUE(autoCheck->isChecked());
    // Unchecking stores the option as "假" in GB encoding, hence the gbToUtf8 conversion below.
    autoCheck->trigger();
    EXPECT_EQ(gbToUtf8(settingsStore().readValue("检查更新", "自动检查")), "假");
    stop();
    start();
    EXPECT_FALSE(item("&3、功能/&4、启动时检查更新")->isChecked());
    // Waiting gives a startup check time to happen; the count stays at the one request from the
    // first run.
    pump(2500);
    settle();
    EXPECT_EQ(same.requests().size(), 1u);
}

TEST_F(SystemMenusTest, ContextMenuEntriesAreAddedAndRemoved) {
    start();
    // No file manager on PATH: nothing to add to, and that is said.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const fs::path bin = m_dir->path() / "bin";
    fs::create_directories(bin);
    ::setenv("PATH", bin.c_str(), 1);
    item("&3、功能/&9、集成右键/&1、添加右键菜单")->trigger();
    EXPECT_EQ(balloonTitle(), QString::fromUtf8("添加失败"));

    // A file manager (a stand-in for Dolphin) is found: its entries are written.
    std::ofstream(bin / "dolphin") << "#!/bin/sh\n";
    // The script must be executable to count as found on PATH.
    fs::permissions(bin / "dolphin", fs::perms::owner_all);
    item("&3、功能/&9、集成右键/&1、添加右键菜单")->trigger();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(balloonTitle(), QString::fromUtf8("添加完毕"));
    EXPECT_EQ(balloonText(), QString::fromUtf8("资源管理器的右键启动菜单项已添加！"));
    EXPECT_TRUE(fs::exists(m_dataHome + "/kio/servicemenus/quorvane.desktop"));
    // "新建目录" records the folders that adding created; removing deletes them and clears the value.
    EXPECT_FALSE(settingsStore().readValue("集成右键", "新建目录").empty());

    item("&3、功能/&9、集成右键/&2、删除右键菜单")->trigger();
    EXPECT_EQ(balloonTitle(), QString::fromUtf8("删除完毕"));
    EXPECT_FALSE(fs::exists(m_dataHome)); // the folders adding created are gone too
    EXPECT_TRUE(settingsStore().readValue("集成右键", "新建目录").empty());

    // Nowhere to write: the failure is said, not hidden behind a success balloon.
    ::setenv("XDG_DATA_HOME", "/proc/quorvane-test", 1);
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    // The file manager is on PATH again, so only the write under /proc can fail.
    item("&3、功能/&9、集成右键/&1、添加右键菜单")->trigger();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(balloonTitle(), QString::fromUtf8("添加失败"));
    EXPECT_EQ(m_window->notices()->lastBalloonIcon(), 3);
}

TEST_F(SystemMenusTest, PowerActionsAskThenCallLogind) {
    FakeLogind bus;
    ASSERT_TRUE(bus.started());
    LogindPower power(bus.client(), bus.client(), 5000);
    // The window's power actions now go to the fake logind bus, whose calls takeCalls returns and
    // empties.
    setPowerService(&power);
    start();

    EXPECT_EQ(answerPower(1, false, QMessageBox::No), QString::fromUtf8("您确定要关机吗?"));
    EXPECT_TRUE(bus.takeCalls().isEmpty()); // "No" calls nothing
    EXPECT_EQ(answerPower(1, false, QMessageBox::NoButton), QString::fromUtf8("您确定要关机吗?"));
    EXPECT_TRUE(bus.takeCalls().isEmpty()); // Enter answers "No"

    EXPECT_EQ(answerPower(2, true, QMessageBox::Yes),
              QString::fromUtf8("您确定要重启吗?\n\n由于您按下了Ctrl键，因此若选择是将强制重启"));
    EXPECT_EQ(bus.takeCalls(), QStringList{"login1:RebootWithFlags(16)+i"});

    // Not asking any more: stored inverted, and the action starts at once.
    item("&3、功能/&6、关闭电脑/&6、以上操作都不予询问")->trigger();
    EXPECT_EQ(gbToUtf8(settingsStore().readValue("关闭系统", "是否提示")), "假");
    EXPECT_TRUE(answerPower(4, false, QMessageBox::Yes).isEmpty());
    EXPECT_EQ(bus.takeCalls(), QStringList{"login1:Suspend(true)+i"});

    // From here on the fake bus refuses calls, which the window reports with a warning balloon.
    bus.refuse(true);
    answerPower(5, false, QMessageBox::Yes);
    EXPECT_EQ(balloonTitle(), QString::fromUtf8("任务执行失败"));
    EXPECT_EQ(balloonText(), QString::fromUtf8("冬眠操作执行失败！\r\n原因：被其他程序阻止（可按住 Ctrl 键强制执行）"));
    EXPECT_EQ(m_window->notices()->lastBalloonIcon(), 2);

    item("&3、功能/&6、关闭电脑/&7、说明")->trigger();
    EXPECT_EQ(m_window->notices()->tipWindow()->titleText(), QString::fromUtf8("操作提示"));
}

} // namespace
} // namespace qv::test
