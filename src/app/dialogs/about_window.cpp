/*
 * Shows the program's description in a read-only text box, with an 88×31 painted banner below it
 * that moves one pixel to the right every 10 ms. The timer starts in showEvent and stops in
 * hideEvent, so the banner moves only while the window is on screen. step() wraps the banner to
 * the next band when it reaches the right edge. When it runs off the bottom, step() sends it back
 * up to just under the text box.
 */
#include "app/dialogs/about_window.h"
#include "core/translate.h"

#include "app/main/app_icon.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace qv {
namespace {

// Paints the banner at a fixed 88×31: a rounded rectangle with a horizontal blue gradient, inset
// half a pixel so the 1-pixel border lands on whole pixels. The app icon sits on the left at
// 23×23, and bold 12-pixel white text fills the 56-pixel strip to its right.
QPixmap banner() {
    QPixmap pm(88, 31);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 88, 0);
    g.setColorAt(0, QColor(0x1f, 0x5f, 0xa8));
    g.setColorAt(1, QColor(0x4a, 0x90, 0xd9));
    p.setBrush(g);
    p.setPen(QColor(0x16, 0x45, 0x7a));
    p.drawRoundedRect(QRectF(0.5, 0.5, 87, 30), 6, 6);
    p.drawPixmap(4, 4, appIcon().pixmap(23, 23));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRect(30, 0, 56, 31), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Vextal"));
    return pm;
}

} // namespace

QString AboutWindow::description() {
    return Tr::tr("Vextal系列之Quorvane v2.2.2.0125\n"
        "一款面向中文用户的批量文件更名工具，同时可修改文件属性、文件时间和MP3标签，"
        "移动、复制或链接文件，向文本文件追加文本，分割文件以及创建空白文件和目录。\n\n"
        "主要功能：\n"
        "  · 十九个功能板块：过滤、递增、替换、删除、转换、清除、插入、属性、时间、标签、拼音、提取、正则、路径、文本、分割、创建、元变量、组合\n"
        "  · 中文元变量，如 [父目录]、[修改年]，按文件逐一展开\n"
        "  · 修改设置即时预览前 20 项的新文件名\n"
        "  · 更名可一键撤销\n"
        "  · 读入目录（可含子目录）、拖放文件或命令行路径，并可按属性、日期、大小、通配符和正则表达式过滤\n"
        "  · 所有板块设置自动保存在配置文件中\n\n"
        "Vextal工作室");
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(Tr::tr("关于 Quorvane"));
    setWindowIcon(appIcon());
    // The size is fixed because step() wraps the banner against width() and height(); the area it
    // walks is therefore exactly this 454×412 rectangle.
    setFixedSize(454, 412);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("编辑框1"));
    m_text->setReadOnly(true);
    m_text->setPlainText(description());
    m_text->setGeometry(3, 3, 448, 192);
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("图片框1"));
    m_banner->setPixmap(banner());
    // The text box's geometry ends at y 194, so the banner starts at y 195; step() returns it to
    // this row when it runs off the bottom.
    m_banner->setGeometry(1, 195, 88, 31);
    m_timer.setObjectName(QStringLiteral("时钟1"));
    // With one pixel per step, this comes to about 100 pixels per second.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &AboutWindow::step);
}

// Moves the banner one pixel right. When its right edge would reach the width, it goes back to x 1
// one banner-height lower. When its bottom would reach the height, it goes back to just under the
// text box. Example: x 365 gives left 366, and 366 + 88 = 454 ≥ 454, so it jumps to x 1 at y 195 +
// 31 = 226; a row at y 381 gives 381 + 31 = 412 ≥ 412, so it returns to y 195.
void AboutWindow::step() {
    int left = m_banner->x() + 1;
    int top = m_banner->y();
    if (left + m_banner->width() >= width()) {
        left = 1;
        top += m_banner->height();
    }
    if (top + m_banner->height() >= height())
        top = m_text->geometry().bottom() + 1;
    m_banner->move(left, top);
}

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_timer.start();
}

void AboutWindow::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QDialog::hideEvent(event);
}

} // namespace qv
