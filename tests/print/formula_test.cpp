// Formula columns: the arithmetic, the reading of cells, the checks of the formula window and
// the number format of formula and statistic cells.

#include "print/formula.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace qv::test {
namespace {

// One row of the arithmetic table: the formula text and the number it must give, or no value when
// the formula must be refused.
struct Case {
    const char* formula;
    std::optional<double> value;
};

// Each formula is evaluated with nullptr as the second argument, so no bracketed reference can be
// resolved and "[文件大小]*2" fails like any malformed text. An overflowing literal such as 1e999 and
// every division by zero also give no value, not an infinite result.
TEST(Formula, ArithmeticTable) {
    const Case cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"((2))*((3+(4-1))/2)", 6},
        {"10/4", 2.5},
        {"-3--2", -1},
        {"+4*-2", -8},
        {" 1.5 * 2 ", 3},
        {".5+1.", 1.5},
        {"1e3/8", 125},
        {"8/2/2", 2},       // left to right
        {"2-3-4", -5},
        {"1/0", std::nullopt}, // division by zero is an error, not Infinity
        {"0/0", std::nullopt},
        {"5/(2-2)", std::nullopt},
        {"", std::nullopt},
        {"1+", std::nullopt},
        {"(1+2", std::nullopt},
        {"1+2)", std::nullopt},
        {"12(52+13)", std::nullopt}, // no implicit multiplication
        {"2**3", std::nullopt},
        {"1,5", std::nullopt},
        {"1e999", std::nullopt},
        {"[文件大小]*2", std::nullopt}, // a reference nobody resolves
    };
    for (const Case& c : cases) {
        const auto v = evaluateArithmetic(gb(c.formula), nullptr);
        // Presence is compared first with ASSERT, so a missing value is never dereferenced below.
        // The formula text is streamed out to name the failing row.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.formula;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.formula;
        }
    }
}

// Both 100000 nested brackets and 100000 unary minus signs must be refused instead of recursing
// without bound. Fifty levels must still evaluate, so the depth limit lies somewhere between 50
// and 100000.
TEST(Formula, DeepNestingFailsInsteadOfOverflowing) {
    std::string deep(100000, '(');
    deep += "1";
    deep.append(100000, ')');
    EXPECT_FALSE(evaluateArithmetic(deep, nullptr));
    EXPECT_FALSE(evaluateArithmetic(std::string(100000, '-') + "1", nullptr));
    std::string fine(50, '(');
    fine += "2";
    fine.append(50, ')');
    EXPECT_EQ(evaluateArithmetic(fine, nullptr), 2);
}

// Worked: [单价]*[数量] is 12.5 × 4 = 50 once the spaces round " 4 " are dropped. [金额] reads
// "1,234.50" as 1234.5, and adding 0.5 gives 1235. (12.5 + -2) / (4 - 2) = 5.25.
TEST(Formula, RowReferencesReadCellsAsNumbersOnly) {
    const std::vector<std::pair<std::string, std::string>> row = {
        {gb("单价"), "12.5"}, {gb("数量"), " 4 "}, {gb("金额"), "1,234.50"}, {gb("文件名称"), gb("报告.txt")},
        {gb("负数"), "-2"},   {gb("空"), ""},       {gb("算式"), "2+3"},      {gb("注入"), "1);require('fs')"},
    };
    EXPECT_EQ(evaluateFormula(gb("[单价]*[数量]"), row), 50);
    EXPECT_EQ(evaluateFormula(gb("[金额]+0.5"), row), 1235);
    EXPECT_EQ(evaluateFormula(gb("10-[负数]"), row), 12); // a negative cell stays one value
    EXPECT_EQ(evaluateFormula(gb("([单价]+[负数])/([数量]-2)"), row), 5.25);
    // A text cell, an empty cell, a title missing from the row and an unclosed bracket each make
    // the whole formula give no value.
    EXPECT_FALSE(evaluateFormula(gb("[文件名称]*2"), row));
    EXPECT_FALSE(evaluateFormula(gb("[空]+1"), row));
    EXPECT_FALSE(evaluateFormula(gb("[文件大小]*2"), row)); // not a column of the table
    EXPECT_FALSE(evaluateFormula(gb("[单价"), row));
    // A cell is data: its text never becomes part of the expression.
    EXPECT_FALSE(evaluateFormula(gb("[算式]*2"), row));
    // "1);require('fs')" is not a number, so the reference fails the same way "2+3" does.
    EXPECT_FALSE(evaluateFormula(gb("[注入]"), row));
}

