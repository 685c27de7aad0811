#pragma once
// LyricsEditWindow (编辑“歌词”标签信息): the lyrics slot of the tag panel edited in a multi-line
// box, opened by a press on the slot's checked box 选择框标签8.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace qv {

class PanelWindow;

class LyricsEditWindow : public QDialog {
    Q_OBJECT
public:
    // `target`: 编辑框标签8; its text comes in on opening and goes back on 确定.
    LyricsEditWindow(QLineEdit* target, QWidget* parent);
    QPlainTextEdit* editBox() const { return m_edit; }

private:
    QLineEdit* m_target;
    QPlainTextEdit* m_edit;
};

// Opens the window (modal over `window`) when the left button is pressed on 选择框标签8 while it is
// checked; the press does not uncheck it.
void installLyricsEditor(QWidget* window, PanelWindow* panels);

} // namespace qv
