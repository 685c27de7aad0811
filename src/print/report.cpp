/*
 * Builds the printable ReportTable from a snapshot of the file list and the print settings, then
 * splits its rows into pages. snapshotList copies the list's titles, widths and rows, plus file
 * sizes when asked. buildReportTable fixes the column order and fills the title, column-title and
 * data rows, computing formula cells from earlier cells of the same row. It appends the total row
 * and widens program-filled columns. It then inserts the header, appends the remark, builds the
 * footer and colours the backgrounds. layoutPages picks the paper, scale and margins and deals
 * rows onto pages, repeating the head rows on each page and ending each with the footer.
 */
#include "print/report.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/text.h"
#include "filelist/file_list.h"
#include "platform/filesystem.h"
#include "print/formula.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qv {
namespace {

// Report units are 0.1 mm, so a list column 100 pixels wide becomes 250 units, which is 25 mm.
constexpr double kWidthFactor = 2.5;       // report width of one list pixel
constexpr int kHiddenColumnWidth = 100;    // a printed column the list hides (width 0)
constexpr double kSequenceWidth = 120;
constexpr double kFormulaWidth = 200;
constexpr double kRemarkHeight = 150;
// With a table 1000 units wide, a header or footer gets lround(1000 / 17) = 59 character columns.
constexpr double kPartCharWidth = 17;      // header and footer: report width of one character
constexpr double kPaperSideMargins = 200;  // the printable width is the paper less this
constexpr double kMinimumSideMargin = 100;
constexpr double kLeftMargin = 180;
constexpr double kVerticalMargin = 150;
constexpr ColourValue kBuiltInTitleColour = rgbValue(222, 223, 206);
constexpr ColourValue kBuiltInRowColour = rgbValue(239, 239, 222);

// Columns a character takes on a line: CJK (multi-byte) characters count two.
int textColumns(std::string_view text) {
    // A lead byte above 0x80 counts two columns, and charBytesAt steps over the whole character.
    int columns = 0;
    for (size_t i = 0; i < text.size(); i += charBytesAt(text, i))
        columns += static_cast<unsigned char>(text[i]) > 0x80 ? 2 : 1;
    return columns;
}

// Only whole characters are kept: cutting "ab中" to 3 columns gives "ab", because 中 would need
// columns 3 and 4.
std::string cutToColumns(std::string_view text, int columns) {
    size_t i = 0;
    int used = 0;
    while (i < text.size()) {
        const int w = static_cast<unsigned char>(text[i]) > 0x80 ? 2 : 1;
        if (used + w > columns)
            break;
        used += w;
        i += charBytesAt(text, i);
    }
    return std::string(text.substr(0, i));
}

// Each piece between bars becomes one part, kept in order.
std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    for (std::string_view p : splitText(text, "|"))
        parts.emplace_back(p);
    return parts;
}

// A cell of a summed column as a number: grouped digits count whole; otherwise the number the
// text starts with, so "12 KB" adds 12.
double summand(const std::string& cell) {
    // cellNumber is tried first; numberValue reads a leading number only when cellNumber gives
    // nothing.
    if (const auto v = cellNumber(cell))
        return *v;
    return numberValue(cell);
}

// A merged row has one cell and one background, which the painter spreads across the whole table.
ReportRow mergedRow(RowKind kind, double height, std::string text) {
    ReportRow row;
    row.kind = kind;
    row.height = height;
    row.merged = true;
    row.cells.push_back(std::move(text));
    row.backgrounds.push_back(kNoColour);
    return row;
}

// The header or footer row; a text too long for the table adds `warning`.
ReportRow partsRow(RowKind kind, double height, const std::string& text, double tableWidth, const char* warning,
                   std::vector<std::string>& warnings) {
    bool tooLong = false;
    // When the text is too long, the cut text becomes the only part, so the painter draws it from
    // the left edge. Otherwise the painter, which draws header and footer rows from `parts`,
    // places the original parts itself.
    ReportRow row = mergedRow(kind, height, spreadParts(partsOf(text), tableWidth, &tooLong));
    if (tooLong) {
        warnings.emplace_back(warning);
        row.parts = {row.cells[0]};
    } else {
        row.parts = partsOf(text);
    }
    return row;
}

