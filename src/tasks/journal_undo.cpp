#include "tasks/journal_undo.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "core/side_thread.h"
#include "engine/attributes_times.h"
#include "engine/pipeline.h"
#include "engine/tag_panel.h"
#include "platform/filesystem.h"
#include "platform/posix_io.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>


namespace qv {
namespace {

// A journal may have been edited: a path undo acts on must be absolute and hold no "." or ".."
// step, and its last step must be a name a run could have given.
bool isPlainAbsolutePath(const std::string& path) {
    if (!isAbsolutePath(path) || path.find('\0') != std::string::npos)
        return false;
    size_t start = 1;
    for (;;) {
        const size_t end = path.find('/', start);
        const std::string_view step(path.data() + start, (end == std::string::npos ? path.size() : end) - start);
        if (step.empty() || step == "." || step == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// Undo reads ahead: while one stretch of records is undone, a second thread reads and parses the
// next stretch, leaving this thread the renames. Reading ahead only prepares: whether a record's
// entry is still the one the run changed is decided at the record's own turn, right before its
// change, so a file another program put at a journalled path meanwhile is never renamed.
constexpr size_t kStretchRecords = 256;

// A record as the second thread left it.
struct Ahead {
    JournalItem item;
    bool readable = false;
    std::string why; // why the record could not be read
};

// The records begin - 1 down to begin - records.size(), newest first.
struct Stretch {
    size_t begin = 0;
    std::vector<Ahead> records;
};

// Reads the stretch of records that ends before `begin` into `out`, reusing its room.
void readStretch(const JournalSource& journal, size_t begin, Stretch& out) {
    out.begin = begin;
    const size_t count = std::min(begin, kStretchRecords);
    out.records.resize(count);
    for (size_t k = 0; k < count; ++k) {
        Ahead& a = out.records[k];
        a.why.clear();
        a.readable = journal.readRecord(begin - 1 - k, a.item, &a.why);
    }
}

class Undoer {
public:
    Undoer(EntryRows& rows, const LaterChange& changedLater)
        : m_rows(rows), m_hasRows(rows.rowCount() > 0), m_changedLater(changedLater) {}

    void undo(const Stretch& stretch) {
        m_session.reset(); // folders are found afresh for each stretch
        for (size_t k = 0; k < stretch.records.size(); ++k) {
            const Ahead& a = stretch.records[k];
            if (!a.readable) {
                fail(trGb("【第 %1 条记录】无法读取", {std::to_string(stretch.begin - k)}) +
                     (a.why.empty() ? "" : trGb("：") + a.why));
                continue;
            }
            if (a.item.state == JournalItem::abandoned)
                continue; // the change never happened
            if (m_changedLater) {
                const auto& rec = a.item.record;
                const EntryIdentity& id = std::visit([](const auto& r) -> const EntryIdentity& { return r.identity; }, rec);
                if (const std::string why = m_changedLater(id); !why.empty()) {
                    const std::string& path = std::visit([](const auto& r) -> const std::string& { return r.path; }, rec);
                    fail(trGb("【") + fileNameOf(path) + trGb("】：") + why);
                    continue;
                }
            }
            std::visit([&](const auto& record) { undoRecord(record, a.item); }, a.item.record);
        }
    }
    UndoOutcome outcome() const {
        UndoOutcome out;
        out.undone = true;
        out.restored = m_restored;
        out.failed = m_counters.failed();
        out.failureLog = m_counters.failureLog();
        return out;
    }
    void fail(const std::string& line) { m_counters.addFailure(line); }

private:
    static std::string reason(const std::string& why) { return why.empty() ? std::string() : trGb("：") + why; }
    static std::string invalid() { return trGb("：记录无效，未恢复"); }
    static std::string replaced() { return trGb("：该位置已不是更名时的那个文件，未恢复"); }
    static std::string busyFolder() { return trGb("：另一个更名或撤销任务正在处理该目录，未恢复"); }
    static std::string otherFolder(const EntryIdentity& id) {
        return id.folderInode == 0 ? trGb("：记录没有所在目录的标识，未恢复") : trGb("：所在目录已不是更名时的那个目录，未恢复");
    }

    // One writer per folder: each folder undo changes is locked when undo first meets it.
    bool lockFolder(std::string_view folder) {
        const auto [it, added] = m_folders.try_emplace(std::string(folder), true);
        std::string busy;
        if (added)
            it->second = m_locks.lock(gbToDisk(it->first), busy);
        return it->second;
    }

    void undoRecord(const NameRecord& rec, const JournalItem&) {
        // Made only for a failure: most records go back without a word.
        const auto line = [&] { return trGb("【") + fileNameOf(rec.path) + trGb("】恢复到【") + rec.oldName + trGb("】"); };
        // The same rules as a run: the old name stays in the entry's folder.
        if (!isPlainAbsolutePath(rec.path) || !isAcceptableName(rec.oldName))
            return fail(line() + invalid());
        const size_t slash = rec.path.rfind('/');
        const std::string_view folder = std::string_view(rec.path).substr(0, slash + 1);
        const std::string_view name = std::string_view(rec.path).substr(slash + 1);
        if (!lockFolder(folder))
            return fail(line() + busyFolder());
        FolderSession& session = this->session();
        // Judged on the disk as it is at this record's turn, right before the rename: the folder
        // the run renamed in, and the entry it renamed.
        if (EntryStamp st; rec.identity.folderInode == 0 || !session.folderStamp(folder, st) ||
                           st.device != rec.identity.folderDevice || st.inode != rec.identity.folderInode)
            return fail(line() + otherFolder(rec.identity));
        if (!identityOf(session, folder, name, false).sameEntry(rec.identity)) {
            // Never renamed (a run killed before the change, or a change that failed).
            if (identityOf(session, folder, rec.oldName, false).sameEntry(rec.identity))
                return;
            return fail(line() + replaced());
        }
        std::string why;
        if (!session.rename(folder, name, rec.oldName, &why))
            return fail(line() + reason(why));
        ++m_restored;
        if (!m_hasRows)
            return;
        m_rows.setEntryCells(rec.entry, rec.path, {{nameColumn, rec.oldName}});
    }

    void undoRecord(const AttributeRecord& rec, const JournalItem&) {
        if (!restoreInPlace(rec, [&](std::string* why) { return undoAttributeRecord(rec, why); }))
            return;
        if (m_hasRows)
            m_rows.setEntryCells(rec.entry, rec.path, {{attributeColumn, attributeText(rec.oldWord)}});
    }

    void undoRecord(const TimeRecord& rec, const JournalItem&) {
        if (!restoreInPlace(rec, [&](std::string* why) { return undoTimeRecord(rec, why); }))
            return;
        if (m_hasRows)
            m_rows.setEntryCells(rec.entry, rec.path, {{createdColumn, fileTimeText(rec.oldTimes.created)},
                                                       {accessedColumn, fileTimeText(rec.oldTimes.accessed)},
                                                       {modifiedColumn, fileTimeText(rec.oldTimes.modified)}});
    }

    // Attributes and times changed the entry in place: they go back only to that entry.
    template <typename Record, typename Restore> bool restoreInPlace(const Record& rec, Restore restore) {
        const std::string line = trGb("【") + fileNameOf(rec.path) + trGb("】");
        if (!isPlainAbsolutePath(rec.path))
            return fail(line + invalid()), false;
        if (!inRecordedFolder(rec.path, rec.identity))
            return fail(line + otherFolder(rec.identity)), false;
        if (!identityOf(rec.path, true).sameEntry(rec.identity))
            return fail(line + replaced()), false;
        std::string why;
        if (!restore(&why))
            return fail(line + reason(why)), false;
        noteRestored(rec.path, rec.identity);
        ++m_restored;
        return true;
    }

    // An entry changed more than once in a run is undone record by record, newest first: after
    // undoing one, the file is what the record before it left, though its times say otherwise.
    // What an undo produced is kept, so the earlier record of the same entry still matches.
    struct Produced {
        EntryIdentity now;     // the file as the undo left it
        EntryIdentity stands;  // the state it stands for: before the change undone
    };
    void noteRestored(const std::string& path, const EntryIdentity& before) {
        const EntryIdentity now = identityOf(path, true);
        if (now.known())
            m_produced[now.entryKey()] = {now, before};
    }
    // Whether the file at hand is `expected`, or what an undo of a later record made of it.
    bool isAsLeft(const EntryIdentity& now, const EntryIdentity& expected) const {
        if (now.sameContent(expected))
            return true;
        const auto it = m_produced.find(now.entryKey());
        return it != m_produced.end() && it->second.now.sameContent(now) && it->second.stands.sameContent(expected);
    }

    void undoRecord(const TagV1Record& rec, const JournalItem& item) {
        undoTag(rec, item, [&](std::string* why) { return undoTagV1Record(rec, why); });
    }
    void undoRecord(const TagV2Record& rec, const JournalItem& item) {
        undoTag(rec, item, [&](std::string* why) { return undoTagV2Record(rec, why); });
    }

    // Tags are written only into the MP3 file the run rewrote, as it is now.
    template <typename Record, typename Restore> void undoTag(const Record& rec, const JournalItem& item, Restore restore) {
        const std::string line = trGb("【") + fileNameOf(rec.path) + trGb("】");
        if (!isPlainAbsolutePath(rec.path) || asciiLower(extensionOf(rec.path)) != "mp3")
            return fail(line + invalid());
        if (!inRecordedFolder(rec.path, rec.identity))
            return fail(line + otherFolder(rec.identity));
        const EntryIdentity now = identityOf(rec.path, true);
        if (item.state == JournalItem::inFlight) {
            // The run was killed around this write: untouched files need nothing, and a file
            // that changed cannot be told from one another program wrote.
            if (isAsLeft(now, rec.identity))
                return;
            return fail(line + replaced());
        }
        if (!isAsLeft(now, item.after))
            return fail(line + replaced());
        std::string why;
        if (!restore(&why))
            return fail(line + reason(why));
        noteRestored(rec.path, rec.identity);
        ++m_restored;
    }

    // Folders are looked up once for a stretch of records rather than path by path; a fresh
    // session for each stretch, so a folder another program moves is found where it is now.
    FolderSession& session() {
        if (!m_session)
            m_session = fileSystem().folderSession();
        return *m_session;
    }

    EntryRows& m_rows;
    const bool m_hasRows; // no list (the command line): no row to rewrite, none to look for
    const LaterChange& m_changedLater;
    std::unordered_map<uint64_t, Produced> m_produced; // by entry
    posix::FolderLocks m_locks;
    std::unordered_map<std::string, bool> m_folders; // met so far: free (locked by this undo) or busy
    std::unique_ptr<FolderSession> m_session;
    RunCounters m_counters;
    int m_restored = 0;
};

} // namespace

UndoOutcome undoJournal(const JournalSource& journal, EntryRows& rows, const LaterChange& changedLater) {
    Undoer undoer(rows, changedLater);
    // The stretch read next goes into the room of the one undone before it, so records are
    // neither made nor freed on this thread.
    Stretch current, next;
    readStretch(journal, journal.recordCount(), current);
    SideThread side; // declared after what its job uses, so it is finished first
    while (!current.records.empty()) {
        const size_t begin = current.begin - current.records.size();
        if (begin > 0)
            (void)side.post([&journal, &next, begin] { readStretch(journal, begin, next); });
        undoer.undo(current);
        if (begin == 0)
            break;
        if (side.busy())
            side.wait();
        else
            readStretch(journal, begin, next); // no second thread
        std::swap(current, next);
    }
    return undoer.outcome();
}

} // namespace qv
