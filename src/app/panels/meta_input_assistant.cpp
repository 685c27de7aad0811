/*
 * Implements the meta-variable pop-up. Each served box gets this object as its event filter and a
 * text-change hook. Focus attaches a box. User edits, and caret moves reported by key releases,
 * call refresh. refresh scans back from the caret to the last "[" and refills the list with the
 * names that match what follows it. It records m_bracketPos and m_typed, which insertCurrent then
 * uses to replace the typed part with "name]". m_composing blocks refresh and key handling while
 * an input method's preedit is open, so half-composed text never narrows or closes the list.
 */
#include "app/panels/meta_input_assistant.h"
#include "core/translate.h"

#include "app/panels/panel_window.h"
#include "core/codec.h"
#include "engine/meta_variables.h"
#include "settings/control_table.h"
#include "engine/pinyin.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace qv {

// The pop-up width is at least 100 pixels. It grows to the widest name plus 16 plus the width of a
// vertical scroll bar. For example, a widest name of 120 and a bar of 17 give 153. The height is
// fixed at 152.
MetaInputAssistant::MetaInputAssistant(QListWidget* popup, QWidget* window, const QStringList& names, QObject* parent)
    : QObject(parent), m_popup(popup), m_window(window), m_names(names) {
    m_popup->hide();
    m_popup->setFocusPolicy(Qt::NoFocus); // the edit box keeps the keyboard while choosing
    int width = 100;
    for (const QString& name : m_names)
        width = std::max(width, m_popup->fontMetrics().horizontalAdvance(name) + 16 +
                                    m_popup->verticalScrollBar()->sizeHint().width());
    m_popup->setFixedSize(width, 152);
    // A click makes the item current and inserts it. Focus is then handed back to the attached box
    // so typing continues there.
    connect(m_popup, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_popup->setCurrentItem(item);
        insertCurrent();
        if (m_editBox)
            m_editBox->setFocus();
    });
}

// A null box is ignored. Widgets that are neither QLineEdit nor QPlainTextEdit get only the event
// filter, so only focus and key events reach the assistant from them.
void MetaInputAssistant::serve(QWidget* editBox) {
    if (!editBox)
        return;
    editBox->installEventFilter(this);
    const auto changed = [this, editBox] {
        // A commit from an input method changes the text; its preedit alone does not count.
        if (editBox == m_editBox && !m_composing)
            refresh();
    };
    // textEdited fires only for user edits, not for setText. QPlainTextEdit has no such signal, so
    // its textChanged is filtered by focus instead.
    if (auto* line = qobject_cast<QLineEdit*>(editBox))
        connect(line, &QLineEdit::textEdited, this, changed);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(editBox))
        connect(lines, &QPlainTextEdit::textChanged, this, [this, lines, changed] {
            if (lines->hasFocus())
                changed(); // not when a load or a dialog sets the text
        });
}

// m_composing is cleared only when another box takes over, since a preedit belongs to the box it
// was opened in. Re-attaching the same box keeps the state.
void MetaInputAssistant::attach(QWidget* editBox) {
    if (editBox != m_editBox)
        m_composing = false;
    m_editBox = editBox;
}

// Yields empty text when no box is attached or the box is of another kind. refresh then finds no
// "[" and hides the pop-up.
QString MetaInputAssistant::text() const {
    if (auto* line = qobject_cast<QLineEdit*>(m_editBox.data()))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(m_editBox.data()))
        return lines->toPlainText();
    return {};
}

int MetaInputAssistant::caretPosition() const {
    if (auto* line = qobject_cast<QLineEdit*>(m_editBox.data()))
        return line->cursorPosition();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(m_editBox.data()))
        return lines->textCursor().position();
    return 0;
}

// Compares position by position, case-insensitively, and only the first typed.size() characters of
// the name. A name shorter than the typed text never matches. An empty typed string matches every
// name.
bool MetaInputAssistant::matches(const QString& name, const QString& typed) {
    if (name.size() < typed.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar t = typed[i].toLower();
        const QChar n = name[i].toLower();
        if (t == n)
            continue;
        // A Latin letter may also stand for a name character whose pinyin initial, looked up
        // through its GB encoding, is that letter. For example, "fm" matches "父目录".
        if (t.unicode() >= 'a' && t.unicode() <= 'z' && pinyinInitial(qstringToGb(QString(n))) == char(t.unicode()))
            continue;
        return false;
    }
    return true;
}