// The room a text needs in a cell, padding included: a half-width character (a digit, in bold
// as totals are drawn) is at most about 0.7 of the text height wide, a CJK character twice that.
double textWidth(const std::string& text, double textHeight) { return textColumns(text) * 0.7 * textHeight + 30; }

void widenFor(ReportColumn& column, const std::string& text, double textHeight) {
    column.width = std::max(column.width, textWidth(text, textHeight));
}

// Every background of the row, one per cell, gets the same colour.
void fill(ReportRow& row, int64_t colour) { std::fill(row.backgrounds.begin(), row.backgrounds.end(), colour); }

} // namespace

double ReportTable::width() const {
    double w = 0;
    for (const ReportColumn& c : columns)
        w += c.width;
    return w;
}

// 72 points per inch and 254 tenths of a millimetre per inch, so 12 pt is about 42.3 units.
double pointsToTenthMm(double points) { return points * 254.0 / 72.0; }

std::string spreadParts(const std::vector<std::string>& parts, double tableWidth, bool* tooLong) {
    const int available = static_cast<int>(std::lround(tableWidth / kPartCharWidth));
    std::string joined;
    int used = 0;
    for (const std::string& p : parts) {
        joined += p;
        used += textColumns(p);
    }
    // Reaching exactly the available columns already counts as too long, and the text is then cut.
    if (tooLong)
        *tooLong = used >= available;
    if (used >= available)
        return cutToColumns(joined, available);
    // With fewer than two parts there are no gaps to spread.
    if (parts.size() < 2)
        return joined;
    // The spare columns go into the gaps, the first gaps taking one more when they do not divide.
    const int gaps = static_cast<int>(parts.size()) - 1;
    const int spare = available - used;
    std::string out = parts[0];
    for (int g = 0; g < gaps; ++g) {
        // For example, 7 spare columns over 3 gaps give 3, 2 and 2 spaces.
        out.append(static_cast<size_t>(spare / gaps + (g < spare % gaps ? 1 : 0)), ' ');
        out += parts[static_cast<size_t>(g) + 1];
    }
    return out;
}

// Sizes are read before the row's cells are moved into the snapshot, because the path is built
// from those cells.
ListSnapshot snapshotList(const FileList& list, bool checkedOnly, bool withSizes) {
    ListSnapshot snap;
    for (int c = 0; c < kColumnCount; ++c) {
        snap.titles[c] = utf8ToGb(kColumnTitles[c]);
        snap.widths[c] = list.columnWidth(c);
    }
    for (FileEntry& e : list.entries())
        if (!checkedOnly || e.checked) {
            // `sizes` lines up with `rows` only when withSizes is true; otherwise it stays empty.
            if (withSizes)
                snap.sizes.push_back(fileSystem().fileSize(e.cells[folderColumn] + e.cells[nameColumn]));
            snap.rows.push_back(std::move(e.cells));
        }
    return snap;
}

// Replaces the list's widths with widths based on the text: a widest text of 10 columns at 8
// pixels per column gives 10 × 8 + 16 = 96.
void fitSnapshotWidths(ListSnapshot& list, int pixelsPerColumn) {
    constexpr int kCellMargin = 16;
    for (int c = 0; c < kColumnCount; ++c) {
        int widest = textColumns(list.titles[c]);
        for (const auto& row : list.rows)
            widest = std::max(widest, textColumns(row[c]));
        list.widths[c] = widest * pixelsPerColumn + kCellMargin;
    }
}

