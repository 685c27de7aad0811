/*
 * Draws a spinning wheel of twelve spokes and builds a framed pane around it with a caption, a
 * checkable pause button and a stop button. The pane starts hidden; start() releases the pause
 * button, starts the wheel and shows and raises the pane, and finish() stops the wheel and hides
 * it again.
 */
#include "app/notices/busy_pane.h"
#include "core/translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(40, 40);
    m_timer.setInterval(80);
    // Each 80 ms tick turns the wheel one spoke (30 degrees), so a full turn takes twelve ticks,
    // 960 ms.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void Spinner::setRunning(bool on) {
    if (on)
        m_timer.start();
    else
        m_timer.stop();
    // Repaints on stopping too, so the spokes take the even stopped shade at once.
    update();
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(m_angle);
    for (int i = 0; i < 12; ++i) {
        QColor c(31, 95, 168);
        // Running, spoke 0 gets alpha about 0.22 and spoke 11 gets 1.0, which gives a fading tail;
        // stopped, every spoke is 0.35.
        c.setAlphaF(running() ? 0.15 + 0.85 * (i + 1) / 12.0 : 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Each spoke spans 9 to 18 pixels from the centre, inside the 40-pixel widget.
        p.drawRoundedRect(QRectF(-2, -18, 4, 9), 2, 2);
        p.rotate(30);
    }
}

BusyPane::BusyPane(const QString& name, const QString& caption, const QString& stopName, const QString& pauseName,
                   QWidget* parent)
    : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The fixed light background carries its own dark text.
    setStyleSheet(QStringLiteral("qv--BusyPane{background:#f4f8fd;border:1px solid #7fa7d6;border-radius:8px;}"
                                 "QLabel{color:#1d2b3a;}"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    auto* top = new QHBoxLayout;
    m_spinner = new Spinner(this);
    m_caption = new QLabel(caption, this);
    top->addWidget(m_spinner);
    top->addWidget(m_caption, 1);
    column->addLayout(top);
    auto* buttons = new QHBoxLayout;
    m_pause = new QPushButton(Tr::tr("暂停"), this);
    m_pause->setObjectName(pauseName);
    m_pause->setCheckable(true);
    m_stop = new QPushButton(Tr::tr("停止"), this);
    m_stop->setObjectName(stopName);
    buttons->addStretch(1);
    buttons->addWidget(m_pause);
    buttons->addWidget(m_stop);
    column->addLayout(buttons);
    hide();
}

void BusyPane::start() {
    m_pause->setChecked(false);
    m_spinner->setRunning(true);
    adjustSize();
    show();
    raise();
}

void BusyPane::finish() {
    m_spinner->setRunning(false);
    m_pause->setChecked(false);
    hide();
}

void BusyPane::centreOn(const QRect& area) {
    adjustSize();
    // Example: for area (0,0,400,300) and a 200x80 pane, x = 100 and y = 150 - 40 - 10 = 100.
    move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2 - 10);
}

} // namespace qv
