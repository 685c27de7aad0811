#pragma once
// The journal of a rename run, for undo. A record is written ahead: it is kept (and handed to an
// attached journal file) before the change, and confirmed or dropped after it, so a run killed at
// any point still leaves a journal of every change it made. Each record carries the identity of
// the entry it changes, so undo never touches an entry that is no longer the one the run changed.

#include "core/formats.h"

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

class FolderSession;

// Device and inode name the entry, with its birth time where the file system keeps one (an inode
// number is reused as soon as a file is deleted); size and modification time tell whether a file
// was rewritten.
struct EntryIdentity {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0, bornNs = 0;
    // The folder that held the entry when the run changed it: undo acts only where the run
    // acted, so a record cannot point it at a hard link of the same file in another folder.
    // 0 where nobody asked.
    uint64_t folderDevice = 0, folderInode = 0;
    bool known() const { return inode != 0; }
    bool sameEntry(const EntryIdentity& o) const {
        return known() && device == o.device && inode == o.inode && (bornNs == 0 || o.bornNs == 0 || bornNs == o.bornNs);
    }
    // A key for tables of entries (device and inode mixed).
    uint64_t entryKey() const { return device * 0x9E3779B97F4A7C15ULL ^ inode; }
    bool sameContent(const EntryIdentity& o) const {
        return sameEntry(o) && size == o.size && modifiedNs == o.modifiedNs;
    }
};
// The identity of what is at `path` now; unknown when it cannot be read. `followLinks` false
// describes a symbolic link itself (what a rename moves).
EntryIdentity identityOf(const std::string& path, bool followLinks);
// The same for the entry `name` of `folder`, found through `session`.
EntryIdentity identityOf(FolderSession& session, std::string_view folder, std::string_view name, bool followLinks);
// Whether `path`'s folder (itself, not what a link in its place points to) is the folder
// `identity` was taken in.
bool inRecordedFolder(const std::string& path, const EntryIdentity& identity);
// `identity` with the folder of `path` noted.
EntryIdentity withFolder(EntryIdentity identity, const std::string& path);

struct NameRecord {
    uint64_t entry = 0; // the list entry's id; 0 when unknown
    std::string path;    // full path after the rename
    std::string oldName; // name before it
    EntryIdentity identity;
};
struct AttributeRecord {
    uint64_t entry = 0; // the list entry's id; 0 when unknown
    std::string path;
    uint32_t oldWord = 0;
    uint32_t oldMode = 0; // every permission bit, so undo gives back exactly what was there
    bool hasMode = false;
    EntryIdentity identity;
};
struct TimeRecord {
    uint64_t entry = 0; // the list entry's id; 0 when unknown
    std::string path;
    FileTimes oldTimes;                           // what the list shows
    int64_t oldAccessedNs = 0, oldModifiedNs = 0; // what undo writes back
    bool exact = false;
    EntryIdentity identity;
};
// Tag records keep the tag bytes the run replaced, so undo gives the file back byte for byte
// whatever tool wrote the old tag.
struct TagV1Record {
    uint64_t entry = 0; // the list entry's id; 0 when unknown
    std::string path;
    std::string oldRecord;  // the last 128 bytes as they were; empty: the run added the ID3v1 tag
    EntryIdentity identity; // before the write; the file is rewritten, so the journal keeps the after too
};
struct TagV2Record {
    uint64_t entry = 0; // the list entry's id; 0 when unknown
    std::string path;
    std::string oldRegion; // the whole ID3v2 tag as it was; empty: the run added it
    EntryIdentity identity;
};

using JournalRecord = std::variant<NameRecord, AttributeRecord, TimeRecord, TagV1Record, TagV2Record>;

// Whether a record's change rewrites its file (so the identity after it differs from the one
// before and is kept with the confirmation). Every store asks this one question.
inline bool rewritesFile(const JournalRecord& record) {
    return std::holds_alternative<TagV1Record>(record) || std::holds_alternative<TagV2Record>(record);
}

// One record as undo finds it: confirmed (with the entry's identity after the change when the
// change rewrote the file, else unknown), dropped because the change did not happen, or in
// flight when the run was killed.
struct JournalItem {
    enum State : uint8_t { inFlight = 0, done = 1, abandoned = 2 };
    JournalRecord record;
    State state = inFlight;
    EntryIdentity after;
};

// What undo walks: the records in the order the run made them.
class JournalSource {
public:
    virtual ~JournalSource() = default;
    virtual size_t recordCount() const = 0;
    // False with a reason when record `index` cannot be read (a damaged journal file).
    virtual bool readRecord(size_t index, JournalItem& out, std::string* error) const = 0;
};

