/*
 * Builds a modal multi-line editor for the text of one line edit, and an event filter that opens
 * it when the left button is pressed on a checked check box away from its tick indicator. The
 * dialog reads the target's text once when it is built, shows it through withLf, and writes it
 * back through withCrLf only on 确定. installLyricsEditor finds both controls by name in the panel
 * window. The filter it installs has the box as its QObject parent, so it is destroyed with the
 * box.
 */
#include "app/panels/lyrics_window.h"
#include "core/translate.h"

#include "app/panels/panel_window.h"
#include "app/widgets/text_lines.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace qv {

// `target` must be non-null: its text is read here, and the 确定 handler writes to it later. The
// plain-text box gets the stretch factor 1, so it takes all the height the button row leaves.
LyricsEditWindow::LyricsEditWindow(QLineEdit* target, QWidget* parent) : QDialog(parent), m_target(target) {
    setObjectName(QStringLiteral("LyricsEditWindow"));
    setWindowTitle(Tr::tr("编辑“歌词”标签信息"));
    m_edit = new QPlainTextEdit;
    m_edit->setObjectName(QStringLiteral("编辑框歌词"));
    m_edit->setPlainText(withLf(target->text()));
    auto* ok = new QPushButton(Tr::tr("确定"));
    ok->setObjectName(QStringLiteral("按钮确定"));
    // Neither button is a default or auto-default button, so Return inside the plain-text box
    // never closes the dialog.
    ok->setDefault(false);
    ok->setAutoDefault(false); // Enter is a line break in the lyrics
    auto* cancel = new QPushButton(Tr::tr("取消"));
    cancel->setObjectName(QStringLiteral("按钮取消"));
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_edit, 1);
    v->addLayout(buttons);
    resize(420, 360);
    // 确定 is the only path that writes back. 取消 and closing the window reject the dialog and leave
    // the line edit's text as it was.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_target->setText(withCrLf(m_edit->toPlainText()));
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

// Filter for the check box. Its QObject parent is the box, so it is deleted together with the box.
class LyricsOpener : public QObject {
public:
    LyricsOpener(QWidget* window, QAbstractButton* box, QLineEdit* target)
        : QObject(box), m_window(window), m_box(box), m_target(target) {}

protected:
    // Returning true consumes the press. The box never sees it and stays checked while the modal
    // dialog runs its own event loop. Presses on an unchecked box, other buttons, presses on the
    // indicator strip, and every other event pass through, so the box still toggles normally.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press on the caption opens the editor; one on the tick box itself still unticks it.
        if (watched == m_box && event->type() == QEvent::MouseButtonPress && m_box->isChecked() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            !onIndicator(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            LyricsEditWindow dialog(m_target, m_window);
            dialog.exec();
            return true;
        }
        return false;
    }

private:
    // Asks the box's style for the indicator rectangle. Only the x coordinate is tested, so any
    // point whose x lies left of the indicator's right edge plus 2 counts, whatever its height.
    bool onIndicator(const QPoint& at) const {
        QStyleOptionButton option;
        option.initFrom(m_box);
        const QRect indicator = m_box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, m_box);
        // The strip from the left edge to the indicator's right counts, so a slightly missed
        // click still unticks.
        return at.x() <= indicator.right() + 2;
    }

    QWidget* m_window;
    QAbstractButton* m_box;
    QLineEdit* m_target;
};

} // namespace

// Does nothing if either control is missing or has another type. In that case no filter is
// installed and the box keeps its plain behaviour.
void installLyricsEditor(QWidget* window, PanelWindow* panels) {
    auto* box = qobject_cast<QAbstractButton*>(panels->control(QStringLiteral("选择框标签8")));
    auto* target = qobject_cast<QLineEdit*>(panels->control(QStringLiteral("编辑框标签8")));
    if (!box || !target)
        return;
    box->installEventFilter(new LyricsOpener(window, box, target));
}

} // namespace qv
