/*
 * PictureBox keeps one QImage and paints it centred, shrunk to fit its size with the aspect ratio
 * kept, and never enlarged. PreviewWindow is a tool window whose tab control holds the picture on
 * page 0 and a read-only text box on page 1. showImage and showText fill a page, switch to it and
 * set the title. Closing only hides the window. An event filter on the picture and on the text
 * box's viewport turns a left press into a window move: by the window manager when it accepts one,
 * otherwise by tracking the mouse.
 */
#include "app/preview_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace qv {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("图片框预览"));
    // The box paints only the image rectangle, or nothing for a null image, so it is not marked
    // opaque and its background is still filled beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setImage(const QImage& image) {
    m_image = image;
    update();
}

// Worked numbers: an 800×600 image in a 400×300 box is scaled to 400×300 at (0,0). A 200×100 image
// is kept at its own size and placed at (100,100).
void PictureBox::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize room = size();
    QSize shown = m_image.size();
    if (shown.width() > room.width() || shown.height() > room.height())
        shown.scale(room, Qt::KeepAspectRatio);
    const QRect target(QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2), shown);
    painter.drawImage(target, m_image);
}

PreviewWindow::PreviewWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("PreviewWindow"));
    // Showing it must not take the keyboard from the list, where an arrow key may be held.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("选择夹预览"));
    m_picture = new PictureBox(m_tabs);
    m_text = new QPlainTextEdit(m_tabs);
    m_text->setObjectName(QStringLiteral("编辑框预览"));
    m_text->setReadOnly(true); // typed characters go nowhere
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_tabs->addTab(m_picture, QStringLiteral("图像"));
    m_tabs->addTab(m_text, QStringLiteral("文本"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    m_picture->installEventFilter(this);
    m_text->viewport()->installEventFilter(this);
    // The starting place and size: 400×300 at (50,50).
    setGeometry(50, 50, 400, 300);
}

void PreviewWindow::showImage(const QString& name, const QImage& image) {
    m_picture->setImage(image);
    m_tabs->setCurrentIndex(0);
    setWindowTitle(name + QStringLiteral(" - 预览图像"));
}

void PreviewWindow::showText(const QString& name, const QString& text) {
    // The point size is set on every call, so a real text after the "没有内容" placeholder does not
    // keep the 50-point font.
    QFont font = m_text->font();
    if (text.trimmed().isEmpty()) {
        font.setPointSize(50);
        m_text->setPlainText(QStringLiteral("没有内容"));
    } else {
        font.setPointSize(9);
        m_text->setPlainText(text);
    }
    m_text->setFont(font);
    m_tabs->setCurrentIndex(1);
    setWindowTitle(name + QStringLiteral(" - 预览文本。摘要信息（前10000）"));
}

void PreviewWindow::clearPicture() { m_picture->setImage(QImage()); }

void PreviewWindow::clearText() { m_text->clear(); }

// Ignoring the event keeps the window from closing; it is hidden instead and can be shown again.
void PreviewWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

// Only the picture and the text viewport are handled; events of any other object go to the base
// filter.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool onPicture = watched == m_picture;
    if (!onPicture && watched != m_text->viewport())
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // On the text, a plain press is let through so the text can still be selected; only a
        // Ctrl+left press moves the window.
        if (mouse->button() != Qt::LeftButton || (!onPicture && !(mouse->modifiers() & Qt::ControlModifier)))
            break;
        // The window manager moves it where it can; otherwise the window follows the mouse.
        if (windowHandle() && windowHandle()->startSystemMove())
            return true;
        m_dragging = true;
        // The offset of the grab point from the frame's top-left corner; each move keeps that
        // offset under the mouse.
        m_grab = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    case QEvent::MouseMove:
        // Move and release events are consumed only during a manual drag; otherwise they reach the
        // text box as usual.
        if (m_dragging) {
            move(mouse->globalPosition().toPoint() - m_grab);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qv
