#pragma once
// What the rename pipeline needs of the file list. The store in filelist/ implements it; the
// engine never sees the store itself.

#include "core/list_columns.h"

#include <string>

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
};

} // namespace qv
