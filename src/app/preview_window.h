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

// 图片框预览: the image drawn whole, centred, shrunk to fit and never enlarged.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setImage(const QImage& image);
    QImage image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* owner);

    QTabWidget* tabs() const { return m_tabs; }
    PictureBox* picture() const { return m_picture; }
    QPlainTextEdit* textBox() const { return m_text; }

    // Page 0 with the image; the title is the name + " - 预览图像".
    void showImage(const QString& name, const QImage& image);
    // Page 1 with the text; a text of nothing but white space shows "没有内容" in a large font.
    void showText(const QString& name, const QString& text);
    void clearPicture();
    void clearText();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* m_tabs;
    PictureBox* m_picture;
    QPlainTextEdit* m_text;
    // Where the window was grabbed, while it is dragged by hand (no window manager to ask).
    QPoint m_grab;
    bool m_dragging = false;
};

} // namespace qv
