/*
 * Shows a frameless tip that does not take focus, in the bottom-right corner of the primary
 * screen's work area, and animates it in and out. startTip sizes the window to the text, moves to
 * the next of seven effects and starts a 10 ms step timer. step grows the frame (or the opacity)
 * until finishShowing fills in the text and starts a hold timer scaled by text length. hideTip
 * clears the text and runs the steps backwards until finishHiding hides the window and may chain
 * an update reminder. The phases idle, showing, holding and hiding guard these transitions.
 */
#include "app/notices/tip_window.h"
#include "core/translate.h"

#include "app/notices/sounds.h"
#include "app/widgets/text_lines.h"
#include "core/codec.h"
#include "settings/settings_store.h"
#include "update/update_check.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextLayout>
#include <QtMath>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace qv {
namespace {

constexpr int kStepMs = 10;
constexpr int kTitleHeight = 30;
constexpr int kCloseWidth = 24;
// The tip's bottom edge stays this far above the screen's bottom.
constexpr int kBottomGap = 30;
// A tip is read at a glance: a longer text is cut (measuring and wrapping megabytes of text
// would hold up the whole program).
constexpr int kMaxTipChars = 2000;

std::function<int()>& tipDraw() {
    // bounded's upper end is exclusive, so the draw is 1 to 50; tests replace it through
    // setDrawForTests.
    static std::function<int()> draw = [] { return static_cast<int>(QRandomGenerator::global()->bounded(1, 51)); };
    return draw;
}

// Long paths and Chinese runs have no spaces: lines break between words where they can, and
// anywhere where they cannot.
QTextOption wrapOption() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height the text takes when painted at `width` on `device` (its resolution sets the glyph
// sizes), laid out as the painter lays it out.
int wrappedHeight(const QString& text, const QFont& font, int width, QPaintDevice* device) {
    // Each newline-separated paragraph is laid out on its own, matching how the painter breaks the
    // text.
    qreal height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(wrapOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    // Rounded up and padded by 2 px, so fractional line heights do not clip the last line.
    return qCeil(height) + 2;
}

} // namespace

// Repaints at once, because paintEvent draws with m_colour rather than the palette.
void TipText::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void TipText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(m_colour);
    p.setFont(font());
    // The same wrap option that wrappedHeight measures with, so the painted text fits the measured
    // height.
    p.drawText(QRectF(contentsRect()), text(), wrapOption());
}

TipWindow::TipWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("TipWindow"));
    // Together with the window flags, this keeps showing a tip from taking focus from the user's
    // window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(324, 223);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("标签标题"));
    m_titleLabel->setStyleSheet(QStringLiteral(
        "QLabel{color:white;font-weight:bold;padding-left:8px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #4a90d9,stop:1 #1f5fa8);}"));
    m_closeLabel = new QLabel(QStringLiteral("×"), this);
    m_closeLabel->setObjectName(QStringLiteral("标签关闭"));
    m_closeLabel->setAlignment(Qt::AlignCenter);
    m_closeLabel->setCursor(Qt::PointingHandCursor);
    m_closeLabel->setStyleSheet(QStringLiteral(
        "QLabel{color:white;font-weight:bold;font-size:15px;background:#1f5fa8;}"
        "QLabel:hover{background:#c0392b;}"));
    m_backLabel = new QLabel(this);
    m_backLabel->setObjectName(QStringLiteral("标签垫底"));
    m_backLabel->setStyleSheet(QStringLiteral(
        "QLabel{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #fbfdff,stop:1 #e3eefb);"
        "border:1px solid #1f5fa8;border-top:none;}"));
    // Mouse tracking makes MouseMove reach the filter without a button held; it drives the
    // blue/red hover colours.
    m_backLabel->setMouseTracking(true);
    m_textLabel = new TipText(this);
    m_textLabel->setObjectName(QStringLiteral("标签文本"));
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_textLabel->setMouseTracking(true);
    setTextColour("#0000ff");

    m_closeLabel->installEventFilter(this);
    m_textLabel->installEventFilter(this);
    m_backLabel->installEventFilter(this);

    m_stepTimer.setInterval(kStepMs);
    connect(&m_stepTimer, &QTimer::timeout, this, &TipWindow::step);
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &TipWindow::hideTip);
}

