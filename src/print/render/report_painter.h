#pragma once
// Draws a report table onto paged devices: a printer, its preview, or a PDF file.

#include "print/report.h"

#include <string>

class QPagedPaintDevice;
class QPainter;

namespace qv {

// Gives the device the layout's paper and orientation with no margins of its own (the layout
// holds the margins). False when the device refuses the page size.
bool applyPaper(QPagedPaintDevice& device, const PageLayout& layout);

// Paints every page of the layout; `painter` is active on `device`, whose page size is the
// layout's paper. Starts a new page on the device before each page but the first.
void paintReport(QPainter& painter, QPagedPaintDevice& device, const ReportTable& table, const PageLayout& layout);

// Writes the report as a PDF file (path in engine text) atomically: the file is replaced only
// when the whole document was written. False with a reason (UTF-8) otherwise.
bool writeReportPdf(const std::string& file, const ReportTable& table, const PageLayout& layout,
                    std::string* error = nullptr);

} // namespace qv