// Where a run's records go as it makes its changes (the journal file of quorvane-cli).
class JournalSink {
public:
    virtual ~JournalSink() = default;
    // Records firstSeq, firstSeq + 1, ... (numbered from 1) before any of their changes; false
    // refuses them all. Each is then completed or abandoned, in the order of their numbers.
    // `text` is what formatAhead gave for exactly these records and numbers, or empty.
    virtual bool writeAhead(uint64_t firstSeq, std::span<const JournalRecord> records, std::string_view text,
                            std::string* error) = 0;
    // What writeAhead would write for these records, made beforehand on any thread (so a run can
    // do it beside its changes); empty when the sink keeps no text.
    virtual std::string formatAhead(uint64_t, std::span<const JournalRecord>) const { return {}; }
    virtual void completed(uint64_t seq, const EntryIdentity& after) = 0;
    virtual void abandoned(uint64_t seq) = 0;
};

class RenameJournal : public JournalSource {
public:
    // Before a change: false (with a reason) when the record cannot be kept; the change must then
    // not happen. Every begin is followed by commit or abandon.
    bool begin(JournalRecord record, std::string* error = nullptr);
    // Records formatted ahead for the sink, on any thread: valid while they are the next to begin.
    struct Formatted {
        uint64_t firstSeq = 0;
        std::string text;
    };
    // The sequence number the next record begun will have.
    uint64_t nextSeq() const;
    Formatted formatAhead(uint64_t firstSeq, std::span<const JournalRecord> records) const;
    // Before the changes of several records, kept (and handed to the sink) at once; false when
    // they cannot be kept, and then none of the changes may happen. Each is then followed by
    // commit or abandon, in order, before anything else is begun. `formatted` is used when it was
    // made for these numbers; else the records are formatted now.
    bool beginBatch(std::span<JournalRecord> records, const Formatted& formatted, std::string* error = nullptr);
    // The change of the oldest record begun and not yet settled happened; `after` is the entry's
    // identity now.
    void commit(const EntryIdentity& after);
    // That change did not happen.
    void abandon();
    // How many records are begun and not yet settled.
    size_t unsettled() const;
    // A record of a change already made (after = its identity).
    void add(JournalRecord record);
    void addName(NameRecord r) { add(std::move(r)); }

    // Hands every record to `sink` (not owned; nullptr detaches). With `keepInMemory` false the
    // journal keeps nothing itself, so a run over a million files costs no memory here.
    void attach(JournalSink* sink, bool keepInMemory);
    // True once the sink refused a record: the run should stop.
    bool broken() const;

    // The last run lives in a journal file (the run history) instead of in memory. `kept`: the
    // file stays in the history when the journal is discarded; else `forget` is called with it.
    void setStoredRun(std::string file, bool kept, std::function<void(const std::string&)> forget);
    std::string storedRun() const;

    bool holdsRun() const;
    // Whether discarding the journal loses the only record of a run (a run kept in the history
    // is not lost).
    bool discardLosesRun() const;
    // Drops the records and forgets the stored run; the attachment stays.
    void clear();

    size_t recordCount() const override;
    bool readRecord(size_t index, JournalItem& out, std::string* error) const override;

    // Copies of one kind of record, in recorded order.
    std::vector<NameRecord> names() const;
    std::vector<AttributeRecord> attributes() const;
    std::vector<TimeRecord> times() const;
    std::vector<TagV1Record> tagsV1() const;
    std::vector<TagV2Record> tagsV2() const;

private:
    template <typename R> std::vector<R> recordsOf() const;
    template <typename R> std::vector<R>& store();
    template <typename R> const std::vector<R>& store() const;

    // Records are kept per kind (a name record is far smaller than a tag record); the order
    // and each record's state are kept beside them.
    struct Slot {
        uint8_t kind;
        JournalItem::State state;
        uint32_t index;
    };
    mutable std::mutex m_mutex;
    std::vector<NameRecord> m_names;
    std::vector<AttributeRecord> m_attributes;
    std::vector<TimeRecord> m_times;
    std::vector<TagV1Record> m_tagsV1;
    std::vector<TagV2Record> m_tagsV2;
    std::vector<Slot> m_order;
    std::vector<EntryIdentity> m_after;
    JournalSink* m_sink = nullptr;
    bool m_keepInMemory = true;
    bool m_broken = false;
    size_t m_unsettled = 0; // the last records begun, oldest first
    uint64_t m_seq = 0;
    std::string m_storedRun;
    bool m_storedKept = false;
    std::function<void(const std::string&)> m_forget;
};

// The program-wide journal.
RenameJournal& renameJournal();
// Empties the program-wide journal and resets the run counters (every load and every run).
void discardJournal();
bool journalHoldsRun();
// Whether a load would lose the only record of the last run (the question before a load).
bool journalDiscardLosesRun();

} // namespace qv