// 125 ms for each byte of engine text in title and text together: a 4-byte title and a 36-byte
// text hold for 5 s.
int TipWindow::holdMs(const QString& title, const QString& text) {
    return static_cast<int>((qstringToGb(title).size() + qstringToGb(text).size()) * 125);
}

// Width is the widest line plus 2 px, clamped to half the screen width so that longer lines wrap;
// height is the wrapped height at that width, at least one line. A 900 px line on a 1280 px screen
// is clamped to 640 px and wraps.
QSize TipWindow::measureText(const QString& text, const QFont& font, int screenWidth, QPaintDevice* device) {
    const QFontMetrics metrics(font, device);
    const int half = std::max(1, screenWidth / 2);
    int widest = 0;
    for (const QString& line : withLf(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line) + 2); // no wrap by rounding
    const int width = std::clamp(widest, 1, half);
    return {width, std::max(metrics.height(), wrappedHeight(withLf(text), font, width, device))};
}

QRect TipWindow::screenArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024×768 screen is assumed.
    if (!screen)
        return QRect(0, 0, 1024, 768 - kBottomGap);
    // Above the panels, and at least the gap above the screen's bottom edge.
    QRect area = screen->availableGeometry();
    area.setBottom(std::min(area.bottom(), screen->geometry().bottom() - kBottomGap));
    return area;
}

void TipWindow::setDrawForTests(std::function<int()> draw) {
    // An empty function brings back the random draw, so tipDraw never stays empty.
    tipDraw() = draw ? std::move(draw) : [] { return static_cast<int>(QRandomGenerator::global()->bounded(1, 51)); };
}

void TipWindow::setTextColour(const char* colour) { m_textLabel->setColour(QColor(QLatin1String(colour))); }

void TipWindow::showTip(const QString& title, const QString& text, const QString& link,
                        std::function<void()> callback) {
    // One tip in fifty is followed by a reminder to look for a newer version.
    startTip(title, text, link, std::move(callback), tipDraw()() == 20);
}

