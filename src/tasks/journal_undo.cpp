#include "tasks/journal_undo.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "engine/attributes_times.h"
#include "engine/pipeline.h"
#include "engine/tag_panel.h"
#include "platform/filesystem.h"

#include <memory>


namespace qv {
namespace {

std::string g(const char* utf8) { return utf8ToGb(utf8); }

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

class Undoer {
public:
    explicit Undoer(EntryRows& rows) : m_rows(rows) {}

    void undo(const JournalItem& item) {
        if (item.state == JournalItem::abandoned)
            return; // the change never happened
        std::visit([&](const auto& record) { undoRecord(record, item); }, item.record);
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
    static std::string reason(const std::string& why) { return why.empty() ? std::string() : g("：") + why; }
    static std::string invalid() { return g("：记录无效，未恢复"); }
    static std::string replaced() { return g("：该位置已不是更名时的那个文件，未恢复"); }

    void undoRecord(const NameRecord& rec, const JournalItem&) {
        // Made only for a failure: most records go back without a word.
        const auto line = [&] { return g("【") + fileNameOf(rec.path) + g("】恢复到【") + rec.oldName + g("】"); };
        // The same rules as a run: the old name stays in the entry's folder.
        if (!isPlainAbsolutePath(rec.path) || !isAcceptableName(rec.oldName))
            return fail(line() + invalid());
        const size_t slash = rec.path.rfind('/');
        const std::string_view folder = std::string_view(rec.path).substr(0, slash + 1);
        const std::string_view name = std::string_view(rec.path).substr(slash + 1);
        FolderSession& session = this->session();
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
        if (const int row = m_rows.findEntry(rec.entry, rec.path); row >= 0)
            m_rows.setCellText(row, nameColumn, rec.oldName);
    }

    void undoRecord(const AttributeRecord& rec, const JournalItem&) {
        if (!restoreInPlace(rec, [&](std::string* why) { return undoAttributeRecord(rec, why); }))
            return;
        if (const int row = m_rows.findEntry(rec.entry, rec.path); row >= 0)
            m_rows.setCellText(row, attributeColumn, attributeText(rec.oldWord));
    }

    void undoRecord(const TimeRecord& rec, const JournalItem&) {
        if (!restoreInPlace(rec, [&](std::string* why) { return undoTimeRecord(rec, why); }))
            return;
        if (const int row = m_rows.findEntry(rec.entry, rec.path); row >= 0) {
            m_rows.setCellText(row, createdColumn, fileTimeText(rec.oldTimes.created));
            m_rows.setCellText(row, accessedColumn, fileTimeText(rec.oldTimes.accessed));
            m_rows.setCellText(row, modifiedColumn, fileTimeText(rec.oldTimes.modified));
        }
    }

    // Attributes and times changed the entry in place: they go back only to that entry.
    template <typename Record, typename Restore> bool restoreInPlace(const Record& rec, Restore restore) {
        const std::string line = g("【") + fileNameOf(rec.path) + g("】");
        if (!isPlainAbsolutePath(rec.path))
            return fail(line + invalid()), false;
        if (!identityOf(rec.path, true).sameEntry(rec.identity))
            return fail(line + replaced()), false;
        std::string why;
        if (!restore(&why))
            return fail(line + reason(why)), false;
        ++m_restored;
        return true;
    }

    void undoRecord(const TagV1Record& rec, const JournalItem& item) {
        undoTag(rec, item, [&](std::string* why) { return undoTagV1Record(rec, why); });
    }
    void undoRecord(const TagV2Record& rec, const JournalItem& item) {
        undoTag(rec, item, [&](std::string* why) { return undoTagV2Record(rec, why); });
    }

    // Tags are written only into the MP3 file the run rewrote, as it is now.
    template <typename Record, typename Restore> void undoTag(const Record& rec, const JournalItem& item, Restore restore) {
        const std::string line = g("【") + fileNameOf(rec.path) + g("】");
        if (!isPlainAbsolutePath(rec.path) || asciiLower(extensionOf(rec.path)) != "mp3")
            return fail(line + invalid());
        const EntryIdentity now = identityOf(rec.path, true);
        if (item.state == JournalItem::inFlight) {
            // The run was killed around this write: untouched files need nothing, and a file
            // that changed cannot be told from one another program wrote.
            if (now.sameContent(rec.identity))
                return;
            return fail(line + replaced());
        }
        if (!now.sameContent(item.after))
            return fail(line + replaced());
        std::string why;
        if (!restore(&why))
            return fail(line + reason(why));
        ++m_restored;
    }

    // Folders are looked up once for a stretch of records rather than path by path; a fresh
    // session now and then, so a folder another program moves is found where it is now.
    FolderSession& session() {
        if (!m_session || ++m_sessionUses > kSessionUses) {
            m_session = fileSystem().folderSession();
            m_sessionUses = 0;
        }
        return *m_session;
    }
    static constexpr int kSessionUses = 64;

    EntryRows& m_rows;
    std::unique_ptr<FolderSession> m_session;
    int m_sessionUses = 0;
    RunCounters m_counters;
    int m_restored = 0;
};

} // namespace

UndoOutcome undoJournal(const JournalSource& journal, EntryRows& rows) {
    Undoer undoer(rows);
    for (size_t i = journal.recordCount(); i-- > 0;) {
        JournalItem item;
        std::string why;
        if (journal.readRecord(i, item, &why))
            undoer.undo(item);
        else
            undoer.fail(g("【第 ") + std::to_string(i + 1) + g(" 条记录】无法读取") + (why.empty() ? "" : g("：") + why));
    }
    return undoer.outcome();
}

} // namespace qv
