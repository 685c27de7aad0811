#pragma once
// What the rename pipeline needs of the file list. The store in filelist/ implements it; the
// engine never sees the store itself.

#include "core/list_columns.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qv {

class EntryRows {
public:
    virtual ~EntryRows() = default;
    virtual int rowCount() const = 0;
    virtual std::string cellText(int row, int column) const = 0;
    virtual void setCellText(int row, int column, const std::string& text) = 0;
    // Folder cell + name cell.
    virtual std::string fullPath(int row) const = 0;
    virtual bool isChecked(int row) const = 0;
    virtual bool isColumnShown(int column) const = 0;
    // The stable id of the row's entry (journal records name entries by it); 0 when the rows
    // have none.
    virtual uint64_t entryId(int row) const { (void)row; return 0; }
    // The names after each step of a 组合 run, kept for the row's preview tip; the default forgets them.
    virtual void setStepTrail(int row, const std::string& trail) { (void)row; (void)trail; }
    // Writes cells of the row that now shows the entry recorded with this id and full path;
    // false when no row shows it. Finding and writing are one step, so rows that another thread
    // sorts meanwhile cannot send the texts to another entry's row. The default looks the path up.
    virtual bool setEntryCells(uint64_t entry, const std::string& fullPath,
                               const std::vector<std::pair<int, std::string>>& cells);
};

} // namespace qv
