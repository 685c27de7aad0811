/*
 * Gives a run its own rows: a snapshot of the list's entries, optionally only the selected ones,
 * indexed by position, while every write reaches the list by entry id. Name and folder live in the
 * snapshot and change only through moveTo, which updates it and then calls moveEntry. Other
 * columns go straight to the list. Folder texts are shared strings kept in m_folders, so entries
 * of one folder point at one string.
 */
#include "tasks/task_rows.h"

#include <unordered_map>

namespace qv {

TaskRows::TaskRows(FileList& list, bool selectedOnly) : m_list(list) {
    RowsSnapshot snapshot = list.snapshot();
    m_refs = std::move(snapshot.refs);
    m_folders = std::move(snapshot.folders);
    if (selectedOnly)
        std::erase_if(m_refs, [](const EntryRef& r) { return !r.selected; });
}

std::string TaskRows::cellText(int row, int column) const {
    if (!valid(row))
        return {};
    // Name and folder come from the snapshot, so they show the moves already made in this run.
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

void TaskRows::setStepTrail(int row, const std::string& trail) {
    if (valid(row))
        m_list.setStepTrailById(m_refs[row].id, trail);
}

std::string TaskRows::fullPath(int row) const { return valid(row) ? *m_refs[row].folder + m_refs[row].name : std::string(); }

const std::string* TaskRows::keptFolder(std::string text) {
    // Moves into one folder come one after another, so they share the last text made.
    if (m_folders.empty() || *m_folders.back() != text)
        m_folders.push_back(std::make_shared<const std::string>(std::move(text)));
    return m_folders.back().get();
}

void TaskRows::moveTo(int row, const std::string& folder, const std::string& name) {
    if (!valid(row))
        return;
    EntryRef& moved = m_refs[row];
    if (moved.isFolder) {
        // Both prefixes are built before the row changes. Renaming folder "/a/b" to "c" turns
        // "/a/b/x/" into "/a/c/x/" for each entry below it. The row itself, in "/a/", does not
        // match.
        const std::string oldPrefix = *moved.folder + moved.name + "/", newPrefix = folder + name + "/";
        // Each folder text below is rewritten once and shared again by the entries that had it.
        std::unordered_map<const std::string*, const std::string*> rewritten;
        for (EntryRef& r : m_refs) {
            if (r.folder->compare(0, oldPrefix.size(), oldPrefix) != 0)
                continue;
            const std::string*& to = rewritten[r.folder];
            if (!to)
                to = keptFolder(newPrefix + r.folder->substr(oldPrefix.size()));
            r.folder = to;
        }
    }
    if (*moved.folder != folder)
        moved.folder = keptFolder(folder);
    moved.name = name;
    m_list.moveEntry(moved.id, folder, name);
}

} // namespace qv
