/*
 * Routes the program's notices to the screen. Balloons go to the system tray when one is up, and
 * otherwise to BalloonNotice, a frame pinned to the main window's bottom-right corner. Tips go to
 * a TipWindow made on first use, and questions go through modalMessage. The Notifier entry points
 * convert engine text and queue the work onto the GUI thread when called from elsewhere; only ask
 * blocks, so it can return the answer. After addTrayIcon a timer polls for a tray, so the icon is
 * docked or hidden as panels come and go, and balloon reads m_trayUp on each call.
 */
#include "app/notices/notices.h"
#include "core/translate.h"

#include "app/widgets/text_lines.h"
#include "app/notices/tip_window.h"
#include "core/codec.h"
#include "core/text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QThread>
#include <QVBoxLayout>

namespace qv {
namespace {

// Compares against the thread the object lives on, which for NoticeCenter is its parent window's
// thread.
bool onGuiThread(const QObject* o) { return QThread::currentThread() == o->thread(); }

// Maps the engine's icon kinds: 2 is a warning, 3 is critical, and any other value is information;
// balloon uses the same mapping for the tray's icons.
QIcon kindIcon(int iconKind) {
    QStyle* style = QApplication::style();
    switch (iconKind) {
    case 2: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case 3: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    default: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    }
}

} // namespace

// ---- BalloonNotice ----

BalloonNotice::BalloonNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("气球提示"));
    setFrameShape(QFrame::StyledPanel);
    // A fixed light background carries its own dark text, whatever the theme's text colour.
    setStyleSheet(QStringLiteral("qv--BalloonNotice{background:#fffbe6;border:1px solid #b08d2c;border-radius:6px;}"
                                 "QLabel{background:transparent;color:#2b2200;}"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    m_icon = new QLabel(this);
    m_icon->setAlignment(Qt::AlignTop);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("气球标题"));
    m_title->setTextFormat(Qt::PlainText);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("气球文本"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(260);
    m_text->setMaximumWidth(380);
    column->addWidget(m_title);
    column->addWidget(m_text);
    row->addLayout(column, 1);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // Watching the parent lets eventFilter move the notice when the window is resized.
    parent->installEventFilter(this);
    hide();
}

void BalloonNotice::showNotice(const QString& title, const QString& text, int iconKind) {
    m_icon->setPixmap(kindIcon(iconKind).pixmap(32, 32));
    m_title->setText(title);
    m_text->setText(withLf(text));
    // The new text changes the size, so the frame is re-sized first; place then anchors the
    // frame's bottom-right corner 12 px from the right edge and 36 px from the bottom.
    adjustSize();
    place();
    show();
    // After raising, the hide timer runs for example 5000 + 60 × 100 = 11000 ms for a
    // 100-character text, and reaches the 20 s cap at 250 characters.
    raise();
    // Long enough to read: five seconds and a little more for every character.
    m_hideTimer.start(std::min(20000, 5000 + 60 * static_cast<int>(text.size())));
}

QString BalloonNotice::title() const { return m_title->text(); }
QString BalloonNotice::text() const { return m_text->text(); }

// Positions the notice from the parent's current size: a 300×80 notice in an 800×600 window lands
// at (488, 484).
void BalloonNotice::place() {
    QWidget* p = parentWidget();
    const QSize s = sizeHint();
    resize(s);
    move(p->width() - s.width() - 12, p->height() - s.height() - 36);
}

// Any click dismisses the notice early; the pending timeout then hides an already hidden widget,
// which does nothing.
void BalloonNotice::mousePressEvent(QMouseEvent*) { hide(); }

bool BalloonNotice::eventFilter(QObject* watched, QEvent* event) {
    // Only the parent's resizes move the notice, and only while it is visible, since a hidden
    // notice is placed again by showNotice; the event is passed on, not consumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

// ---- NoticeCenter ----

NoticeCenter::NoticeCenter(QWidget* window) : QObject(window), m_window(window) {
    // Parented to the window, which therefore owns and deletes it.
    m_notice = new BalloonNotice(window);
    // Both kinds of tray (the StatusNotifier watcher on the session bus, the XEmbed manager
    // selection) come and go with the panel; a look every two seconds costs one round trip.
    m_trayProbe = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    // The poll runs only after addTrayIcon starts the timer.
    m_trayWatch.setInterval(2000);
    connect(&m_trayWatch, &QTimer::timeout, this, &NoticeCenter::checkTray);
}

NoticeCenter::~NoticeCenter() = default;

// Converts the text to engine bytes and returns the original QString untouched if it fits.
// Otherwise it walks whole characters with charBytesAt and keeps the longest prefix that ends
// inside the limit. For example, with a limit of 5 and 2-byte characters, it keeps 4 bytes rather
// than split the third character.
QString NoticeCenter::cutToBytes(const QString& text, int bytes) {
    std::string gb = qstringToGb(text);
    if (static_cast<int>(gb.size()) <= bytes)
        return text;
    size_t end = 0;
    while (end < gb.size()) {
        const size_t next = end + charBytesAt(gb, end);
        if (next > static_cast<size_t>(bytes))
            break;
        end = next;
    }
    return gbToQString(gb.substr(0, end));
}

void NoticeCenter::balloon(const QString& title, const QString& text, int iconKind) {
    // The tray's fields hold 63 bytes of title and 255 bytes of text.
    const QString t = cutToBytes(title, 63);
    const QString x = cutToBytes(text, 255);
    // The cut texts, not the originals, are recorded and emitted, so the status and the tests see
    // what was shown.
    m_lastTitle = t;
    m_lastText = x;
    m_lastIcon = iconKind;
    // m_tray can still exist, hidden, after the tray went away, so m_trayUp decides the route.
    if (m_tray && m_trayUp) {
        const auto icon = iconKind == 2   ? QSystemTrayIcon::Warning
                          : iconKind == 3 ? QSystemTrayIcon::Critical
                                          : QSystemTrayIcon::Information;
        m_tray->showMessage(t, withLf(x), icon);
    } else {
        m_notice->showNotice(t, x, iconKind);
    }
    emit balloonShown(t, x, iconKind);
}

// Made with the main window as owner; m_tip is a QPointer, so it reads null again if that window
// deletes the tip.
TipWindow* NoticeCenter::tipWindow() {
    if (!m_tip)
        m_tip = new TipWindow(m_window);
    return m_tip;
}

void NoticeCenter::tip(const QString& title, const QString& text, const QString& link, std::function<void()> callback) {
    tipWindow()->showTip(title, text, link, std::move(callback));
}

void NoticeCenter::hideTip() {
    if (m_tip)
        m_tip->hideTip();
}

void NoticeCenter::showBalloon(const std::string& title, const std::string& text, int iconKind) {
    // Converted on the calling thread and captured by value, so the queued call does not depend on
    // the caller's strings after it returns.
    const QString t = gbToQString(title), x = gbToQString(text);
    if (onGuiThread(this))
        balloon(t, x, iconKind);
    else
        QMetaObject::invokeMethod(this, [this, t, x, iconKind] { balloon(t, x, iconKind); }, Qt::QueuedConnection);
}

void NoticeCenter::showTip(const std::string& title, const std::string& text) {
    const QString t = gbToQString(title), x = gbToQString(text);
    if (onGuiThread(this))
        tip(t, x);
    else
        QMetaObject::invokeMethod(this, [this, t, x] { tip(t, x); }, Qt::QueuedConnection);
}

bool NoticeCenter::ask(const std::string& title, const std::string& text) {
    const QString t = gbToQString(title), x = gbToQString(text);
    auto question = [this, t, x] {
        // The engine asks before something it cannot take back (a delete, dropping the undo record).
        return modalMessage(m_window, x, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, t,
                            QMessageBox::Cancel) == QMessageBox::Ok;
    };
    // Cancel is the default button, so Enter answers no.
    if (onGuiThread(this))
        return question();
    bool answer = false;
    // The worker waits here until the box is answered; answer can be captured by reference because
    // a blocking queued call returns only after the lambda has run.
    QMetaObject::invokeMethod(this, [&] { answer = question(); }, Qt::BlockingQueuedConnection);
    return answer;
}

void NoticeCenter::addTrayIcon(const QIcon& icon, QMenu* menu) {
    // With a null icon tray mode stays off and no polling starts, so balloons keep showing inside
    // the window.
    if (icon.isNull())
        return; // balloons show inside the window
    m_trayIcon = icon;
    m_trayMenu = menu;
    m_trayWanted = true;
    m_trayWatch.start();
    // The first check runs at once rather than after the first interval, docking the icon
    // immediately when a tray is already there.
    checkTray();
}

void NoticeCenter::setTrayProbe(std::function<bool()> probe, int intervalMs) {
    m_trayProbe = std::move(probe);
    m_trayWatch.setInterval(intervalMs);
}

void NoticeCenter::checkTray() {
    // Once removeTrayIcon has cleared m_trayWanted, the probe is not even called.
    const bool up = m_trayWanted && m_trayProbe();
    // Only a change of state does work, so polling a steady tray costs just the probe.
    if (up == m_trayUp)
        return;
    m_trayUp = up;
    if (!up) {
        // A vanished tray hides the icon without deleting it; the object is reused when the tray
        // returns.
        if (m_tray)
            m_tray->hide();
        return;
    }
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(this);
        m_tray->setObjectName(QStringLiteral("托盘图标"));
        connect(m_tray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { emit trayActivated(static_cast<int>(reason)); });
    }
    // Icon, tooltip and menu are set again on every docking, not only at creation.
    m_tray->setIcon(m_trayIcon);
    m_tray->setToolTip(Tr::tr("程序名称：Quorvane\n程序开发：Vextal工作室\n操作提示：左击隐藏/显示,右击弹出菜单"));
    m_tray->setContextMenu(m_trayMenu);
    m_tray->show(); // a tray that came back docks the icon again
}

// Sets m_trayUp itself because the stopped timer will not call checkTray again; a later
// addTrayIcon then sees a change and docks afresh.
void NoticeCenter::removeTrayIcon() {
    m_trayWanted = false;
    m_trayWatch.stop();
    m_trayUp = false;
    if (m_tray)
        m_tray->hide();
}

int modalMessage(QWidget* window, const QString& text, int buttons, int icon, const QString& title,
                 int defaultButton) {
    // The flag is remembered before it is cleared, so only a window that had it gets it back;
    // changing window flags hides a visible window, hence each show.
    const bool onTop = window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        window->show();
    }
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, withLf(text),
                    static_cast<QMessageBox::StandardButtons>(buttons), window);
    box.setObjectName(QStringLiteral("消息框"));
    box.setTextFormat(Qt::PlainText);
    // A 0 leaves the default button to QMessageBox.
    if (defaultButton != 0)
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    // Escape goes to Cancel if the box has one, else to No; with neither, QMessageBox keeps its
    // own escape choice.
    for (const auto no : {QMessageBox::Cancel, QMessageBox::No})
        if (QAbstractButton* b = box.button(no)) {
            box.setEscapeButton(b);
            break;
        }
    const int answer = box.exec();
    if (onTop) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        window->show();
    }
    return answer;
}

} // namespace qv
