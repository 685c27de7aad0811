// The desktop program's run history: a run killed with the program is offered for undo at the
// next start, the history window undoes any run, and a load no longer loses the last run.

#include "app/lists/file_list_model.h"
#include "app/notices/notices.h"
#include "app/notices/tip_window.h"
#include "app/panels/panel_window.h"
#include "app/dialogs/run_history_window.h"
#include "app_fixture.h"
#include "core/codec.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class RunHistoryWindowTest : public AppTest {
protected:
    // Clicks the replace panel's button before looking up its two line edits by object name, then
    // types the source text and the target text into them in that order.
    void replaceInPanel(const QString& from, const QString& to) {
        MainWindow& w = *m_window;
        QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
        typeText(w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换源")), from);
        typeText(w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标")), to);
    }
    // Selects the folder in the tree, with false as the second argument, and triggers the load
    // action by its menu path. settle() then pumps events so the list is filled before the caller
    // counts rows.
    void loadFolder(const QString& folder) {
        m_window->selectTreeFolder(folder, false);
        m_window->action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
        settle();
    }
};

// Shared by both halves of the kill test. The parent writes this many files and checks each one
// after the undo. The child checks the list size against it and derives its kill point from it:
// 20000 * 3 / 4 = 15000 in integer arithmetic.
constexpr int kKillFiles = 20000;

// The child half of the kill test: loads the folder, renames it, and is killed by SIGKILL once
// about half of the renames are made (the progress of the run's second half says how many).
TEST_F(RunHistoryWindowTest, KilledChild) {
    // Only the parent test below sets both variables. Run on its own, this test skips.
    const char* folder = std::getenv("QV_KILL_CHILD_FOLDER");
    const char* state = std::getenv("QV_KILL_CHILD_STATE");
    if (!folder || !state)
        GTEST_SKIP() << "the child process of KilledMidRunIsOfferedAtTheNextStartAndUndone";
    // Set before start(), so the history this run writes lands where the parent's next start reads
    // it.
    setenv("XDG_STATE_HOME", state, 1); // the parent's run history
    MainWindow& w = start();
    loadFolder(QString::fromUtf8(folder));
    ASSERT_EQ(w.listModel()->rowCount(), kKillFiles);
    replaceInPanel(QStringLiteral("file_"), QStringLiteral("done_"));
    // Set once settle() returns. It ends the watcher loop when the run finishes without reaching
    // the kill point, so join() does not wait forever.
    std::atomic<bool> over{false};
    std::thread killer([&] {
        // Renames run in the second half of the progress: kill at three quarters.
        while (!over) {
            // SIGKILL ends the process at once: no destructors or exit handlers run, so the
            // journal is left exactly as it stood at that moment.
            if (const auto task = w.fileList().tasks().current(); task && task->progress() >= kKillFiles * 3 / 4)
                ::raise(SIGKILL);
            std::this_thread::yield();
        }
    });
    // trigger() starts the renames and settle() pumps events while they run; the watcher thread
    // fires somewhere in that span.
    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    settle();
    over = true;
    killer.join();
    // Reached only if the watcher never fired. The message goes to standard output, which the
    // parent prints when the exit was not a crash.
    FAIL() << "the run ended before the kill";
}

TEST_F(RunHistoryWindowTest, KilledMidRunIsOfferedAtTheNextStartAndUndone) {
    // Each file holds its own index as text, so after the undo every name can be checked against
    // its content.
    for (int i = 0; i < kKillFiles; ++i)
        m_dir->write("big/file_" + std::to_string(i) + ".txt", std::to_string(i));
    const QString folder = QString::fromStdString((m_dir->path() / "big").string());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_KILL_CHILD_FOLDER", folder);
    // Points the child at the parent's XDG_STATE_HOME, so the start further down finds the run the
    // child left behind.
    env.insert("QV_KILL_CHILD_STATE", QString::fromLocal8Bit(std::getenv("XDG_STATE_HOME")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    // Runs this same test binary with a filter that selects only the KilledChild test.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RunHistoryWindowTest.KilledChild"});
    // Waits up to 120 s for the child. A timeout fails here. A normal exit fails on the next line
    // and prints the child's output.
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
    int renamed = 0;
    for (const auto& e : fs::directory_iterator(m_dir->path() / "big"))
        renamed += e.path().filename().string().rfind("done_", 0) == 0 ? 1 : 0;
    // Taken together, the two bounds prove the kill fell after the first rename and before the
    // last one.
    ASSERT_GT(renamed, 0) << "the kill did not land mid-run";
    ASSERT_LT(renamed, kKillFiles) << "the kill did not land mid-run";

    // This start reads the interrupted run from the history and shows the recovery box.
    MainWindow& w = start();
    auto* box = w.findChild<QMessageBox*>(QStringLiteral("恢复提示"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("项更改")));
    box->findChild<QPushButton*>(QStringLiteral("按钮恢复撤销"))->click();
    // Undoing up to 20000 renames gets 60 s; waitFor polls the status text until then.
    ASSERT_TRUE(waitFor([&] { return w.statusText().startsWith(QStringLiteral("撤销完毕")); }, 60000));
    settle();
    // The restored count in the status must equal the number of done_ files counted on disk above.
    EXPECT_EQ(w.statusText(), QStringLiteral("撤销完毕：恢复 %1 项").arg(renamed));
    for (int i = 0; i < kKillFiles; ++i)
        ASSERT_EQ(m_dir->read("big/file_" + std::to_string(i) + ".txt"), std::to_string(i)) << i;
    // Undone, it is offered no more.
    stop();
    // A fresh start after stop() shows whether the undone run is still offered.
    start();
    EXPECT_EQ(m_window->findChild<QMessageBox*>(QStringLiteral("恢复提示")), nullptr);
}

TEST_F(RunHistoryWindowTest, TheHistoryWindowUndoesAnEarlierRunAfterALoad) {
    const QString folder = makeFolder("songs", {"a_1.txt", "a_2.txt"});
    MainWindow& w = start();
    loadFolder(folder);
    replaceInPanel(QStringLiteral("a_"), QStringLiteral("b_"));
    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    settle();
    ASSERT_TRUE(fs::exists(m_dir->path() / "songs" / "b_1.txt"));
    // With the history on, a load asks nothing: the run stays in the history.
    loadFolder(folder);
    // The reload gives back both files, now under their new names.
    EXPECT_EQ(w.listModel()->rowCount(), 2);
    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger();
    settle();
    // With the last run no longer undoable from the menu, the plain undo action reports through a
    // balloon.
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("不能撤销"));

    w.action(QStringLiteral("&1、操作/更名历史(&H)..."))->trigger();
    RunHistoryWindow* history = w.runHistoryWindow();
    ASSERT_NE(history, nullptr);
    // Exactly one run is listed. Column 3 holds its file count, 2, and column 4 its state.
    ASSERT_EQ(history->list()->topLevelItemCount(), 1);
    const QTreeWidgetItem* item = history->list()->topLevelItem(0);
    EXPECT_EQ(item->text(1), QStringLiteral("替换"));
    EXPECT_EQ(item->text(3), QStringLiteral("2"));
    EXPECT_EQ(item->text(4), QStringLiteral("完成"));
    // Armed before the click, because the undo opens a modal message box; the handler presses its
    // OK button so the click returns.
    whenModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    history->undoButton()->click();
    settle();
    EXPECT_TRUE(fs::exists(m_dir->path() / "songs" / "a_1.txt") && fs::exists(m_dir->path() / "songs" / "a_2.txt"));
    EXPECT_EQ(w.statusText(), QStringLiteral("撤销完毕：恢复 2 项"));
    // After the undo the row's state text changes and the undo button is disabled for this run.
    EXPECT_EQ(history->list()->topLevelItem(0)->text(4), QStringLiteral("已撤销"));
    EXPECT_FALSE(history->undoButton()->isEnabled());
}

TEST_F(RunHistoryWindowTest, AnUndoThatSkipsEntriesSaysWhichAndWhy) {
    const QString folder = makeFolder("skip", {"a_1.txt", "a_2.txt"});
    MainWindow& w = start();
    loadFolder(folder);
    replaceInPanel(QStringLiteral("a_"), QStringLiteral("b_"));
    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    settle();
    // Another program moves one renamed file away.
    fs::rename(m_dir->path() / "skip" / "b_2.txt", m_dir->path() / "b_2.txt");
    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger();
    settle();
    // One file was restored and one was not; the status counts both.
    EXPECT_EQ(w.statusText(), QStringLiteral("撤销完毕：恢复 1 项，1 项未恢复"));
    ASSERT_TRUE(w.notices()->tipWindowLoaded());
    EXPECT_EQ(w.notices()->tipWindow()->titleText(), QStringLiteral("操作失败！"));
    // The tip body names the moved file and the name it could not go back to. On failure the whole
    // body is printed.
    EXPECT_TRUE(w.notices()->tipWindow()->bodyText().contains(QStringLiteral("【b_2.txt】恢复到【a_2.txt】")))
        << w.notices()->tipWindow()->bodyText().toStdString();
}

} // namespace
} // namespace qv::test
