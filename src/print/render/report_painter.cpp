/*
 * Paints a built ReportTable page by page in tenths of a millimetre and can also write it out as a
 * PDF. paintReport scales the device so that one unit is 0.1 mm and draws the page number in the
 * margin band. It then moves to the margins and applies the layout's scale, and paintPage stacks
 * that page's rows from the top. For each row, paintPage fills the backgrounds and draws the text
 * according to the row kind. It finally rules the grid over the rows from the column titles to the
 * remark. writeReportPdf renders into a memory buffer through QPdfWriter and hands the finished
 * bytes to the filesystem layer.
 */
#include "print/render/report_painter.h"

#include "core/codec.h"
#include "platform/filesystem.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace qv {
namespace {

// These lengths are in table units (0.1 mm), like every length drawn here, because the painter is
// already scaled.
constexpr double kPadding = 10;     // text inside a cell, 1 mm from its edges
constexpr double kThinLine = 2;     // 0.2 mm
constexpr double kThickLine = 6;    // 0.6 mm

// Unpacks the value with red in the low byte, as rgbValue packs it: rgbValue(222, 223, 206) gives
// red 222, green 223 and blue 206.
QColor colourOf(int64_t value) {
    const auto v = static_cast<uint32_t>(value);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The pixel size is in table units, so a bodyTextHeight of 30 draws text 3 mm high. Rounding and a
// floor of 1 keep a zero or tiny height from giving an invalid font.
QFont bodyFont(const ReportTable& t, bool bold = false) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.bodyTextHeight))));
    f.setBold(bold);
    return f;
}

QFont titleFont(const ReportTable& t) {
    QFont f(t.titleFont.family.empty() ? QStringLiteral("Sans Serif") : QString::fromStdString(t.titleFont.family));
    // Points become 0.1 mm: 16 pt is 16 × 254 / 72 ≈ 56.4, so the pixel size is 56.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pointsToTenthMm(t.titleFont.pointSize)))));
    f.setBold(t.titleFont.bold);
    f.setItalic(t.titleFont.italic);
    return f;
}

Qt::Alignment alignOf(CellAlign a) {
    switch (a) {
    case CellAlign::centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlign::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::left:
        break;
    }
    // Left alignment, and any value not matched above, falls through to here.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A cell's text on one line; too long, it is elided, except a total (`whole`), which is drawn
// smaller instead: a cut sum or count would be a wrong figure.
void drawText(QPainter& p, const QRectF& cell, const QString& text, Qt::Alignment align, bool whole = false) {
    // Padding is only horizontal; the text is centred vertically in the full row height.
    const QRectF inner = cell.adjusted(kPadding, 0, -kPadding, 0);
    const double advance = QFontMetricsF(p.font()).horizontalAdvance(text);
    // Only totals shrink. A font of 30 with an advance of 200 in an inner width of 150 gives 30 ×
    // 150 / 200 = 22.5, truncated to 22. The shrink reads pixelSize(), so the current font must
    // have been made by bodyFont.
    if (whole && advance > inner.width() && inner.width() > 0) {
        const QFont kept = p.font();
        QFont smaller = kept;
        smaller.setPixelSize(std::max(1, static_cast<int>(kept.pixelSize() * inner.width() / advance)));
        p.setFont(smaller);
        p.drawText(inner, static_cast<int>(align | Qt::TextSingleLine), text);
        // The caller's font is restored, so the following cells of the row keep their size.
        p.setFont(kept);
        return;
    }
    // Elision is measured with the current font, so the caller must set the row's font before
    // drawing.
    const QString shown = QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, inner.width());
    p.drawText(inner, static_cast<int>(align | Qt::TextSingleLine), shown);
}

// Header and footer parts: the first at the left edge, the last at the right edge, the others
// centred at even steps between.
void drawParts(QPainter& p, const QRectF& row, const std::vector<std::string>& parts) {
    // All parts share one padded rectangle, and each part is positioned within it.
    const QRectF inner = row.adjusted(kPadding, 0, -kPadding, 0);
    const int n = static_cast<int>(parts.size());
    for (int i = 0; i < n; ++i) {
        const QString text = gbToQString(parts[static_cast<size_t>(i)]);
        // A single part goes to the left edge, not the centre.
        if (n == 1 || i == 0) {
            p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text);
        } else if (i == n - 1) {
            p.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, text);
        } else {
            // With 4 parts over an inner width of 900, parts 1 and 2 are centred at 300 and 600
            // from the inner left.
            const double centre = inner.left() + inner.width() * i / (n - 1);
            const double w = QFontMetricsF(p.font()).horizontalAdvance(text);
            // The rectangle is exactly as wide as the text and centred on its step.
            p.drawText(QRectF(centre - w / 2, inner.top(), w, inner.height()), Qt::AlignCenter, text);
        }
    }
}

// Title, header and footer rows get no rules.
bool isGridRow(RowKind k) {
    return k == RowKind::columnTitles || k == RowKind::data || k == RowKind::total || k == RowKind::remark;
}

