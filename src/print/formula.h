#pragma once
// Formula columns of a report: a small arithmetic language of decimal numbers, + - * /, signs,
// nested parentheses and "[列名]" references to cells of the same row. Nothing but arithmetic is
// ever evaluated: a cell's text is read as one number and never becomes part of the expression.

#include "print/print_settings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The value of a reference "[name]" (the name without the brackets); nullopt fails the formula.
using FormulaReference = std::function<std::optional<double>(std::string_view name)>;

// The formula's value; nullopt on any error: a syntax error, an unknown reference, a division
// by zero, a result that is not finite, or nesting deeper than is sensible.
std::optional<double> evaluateArithmetic(std::string_view formula, const FormulaReference& reference);

// A cell's text as one number: an optional sign and a decimal number (digit groups separated by
// "," allowed), blanks around it; nullopt for anything else, an empty cell included.
std::optional<double> cellNumber(std::string_view cell);

// The formula over one row: (column title, cell text) pairs, engine text.
std::optional<double> evaluateFormula(std::string_view formula,
                                      const std::vector<std::pair<std::string, std::string>>& row);

// The check made when a formula column is entered: every reference stands for 5.
bool formulaIsValid(std::string_view formula);

// Why a formula column cannot be added or changed.
enum class FormulaProblem { none, emptyField, invalidFormula, duplicateName };
// The message for a problem (UTF-8): "自定义列标题或者公式填写错误！", "公式设置有误！", "存在同名列！".
const char* formulaProblemText(FormulaProblem problem);
// The checks of the formula window, in order: name and formula given, the formula evaluates,
// the name is not a print column title nor the name of another formula column. `editing` is the
// index in `formulas` of the column being changed (it may keep its name), -1 for a new one.
FormulaProblem checkFormulaColumn(const FormulaColumn& column, const std::vector<std::string>& printTitles,
                                  const std::vector<FormulaColumn>& formulas, int editing = -1);

// A number rounded to `decimals` places (-3 to 3; negative rounds to tens, hundreds, thousands;
// halves away from zero) and written with that many decimals, digit groups of three separated by
// "," when `thousands`.
std::string formatReportNumber(double value, int decimals, bool thousands);

} // namespace qv
