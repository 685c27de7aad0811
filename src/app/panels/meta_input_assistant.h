#pragma once
// MetaInputAssistant: the one helper of the program that pops up the meta-variable names when "["
// is typed into an edit box that accepts them. Each served box attaches itself on focus; the
// pop-up narrows as the user types (a Latin letter also matches a Chinese character by the first
// letter of its pinyin) and Enter, Space or a click puts the chosen name and "]" in place of what
// was typed after "[". Positions count characters of the displayed text (QString units).

#include <QObject>
#include <QPointer>
#include <QStringList>

class QListWidget;
class QWidget;

namespace qv {

class PanelWindow;

class MetaInputAssistant : public QObject {
    Q_OBJECT
public:
    // `popup`: the hidden list shown under the caret (a child of `window`); `names`: the
    // catalogue names without brackets, in catalogue order.
    MetaInputAssistant(QListWidget* popup, QWidget* window, const QStringList& names, QObject* parent = nullptr);

    // Makes `editBox` (a QLineEdit or QPlainTextEdit) one of the served boxes.
    void serve(QWidget* editBox);
    void attach(QWidget* editBox);
    QWidget* editBox() const { return m_editBox; }
    QListWidget* popup() const { return m_popup; }

    // Re-reads the text left of the caret: opens, narrows, moves or hides the pop-up.
    void refresh();
    // Puts the pop-up's current name into the box and hides the pop-up.
    void insertCurrent();
    // False swallows the key.
    bool onKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void onKeyUp(int key);

    // Whether a name matches the characters typed after "[" (initials input included).
    static bool matches(const QString& name, const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text() const;
    int caretPosition() const;
    void hidePopup();
    void placePopup(int caretX);

    QListWidget* m_popup;
    QWidget* m_window;
    QStringList m_names;
    QPointer<QWidget> m_editBox;
    int m_bracketPos = -1; // character index just behind the "[" of the open query
    int m_typed = 0;       // characters typed after that "["
    bool m_composing = false; // an input method's preedit is open in the served box
};

// The program's assistant: its pop-up 列表框元变量 on `window`, serving every edit box of the
// panels that accepts meta-variables.
MetaInputAssistant* createMetaInputAssistant(QWidget* window, PanelWindow* panels);

} // namespace qv
