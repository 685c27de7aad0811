/*
 * Asks for the name and formula of one formula column of the print setup, in a modal dialog. The
 * constructor keeps copies of the print titles and existing formulas, offers the titles in a combo
 * box, and fills the fields when an existing column is edited. confirm() checks column() against
 * those copies and accepts only a good column. The caller reads column() once exec() returns
 * Accepted.
 */
#include "app/printing/formula_window.h"
#include "core/translate.h"

#include "app/notices/notices.h"
#include "core/codec.h"
#include "print/formula.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace qv {

FormulaWindow::FormulaWindow(const std::vector<std::string>& printTitles, const std::vector<FormulaColumn>& formulas,
                             int editing, QWidget* parent)
    : QDialog(parent), m_printTitles(printTitles), m_formulas(formulas), m_editing(editing) {
    // An index outside `formulas`, such as -1, opens the dialog for a new column. The object name
    // records the mode, and confirm reads it back to choose its titles.
    const bool edit = editing >= 0 && editing < static_cast<int>(formulas.size());
    setObjectName(edit ? QStringLiteral("FormulaEditWindow") : QStringLiteral("FormulaAddWindow"));
    setWindowTitle(edit ? Tr::tr("修改公式设置") : Tr::tr("公式设置"));
    setModal(true);

    auto* grid = new QGridLayout(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("新列名编辑框"));
    m_columns = new QComboBox(this);
    m_columns->setObjectName(QStringLiteral("列内容"));
    for (const std::string& title : printTitles)
        m_columns->addItem(gbToQString(title));
    // No entry is selected at first. activated fires on every pick, even of the same entry again,
    // so one column can be referred to more than once.
    m_columns->setCurrentIndex(-1);
    m_formula = new QLineEdit(this);
    m_formula->setObjectName(QStringLiteral("公式编辑框"));
    grid->addWidget(new QLabel(Tr::tr("新增列名:"), this), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(Tr::tr("相关计算列:"), this), 1, 0);
    grid->addWidget(m_columns, 1, 1);
    grid->addWidget(new QLabel(Tr::tr("公式:"), this), 2, 0);
    grid->addWidget(m_formula, 2, 1);
    grid->addWidget(new QLabel(Tr::tr("运算符号说明:“+”、“-”、“*”、“/”、括号嵌套。"), this), 3, 0, 1, 2);
    grid->addWidget(new QLabel(Tr::tr("公式样式:[第一列]*12(52+13)/(14-3)-[第三列]"), this), 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Tr::tr("确定"), this);
    ok->setObjectName(QStringLiteral("确定"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Tr::tr("取消"), this);
    cancel->setObjectName(QStringLiteral("取消"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(420);

    if (edit) {
        m_name->setText(gbToQString(formulas[static_cast<size_t>(editing)].name));
        m_formula->setText(gbToQString(formulas[static_cast<size_t>(editing)].formula));
    }
    // Choosing a column appends its reference and leaves the caret behind it.
    connect(m_columns, &QComboBox::activated, this, [this](int index) {
        // The reference is the title as shown, in brackets, and it is always added at the end
        // whatever the caret position: "[A]*2" after picking B becomes "[A]*2[B]".
        m_formula->setText(m_formula->text() + QLatin1Char('[') + m_columns->itemText(index) + QLatin1Char(']'));
        m_formula->setFocus();
        m_formula->setCursorPosition(static_cast<int>(m_formula->text().size()));
    });
    connect(ok, &QPushButton::clicked, this, &FormulaWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FormulaColumn FormulaWindow::column() const {
    // Both fields are trimmed and turned into engine text, so confirm checks exactly what the
    // caller will read.
    return {qstringToGb(m_name->text().trimmed()), qstringToGb(m_formula->text().trimmed())};
}

void FormulaWindow::confirm() {
    // The check gets the index being edited along with the other columns and the print titles.
    const FormulaProblem problem = checkFormulaColumn(column(), m_printTitles, m_formulas, m_editing);
    if (problem == FormulaProblem::none) {
        accept();
        return;
    }
    const bool edit = objectName() == QLatin1String("FormulaEditWindow");
    // Titles depend on the mode. Adding uses 提示, or 错误 for a duplicate name; editing uses 错误, or
    // 警告 for a duplicate name. A duplicate name also gets the warning icon.
    QString title = edit ? Tr::tr("错误") : Tr::tr("提示");
    if (problem == FormulaProblem::duplicateName)
        title = edit ? Tr::tr("警告") : Tr::tr("错误");
    const auto icon = problem == FormulaProblem::duplicateName ? QMessageBox::Warning : QMessageBox::Information;
    modalMessage(this, QString::fromUtf8(formulaProblemText(problem)), QMessageBox::Ok, icon, title);
    // The dialog stays open on every failure; only an invalid formula moves the focus to the
    // formula field.
    if (problem == FormulaProblem::invalidFormula)
        m_formula->setFocus();
}

} // namespace qv