// Only the text left of the caret counts, so text after the caret never affects the query.
void MetaInputAssistant::refresh() {
    if (!m_editBox)
        return;
    const int caret = caretPosition();
    const QString left = text().left(caret);
    // The last "[" before the caret opens the query even if a "]" follows it. For example, in
    // "[主名]x" the typed part is "主名]x". Since names carry no brackets, no name matches and the
    // pop-up hides.
    const qsizetype bracket = left.lastIndexOf(QLatin1Char('['));
    if (bracket < 0) {
        m_bracketPos = -1;
        hidePopup();
        return;
    }
    // Example: text "a[fm" with the caret at 4 gives bracket 1, m_bracketPos 2, typed "fm" and
    // m_typed 2.
    m_bracketPos = int(bracket) + 1;
    const QString typed = left.mid(m_bracketPos);
    m_typed = int(typed.size());

    m_popup->clear();
    for (const QString& name : m_names)
        if (typed.isEmpty() || matches(name, typed))
            m_popup->addItem(name);
    // No row is preselected. Arrow keys start from nothing, and Enter or Space then take row 0.
    m_popup->setCurrentRow(-1);
    if (m_popup->count() == 0) {
        hidePopup();
        return;
    }
    // The caret rectangle is in box coordinates. Subtracting the width of the typed characters
    // gives the x just behind the "[", so the list lines up with the bracket rather than with the
    // caret.
    const QRect caretRect = m_editBox->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    placePopup(caretRect.x() - m_editBox->fontMetrics().horizontalAdvance(typed));
    m_popup->show();
    m_popup->raise();
}

// Expects an attached box, since it maps the box's position into the window.
void MetaInputAssistant::placePopup(int anchorX) {
    // Aligned with the "[" just typed, over the file list when that lies below the box (as the
    // panel window sits above it), else right under the box.
    const QPoint boxTopLeft = m_editBox->mapTo(m_window, QPoint(0, 0));
    // By default the top is the box's bottom edge. A visible 列表框 found below that edge moves the
    // top down to the list's top.
    int top = boxTopLeft.y() + m_editBox->height();
    if (auto* list = m_window->findChild<QWidget*>(QStringLiteral("列表框"), Qt::FindChildrenRecursively)) {
        if (list->isVisible()) {
            const int listTop = list->mapTo(m_window, QPoint(0, 0)).y();
            if (listTop >= top)
                top = listTop;
        }
    }
    // The list starts 9 pixels left of the anchor and is clamped to stay inside the window. For
    // example, a window 600 wide and a pop-up 153 wide allow x from 0 to 447. A window narrower
    // than the pop-up pins x to 0.
    int x = boxTopLeft.x() + anchorX - 9;
    x = std::clamp(x, 0, std::max(0, m_window->width() - m_popup->width()));
    m_popup->move(x, top);
}

void MetaInputAssistant::hidePopup() {
    m_popup->hide();
}

