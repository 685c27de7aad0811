/*
 * A modal dialog for multi-line text, with a read-only prompt, an edit area and a bottom strip of
 * buttons to read a file, save the text, confirm or cancel. showModal sets up the request, runs
 * the dialog and returns whether it was confirmed. While it runs, update can replace the text,
 * prompt and title. done copies the text into m_result only on confirmation. In choose-file mode,
 * the open button puts a picked path into the edit area and the save button is hidden.
 */
#include "app/widgets/text_input_dialog.h"
#include "core/translate.h"

#include "app/widgets/text_lines.h"
#include "core/codec.h"
#include "platform/filesystem.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QPushButton>

#include <cmath>

namespace qv {
namespace {

constexpr int kMargin = 5;
// The button strip is this tall and sits on the bottom edge of the dialog.
constexpr int kStripHeight = 40;

} // namespace

QString TextInputDialog::defaultPrompt() {
    return Tr::tr("请输入文本，或读入文本，编辑完毕后请按下 Ctrl + 回车键返回：");
}

QString TextInputDialog::defaultTitle() { return Tr::tr("输入"); }

TextInputDialog::TextInputDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TextInputDialog"));
    setModal(true);
    resize(484, 342);
    setMinimumSize(320, 200);

    m_prompt = new QPlainTextEdit(this);
    m_prompt->setObjectName(QStringLiteral("编辑框提示"));
    m_prompt->setReadOnly(true);
    m_prompt->setFrameShape(QFrame::NoFrame);
    m_prompt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_prompt->setFocusPolicy(Qt::NoFocus);
    m_prompt->setStyleSheet(QStringLiteral("QPlainTextEdit{background:transparent;}"));
    m_prompt->document()->setDocumentMargin(0);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("编辑框输入区"));
    m_text->installEventFilter(this);

    m_strip = new QFrame(this);
    m_strip->setObjectName(QStringLiteral("外形框按钮容器"));
    m_open = new QPushButton(Tr::tr("打开文本文件(&0)"), m_strip);
    m_open->setObjectName(QStringLiteral("按钮打开文件"));
    m_save = new QPushButton(Tr::tr("另存到文本文件(&1)"), m_strip);
    m_save->setObjectName(QStringLiteral("按钮另存文件"));
    m_confirm = new QPushButton(Tr::tr("确认(&2)"), m_strip);
    m_confirm->setObjectName(QStringLiteral("按钮确认"));
    m_cancel = new QPushButton(Tr::tr("取消(&3)"), m_strip);
    m_cancel->setObjectName(QStringLiteral("按钮取消"));
    // With auto-default off, none of the buttons becomes the default button when it has focus.
    for (QPushButton* b : {m_open, m_save, m_confirm, m_cancel})
        b->setAutoDefault(false);
    m_open->setGeometry(0, 5, 110, 30);
    m_save->setGeometry(115, 5, 120, 30);
    // Confirm and cancel get only a size here; layoutControls aligns them to the right edge.
    m_confirm->resize(90, 30);
    m_cancel->resize(90, 30);

    connect(m_open, &QPushButton::clicked, this, &TextInputDialog::openFile);
    connect(m_save, &QPushButton::clicked, this, &TextInputDialog::saveFile);
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        // m_confirmed is set before accept so that done keeps the text.
        m_confirmed = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TextInputDialog::showModal(const QString& initialText, const QString& prompt, const QString& title,
                                bool chooseFileMode) {
    // A null prompt or title picks the default. An empty but non-null prompt is kept and hides the
    // prompt area.
    m_promptText = prompt.isNull() ? defaultPrompt() : prompt;
    m_initialText = initialText;
    setWindowTitle(title.isNull() ? defaultTitle() : title);
    m_chooseFile = chooseFileMode;
    m_confirmed = false;
    m_result.clear();
    applyRequest();
    m_text->setFocus();
    m_isOpen = true;
    // m_isOpen is true only while exec runs, and update checks it.
    exec();
    m_isOpen = false;
    return m_confirmed;
}

bool TextInputDialog::update(const QString& initialText, const QString& prompt, const QString& title) {
    if (!m_isOpen)
        return false;
    m_initialText = initialText;
    // Unlike showModal, update passes a null prompt or title through unchanged instead of using
    // the defaults.
    m_promptText = prompt;
    setWindowTitle(title);
    applyRequest();
    return true;
}

void TextInputDialog::applyRequest() {
    m_prompt->setPlainText(withLf(m_promptText));
    m_text->setPlainText(withLf(m_initialText));
    m_text->moveCursor(QTextCursor::End);
    m_open->setText(m_chooseFile ? Tr::tr("选择文件(&0)") : Tr::tr("打开文本文件(&0)"));
    // openFile reads this tag to know which mode the button was set up for.
    m_open->setProperty("tag", m_chooseFile ? 1 : 0);
    m_save->setVisible(!m_chooseFile);
    layoutControls();
}

