#pragma once
// AboutWindow: what the program is and does, with a small banner that walks across the window.

#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;

namespace qv {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent);
    static QString description();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void step();

    QPlainTextEdit* m_text;
    QLabel* m_banner;
    QTimer m_timer; // 时钟1
};

} // namespace qv