void TipWindow::startTip(const QString& title, const QString& text, const QString& link,
                         std::function<void()> callback, bool followUp) {
    // Stopping both timers lets a new tip interrupt any phase of the previous one; the same window
    // is reused.
    m_stepTimer.stop();
    m_holdTimer.stop();
    m_followUp = followUp;
    m_title = title;
    // Text over 2000 characters keeps its first 2000 plus an ellipsis.
    m_text = text.size() > kMaxTipChars ? text.left(kMaxTipChars) + QStringLiteral("…") : text;
    m_link = link;
    m_callback = std::move(callback);
    m_textLabel->setCursor(hasAction() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setTextColour("#0000ff");

    const QRect area = screenArea();
    const QSize textSize = measureText(m_text, m_textLabel->font(), area.width(), m_textLabel);
    // The title needs room for itself, the close box and 24 px of padding.
    const int titleWidth = m_titleLabel->fontMetrics().horizontalAdvance(title) + kCloseWidth + 24;
    // Never larger than the screen, so the whole tip is always on it.
    const int w = std::clamp(std::max(textSize.width() + 20, titleWidth), 1, area.width());
    // The 20 and 50 px match resizeEvent's layout: 10 px on each side of the text, and the 30 px
    // title bar plus 10 px above and below.
    const int h = std::clamp(textSize.height() + 50, 1, area.height());
    // Anchored by its bottom-right corner to the area's bottom-right.
    m_target = QRect(area.right() + 1 - w, area.bottom() + 1 - h, w, h);

    // Cycles through 1 to 7; after 7 comes 1 again. Effects 1–3 grow from the bottom-right corner,
    // 4–6 grow from the centre at double speed, and 7 fades in.
    m_effect = m_effect % 7 + 1;
    Sounds::instance().play(SoundClip::tip);
    // The labels stay empty while the frame animates; finishShowing fills them.
    m_titleLabel->clear();
    m_textLabel->clear();
    // Steps of a tenth of each side; a side below 10 pixels steps by one and the other by the ratio.
    if (w >= 10 && h >= 10) {
        // A 324×223 tip steps by 32 and 22, so effect 1 reaches full size on the 11th step, where
        // both sides are clamped.
        m_dx = w / 10;
        m_dy = h / 10;
    } else if (w <= h) {
        m_dx = 1;
        m_dy = std::max(1, h / std::max(1, w));
    } else {
        m_dy = 1;
        m_dx = std::max(1, w / std::max(1, h));
    }
    // The starting size: effects 1 and 4 start at zero, 2 and 5 at full width, 3 and 6 at full
    // height, and 7 at full size, since it only fades.
    switch (m_effect) {
    case 1:
    case 4:
        m_w = m_h = 0;
        break;
    case 2:
    case 5:
        m_w = w;
        m_h = 0;
        break;
    case 3:
    case 6:
        m_w = 0;
        m_h = h;
        break;
    default:
        m_w = w;
        m_h = h;
        break;
    }
    m_opacity = m_effect == 7 ? 0 : 255;
    setWindowOpacity(m_opacity / 255.0);
    m_phase = Phase::showing;
    // The starting rectangle is applied before show, so the window first appears at that size.
    applyFrame();
    show();
    raise();
    m_stepTimer.start();
}

void TipWindow::hideTip() {
    m_holdTimer.stop();
    // Returning when idle or already hiding makes repeated close clicks harmless; a tip still
    // showing reverses from its current size.
    if (m_phase == Phase::idle || m_phase == Phase::hiding)
        return;
    m_titleLabel->clear();
    m_textLabel->clear();
    m_phase = Phase::hiding;
    m_stepTimer.start();
}

void TipWindow::applyFrame() {
    // R and B are one past the target's right and bottom edges. Effects 1–3 pin the bottom-right
    // corner, 4–6 centre the growing rectangle in the target, and 7 uses the target itself. Sizes
    // are raised to at least 1 so the rectangle is never empty.
    const int R = m_target.right() + 1, B = m_target.bottom() + 1;
    const int W = m_target.width(), H = m_target.height();
    const int w = std::max(1, m_w), h = std::max(1, m_h);
    QRect r;
    switch (m_effect) {
    case 1: r = QRect(R - w, B - h, w, h); break;
    case 2: r = QRect(R - W, B - h, W, h); break;
    case 3: r = QRect(R - w, B - H, w, H); break;
    case 4: r = QRect(R - W / 2 - w / 2, B - H / 2 - h / 2, w, h); break;
    case 5: r = QRect(R - W, B - H / 2 - h / 2, W, h); break;
    case 6: r = QRect(R - W / 2 - w / 2, B - H, w, H); break;
    default: r = m_target; break;
    }
    setGeometry(r);
}

void TipWindow::step() {
    const int W = m_target.width(), H = m_target.height();
    // The same step code runs forwards while showing and backwards while hiding.
    const int sign = m_phase == Phase::showing ? 1 : -1;
    if (m_effect == 7) {
        // One of 255 levels per 10 ms step: about 2.5 s each way.
        m_opacity = std::clamp(m_opacity + sign, 0, 255);
        setWindowOpacity(m_opacity / 255.0);
    } else {
        const bool growW = m_effect != 2 && m_effect != 5;
        const bool growH = m_effect != 3 && m_effect != 6;
        // The centred effects move twice as fast.
        const int factor = m_effect >= 4 ? 2 : 1;
        if (growW)
            m_w = std::clamp(m_w + sign * factor * m_dx, 0, W);
        if (growH)
            m_h = std::clamp(m_h + sign * factor * m_dy, 0, H);
        applyFrame();
    }
    if (m_phase == Phase::showing) {
        // Showing ends when both sides reach full size (a side that starts full already has);
        // hiding ends as soon as either side reaches zero.
        const bool done = m_effect == 7 ? m_opacity >= 255 : (m_w >= W && m_h >= H);
        if (done)
            finishShowing();
    } else {
        const bool done = m_effect == 7 ? m_opacity <= 0 : (m_w <= 0 || m_h <= 0);
        if (done)
            finishHiding();
    }
}

void TipWindow::finishShowing() {
    // Snaps to the exact target at full opacity before filling the labels; text is shown only
    // while holding.
    m_stepTimer.stop();
    m_w = m_target.width();
    m_h = m_target.height();
    setWindowOpacity(1.0);
    setGeometry(m_target);
    m_titleLabel->setText(m_title);
    m_textLabel->setText(withLf(m_text));
    m_phase = Phase::holding;
    m_holdTimer.start(holdMs(m_title, m_text));
}

void TipWindow::finishHiding() {
    m_stepTimer.stop();
    m_phase = Phase::idle;
    hide();
    // Opacity goes back to full, so a later effect that does not fade is not left transparent.
    setWindowOpacity(1.0);
    // The reminder passes false, so it never chains another; with no release address, no reminder
    // is shown.
    if (m_followUp) {
        m_followUp = false;
        const QString releasePage = gbToQString(updateAddresses(settingsStore()).releaseUrl);
        if (!releasePage.isEmpty())
            startTip(Tr::tr("更新提示"),
                     Tr::tr("由于本软件的更新换代比较频繁，因此如果您想获得最新版的更完美体验，敬请随时关注软件最新版发布页。"
                                    "\r\n\r\n >>> 点击进入查看更新"),
                     releasePage, {}, false);
    }
}

void TipWindow::resizeEvent(QResizeEvent*) {
    // Laid out by hand on every size change of the animation, so the widths and heights are
    // clamped at 0 for the smallest frames. The text is raised above the backing label.
    const int w = width(), h = height();
    m_closeLabel->setGeometry(w - kCloseWidth, 0, kCloseWidth, kTitleHeight);
    m_titleLabel->setGeometry(0, 0, std::max(0, w - kCloseWidth), kTitleHeight);
    m_backLabel->setGeometry(0, kTitleHeight, w, std::max(0, h - kTitleHeight));
    m_textLabel->setGeometry(10, kTitleHeight + 10, std::max(0, w - 20), std::max(0, h - kTitleHeight - 20));
    m_textLabel->raise();
}

void TipWindow::closeEvent(QCloseEvent* event) {
    // A close request only hides the tip; the window is kept for the next one.
    event->ignore();
    hideTip();
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // The text turns red over text that has an action, and back to blue over the backing label
        // or when the mouse leaves the text.
        if (watched == m_textLabel && hasAction())
            setTextColour("#ff0000");
        else if (watched == m_backLabel)
            setTextColour("#0000ff");
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_closeLabel) {
            hideTip();
            return true;
        }
        // Acts only while holding, when the text is visible.
        if (watched == m_textLabel && hasAction() && m_phase == Phase::holding) {
            Sounds::instance().play(SoundClip::click);
            // Callback and link are copied first, so a callback that starts another tip does not
            // replace them while they are in use.
            const auto callback = m_callback;
            const QString link = m_link;
            emit actionTriggered();
            if (callback)
                callback();
            if (!link.isEmpty())
                QDesktopServices::openUrl(QUrl::fromUserInput(link));
            // The tip hides 100 ms after the click; returning true keeps the press from reaching
            // the label.
            QTimer::singleShot(100, this, &TipWindow::hideTip);
            return true;
        }
    } else if (event->type() == QEvent::Leave && watched == m_textLabel) {
        setTextColour("#0000ff");
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qv
