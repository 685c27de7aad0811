#pragma once
// The notices of the desktop program: balloons at the tray icon (or, without a system tray, a
// small notice inside the main window), tips in TipWindow, and questions in modal message boxes.
// NoticeCenter is also the engine's Notifier, so workers reach it from any thread: their calls
// are carried to the GUI thread (questions wait for the answer there).

#include "app/notices/tip_window.h"
#include "core/run_control.h"

#include <QFrame>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace qv {


// The notice shown in the main window's bottom-right corner when there is no system tray.
class BalloonNotice : public QFrame {
    Q_OBJECT
public:
    explicit BalloonNotice(QWidget* parent);
    void showNotice(const QString& title, const QString& text, int iconKind);
    QString title() const;
    QString text() const;
    // Keeps the notice in the parent's bottom-right corner.
    void place();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_text;
    QTimer m_hideTimer;
};

class NoticeCenter : public QObject, public Notifier {
    Q_OBJECT
public:
    // `window` is the main window: it owns the tip window and the in-window notice.
    explicit NoticeCenter(QWidget* window);
    ~NoticeCenter() override;

    // Notifier: any thread; engine text.
    void showBalloon(const std::string& title, const std::string& text, int iconKind) override;
    void showTip(const std::string& title, const std::string& text) override;
    bool ask(const std::string& title, const std::string& text) override;

    // GUI thread.
    void balloon(const QString& title, const QString& text, int iconKind);
    void tip(const QString& title, const QString& text, const QString& link = {}, std::function<void()> callback = {});
    void hideTip();
    TipWindow* tipWindow(); // loaded on first use
    bool tipWindowLoaded() const { return m_tip != nullptr; }

    // The tray icon: asked for once at the end of start-up, removed on close. A tray that starts
    // later (a panel after an autostarted program) gets the icon then; while there is none,
    // balloons show inside the window.
    void addTrayIcon(const QIcon& icon, QMenu* menu);
    void removeTrayIcon();
    bool trayShown() const { return m_trayUp; }
    // How the tray is looked for, and how often (tests put a tray of their own here).
    void setTrayProbe(std::function<bool()> probe, int intervalMs);
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    BalloonNotice* inWindowNotice() const { return m_notice; }

    // The last balloon, for the status of the window and the tests.
    QString lastBalloonTitle() const { return m_lastTitle; }
    QString lastBalloonText() const { return m_lastText; }
    int lastBalloonIcon() const { return m_lastIcon; }

    // Cuts a text to at most `bytes` bytes of engine text without splitting a character.
    static QString cutToBytes(const QString& text, int bytes);

signals:
    void balloonShown(const QString& title, const QString& text, int iconKind);
    void trayActivated(int reason);

private:
    void checkTray();

    QWidget* m_window;
    QPointer<TipWindow> m_tip;
    QSystemTrayIcon* m_tray = nullptr;
    QIcon m_trayIcon;
    QPointer<QMenu> m_trayMenu;
    bool m_trayWanted = false;
    bool m_trayUp = false;
    std::function<bool()> m_trayProbe;
    QTimer m_trayWatch;
    BalloonNotice* m_notice = nullptr;
    QString m_lastTitle, m_lastText;
    int m_lastIcon = 0;
};

// The program's modal question or message: the main window's keep-on-top state is switched off
// while the box is open. Returns the button pressed (QMessageBox::StandardButton). Esc always
// answers Cancel (or No). `defaultButton` is what Enter presses; questions whose yes destroys
// something pass their Cancel or No, so no key typed ahead can complete them.
int modalMessage(QWidget* window, const QString& text, int buttons, int icon, const QString& title = {},
                 int defaultButton = 0);

} // namespace qv
