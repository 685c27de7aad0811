/*
 * Default setEntryCells: ignores the id, writes the cells into the first row whose full path
 * matches, and reports whether one did.
 */
#include "engine/entry_rows.h"

namespace qv {

bool EntryRows::setEntryCells(uint64_t, const std::string& fullPath,
                              const std::vector<std::pair<int, std::string>>& cells) {
    for (int row = 0; row < rowCount(); ++row)
        if (this->fullPath(row) == fullPath) {
            for (const auto& [column, text] : cells)
                setCellText(row, column, text);
            return true;
        }
    return false;
}

} // namespace qv
