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
        return *m_refs[row].folder;
    return m_list.cellTextById(m_refs[row].id, column);
}

void TaskRows::setCellText(int row, int column, const std::string& text) {
    if (!valid(row))
        return;
    if (column == nameColumn)
        moveTo(row, *m_refs[row].folder, text);
    else if (column == folderColumn)
        moveTo(row, text, m_refs[row].name);
    else
        m_list.setCellTextById(m_refs[row].id, column, text);
}

std::string TaskRows::fullPath(int row) const { return valid(row) ? *m_refs[row].folder + m_refs[row].name : std::string(); }

void TaskRows::setFolder(EntryRef& ref, std::shared_ptr<const std::string> folder) {
    // Kept for views into it; entries of one folder come together, so it is kept once.
    if (m_leftFolders.empty() || m_leftFolders.back() != ref.folder)
        m_leftFolders.push_back(ref.folder);
    ref.folder = std::move(folder);
}

void TaskRows::moveTo(int row, const std::string& folder, const std::string& name) {
    if (!valid(row))
        return;
    EntryRef& moved = m_refs[row];
    if (moved.isFolder) {
        const std::string oldPrefix = *moved.folder + moved.name + "/", newPrefix = folder + name + "/";
        // Each folder text below is rewritten once and shared again by the entries that had it.
        std::unordered_map<const std::string*, std::shared_ptr<const std::string>> rewritten;
        for (EntryRef& r : m_refs) {
            if (r.folder->compare(0, oldPrefix.size(), oldPrefix) != 0)
                continue;
            std::shared_ptr<const std::string>& to = rewritten[r.folder.get()];
            if (!to)
                to = std::make_shared<const std::string>(newPrefix + r.folder->substr(oldPrefix.size()));
            setFolder(r, to);
        }
    }
    if (*moved.folder != folder) {
        if (!m_lastTarget || *m_lastTarget != folder)
            m_lastTarget = std::make_shared<const std::string>(folder);
        setFolder(moved, m_lastTarget);
    }
    moved.name = name;
    m_list.moveEntry(moved.id, folder, name);
}

} // namespace qv
