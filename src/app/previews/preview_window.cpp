/*
 * Shows the content preview's picture and text in a floating tool window. fittedImageSize and
 * fittedImage work on plain sizes and images and hold no widget state; they make the shrunk copy
 * that PictureBox draws pixel for pixel. PictureBox keeps the original beside that copy and makes
 * a new copy at paint time whenever the box's device-pixel size no longer matches it.
 * PreviewWindow holds both pages in tabs, places itself once on first show, hides instead of
 * closing, and turns left-button presses on its pages into window drags.
 */
#include "app/previews/preview_window.h"
#include "core/translate.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace qv {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("图片框预览"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Only a picture wider or taller than the room is shrunk, and it keeps its proportions; a smaller
// one keeps its size. Both ends are held to at least 1×1. A 0×0 room, as in a box not yet laid
// out, would otherwise scale to nothing, and a thin picture can round to zero: 1000×1 into 100×100
// gives 100×0, which is returned as 100×1.
QSize fittedImageSize(QSize image, QSize room) {
    if (image.width() > room.width() || image.height() > room.height())
        image.scale(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    return image.expandedTo(QSize(1, 1));
}

QImage fittedImage(const QImage& image, QSize room) {
    if (image.isNull())
        return {};
    const QSize size = fittedImageSize(image.size(), room);
    // When the fitted size is the picture's own, no scaling is done. The target size already keeps
    // the proportions, so IgnoreAspectRatio scales to exactly that size with no second rounding.
    QImage shown = size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The formats the screen takes by plain copying (a picture in any other is converted, on the
    // GUI thread, as it is drawn).
    const QImage::Format format = shown.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return shown.format() == format ? shown : shown.convertToFormat(format);
}

void PictureBox::setImage(const QImage& image, const QImage& shown) {
    m_image = image;
    // A null image clears the fitted copy too. A null `shown` has size 0×0, which never equals a
    // fitted size (at least 1×1), so shownImage makes the copy at the first paint.
    m_shown = image.isNull() ? QImage() : shown;
    update();
}

QSize PictureBox::roomPixels() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

QImage PictureBox::shownImage() {
    const QSize room = roomPixels();
    if (!m_image.isNull() && m_shown.size() != fittedImageSize(m_image.size(), room))
        m_shown = fittedImage(m_image, room); // the box was resized since the picture came
    return m_shown;
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Scaling a photo as it is drawn costs the GUI thread tens of milliseconds on every repaint;
    // the fitted copy is drawn pixel for pixel instead.
    QImage shown = shownImage();
    if (shown.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    // With the ratio set, the painter treats the device-pixel copy as size/ratio logical pixels
    // and draws one pixel per device pixel. For example, a 300-pixel copy at ratio 1.5 is 200
    // logical pixels and is centred in a 400-wide box at x = 100.
    shown.setDevicePixelRatio(ratio);
    const QSizeF size = QSizeF(shown.size()) / ratio;
    QPainter painter(this);
    painter.drawImage(QPointF(qRound((width() - size.width()) / 2), qRound((height() - size.height()) / 2)), shown);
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
    m_tabs->addTab(m_picture, Tr::tr("图像"));
    m_tabs->addTab(m_text, Tr::tr("文本"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // The filters go on the picture and on the text's viewport, which is the widget that gets the
    // text box's mouse events.
    m_picture->installEventFilter(this);
    m_text->viewport()->installEventFilter(this);
    setGeometry(50, 50, 400, 300);
}

void PreviewWindow::showImage(const QString& name, const QImage& image, const QImage& shown) {
    m_picture->setImage(image, shown);
    m_tabs->setCurrentIndex(0);
    setWindowTitle(name + Tr::tr(" - 预览图像"));
}

void PreviewWindow::showText(const QString& name, const QString& text) {
    QFont font = m_text->font();
    // The font is set on every call, so the 50-point font of the empty case does not stay for the
    // next real text.
    if (text.trimmed().isEmpty()) {
        font.setPointSize(50);
        m_text->setPlainText(Tr::tr("没有内容"));
    } else {
        font.setPointSize(9);
        m_text->setPlainText(text);
    }
    m_text->setFont(font);
    m_tabs->setCurrentIndex(1);
    setWindowTitle(name + Tr::tr(" - 预览文本。摘要信息（前10000）"));
}

void PreviewWindow::clearPicture() { m_picture->setImage(QImage()); }

void PreviewWindow::clearText() { m_text->clear(); }

void PreviewWindow::showEvent(QShowEvent* event) {
    if (!m_placed) {
        m_placed = true;
        placeBesideOwner();
    }
    QWidget::showEvent(event);
}

void PreviewWindow::placeBesideOwner() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!owner || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer = owner->frameGeometry(), inner = owner->geometry();
    // The size is bounded by the available area, so each clamp below has a lower bound no greater
    // than its upper one.
    const QSize size = this->size().boundedTo(area.size());
    constexpr int kGap = 8;
    // First choice: right of the owner's frame with an 8-pixel gap, level with the top of its
    // client area. For example, an owner frame ending at x 1199 puts the left edge at 1208.
    QRect r(QPoint(outer.right() + 1 + kGap, inner.top()), size);
    if (!area.contains(r)) {
        r.moveBottomRight(inner.bottomRight() - QPoint(kGap, kGap + 24)); // above the status bar
        r.moveTop(std::max(r.top(), inner.top() + inner.height() / 3));
    }
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    setGeometry(r);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    // The close is refused and the window is only hidden, so the same window and its widgets serve
    // the next preview.
    event->ignore();
    hide();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool onPicture = watched == m_picture;
    if (!onPicture && watched != m_text->viewport())
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only the left button drags. On the text the Ctrl key is needed too, so a plain press
        // still selects text.
        if (mouse->button() != Qt::LeftButton || (!onPicture && !(mouse->modifiers() & Qt::ControlModifier)))
            break;
        // The window manager moves it where it can; otherwise the window follows the mouse.
        if (windowHandle() && windowHandle()->startSystemMove())
            return true;
        m_dragging = true;
        // This is the offset from the frame's top-left corner to the mouse. move() places a
        // top-level window by its frame, so keeping this offset makes the window follow the mouse.
        m_grab = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        // Returning true keeps the press, moves and release of a drag away from the text box, so
        // no selection starts.
        return true;
    case QEvent::MouseMove:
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
