#pragma once
// The busy panes over the list (图片框读入 for a load, 图片框更名 for a run): an animated picture
// with a caption and the pause (two-state) and stop buttons.

#include <QFrame>
#include <QTimer>

class QLabel;
class QPushButton;

namespace qv {

class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent);
    void setRunning(bool on);
    bool running() const { return m_timer.isActive(); }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};

class BusyPane : public QFrame {
    Q_OBJECT
public:
    BusyPane(const QString& name, const QString& caption, const QString& stopName, const QString& pauseName,
             QWidget* parent);

    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* stopButton() const { return m_stop; }
    Spinner* spinner() const { return m_spinner; }
    // Shows the pane with its animation running and the pause button released.
    void start();
    void finish();
    // Centres the pane on a rectangle of the parent, 10 pixels above the middle.
    void centreOn(const QRect& area);

private:
    Spinner* m_spinner;
    QLabel* m_caption;
    QPushButton* m_pause;
    QPushButton* m_stop;
};

} // namespace qv
