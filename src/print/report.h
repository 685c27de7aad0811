#pragma once
// The report a list prints as: a table of rows and columns with merged rows, sizes, fonts and
// background colours, and the way it falls onto pages. Lengths are in 0.1 mm. No drawing here:
// print/render paints a ReportTable onto a printer or a PDF.

#include "core/list_columns.h"
#include "print/print_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class FileList;

// What the report is made of: the list's titles, widths (pixels) and the rows to print.
struct ListSnapshot {
    std::array<std::string, kColumnCount> titles; // engine text
    std::array<int, kColumnCount> widths{};
    std::vector<std::array<std::string, kColumnCount>> rows;
    // The size of each row in bytes, when asked for (-1 where it cannot be read).
    std::vector<int64_t> sizes;
    double fontPointSize = 9; // the list's font
};

// The rows of the list (only the checked ones when `checkedOnly`), with their sizes in bytes
// read from the disk when `withSizes`.
ListSnapshot snapshotList(const FileList& list, bool checkedOnly, bool withSizes = false);

// Widths for a list no window has sized (the command line): each column as wide as its title
// or its longest cell, `pixelsPerColumn` per character column (CJK characters count two).
void fitSnapshotWidths(ListSnapshot& list, int pixelsPerColumn = 7);

enum class RowKind { title, header, columnTitles, data, total, remark, footer };
enum class CellAlign { left, centre, right };

constexpr int64_t kNoColour = -1;

struct ReportRow {
    RowKind kind = RowKind::data;
    double height = 0;
    // A merged row has one cell spanning the table.
    bool merged = false;
    std::vector<std::string> cells; // engine text
    // Header and footer rows: the parts placed from the left edge to the right edge, and their
    // text as one line of characters (what spreadParts gives).
    std::vector<std::string> parts;
    // One per cell: ColourValue, or kNoColour.
    std::vector<int64_t> backgrounds;
};

struct ReportColumn {
    std::string title; // engine text
    double width = 0;
    CellAlign align = CellAlign::left;
};

struct ReportTable {
    std::vector<ReportColumn> columns;
    // Title, header (when there is one), column titles, data rows, then the total and remark
    // rows when asked for. The footer is kept apart: it closes every page.
    std::vector<ReportRow> rows;
    int firstDataRow = 0;
    int dataRowCount = 0;
    std::optional<ReportRow> footer;
    ReportFont titleFont;
    double bodyTextHeight = 30;
    int lineStyle = 1;
    PageNumberPosition pageNumbers = PageNumberPosition::none;
    // Messages for the user (UTF-8), such as a header too long for the table.
    std::vector<std::string> warnings;

    double width() const;
};

// Converts a font size in points to 0.1 mm.
double pointsToTenthMm(double points);

// The header or footer parts over a table `tableWidth` wide: the characters available are the
// width / 17 (a CJK character counts two); longer text is cut (and `tooLong` set), otherwise the
// parts are joined by runs of spaces so the first starts at the left edge and the last ends at
// the right edge.
std::string spreadParts(const std::vector<std::string>& parts, double tableWidth, bool* tooLong = nullptr);

// Builds the table. Formula cells that fail to evaluate stay empty. Totals are never cut: the
// columns (or, for the count, the last column) grow until the total fits.
ReportTable buildReportTable(const PrintSettings& settings, const ListSnapshot& list);

struct PageLayout {
    int paper = kDefaultPaper; // index into kPapers
    bool landscape = false;
    // The paper as it lies (width and height swapped for landscape).
    double paperWidth = 2100;
    double paperHeight = 2970;
    double leftMargin = 180;
    double topMargin = 150;
    double bottomMargin = 150;
    // Applied to the whole table (sizes and positions below the margins); 1 when it fits.
    double scale = 1;
    // Rows of each page as indexes into ReportTable::rows; kFooterRow stands for the footer.
    std::vector<std::vector<int>> pages;
};
constexpr int kFooterRow = -1;

// The width the table may take on the paper, and whether it is wider than that.
double printableWidth(const PrintSettings& settings, bool landscape);
bool tableTooWide(const ReportTable& table, const PrintSettings& settings);

// Paper, margins, scale (when `scaleToFit` and the table is too wide) and pages. Every page
// repeats the title, header and column title rows and ends with the footer; data rows break
// after "每页行数" rows when given, and always where the page is full. A total or remark never
// starts a page alone: the row before it comes along.
PageLayout layoutPages(const ReportTable& table, const PrintSettings& settings, bool scaleToFit);

// "第 N 页 / 共 M 页" (UTF-8).
std::string pageNumberText(int page, int pageCount);

} // namespace qv
