#pragma once
// FormulaAddWindow / FormulaEditWindow: one formula column of the print setup, its name and its
// formula, with the print columns offered as references.

#include "print/print_settings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace qv {

class FormulaWindow : public QDialog {
    Q_OBJECT
public:
    // `editing`: the index in `formulas` of the column to change, -1 to add one.
    FormulaWindow(const std::vector<std::string>& printTitles, const std::vector<FormulaColumn>& formulas,
                  int editing, QWidget* parent = nullptr);

    // The column as confirmed (engine text).
    FormulaColumn column() const;

    // "确定": the checks, each failure in a message box; closes when the column is good.
    void confirm();

private:
    std::vector<std::string> m_printTitles;
    std::vector<FormulaColumn> m_formulas;
    int m_editing;
    QLineEdit* m_name;
    QComboBox* m_columns;
    QLineEdit* m_formula;
};

} // namespace qv
