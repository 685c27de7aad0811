#pragma once
// TextInputDialog: the modal editor for a longer text (path lists, the split marker, the text to
// append, the list of text-file types). A prompt above a large text area, loading from and saving
// to a file, Ctrl+Enter to confirm. One instance serves the whole program.

#include <QDialog>
#include <QString>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class TextInputDialog : public QDialog {
    Q_OBJECT
public:
    static QString defaultPrompt();
    static QString defaultTitle();

    explicit TextInputDialog(QWidget* parent = nullptr);

    // Opens the dialog and waits until it is closed; true when the user confirmed. An empty
    // `prompt` hides the prompt box; a null one takes the default prompt (likewise the title).
    // In choose-file mode the open button puts a chosen file's path into the area and there is
    // no save button.
    bool showModal(const QString& initialText, const QString& prompt = QString(), const QString& title = QString(),
                   bool chooseFileMode = false);
    // The text when the dialog was confirmed, else empty.
    QString resultText() const { return m_result; }
    // Replaces parts of the open request; false when the dialog is not open.
    bool update(const QString& initialText, const QString& prompt, const QString& title);

    // The prompt box's height for a prompt at a given box width (lines wrap at the width).
    int promptHeight(const QString& prompt, int boxWidth) const;

    // File actions (also Ctrl+O and Ctrl+S).
    void openFile();
    void saveFile();
    // Puts a file's text into the area by the chosen way: 0 replace the selection or insert at
    // the caret, 1 replace everything, 2 append, anything else copy to the clipboard.
    void applyFileText(const QString& text, double way);

    QPlainTextEdit* textArea() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void applyRequest();
    void layoutControls();

    QPlainTextEdit* m_prompt;
    QPlainTextEdit* m_text;
    QFrame* m_strip;
    QPushButton* m_open;
    QPushButton* m_save;
    QPushButton* m_confirm;
    QPushButton* m_cancel;

    QString m_promptText, m_initialText;
    bool m_chooseFile = false;
    bool m_confirmed = false;
    bool m_isOpen = false;
    QString m_result;
};

// The program's one instance (created on first use, owned by the application).
TextInputDialog& textInputDialog();

} // namespace qv