namespace {

// What fills each printed column, in order: the sequence, a list column, the size in bytes, or a
// formula.
constexpr int kSequence = -1, kSizeBytes = -2, kFormula = -3;

std::vector<int> columnSources(const PrintSettings& s) {
    // Sorting and removing duplicates make list columns print in list order, whatever order they
    // were chosen in. Indexes outside the list are dropped.
    std::vector<int> printed = s.printColumns;
    std::sort(printed.begin(), printed.end());
    printed.erase(std::unique(printed.begin(), printed.end()), printed.end());
    std::erase_if(printed, [](int c) { return c < 0 || c >= kColumnCount; });
    std::vector<int> sources;
    if (s.sequenceColumn)
        sources.push_back(kSequence);
    for (int c : printed) {
        // The byte-size column goes just before the first printed list column that comes after
        // sizeColumn.
        if (s.sizeBytesColumn && c > sizeColumn && std::find(sources.begin(), sources.end(), kSizeBytes) == sources.end())
            sources.push_back(kSizeBytes);
        sources.push_back(c);
    }
    // When no printed list column comes after sizeColumn, the byte-size column follows all the
    // list columns.
    if (s.sizeBytesColumn && std::find(sources.begin(), sources.end(), kSizeBytes) == sources.end())
        sources.push_back(kSizeBytes);
    // Formulas come last, one marker each, in their settings order.
    sources.insert(sources.end(), s.formulas.size(), kFormula);
    return sources;
}

// The count or the statistics row below the data rows, as the settings ask.
void addTotalRow(ReportTable& t, const PrintSettings& s, double rowHeight) {
    if (s.totalRow == TotalRowKind::count) {
        t.rows.push_back(mergedRow(RowKind::total, rowHeight,
                                   trGb(" 合计共 %1 条记录", {std::to_string(t.dataRowCount)})));
    } else if (s.totalRow == TotalRowKind::statistics && t.columns.size() > 0) {
        // A statistics row needs at least one column, because cell 0 carries the label.
        ReportRow row;
        row.kind = RowKind::total;
        row.height = rowHeight;
        row.cells.assign(t.columns.size(), "-----");
        // The label sits in cell 0. If the first column is summed, its sum replaces the label in
        // the loop below.
        row.cells[0] = trGb("统计");
        row.backgrounds.assign(t.columns.size(), kNoColour);
        const int decimals = decimalsOf(s.statisticDecimals);
        for (size_t c = 0; c < t.columns.size(); ++c) {
            // Columns are matched by title, so every column bearing a listed title is summed.
            if (std::find(s.statisticColumns.begin(), s.statisticColumns.end(), t.columns[c].title) ==
                s.statisticColumns.end())
                continue;
            double sum = 0;
            // firstDataRow still indexes the first data row here, because the header is inserted
            // only later.
            for (int r = 0; r < t.dataRowCount; ++r)
                sum += summand(t.rows[static_cast<size_t>(t.firstDataRow + r)].cells[c]);
            row.cells[c] = formatReportNumber(sum, decimals, s.statisticThousands);
            // Right alignment is set on the column, so it applies to every row's cells in that
            // column, not just the total.
            t.columns[c].align = CellAlign::right;
        }
        t.rows.push_back(std::move(row));
    }
}

void paintBackgrounds(ReportTable& t, const PrintSettings& s) {
    if (s.colours != ColourScheme::plain) {
        const ColourValue titleColour = s.colours == ColourScheme::builtIn      ? kBuiltInTitleColour
                                        : s.colours == ColourScheme::customRows ? s.titleRowColour
                                                                                : s.titleColumnColour;
        for (size_t i = 0; i < t.rows.size(); ++i) {
            ReportRow& row = t.rows[i];
            if (row.kind == RowKind::columnTitles || row.kind == RowKind::total) {
                fill(row, titleColour);
            } else if (row.kind == RowKind::data) {
                // n counts data rows from 1, so the first data row takes the odd colour.
                const int n = static_cast<int>(i) - t.firstDataRow + 1;
                // Column titles and the total row get the title colour, and header, title, remark
                // and footer rows stay uncoloured.
                if (s.colours == ColourScheme::builtIn)
                    fill(row, kBuiltInRowColour);
                else if (s.colours == ColourScheme::customRows)
                    fill(row, n % 2 ? s.oddRowColour : s.evenRowColour);
                else
                    for (size_t c = 0; c < row.backgrounds.size(); ++c)
                        row.backgrounds[c] = c % 2 == 0 ? s.oddColumnColour : s.evenColumnColour;
            }
        }
    }
}

} // namespace

