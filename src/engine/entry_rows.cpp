#include "engine/entry_rows.h"

namespace qv {

int EntryRows::findEntry(uint64_t, const std::string& fullPath) const {
    for (int row = 0; row < rowCount(); ++row)
        if (this->fullPath(row) == fullPath)
            return row;
    return -1;
}

} // namespace qv
