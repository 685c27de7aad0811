#include "tasks/task_rows.h"

namespace qv {

TaskRows::TaskRows(FileList& list, bool selectedOnly) : m_list(list), m_refs(list.snapshot()) {
    if (selectedOnly)
        std::erase_if(m_refs, [](const EntryRef& r) { return !r.selected; });
}

std::string TaskRows::cellText(int row, int column) const {
    if (!valid(row))
        return {};
    if (column == nameColumn)
        return m_refs[row].name;
    if (column == folderColumn)
        return m_refs[row].folder;
    return m_list.cellTextById(m_refs[row].id, column);
}

void TaskRows::setCellText(int row, int column, const std::string& text) {
    if (!valid(row))
        return;
    if (column == nameColumn)
        moveTo(row, m_refs[row].folder, text);
    else if (column == folderColumn)
        moveTo(row, text, m_refs[row].name);
    else
        m_list.setCellTextById(m_refs[row].id, column, text);
}

std::string TaskRows::fullPath(int row) const { return valid(row) ? m_refs[row].folder + m_refs[row].name : std::string(); }

void TaskRows::moveTo(int row, const std::string& folder, const std::string& name) {
    if (!valid(row))
        return;
    EntryRef& moved = m_refs[row];
    if (moved.isFolder) {
        const std::string oldPrefix = moved.folder + moved.name + "/", newPrefix = folder + name + "/";
        for (EntryRef& r : m_refs)
            if (r.folder.compare(0, oldPrefix.size(), oldPrefix) == 0)
                r.folder.replace(0, oldPrefix.size(), newPrefix);
    }
    moved.folder = folder;
    moved.name = name;
    m_list.moveEntry(moved.id, folder, name);
}

} // namespace qv
