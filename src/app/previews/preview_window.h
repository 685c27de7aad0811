#pragma once
// PreviewWindow: the floating window of the content preview. Page "图像" shows a picture scaled to
// fit, page "文本" the beginning of a text file. Closing only hides it; a press on the picture (or
// on the text with Ctrl held) drags the window as its title bar would.

#include <QImage>
#include <QPoint>
#include <QWidget>

class QPlainTextEdit;
class QTabWidget;

namespace qv {

// The size, in pixels, at which an image of `image` pixels is shown in `room`: shrunk to fit,
// keeping its proportions, and never enlarged.
QSize fittedImageSize(QSize image, QSize room);

// `image` shrunk to fit `room` device pixels (a copy when it fits already), ready to be drawn
// as it is. Slow for large pictures: the preview makes it on its worker thread.
QImage fittedImage(const QImage& image, QSize room);

// 图片框预览: the image drawn whole, centred, shrunk to fit and never enlarged.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    // `shown` is `image` already fitted to the box's present size (see roomPixels), or null; a
    // picture that does not fit is otherwise shrunk here, once per size of the box.
    void setImage(const QImage& image, const QImage& shown = QImage());
    QImage image() const { return m_image; }
    // What is drawn at the box's present size: `image` fitted to it.
    QImage shownImage();
    // The box's size in device pixels.
    QSize roomPixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_shown; // m_image fitted to the box; made again when the box's size changes
};

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* owner);

    QTabWidget* tabs() const { return m_tabs; }
    PictureBox* picture() const { return m_picture; }
    QPlainTextEdit* textBox() const { return m_text; }

    // Page 0 with the image; the title is the name + " - 预览图像". `shown`: as for PictureBox.
    void showImage(const QString& name, const QImage& image, const QImage& shown = QImage());
    // Page 1 with the text; a text of nothing but white space shows "没有内容" in a large font.
    void showText(const QString& name, const QString& text);
    void clearPicture();
    void clearText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first place of the window: beside its owner when the screen has room there, else in
    // the owner's bottom-right corner, over the list and clear of the menus and the tool bar.
    void placeBesideOwner();

    QTabWidget* m_tabs;
    PictureBox* m_picture;
    QPlainTextEdit* m_text;
    // Where the window was grabbed, while it is dragged by hand (no window manager to ask).
    QPoint m_grab;
    bool m_dragging = false;
    bool m_placed = false; // placed once; then where the user leaves it
};

} // namespace qv