ReportTable buildReportTable(const PrintSettings& s, const ListSnapshot& list) {
    ReportTable t;
    t.titleFont = s.titleFont;
    // The clamp keeps the style within the four the painter knows.
    t.lineStyle = std::clamp(s.lineStyle, 1, 4);
    t.pageNumbers = s.pageNumbers;
    const double typedSize = numberValue(s.fontSize);
    // A typed size that is zero, negative or not a number falls back to 3.3 times the list's font
    // size.
    t.bodyTextHeight = typedSize > 0 ? typedSize : 3.3 * list.fontPointSize;
    // Data and total rows are 1.5 text heights tall; the column titles are 1.7.
    const double rowHeight = 1.5 * t.bodyTextHeight;

    const std::vector<int> sources = columnSources(s);

    // `f` advances through the formulas in marker order. A list column hidden with width 0 is
    // printed at 100 × 2.5 = 250 units.
    for (size_t i = 0, f = 0; i < sources.size(); ++i) {
        const int c = sources[i];
        if (c == kSequence)
            t.columns.push_back({trGb("序号"), kSequenceWidth, CellAlign::centre});
        else if (c == kSizeBytes)
            t.columns.push_back({utf8ToGb(kSizeBytesTitle), kFormulaWidth, CellAlign::right});
        else if (c == kFormula)
            t.columns.push_back({s.formulas[f++].name, kFormulaWidth, CellAlign::right});
        else
            t.columns.push_back({list.titles[c], kWidthFactor * (list.widths[c] > 0 ? list.widths[c] : kHiddenColumnWidth),
                                 CellAlign::left});
    }
    const size_t columnCount = t.columns.size();

    // The title row is three times the title font's height in table units.
    if (!s.title.empty())
        t.rows.push_back(mergedRow(RowKind::title, 3 * pointsToTenthMm(s.titleFont.pointSize), s.title));
    ReportRow titles;
    titles.kind = RowKind::columnTitles;
    titles.height = 1.7 * t.bodyTextHeight;
    for (const ReportColumn& c : t.columns)
        titles.cells.push_back(c.title);
    titles.backgrounds.assign(columnCount, kNoColour);
    t.rows.push_back(std::move(titles));

    // firstDataRow is the index just after the column titles, and it is moved on later when the
    // header is inserted.
    t.firstDataRow = static_cast<int>(t.rows.size());
    t.dataRowCount = static_cast<int>(list.rows.size());
    const int formulaDecimals = decimalsOf(s.formulaDecimals);
    std::vector<std::pair<std::string, std::string>> named; // title -> cell, for the formulas
    for (size_t r = 0; r < list.rows.size(); ++r) {
        ReportRow row;
        row.height = rowHeight;
        // `named` is rebuilt for each row, so a formula sees only this row's cells to its left,
        // including earlier formulas.
        named.clear();
        for (size_t i = 0, f = 0; i < columnCount; ++i) {
            const int c = sources[i];
            if (c == kSequence) {
                row.cells.push_back(std::to_string(r + 1));
            } else if (c == kSizeBytes) {
                // A missing size, from a snapshot taken without sizes, or a negative size leaves
                // the cell empty.
                const int64_t bytes = r < list.sizes.size() ? list.sizes[r] : -1;
                row.cells.push_back(bytes >= 0 ? std::to_string(bytes) : std::string());
            } else if (c == kFormula) {
                const std::optional<double> v = evaluateFormula(s.formulas[f++].formula, named);
                // A formula that yields no value leaves its cell empty.
                row.cells.push_back(v ? formatReportNumber(*v, formulaDecimals, s.formulaThousands) : std::string());
            } else {
                row.cells.push_back(list.rows[r][c]);
            }
            // Cells are named by their printed column title, which is the name a formula refers
            // to.
            named.emplace_back(t.columns[i].title, row.cells.back());
        }
        row.backgrounds.assign(columnCount, kNoColour);
        t.rows.push_back(std::move(row));
    }

    addTotalRow(t, s, rowHeight);
    // Columns the program fills, and every total, grow to hold their widest text (list
    // columns keep the list's width). A count too long for the table widens its last column.
    for (size_t i = static_cast<size_t>(t.firstDataRow); i < t.rows.size(); ++i) {
        // The loop starts at the data rows, so column titles never widen their columns.
        const ReportRow& row = t.rows[i];
        if (row.merged) {
            if (row.kind == RowKind::total && columnCount > 0) {
                // A count text needing 900 units in a table 800 wide adds 100 to the last column.
                const double missing = textWidth(row.cells[0], t.bodyTextHeight) - t.width();
                if (missing > 0)
                    t.columns.back().width += missing;
            }
            continue;
        }
        // Negative sources are the sequence, byte-size and formula columns, which grow for every
        // row; list columns grow only for the total row.
        for (size_t c = 0; c < row.cells.size(); ++c)
            if (sources[c] < 0 || row.kind == RowKind::total)
                widenFor(t.columns[c], row.cells[c], t.bodyTextHeight);
    }
    // The header and footer are spread over the final width.
    const double tableWidth = t.width();
    // The header and footer are spread over the width reached after all the widening above.
    if (!s.header.empty()) {
        // The header goes under the title when there is one, and otherwise comes first.
        const auto at = t.rows.begin() + (s.title.empty() ? 0 : 1);
        t.rows.insert(at, partsRow(RowKind::header, rowHeight, s.header, tableWidth,
                                   "页眉长度超过了列宽，页眉将会打印不完全！", t.warnings));
        // Keeps firstDataRow pointing at the first data row after the insertion.
        ++t.firstDataRow;
    }
    // The remark comes after the total, as the last row of t.rows.
    if (!s.remark.empty())
        t.rows.push_back(mergedRow(RowKind::remark, kRemarkHeight, s.remark));
    // The footer is kept out of t.rows so that layoutPages can end every page with it.
    if (!s.footer.empty())
        t.footer = partsRow(RowKind::footer, rowHeight, s.footer, tableWidth,
                            "页脚长度超过了列宽，页眉将会打印不完全！", t.warnings);

    // Colours are painted last, after the header insertion has moved firstDataRow, so the odd and
    // even numbering starts at the right row.
    paintBackgrounds(t, s);
    return t;
}

