/*
 * Each row is a fixed array of kColumnCount strings, and add fills only the name and folder cells.
 * The EntryRows overrides read and write those cells directly without bounds checks, so row and
 * column must be in range. previews() collects the preview column once a pipeline has written it.
 */
#pragma once
// A bare list for pipeline tests: cells only, every column shown, every row checked.

#include "engine/entry_rows.h"

#include <array>
#include <string>
#include <vector>

namespace qv::test {

class FakeRows : public EntryRows {
public:
    // `folder` ends with "/".
    void add(const std::string& folder, const std::string& name) {
        std::array<std::string, kColumnCount> cells{};
        cells[nameColumn] = name;
        cells[folderColumn] = folder;
        m_rows.push_back(cells);
    }
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    std::string cellText(int row, int column) const override { return m_rows[row][column]; }
    void setCellText(int row, int column, const std::string& text) override { m_rows[row][column] = text; }
    // Plain concatenation: folder "a/" and name "b" give "a/b".
    std::string fullPath(int row) const override { return m_rows[row][folderColumn] + m_rows[row][nameColumn]; }
    bool isChecked(int) const override { return true; }
    bool isColumnShown(int) const override { return true; }

    std::vector<std::string> previews() const {
        std::vector<std::string> out;
        for (const auto& r : m_rows)
            out.push_back(r[previewColumn]);
        return out;
    }

private:
    std::vector<std::array<std::string, kColumnCount>> m_rows;
};

} // namespace qv::test
