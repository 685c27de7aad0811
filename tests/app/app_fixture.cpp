/*
 * Shared helpers for the GUI tests. A global environment creates one QApplication before any test
 * and destroys it after the last one. The helpers drive the event loop in short slices until a
 * condition holds, a time passes or a modal dialog appears. AppTest gives each test a fresh
 * temporary folder and makes sure the replace panel has a name transform. start creates the real
 * MainWindow and waits for its start-up work; stop waits for workers before destroying the window.
 */
#include "app_fixture.h"

#include <QPalette>

#include "app/lists/file_list_model.h"
#include "core/codec.h"
#include "engine/panel_registry.h"
#include "core/text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace qv::test {
namespace {

// The widgets need one application object for the whole run.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // rather than locals of SetUp.
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        qputenv("QUORVANE_MUTE", "1");
        m_app = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

// gtest takes ownership of the environment. The static initializer registers it before any test
// runs.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Until the replace panel's own transform is registered, the tests use a plain one: every
// occurrence of 编辑框替换源 in the whole name becomes 编辑框替换标.
NameTransform plainReplace(const PanelState& state, std::string&) {
    const std::string from = state.text("编辑框替换源"), to = state.text("编辑框替换标");
    return [from, to](const std::string& name, const std::string&) {
        // An empty source text leaves the name unchanged instead of replacing every empty match.
        return from.empty() ? name : replaceAll(name, from, to);
    };
}

} // namespace

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so a condition already true returns at once, even
    // with ms 0.
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // This destroys objects passed to deleteLater while waiting; processEvents called here
        // does not do that by itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Only ASCII goes through key clicks. Every other character is delivered as a
        // one-character input-method commit, as a real input method would send it.
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &commit);
        }
    }
}

void whenModal(std::function<void(QWidget*)> answer, int ms) {
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, answer, started, ms] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The timer stops before answer runs, so a dialog opened from inside answer does not
            // trigger it again. The parentless timer is freed through deleteLater on both exits.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        } else if (started->elapsed() > ms) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

void AppTest::SetUp() {
    m_dir = std::make_unique<TempDir>();
    // A registered transform is kept; the plain one only fills the gap.
    if (!nameTransformFactory(panelReplace))
        registerNameTransform(panelReplace, plainReplace);
}

void AppTest::TearDown() {
    stop();
    m_dir.reset();
}

MainWindow& AppTest::start(const QStringList& paths) {
    std::vector<std::string> diskPaths;
    for (const QString& p : paths)
        diskPaths.push_back(QFile::encodeName(p).toStdString());
    return startWithDiskPaths(std::move(diskPaths));
}

MainWindow& AppTest::startWithDiskPaths(std::vector<std::string> diskPaths) {
    m_window = std::make_unique<MainWindow>(std::move(diskPaths));
    // Exit requests are recorded in m_exitCode instead of ending the test process, and every
    // restart request reports success.
    m_window->setExitHandler([this](int code) { m_exitCode = code; });
    m_window->setRestartHandler([] { return true; });
    m_window->show();
    // After a failed wait, the test goes on and settle still runs.
    EXPECT_TRUE(waitFor([this] { return m_window->startupDone(); }));
    settle();
    return *m_window;
}

void AppTest::stop() {
    if (!m_window)
        return;
    // Waiting for workers first means the window is destroyed with none of them running. The short
    // pump afterwards lets events queued during destruction run.
    settle();
    m_window.reset();
    pump(20);
}

void AppTest::settle() {
    // The result of the wait is not checked. After 15 seconds, settle goes on and still polls the
    // list model.
    waitFor([this] { return m_window->activeWorkers() == 0 && !m_window->busyQuietly(); }, 15000);
    m_window->listModel()->poll();
    QCoreApplication::processEvents();
}

QString AppTest::makeFolder(const std::string& name, const std::vector<std::string>& files) {
    for (const std::string& f : files)
        m_dir->write(name + "/" + f, "x");
    // This makes the folder even when files is empty, since writing files is the only other step
    // that creates it.
    std::filesystem::create_directories(m_dir->path() / name);
    return QString::fromStdString((m_dir->path() / name).string());
}

// A dark palette as a dark desktop theme gives it.
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), text(0xe8, 0xe8, 0xe8), base(0x1e, 0x1e, 0x1e);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7f, 0xd1));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    return p;
}

} // namespace qv::test