// When the box was switched away, nothing is written and the pop-up just hides.
void MetaInputAssistant::insertCurrent() {
    // Never into a box the user cannot see (its panel was switched away meanwhile).
    if (m_editBox && !m_editBox->isVisible()) {
        hidePopup();
        return;
    }
    // Without an open query or a current row, nothing happens and the pop-up stays as it is.
    if (!m_editBox || m_bracketPos < 0 || !m_popup->currentItem())
        return;
    // The m_typed characters after the "[" are replaced, so "a[fm" becomes "a[父目录]" with the caret
    // after the "]".
    const QString replacement = m_popup->currentItem()->text() + QLatin1Char(']');
    if (auto* line = qobject_cast<QLineEdit*>(m_editBox.data())) {
        line->setSelection(m_bracketPos, m_typed);
        line->insert(replacement);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(m_editBox.data())) {
        QTextCursor cursor = lines->textCursor();
        cursor.setPosition(m_bracketPos);
        cursor.setPosition(m_bracketPos + m_typed, QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
        lines->setTextCursor(cursor);
    }
    // m_typed is reset, but m_bracketPos stays. A second insert before the next refresh would
    // therefore insert at the same place without replacing anything.
    m_typed = 0;
    hidePopup();
}

// Returns true to let the key through. While the pop-up is hidden, every key passes through
// untouched.
bool MetaInputAssistant::onKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!m_popup->isVisible())
        return true;
    const int count = m_popup->count();
    const int current = m_popup->currentRow();
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    // Accept keys are swallowed so no line break or space reaches the text.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current < 0)
            m_popup->setCurrentRow(0);
        insertCurrent();
        return false;
    // Up with nothing selected is swallowed without a change. From row 0 it wraps to the last row,
    // and Ctrl jumps to row 0. Example with 5 rows: from row 3, Up gives 2 and Ctrl+Up gives 0.
    case Qt::Key_Up:
        if (current < 0)
            return false;
        m_popup->setCurrentRow(current == 0 ? count - 1 : ctrl ? 0 : current - 1);
        return false;
    // Down from nothing or from the last row goes to row 0, and Ctrl jumps to the last row.
    // Example with 5 rows: from row 4, Down gives 0.
    case Qt::Key_Down:
        m_popup->setCurrentRow(current < 0 || current == count - 1 ? 0 : ctrl ? count - 1 : current + 1);
        return false;
    // Escape hides the list but still passes the key on, so the box receives it. Its
    // ShortcutOverride was already accepted, which keeps a dialog from acting on it.
    case Qt::Key_Escape:
        hidePopup();
        return true;
    default:
        return true;
    }
}

// These keys move the caret without changing the text, so no edit signal would call refresh. The
// query has to be re-read here, on release, after the caret has moved.
void MetaInputAssistant::onKeyUp(int key) {
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End)
        refresh(); // the caret moved
    else if ((key == Qt::Key_Up || key == Qt::Key_Down) && !m_popup->isVisible())
        refresh(); // the caret moved to another line
}

// Installed only on served boxes. It consumes nothing except the keys onKeyDown swallows. Every
// event type is otherwise passed on to QObject::eventFilter.
bool MetaInputAssistant::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        attach(box);
        break;
    // A commit event carries an empty preedit, which ends composing. The text it commits then
    // arrives through the edit signal while m_composing is already false, so the commit triggers
    // refresh.
    case QEvent::InputMethod:
        if (box == m_editBox) {
            // The preedit neither opens nor closes the list; what it commits counts as typed.
            m_composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
        }
        break;
    case QEvent::KeyPress:
        // While composing, keys belong to the input method, so the arrows and Enter are not taken
        // by the list.
        if (box == m_editBox && !m_composing) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!onKeyDown(key->key(), key->modifiers()))
                return true;
        }
        break;
    case QEvent::ShortcutOverride:
        // Escape and Enter belong to the list while it is open, not to a dialog's buttons.
        if (box == m_editBox && m_popup->isVisible()) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter)
                event->accept();
        }
        break;
    case QEvent::Hide:
    case QEvent::ParentChange:
        // The list belongs under its box: it goes when the box's panel is switched away.
        if (box == m_editBox)
            hidePopup();
        break;
    // Auto-repeated releases are skipped, so holding an arrow key refreshes once, when the key is
    // let go.
    case QEvent::KeyRelease:
        if (box == m_editBox && !m_composing && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            onKeyUp(static_cast<QKeyEvent*>(event)->key());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Both the pop-up and the assistant have `window` as their parent and live as long as it does.
// Catalogue names are converted from GB to QString once, here.
MetaInputAssistant* createMetaInputAssistant(QWidget* window, PanelWindow* panels) {
    auto* popup = new QListWidget(window);
    popup->setObjectName(QStringLiteral("列表框元变量"));
    QStringList names;
    for (const std::string& name : metaVariableCatalog())
        names << gbToQString(name);
    auto* assistant = new MetaInputAssistant(popup, window, names, window);
    // Only controls flagged metaInput in the control table are served. A flagged name without a
    // widget yields null, which serve ignores.
    for (const ControlInfo& info : controlTable())
        if (info.metaInput)
            assistant->serve(panels->control(QString::fromStdString(info.name)));
    // Attaching 编辑框新前缀 up front gives the assistant a box before any focus event has arrived.
    assistant->attach(panels->control(QStringLiteral("编辑框新前缀")));
    return assistant;
}

} // namespace qv