int TextInputDialog::promptHeight(const QString& prompt, int boxWidth) const {
    if (prompt.isEmpty())
        return 0;
    const QFontMetrics fm(m_prompt->font());
    int lines = 0;
    for (const QString& line : withLf(prompt).split(QLatin1Char('\n'))) {
        const int w = fm.horizontalAdvance(line);
        // Each source line counts as one line, plus one more for each full box width it overruns.
        // For example, 250 pixels in a 100-pixel box gives 1 + 249/100 = 3 lines.
        lines += 1 + (w > 0 ? (w - 1) / std::max(1, boxWidth) : 0);
    }
    return lines * fm.lineSpacing() + 4;
}

void TextInputDialog::layoutControls() {
    const int w = width() - 2 * kMargin;
    m_strip->setGeometry(kMargin, height() - kStripHeight, w, kStripHeight);
    m_cancel->move(w - m_cancel->width(), 5);
    m_confirm->move(m_cancel->x() - 5 - m_confirm->width(), 5);
    const int ph = promptHeight(m_promptText, w);
    m_prompt->setGeometry(kMargin + 1, 4, w, ph);
    m_prompt->setVisible(!m_promptText.isEmpty());
    // With no prompt, the edit area starts 7 pixels from the top; otherwise it starts 7 pixels
    // below the prompt, which begins at 4.
    const int top = m_promptText.isEmpty() ? 7 : 4 + ph + 7;
    // The edit area keeps at least 20 pixels of height, even when a tall prompt leaves less room
    // above the strip.
    m_text->setGeometry(kMargin, top, w, std::max(20, m_strip->y() - top));
}

void TextInputDialog::resizeEvent(QResizeEvent*) { layoutControls(); }

bool TextInputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl on its own matches; Ctrl combined with another modifier goes to the editor as
        // usual.
        if (key->modifiers() == Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_S:
                // In choose-file mode, Ctrl+S is still consumed but does nothing.
                if (m_save->isVisible())
                    saveFile();
                return true;
            case Qt::Key_O:
                openFile();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_confirm->click();
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TextInputDialog::done(int result) {
    // done runs on every close, including Escape, so m_result is null unless the dialog was
    // confirmed.
    m_result = m_confirmed ? m_text->toPlainText() : QString();
    QDialog::done(result);
}

void TextInputDialog::saveFile() {
    QFileDialog dialog(this, Tr::tr("另存编辑框中的文本数据到文件："));
    dialog.setObjectName(QStringLiteral("通用对话框"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({Tr::tr("Win文本(*.txt)"), Tr::tr("所有文档(*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The chosen name is encoded for the file system and passed through diskToGb; the text is
    // written as UTF-8.
    const std::string path = diskToGb(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
    const bool ok = fileSystem().writeOutputFile(path, m_text->toPlainText().toUtf8().toStdString());
    QMessageBox::information(this, QString(), ok ? Tr::tr("写出成功！") : Tr::tr("写出失败！"));
}

void TextInputDialog::openFile() {
    const bool choose = m_open->property("tag").toInt() == 1;
    const QString path = QFileDialog::getOpenFileName(
        this, choose ? Tr::tr("选择文件名：") : Tr::tr("读入文本："), QString(),
        Tr::tr("Win文本(*.txt);;所有文档(*)"));
    if (path.isEmpty())
        return;
    if (choose) {
        m_text->setPlainText(path);
        return;
    }
    bool ok = false;
    const QString answer = QInputDialog::getText(
        this, Tr::tr("选择操作方式"),
        Tr::tr("请选择操作方式(输入对应的数字即可)：\n0、覆盖被选文本或插入光标点；1、覆盖当前编辑框的所有数据；"
                       "2、在当前编辑框的尾部加入；3、复制到剪辑板"),
        QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    QFile file(path);
    QString text;
    // A file that cannot be opened gives empty text, which is still applied; with mode 1 this
    // clears the edit area.
    if (file.open(QIODevice::ReadOnly))
        text = gbToQString(decodeFileText(file.readAll().toStdString()).text);
    // Text that is not a number converts to 0, so "abc" inserts at the cursor, while "5" falls
    // through to the clipboard.
    applyFileText(text, answer.trimmed().toDouble());
}

void TextInputDialog::applyFileText(const QString& text, double way) {
    const QString t = withLf(text);
    // Modes match within 1e-7, so "1.0" counts as 1; any value other than 0, 1 or 2 copies the
    // text to the clipboard.
    auto near = [way](double v) { return std::fabs(way - v) <= 1e-7; };
    if (near(0))
        m_text->insertPlainText(t);
    else if (near(1))
        m_text->setPlainText(t);
    else if (near(2)) {
        QTextCursor c = m_text->textCursor();
        c.movePosition(QTextCursor::End);
        c.insertText(t);
    } else
        QApplication::clipboard()->setText(t);
}

TextInputDialog& textInputDialog() {
    static QPointer<TextInputDialog> dialog;
    // The QPointer becomes null if the dialog is destroyed, so the next call creates a new one,
    // parented to whichever window is active at that time.
    if (!dialog)
        dialog = new TextInputDialog(QApplication::activeWindow());
    return *dialog;
}

} // namespace qv
