#pragma once
// A task's view of the file list: the entries it took when it started, in that order. Names and
// folders are read from the snapshot; every result goes to the store by entry id, so sorting or
// selecting while the task works never makes it act twice, skip an entry or write to a row that
// now stands for another one.

#include "engine/entry_rows.h"
#include "filelist/file_list.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

class TaskRows : public EntryRows {
public:
    // Every row of the list, or only the selected ones.
    explicit TaskRows(FileList& list, bool selectedOnly = false);

    int rowCount() const override { return static_cast<int>(m_refs.size()); }
    std::string cellText(int row, int column) const override;
    // Name and folder cells move the entry (moveTo); other cells go to the store.
    void setCellText(int row, int column, const std::string& text) override;
    std::string fullPath(int row) const override;
    bool isChecked(int row) const override { return valid(row) && m_refs[row].checked; }
    bool isColumnShown(int column) const override { return m_list.isColumnShown(column); }
    uint64_t entryId(int row) const override { return valid(row) ? m_refs[row].id : 0; }
    void setStepTrail(int row, const std::string& trail) override;

    const EntryRef& ref(int row) const { return m_refs[row]; }
    // The entry now lives at folder + name (after a rename or a move); when it is a folder, the
    // entries below it follow, here and in the store. Every folder text the rows ever pointed at
    // stays alive as long as this object, so views taken into them (planned renames) stay valid.
    void moveTo(int row, const std::string& folder, const std::string& name);

private:
    bool valid(int row) const { return row >= 0 && row < static_cast<int>(m_refs.size()); }
    const std::string* keptFolder(std::string text);

    FileList& m_list;
    std::vector<EntryRef> m_refs;
    std::vector<std::shared_ptr<const std::string>> m_folders;
};

} // namespace qv