double printableWidth(const PrintSettings& s, bool landscape) {
    const PaperSize& p = kPapers[std::clamp(s.paper, 0, kPaperCount - 1)];
    // Ten units per millimetre, less 200: A4 portrait gives 2100 - 200 = 1900.
    return 10.0 * (landscape ? p.heightMm : p.widthMm) - kPaperSideMargins;
}

bool tableTooWide(const ReportTable& table, const PrintSettings& s) {
    // The 0.5 tolerance keeps a rounding difference from counting as too wide.
    return table.width() > printableWidth(s, s.landscape) + 0.5;
}

PageLayout layoutPages(const ReportTable& t, const PrintSettings& s, bool scaleToFit) {
    PageLayout out;
    out.paper = std::clamp(s.paper, 0, kPaperCount - 1);
    out.landscape = s.landscape;
    const PaperSize& p = kPapers[std::clamp(s.paper, 0, kPaperCount - 1)];
    out.paperWidth = 10.0 * (s.landscape ? p.heightMm : p.widthMm);
    out.paperHeight = 10.0 * (s.landscape ? p.widthMm : p.heightMm);
    out.topMargin = out.bottomMargin = kVerticalMargin;
    const double tableWidth = t.width();
    // Scaling happens only on request and only when the table is too wide. For example, a table
    // 2500 wide on A4 portrait gets a scale of 1900 / 2500 = 0.76.
    if (scaleToFit && tableTooWide(t, s) && tableWidth > 0)
        out.scale = printableWidth(s, s.landscape) / tableWidth;
    const double drawn = tableWidth * out.scale;
    // Uncentred, the left margin is 180 where that fits, then shrinks to keep 100 on the right,
    // but never goes below 100. A4 portrait with a drawn width of 1850 gives min(180, 2100 - 1850
    // - 100) = 150.
    if (s.centre)
        out.leftMargin = (out.paperWidth - drawn) / 2;
    else
        out.leftMargin = std::max(kMinimumSideMargin,
                                  std::min(kLeftMargin, out.paperWidth - drawn - kMinimumSideMargin));

    // Heights in table units.
    const double room = (out.paperHeight - out.topMargin - out.bottomMargin) / out.scale;
    // The room is in table units: A4 portrait at scale 1 gives 2970 - 300 = 2670 units.
    double headHeight = 0;
    std::vector<int> head;
    // The head is every row before the first data row (title, header, column titles) and is
    // repeated at the top of each page.
    for (int i = 0; i < t.firstDataRow; ++i) {
        head.push_back(i);
        headHeight += t.rows[static_cast<size_t>(i)].height;
    }
    const double footerHeight = t.footer ? t.footer->height : 0;
    const double rowHeight = 1.5 * t.bodyTextHeight;
    // A typed row count that is zero, negative or not a number is worked out from the page below.
    long long perPage = integerValue(s.rowsPerPage);
    if (perPage <= 0) {
        double titleAndHeader = 0;
        for (int i = 0; i < t.firstDataRow; ++i)
            if (t.rows[static_cast<size_t>(i)].kind != RowKind::columnTitles)
                titleAndHeader += t.rows[static_cast<size_t>(i)].height;
        // For example, a room of 2670, a title and header of 200 and a row height of 45 give 2470
        // / 45 = 54, less 4, so 50 rows; the result is at least 1.
        perPage = std::max(1LL, static_cast<long long>((room - titleAndHeader) / rowHeight) - 4);
    }

    std::vector<int> page;
    double used = 0;
    long long dataOnPage = 0;
    // Each page starts with the head rows, and the footer's height is reserved from the start.
    auto openPage = [&] {
        page = head;
        used = headHeight + footerHeight;
        dataOnPage = 0;
    };
    // The footer marker is added only when the table has a footer.
    auto closePage = [&] {
        if (t.footer)
            page.push_back(kFooterRow);
        out.pages.push_back(std::move(page));
    };
    openPage();
    const int end = static_cast<int>(t.rows.size());
    for (int i = t.firstDataRow; i < end; ++i) {
        const ReportRow& row = t.rows[static_cast<size_t>(i)];
        const bool isData = row.kind == RowKind::data;
        // A page has a body once it holds rows beyond the head; a page with only its head never
        // closes.
        const bool pageHasBody = page.size() > head.size();
        // A page always takes at least one row, so a row taller than a page cannot stall paging.
        if (pageHasBody && ((isData && dataOnPage >= perPage) || used + row.height > room + 0.01)) {
            // A total or remark would open the last page under the headings alone: the row
            // before it moves along, as long as its own page keeps a row.
            int carried = -1;
            // The last row moves along only when the page keeps at least one body row after it
            // leaves, and the carried row and the new row fit together under the head and footer.
            if (!isData && page.size() > head.size() + 1 &&
                headHeight + footerHeight + t.rows[static_cast<size_t>(page.back())].height + row.height <= room + 0.01) {
                carried = page.back();
                page.pop_back();
            }
            closePage();
            openPage();
            // The carried row is counted again on the new page, including toward the data limit.
            if (carried >= 0) {
                page.push_back(carried);
                used += t.rows[static_cast<size_t>(carried)].height;
                if (t.rows[static_cast<size_t>(carried)].kind == RowKind::data)
                    ++dataOnPage;
            }
        }
        // The row always goes onto the current page, whether that page was just opened or not.
        page.push_back(i);
        used += row.height;
        if (isData)
            ++dataOnPage;
    }
    // The last page is always closed, so a table with no data rows still gives one page holding
    // its head and footer.
    closePage();
    return out;
}

std::string pageNumberText(int page, int pageCount) {
    // Page and page count are both counted from 1.
    return "第 " + std::to_string(page) + " 页 / 共 " + std::to_string(pageCount) + " 页";
}

} // namespace qv