// A row with its top in page table units, before the margin translation and scale are applied.
struct PlacedRow {
    const ReportRow* row;
    double top;
};

// The lines of the grid part of one page (rows from the column titles to the remark).
void drawLines(QPainter& p, const ReportTable& t, const std::vector<PlacedRow>& rows) {
    // Only title and header rows come before the grid rows and only the footer comes after them,
    // so the kept rows form one unbroken block.
    std::vector<PlacedRow> grid;
    for (const PlacedRow& r : rows)
        if (isGridRow(r.row->kind))
            grid.push_back(r);
    if (grid.empty())
        return;
    const double width = t.width();
    const double top = grid.front().top;
    const double bottom = grid.back().top + grid.back().row->height;
    QPen thin(Qt::black, kThinLine);
    QPen thick(Qt::black, kThickLine);
    thin.setCapStyle(Qt::SquareCap);
    thick.setCapStyle(Qt::SquareCap);
    const int style = t.lineStyle;
    p.setBrush(Qt::NoBrush);

    // Horizontal lines between rows: every row (1, 2), every row (3), only under the titles (4).
    p.setPen(thin);
    // A line goes at the top of each grid row after the first; the border rectangle draws the
    // outer top and bottom.
    for (size_t i = 1; i < grid.size(); ++i) {
        const bool underTitles = grid[i - 1].row->kind == RowKind::columnTitles;
        // Style 4 draws only the line directly below the column titles.
        if (style != 4 || underTitles)
            p.drawLine(QPointF(0, grid[i].top), QPointF(width, grid[i].top));
    }
    // Vertical lines between cells (1, 2): not through merged rows.
    if (style == 1 || style == 2) {
        // Merged rows, such as a count total or the remark, span the width and get no inner
        // vertical lines.
        for (const PlacedRow& r : grid) {
            if (r.row->merged)
                continue;
            double x = 0;
            // No line is drawn after the last column, because the border closes the right edge.
            for (size_t c = 0; c + 1 < t.columns.size(); ++c) {
                x += t.columns[c].width;
                p.drawLine(QPointF(x, r.top), QPointF(x, r.top + r.row->height));
            }
        }
    }
    // Styles 2 and 4 get the thick border; styles 1 and 3 get the thin one.
    p.setPen(style == 2 || style == 4 ? thick : thin);
    // The border is drawn last, over the ends of the inner lines.
    p.drawRect(QRectF(0, top, width, bottom - top));
}

void paintPage(QPainter& p, const ReportTable& t, const std::vector<int>& rows) {
    const double width = t.width();
    std::vector<PlacedRow> placed;
    double y = 0;
    for (int index : rows) {
        // kFooterRow stands for t.footer, which is not in t.rows; layoutPages adds it to a page
        // only when a footer exists.
        const ReportRow& row = index == kFooterRow ? *t.footer : t.rows[static_cast<size_t>(index)];
        placed.push_back({&row, y});
        // Rows stack without gaps from y = 0, so a row's top is the sum of the heights above it on
        // this page.
        y += row.height;
    }
    for (const PlacedRow& pr : placed) {
        const ReportRow& row = *pr.row;
        // Backgrounds.
        double x = 0;
        // A merged row has one background spanning the whole width; other rows have one background
        // per column.
        for (size_t c = 0; c < row.backgrounds.size(); ++c) {
            const double w = row.merged ? width : t.columns[c].width;
            // Cells set to kNoColour are left unfilled, so the paper shows through.
            if (row.backgrounds[c] != kNoColour)
                p.fillRect(QRectF(x, pr.top, w, row.height), colourOf(row.backgrounds[c]));
            x += w;
        }
        const QRectF whole(0, pr.top, width, row.height);
        // Text is drawn after all of the row's backgrounds, so the fills never cover it.
        switch (row.kind) {
        case RowKind::title:
            p.setFont(titleFont(t));
            drawText(p, whole, gbToQString(row.cells[0]), Qt::AlignCenter);
            break;
        case RowKind::header:
        case RowKind::footer:
            p.setFont(bodyFont(t));
            drawParts(p, whole, row.parts);
            break;
        case RowKind::remark:
            p.setFont(bodyFont(t));
            // Only the remark wraps onto several lines inside its padded cell; other rows stay on
            // one line.
            p.drawText(whole.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, gbToQString(row.cells[0]));
            break;
        default: {
            // Column titles and totals are bold, and totals may shrink rather than be elided.
            p.setFont(bodyFont(t, row.kind == RowKind::columnTitles || row.kind == RowKind::total));
            const bool total = row.kind == RowKind::total;
            if (row.merged) {
                drawText(p, whole, gbToQString(row.cells[0]), Qt::AlignLeft | Qt::AlignVCenter, total);
                break;
            }
            double cx = 0;
            // Drawing stops at the shorter of the cells and the columns, so a short row leaves its
            // right-hand cells blank.
            for (size_t c = 0; c < row.cells.size() && c < t.columns.size(); ++c) {
                const QRectF cell(cx, pr.top, t.columns[c].width, row.height);
                // Column titles are centred. Data and total cells follow their column's alignment,
                // which addTotalRow sets to right for summed columns.
                const Qt::Alignment align = row.kind == RowKind::columnTitles ? Qt::Alignment(Qt::AlignCenter)
                                                                             : alignOf(t.columns[c].align);
                drawText(p, cell, gbToQString(row.cells[c]), align, total);
                cx += t.columns[c].width;
            }
        }
        }
    }
    // Lines go over this page's backgrounds and text, and only over its own rows.
    drawLines(p, t, placed);
}

