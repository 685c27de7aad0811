/*
 * Evaluates report formula columns with a recursive-descent parser: expression handles + and -,
 * term handles * and /, unary handles signs, and primary handles parentheses, [name] references
 * and numbers. Any level that fails returns nullopt, and that failure carries up to fail the whole
 * formula. cellNumber reads a cell's text strictly as one number; evaluateFormula and
 * formulaIsValid bind references to row cells or to 5. checkFormulaColumn and formatReportNumber
 * serve the formula window and the printed values.
 */
#include "print/formula.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qv {
namespace {

// Deep enough for any formula a person writes, shallow enough never to exhaust the stack.
constexpr int kMaxDepth = 200;

// The parser keeps a reference to the reference callback, so it must not outlive it;
// evaluateArithmetic builds and runs it within one expression.
class Parser {
public:
    Parser(std::string_view text, const FormulaReference& reference) : m_text(text), m_reference(reference) {}

    // The whole text must be consumed: for "1+2 x", expression returns 3 but stops at the x, so
    // run returns nullopt. Likewise "1e300*1e300" gives infinity and fails the isfinite check.
    std::optional<double> run() {
        std::optional<double> v = expression(0);
        skipBlanks();
        if (!v || m_pos != m_text.size() || !std::isfinite(*v))
            return std::nullopt;
        return v;
    }

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    // Because take skips blanks before it looks, blanks are allowed between any two tokens.
    bool take(char c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // The loop makes + and - left-associative: "8-3-2" is (8-3)-2 = 3. Once a right operand fails,
    // left becomes nullopt and the loop stops.
    std::optional<double> expression(int depth) {
        std::optional<double> left = term(depth);
        while (left) {
            if (take('+')) {
                const auto right = term(depth);
                left = right ? std::optional<double>(*left + *right) : std::nullopt;
            } else if (take('-')) {
                const auto right = term(depth);
                left = right ? std::optional<double>(*left - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<double> term(int depth) {
        std::optional<double> left = unary(depth);
        while (left) {
            if (take('*')) {
                const auto right = unary(depth);
                left = right ? std::optional<double>(*left * *right) : std::nullopt;
            } else if (take('/')) {
                const auto right = unary(depth);
                // A zero divisor is refused outright instead of producing infinity, so "[a]/0"
                // fails.
                if (!right || *right == 0)
                    return std::nullopt;
                left = *left / *right;
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<double> unary(int depth) {
        // Depth grows only through signs and parentheses, so more than 200 nested ones (201 minus
        // signs, for example) fail instead of recursing further. "--3" is allowed and gives 3.
        if (depth > kMaxDepth)
            return std::nullopt;
        if (take('-')) {
            const auto v = unary(depth + 1);
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (take('+'))
            return unary(depth + 1);
        return primary(depth);
    }

    std::optional<double> primary(int depth) {
        skipBlanks();
        if (take('(')) {
            const auto v = expression(depth + 1);
            if (!v || !take(')'))
                return std::nullopt;
            return v;
        }
        if (take('[')) {
            // The name is everything up to the next ']', blanks included and untrimmed, so "[ a ]"
            // looks up " a " and "[]" looks up an empty name.
            const size_t close = m_text.find(']', m_pos);
            if (close == std::string_view::npos || !m_reference)
                return std::nullopt;
            const std::string_view name = m_text.substr(m_pos, close - m_pos);
            m_pos = close + 1;
            return m_reference(name);
        }
        return number();
    }

    std::optional<double> number() {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                ++m_pos;
        }
        // "5." and ".5" are both accepted; a lone "." is not. No sign is read here, because unary
        // handles signs.
        if (m_pos == start || (m_pos == start + 1 && m_text[start] == '.'))
            return std::nullopt;
        // An exponent as in 1e3 or 2.5E-2.
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            size_t p = m_pos + 1;
            if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-'))
                ++p;
            // The exponent is taken only when digits follow it, so in "2e" the e stays unread and
            // run later fails on it as trailing text.
            if (p < m_text.size() && isDigit(m_text[p])) {
                while (p < m_text.size() && isDigit(m_text[p]))
                    ++p;
                m_pos = p;
            }
        }
        double v = 0;
        const auto res = std::from_chars(m_text.data() + start, m_text.data() + m_pos, v);
        // Out-of-range input such as "1e400" fails through the ec check.
        if (res.ec != std::errc() || res.ptr != m_text.data() + m_pos)
            return std::nullopt;
        return v;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view m_text;
    const FormulaReference& m_reference;
    size_t m_pos = 0;
};

} // namespace

std::optional<double> evaluateArithmetic(std::string_view formula, const FormulaReference& reference) {
    return Parser(formula, reference).run();
}

std::optional<double> cellNumber(std::string_view cell) {
    std::string plain;
    size_t i = 0;
    while (i < cell.size() && (cell[i] == ' ' || cell[i] == '\t'))
        ++i;
    size_t end = cell.size();
    while (end > i && (cell[end - 1] == ' ' || cell[end - 1] == '\t'))
        --end;
    bool negative = false;
    if (i < end && (cell[i] == '-' || cell[i] == '+')) {
        negative = cell[i] == '-';
        ++i;
    }
    bool digits = false, point = false;
    // Commas are skipped only after a digit and before the point: "1,234.5" gives 1234.5, while
    // ",5" and "1.2,3" fail. "1,,2" passes as 12. Letters, and so exponents, fail.
    for (; i < end; ++i) {
        const char c = cell[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            plain += c;
        } else if (c == '.' && !point) {
            point = true;
            plain += c;
        } else if (c == ',' && digits && !point) {
            continue; // digit grouping
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double v = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    // The sign is applied after parsing, so "-0" yields -0.0.
    return negative ? -v : v;
}

std::optional<double> evaluateFormula(std::string_view formula,
                                      const std::vector<std::pair<std::string, std::string>>& row) {
    return evaluateArithmetic(formula, [&row](std::string_view name) -> std::optional<double> {
        for (const auto& [title, cell] : row)
            if (title == name)
                return cellNumber(cell);
        return std::nullopt;
    });
}

bool formulaIsValid(std::string_view formula) {
    // With every reference at 5, "1/([a]-5)" divides by zero and is judged invalid.
    return evaluateArithmetic(formula, [](std::string_view) { return std::optional<double>(5); }).has_value();
}

const char* formulaProblemText(FormulaProblem problem) {
    switch (problem) {
    case FormulaProblem::emptyField:
        return "自定义列标题或者公式填写错误！";
    case FormulaProblem::invalidFormula:
        return "公式设置有误！";
    case FormulaProblem::duplicateName:
        return "存在同名列！";
    case FormulaProblem::none:
        break;
    }
    return "";
}

FormulaProblem checkFormulaColumn(const FormulaColumn& column, const std::vector<std::string>& printTitles,
                                  const std::vector<FormulaColumn>& formulas, int editing) {
    if (column.name.empty() || column.formula.empty())
        return FormulaProblem::emptyField;
    if (!formulaIsValid(column.formula))
        return FormulaProblem::invalidFormula;
    for (const std::string& title : printTitles)
        if (title == column.name)
            return FormulaProblem::duplicateName;
    for (size_t i = 0; i < formulas.size(); ++i)
        if (static_cast<int>(i) != editing && formulas[i].name == column.name)
            return FormulaProblem::duplicateName;
    return FormulaProblem::none;
}

std::string formatReportNumber(double value, int decimals, bool thousands) {
    decimals = std::max(-3, std::min(3, decimals));
    const double scale = std::pow(10.0, decimals);
    // The small nudge keeps values such as 2.675 (stored as 2.67499...) rounding as written.
    double rounded = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    if (rounded == 0)
        rounded = 0; // no "-0"
    char buffer[64];
    // The magnitude is printed here and the sign is put back only once, at the end.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(decimals, 0), std::fabs(rounded));
    std::string digits = buffer;
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point);
    if (thousands && whole.size() > 3) {
        // For "1234567" (7 digits), lead is 6%3+1 = 1, which gives "1" followed by ",234" and
        // ",567".
        const size_t lead = (whole.size() - 1) % 3 + 1;
        std::string grouped = whole.substr(0, lead);
        for (size_t at = lead; at < whole.size(); at += 3)
            grouped.append(",").append(whole, at, 3);
        whole = std::move(grouped);
    }
    return (rounded < 0 ? "-" : "") + whole + fraction;
}

} // namespace qv
