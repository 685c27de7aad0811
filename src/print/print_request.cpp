/*
 * Turns command-line report options into PrintSettings and stops at the first bad option with a
 * UTF-8 reason. Column titles become list column indexes by their position in kColumnTitles, while
 * 序号 and kSizeBytesTitle switch on flags instead. Each formula is checked against the titles
 * printed so far and the formulas already accepted. The sums are then checked against every
 * printed title and formula name. The total-row kind follows the request, and the setup range and
 * choice checks run last on the result.
 */
#include "print/print_request.h"

#include "core/translate.h"

#include "core/codec.h"
#include "print/formula.h"

#include <algorithm>

namespace qv {

std::string applyPrintRequest(const PrintRequest& request, const std::array<bool, kColumnCount>& shown,
                              PrintSettings& settings) {
    // printColumns is rebuilt from the request, but sequenceColumn and sizeBytesColumn are only
    // ever switched on here, never off, so a true value already in `settings` stays.
    settings.printColumns.clear();
    for (const std::string& title : request.columns) {
        if (title == "序号") {
            settings.sequenceColumn = true;
            continue;
        }
        if (title == kSizeBytesTitle) {
            settings.sizeBytesColumn = true;
            continue;
        }
        // A title must match a kColumnTitles entry exactly as typed in UTF-8; the entry's position
        // is the list column number that gets stored.
        const auto* found = std::find(std::begin(kColumnTitles), std::end(kColumnTitles), title);
        if (found == std::end(kColumnTitles))
            return "--print-column " + title + ": no list column is titled so (序号 and " + kSizeBytesTitle +
                   " may be printed too)";
        settings.printColumns.push_back(static_cast<int>(found - std::begin(kColumnTitles)));
    }
    // When no column is named, the columns marked in `shown` are printed in column order; the
    // sequence and byte-size flags then keep whatever value they had.
    if (request.columns.empty())
        for (int c = 0; c < kColumnCount; ++c)
            if (shown[static_cast<size_t>(c)])
                settings.printColumns.push_back(c);

    // The titles a formula or a sum may name: the printed columns, then each formula as added.
    std::vector<std::string> printTitles;
    // Titles are converted to GB text here, because formula names and the summed titles are
    // compared in engine text.
    if (settings.sequenceColumn)
        printTitles.push_back(trGb("序号"));
    for (int c : settings.printColumns)
        printTitles.push_back(utf8ToGb(kColumnTitles[c]));
    if (settings.sizeBytesColumn)
        printTitles.push_back(utf8ToGb(kSizeBytesTitle));
    settings.formulas.clear();
    for (const std::string& assignment : request.formulas) {
        // Only the first '=' splits, so "A=B=C" names a column A with the formula "B=C".
        const size_t eq = assignment.find('=');
        if (eq == std::string::npos)
            return "--print-formula " + assignment + ": expected NAME=FORMULA";
        const FormulaColumn column{utf8ToGb(assignment.substr(0, eq)), utf8ToGb(assignment.substr(eq + 1))};
        // The check is given the printed titles plus the formulas accepted before this one;
        // formulas further down the list are not yet among them.
        const FormulaProblem problem = checkFormulaColumn(column, printTitles, settings.formulas);
        if (problem != FormulaProblem::none)
            return "--print-formula " + assignment + ": " + formulaProblemText(problem);
        settings.formulas.push_back(column);
    }
    // Formula names join the titles only after every formula has passed, so a sum may name any
    // formula.
    for (const FormulaColumn& f : settings.formulas)
        printTitles.push_back(f.name);

    settings.statisticColumns.clear();
    for (const std::string& title : request.sums) {
        const std::string gbTitle = utf8ToGb(title);
        if (std::find(printTitles.begin(), printTitles.end(), gbTitle) == printTitles.end())
            return "--print-sum " + title + ": no printed column or formula is titled so";
        settings.statisticColumns.push_back(gbTitle);
    }
    // Sums force a statistics row and win over a count. With neither, a stored statistics row
    // falls back to none, while a stored count row is kept.
    if (!request.sums.empty())
        settings.totalRow = TotalRowKind::statistics;
    else if (request.count)
        settings.totalRow = TotalRowKind::count;
    else if (settings.totalRow == TotalRowKind::statistics)
        settings.totalRow = TotalRowKind::none;
    // The range checks run before the choice checks, and the first problem found is returned as
    // its UTF-8 message.
    for (const auto& problem : {checkSetupRanges(settings), checkSetupChoices(settings)})
        if (problem)
            return problem->message;
    // An empty string tells the caller that the report can be made.
    return {};
}

} // namespace qv
