#pragma once
// What the command line asks of a report, checked and applied to the stored print options. The
// command line does this before it loads or renames anything, so a bad option costs nothing.

#include "core/list_columns.h"
#include "print/print_settings.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// Texts as typed (UTF-8).
struct PrintRequest {
    std::vector<std::string> columns;  // list column titles, "序号", kSizeBytesTitle
    std::vector<std::string> formulas; // NAME=FORMULA
    std::vector<std::string> sums;     // titles of printed columns or names of formulas
    bool count = false;
};

// Applies `request` to `settings` (the stored options). `shown`: the list columns printed when
// the request names none. Returns why the report cannot be made (UTF-8); empty when it can.
std::string applyPrintRequest(const PrintRequest& request, const std::array<bool, kColumnCount>& shown,
                              PrintSettings& settings);

} // namespace qv
