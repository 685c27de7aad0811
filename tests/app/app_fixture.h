#pragma once
// What the GUI tests share: one QApplication for the whole run, waiting on the event loop, and a
// fixture that starts the real main window on a private configuration folder.

#include "app/main/main_window.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace qv::test {

// A dark palette, as a dark desktop theme gives it.
QPalette darkPalette();

// Runs the event loop until `done` holds or `ms` pass; returns whether it held.
bool waitFor(const std::function<bool()>& done, int ms = 5000);

// Processes events for a while (lets timers and queued calls run).
void pump(int ms);

// Types text into a widget as a user would (Chinese arrives through the input method).
void typeText(QWidget* widget, const QString& text);

// Runs `answer` on the next modal dialog that opens (within `ms`).
void whenModal(std::function<void(QWidget*)> answer, int ms = 5000);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a main window and waits for its start-up jobs; `paths` as the program gets them.
    MainWindow& start(const QStringList& paths = {});
    // The same with paths as on-disk bytes (names that are not UTF-8).
    MainWindow& startWithDiskPaths(std::vector<std::string> diskPaths);
    // Destroys the window (no saving; the close path is tested on its own).
    void stop();
    // Waits until no worker runs and the list has been repainted.
    void settle();
    // A folder of files under the temporary folder; returns its path.
    QString makeFolder(const std::string& name, const std::vector<std::string>& files);

    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    int m_exitCode = -1;
};

} // namespace qv::test
