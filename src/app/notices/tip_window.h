#pragma once
// TipWindow: the borderless window that comes into view at the bottom-right corner of the screen
// for longer texts and help, by one of seven effects (taking turns), stays for a time that grows
// with the text, and leaves by the same effect. Its text may carry a link or a callback that a
// click runs. The animation steps on GUI-thread timers; a new tip interrupts the running one.

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <QLabel>

namespace qv {

// 标签文本: the tip's text, wrapped at word boundaries where possible and anywhere else.
class TipText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setColour(const QColor& colour);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour{0, 0, 255};
};

class TipWindow : public QWidget {
    Q_OBJECT
public:
    explicit TipWindow(QWidget* owner);

    // Shows a tip; the link opens in the browser and the callback runs when the text is clicked.
    void showTip(const QString& title, const QString& text, const QString& link = {},
                 std::function<void()> callback = {});
    // Leaves with the current effect.
    void hideTip();

    int effect() const { return m_effect; }
    bool animating() const { return m_phase == Phase::showing || m_phase == Phase::hiding; }
    bool holding() const { return m_phase == Phase::holding; }
    QString titleText() const { return m_title; }
    QString bodyText() const { return m_text; }
    bool hasAction() const { return !m_link.isEmpty() || static_cast<bool>(m_callback); }
    // The final rectangle of the current tip.
    QRect targetRect() const { return m_target; }

    // How long a tip stays: 125 ms per byte of title and text (engine text).
    static int holdMs(const QString& title, const QString& text);
    // Size of the text area: the widest line capped at half the screen width, and the height of
    // the text wrapped to that width.
    static QSize measureText(const QString& text, const QFont& font, int screenWidth, QPaintDevice* device = nullptr);
    // The draw from 1 to 50 made for each tip (20 brings the reminder "更新提示" after it);
    // tests fix it, an empty function restores the random one.
    static void setDrawForTests(std::function<int()> draw);
    // Where tips are placed: the screen's work area, its bottom at least 30 pixels above the
    // screen's bottom edge.
    QRect screenArea() const;

signals:
    void actionTriggered();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { idle, showing, holding, hiding };
    void step();
    void finishShowing();
    void finishHiding();
    void applyFrame();
    void setTextColour(const char* colour);
    void startTip(const QString& title, const QString& text, const QString& link, std::function<void()> callback,
                  bool followUp);

    QLabel* m_titleLabel;
    QLabel* m_closeLabel;
    QLabel* m_backLabel;
    TipText* m_textLabel;
    QTimer m_stepTimer;
    QTimer m_holdTimer;

    QString m_title, m_text, m_link;
    std::function<void()> m_callback;
    int m_effect = 0; // 1 to 7; advanced per tip
    Phase m_phase = Phase::idle;
    bool m_followUp = false; // the reminder "更新提示" comes when this tip has gone
    QRect m_target;
    // Current size of the growing frame, its step, and the opacity for effect 7.
    int m_w = 0, m_h = 0, m_dx = 1, m_dy = 1, m_opacity = 255;
};

} // namespace qv