void paintPageNumber(QPainter& p, const ReportTable& t, const PageLayout& layout, int page) {
    const int pos = static_cast<int>(t.pageNumbers);
    // PageNumberPosition::none (0), or any value outside the table, prints no number.
    if (pos <= 0 || pos >= kPageNumberPositionCount)
        return;
    // Positions 1 to 3 use the top margin and 4 to 6 the bottom one. For example, 5 gives column
    // (5 - 1) % 3 = 1, which is centred.
    const bool top = pos <= 3;
    const int column = (pos - 1) % 3; // 0 left, 1 centre, 2 right
    const double tableLeft = layout.leftMargin;
    // The band spans the drawn width of the table, so the number lines up with the table's edges
    // rather than the paper's.
    const double tableRight = layout.leftMargin + t.width() * layout.scale;
    // The band is 60% of the margin and centred within it: a top margin of 150 gives a band 90
    // high starting at 30.
    const double bandHeight = (top ? layout.topMargin : layout.bottomMargin) * 0.6;
    const double bandTop = top ? (layout.topMargin - bandHeight) / 2 : layout.paperHeight - layout.bottomMargin +
                                                                          (layout.bottomMargin - bandHeight) / 2;
    const QRectF band(tableLeft, bandTop, tableRight - tableLeft, bandHeight);
    const Qt::Alignment align = column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    p.setFont(bodyFont(t));
    p.setPen(Qt::black);
    // The page count is the number of pages in the layout.
    p.drawText(band, static_cast<int>(align | Qt::AlignVCenter),
               QString::fromStdString(pageNumberText(page, static_cast<int>(layout.pages.size()))));
}

} // namespace

bool applyPaper(QPagedPaintDevice& device, const PageLayout& layout) {
    // The clamp makes an out-of-range paper index still name a real size.
    const PaperSize& paper = kPapers[std::clamp(layout.paper, 0, kPaperCount - 1)];
    const QPageSize size(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter, QString::fromUtf8(paper.name));
    // The device gets zero margins, because paintReport adds the layout's margins through a
    // translation.
    return device.setPageLayout(QPageLayout(size, layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                            QMarginsF(0, 0, 0, 0)));
}

void paintReport(QPainter& painter, QPagedPaintDevice& device, const ReportTable& table, const PageLayout& layout) {
    // Everything is laid out in 0.1 mm.
    const double dots = device.logicalDpiX() / 254.0;
    for (size_t i = 0; i < layout.pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        // Saving and restoring the painter per page keeps the scales from compounding from one
        // page to the next.
        painter.save();
        painter.scale(dots, dots);
        painter.setPen(Qt::black);
        // The page number is drawn before the translation, so it sits in paper coordinates inside
        // the margin and is not scaled with the table.
        paintPageNumber(painter, table, layout, static_cast<int>(i) + 1);
        painter.translate(layout.leftMargin, layout.topMargin);
        // layout.scale shrinks the whole table when it was laid out to fit the paper's width.
        painter.scale(layout.scale, layout.scale);
        paintPage(painter, table, layout.pages[i]);
        painter.restore();
    }
}

bool writeReportPdf(const std::string& file, const ReportTable& table, const PageLayout& layout, std::string* error) {
    // Drawn in memory, then written like every file of ours: never through a planted link, never
    // half-written.
    QBuffer out;
    auto fail = [&](const QString& why) {
        if (error)
            *error = ("无法写入 " + gbToUtf8(file) + "：") + why.toStdString();
        return false;
    };
    // The buffer must be open for writing before QPdfWriter uses it.
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    {
        // The writer and painter live in this block, so painting is ended and the writer released
        // before the buffer's bytes are read below.
        QPdfWriter writer(&out);
        // At 600 dpi, paintReport maps each table unit to 600 / 254 dots.
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Quorvane"));
        // The paper is applied before painting begins, so the first page already has the report's
        // size and orientation.
        if (!applyPaper(writer, layout))
            return fail(QStringLiteral("纸张设置无效"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("无法开始绘制"));
        paintReport(painter, writer, table, layout);
        if (!painter.end())
            return fail(QStringLiteral("无法完成绘制"));
    }
    std::string why;
    // The target path is engine text, and the writer's reason comes back in GB text and is
    // converted to UTF-8.
    if (!fileSystem().writeOutputFile(file, out.data().toStdString(), &why))
        return fail(QString::fromStdString(gbToUtf8(why)));
    return true;
}

} // namespace qv