// Each string is script, shell or call syntax that would create the marker file if an interpreter
// ran it. Both the evaluator and the window check must refuse each one, and the file must still
// not exist afterwards. "0x10" shows that hexadecimal literals are refused as well.
TEST(Formula, TextThatIsNotArithmeticNeverRuns) {
    TempDir dir;
    const std::string marker = (dir.path() / "ran").string();
    const std::string attempts[] = {
        "require('child_process').execSync('touch " + marker + "')",
        "new ActiveXObject('WScript.Shell').Run('touch " + marker + "')",
        "$(touch " + marker + ")",
        "`touch " + marker + "`",
        "1;system(\"touch " + marker + "\")",
        "eval('1+1')",
        "Math.max(1,2)",
        "0x10",
    };
    for (const std::string& text : attempts) {
        EXPECT_FALSE(evaluateArithmetic(text, nullptr)) << text;
        EXPECT_FALSE(formulaIsValid(text)) << text;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// A check gives the column's name, its formula, the index of the formula column being edited (-1
// for a new one) and the expected problem. A name clashes with a printed title or with another
// formula column, but not with the column at the edited index.
TEST(Formula, WindowChecksInOrder) {
    const std::vector<std::string> printTitles = {gb("文件名称"), gb("文件大小")};
    const std::vector<FormulaColumn> formulas = {{gb("两倍"), "1*2"}, {gb("三倍"), "1*3"}};
    struct Check {
        const char* name;
        const char* formula;
        int editing;
        FormulaProblem problem;
    };
    const Check checks[] = {
        {"", "1+1", -1, FormulaProblem::emptyField},
        {"新列", "", -1, FormulaProblem::emptyField},
        {"新列", "[文件大小]*", -1, FormulaProblem::invalidFormula},
        {"文件名称", "1+1", -1, FormulaProblem::duplicateName},
        {"文件名称", "1+(", -1, FormulaProblem::invalidFormula}, // the formula is checked first
        {"两倍", "[文件大小]*2", -1, FormulaProblem::duplicateName},
        {"两倍", "[文件大小]*2", 0, FormulaProblem::none}, // keeps its own name
        {"两倍", "[文件大小]*2", 1, FormulaProblem::duplicateName},
        {"新列", "[第一列]*12/(14-3)-[第三列]", -1, FormulaProblem::none}, // references test as 5
    };
    for (const Check& c : checks)
        EXPECT_EQ(checkFormulaColumn({gb(c.name), gb(c.formula)}, printTitles, formulas, c.editing), c.problem)
            << c.name << " " << c.formula;
    EXPECT_STREQ(formulaProblemText(FormulaProblem::duplicateName), "存在同名列！");
}

// Negative decimals round to tens, hundreds or thousands: 1234567 at -3 gives 1235000, which is
// grouped as 1,235,000. Halves go away from zero even for 2.675 and 1.005, whose binary doubles
// lie just under the half. -0.001 at two decimals prints as 0.00, with no sign.
TEST(Formula, NumberFormatTable) {
    struct Format {
        double value;
        int decimals;
        bool thousands;
        const char* text;
    };
    const Format formats[] = {
        {1234.5678, 2, false, "1234.57"},
        {1234.5678, 2, true, "1,234.57"},
        {2.5, 0, false, "3"},
        {-2.5, 0, false, "-3"}, // halves away from zero
        {2.675, 2, false, "2.68"},
        {1.005, 2, false, "1.01"},
        {7, 3, false, "7.000"},
        {0.1, 1, false, "0.1"},
        {1234567, -3, true, "1,235,000"},
        {1499, -3, false, "1000"},
        {1500, -3, false, "2000"},
        {-1500, -3, true, "-2,000"},
        {45, -1, false, "50"},
        {449, -2, false, "400"},
        {-1234567.891, 2, true, "-1,234,567.89"},
        {-999.5, 0, true, "-1,000"},
        {-123, 0, true, "-123"},
        {-0.001, 2, false, "0.00"}, // no negative zero
        {100, 0, true, "100"},
        {1000, 0, true, "1,000"},
        {5, 9, false, "5.000"}, // decimals are held to -3..3
    };
    for (const Format& f : formats)
        EXPECT_EQ(formatReportNumber(f.value, f.decimals, f.thousands), f.text)
            << f.value << " " << f.decimals << " " << f.thousands;
}

// Cell text is a number only when, after trimming spaces, the whole of it is one signed number,
// with commas allowed between digit groups. A unit, a second point, a leading comma or a bare sign
// makes it none.
TEST(Formula, CellNumbers) {
    EXPECT_EQ(cellNumber("42"), 42);
    EXPECT_EQ(cellNumber(" -1,234.5 "), -1234.5);
    EXPECT_EQ(cellNumber("+7"), 7);
    EXPECT_FALSE(cellNumber(""));
    EXPECT_FALSE(cellNumber("12 KB"));
    EXPECT_FALSE(cellNumber("1.2.3"));
    EXPECT_FALSE(cellNumber(",5"));
    EXPECT_FALSE(cellNumber("-"));
}

} // namespace
} // namespace qv::test
