/*
 * Keeps the program-wide journal of a rename run's changes for undo, and stamps the identities
 * that tie each record to its entry. Every record is begun (numbered, handed to an attached sink
 * and, when memory keeping is on, stored in the vector of its kind with a Slot in m_order), then
 * settled oldest first by commit or abandon. m_unsettled counts the trailing begun records, so the
 * record being settled sits at m_order.size() - m_unsettled and has sequence number m_seq -
 * m_unsettled + 1. One mutex guards all state, and readers get copies.
 */
#include "engine/journal.h"

#include "platform/filesystem.h"

#include <type_traits>
#include <utility>

namespace qv {

namespace {
// Copies the stamp's fields in EntryIdentity's member order; the folder fields stay 0 until
// withFolder fills them.
EntryIdentity identityFrom(const EntryStamp& st) { return {st.device, st.inode, st.size, st.modifiedNs, st.bornNs}; }
} // namespace

// A stamp that cannot be read gives the default identity, whose inode 0 makes known() false.
EntryIdentity identityOf(const std::string& path, bool followLinks) {
    EntryStamp st;
    return fileSystem().stampOf(path, followLinks, st) ? identityFrom(st) : EntryIdentity{};
}

EntryIdentity identityOf(FolderSession& session, std::string_view folder, std::string_view name, bool followLinks) {
    EntryStamp st;
    return session.stampOf(folder, name, followLinks, st) ? identityFrom(st) : EntryIdentity{};
}

namespace {
// The folder is everything before the last slash, so "/a" stamps "/" and a path with no slash
// gives false; links are not followed, so a link standing where the folder was is stamped itself.
bool folderStampOf(const std::string& path, EntryStamp& st) {
    const size_t slash = path.rfind('/');
    return slash != std::string::npos &&
           fileSystem().stampOf(slash == 0 ? std::string("/") : path.substr(0, slash), false, st);
}
} // namespace

// An unknown identity, or a folder that cannot be stamped, leaves the folder fields 0, and
// inRecordedFolder then never matches it.
EntryIdentity withFolder(EntryIdentity identity, const std::string& path) {
    EntryStamp st;
    if (identity.known() && folderStampOf(path, st))
        identity.folderDevice = st.device, identity.folderInode = st.inode;
    return identity;
}

bool inRecordedFolder(const std::string& path, const EntryIdentity& identity) {
    EntryStamp st;
    return identity.folderInode != 0 && folderStampOf(path, st) && st.device == identity.folderDevice &&
           st.inode == identity.folderInode;
}

// Delegates to the const overload so the kind dispatch is written once; the object itself is not
// const here.
template <typename R> std::vector<R>& RenameJournal::store() {
    return const_cast<std::vector<R>&>(std::as_const(*this).store<R>());
}

// Chosen at compile time; any type other than the first four falls to m_tagsV2.
template <typename R> const std::vector<R>& RenameJournal::store() const {
    if constexpr (std::is_same_v<R, NameRecord>)
        return m_names;
    else if constexpr (std::is_same_v<R, AttributeRecord>)
        return m_attributes;
    else if constexpr (std::is_same_v<R, TimeRecord>)
        return m_times;
    else if constexpr (std::is_same_v<R, TagV1Record>)
        return m_tagsV1;
    else
        return m_tagsV2;
}

// Returns a copy made under the lock, so the caller holds nothing that a later begin or abandon
// reshapes.
template <typename R> std::vector<R> RenameJournal::recordsOf() const {
    std::lock_guard lock(m_mutex);
    return store<R>();
}

std::vector<NameRecord> RenameJournal::names() const { return recordsOf<NameRecord>(); }
std::vector<AttributeRecord> RenameJournal::attributes() const { return recordsOf<AttributeRecord>(); }
std::vector<TimeRecord> RenameJournal::times() const { return recordsOf<TimeRecord>(); }
std::vector<TagV1Record> RenameJournal::tagsV1() const { return recordsOf<TagV1Record>(); }
std::vector<TagV2Record> RenameJournal::tagsV2() const { return recordsOf<TagV2Record>(); }

// A Formatted with firstSeq 0 never matches a real first number (at least 1), so the sink formats
// the single record itself.
bool RenameJournal::begin(JournalRecord record, std::string* error) { return beginBatch({&record, 1}, Formatted{}, error); }

uint64_t RenameJournal::nextSeq() const {
    std::lock_guard lock(m_mutex);
    return m_seq + 1;
}

// Only the sink pointer is read under the lock; the formatting runs outside it, so it does not
// hold up begin or commit.
RenameJournal::Formatted RenameJournal::formatAhead(uint64_t firstSeq, std::span<const JournalRecord> records) const {
    const JournalSink* sink;
    {
        std::lock_guard lock(m_mutex);
        sink = m_sink;
    }
    // The sink stays attached for the whole run that asks.
    return {firstSeq, sink ? sink->formatAhead(firstSeq, records) : std::string()};
}

bool RenameJournal::beginBatch(std::span<JournalRecord> records, const Formatted& formatted, std::string* error) {
    std::lock_guard lock(m_mutex);
    // Numbers are used up even when the batch is refused: with m_seq 4 and three records, first is
    // 5 and m_seq becomes 7.
    const uint64_t first = m_seq + 1;
    m_seq += records.size();
    // Text formatted for 5 is dropped if another begin took 5 meanwhile, and the sink gets empty
    // text.
    const std::string_view text = formatted.firstSeq == first ? std::string_view(formatted.text) : std::string_view();
    // Once broken, later batches skip the sink and fail until attach or clear resets the flag.
    if (m_sink && !m_broken && !m_sink->writeAhead(first, records, text, error))
        m_broken = true;
    if (m_broken)
        return false;
    // Counted even when nothing is kept in memory, so commit and abandon still report each number
    // to the sink.
    m_unsettled += records.size();
    if (!m_keepInMemory)
        return true;
    for (JournalRecord& record : records) {
        std::visit(
            [&](auto& r) {
                auto& kept = store<std::decay_t<decltype(r)>>();
                // The slot keeps the variant index (0 to 4, matching the switches below) and the
                // record's position in its kind's vector; m_after grows in step, so an m_order
                // index is also an m_after index.
                m_order.push_back({static_cast<uint8_t>(record.index()), JournalItem::inFlight,
                                   static_cast<uint32_t>(kept.size())});
                kept.push_back(std::move(r));
            },
            record);
        m_after.emplace_back();
    }
    return true;
}

void RenameJournal::commit(const EntryIdentity& after) {
    std::lock_guard lock(m_mutex);
    if (m_unsettled == 0)
        return;
    // Records are settled oldest first, so the unsettled ones are the last in memory.
    const size_t at = m_order.size() - m_unsettled;
    if (m_sink)
        m_sink->completed(m_seq - m_unsettled + 1, after);
    --m_unsettled;
    if (m_keepInMemory) {
        m_order[at].state = JournalItem::done;
        m_after[at] = after;
    }
}

void RenameJournal::abandon() {
    std::lock_guard lock(m_mutex);
    if (m_unsettled == 0)
        return;
    const size_t at = m_order.size() - m_unsettled;
    if (m_sink)
        m_sink->abandoned(m_seq - m_unsettled + 1);
    --m_unsettled;
    if (!m_keepInMemory)
        return;
    // Nothing happened: the record goes again, and the later records of its kind move down one.
    const Slot slot = m_order[at];
    const auto drop = [&](auto& kept) { kept.erase(kept.begin() + slot.index); };
    switch (slot.kind) {
    case 0: drop(m_names); break;
    case 1: drop(m_attributes); break;
    case 2: drop(m_times); break;
    case 3: drop(m_tagsV1); break;
    default: drop(m_tagsV2); break;
    }
    for (size_t i = at + 1; i < m_order.size(); ++i)
        if (m_order[i].kind == slot.kind)
            --m_order[i].index;
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(at));
    m_after.erase(m_after.begin() + static_cast<std::ptrdiff_t>(at));
}

size_t RenameJournal::unsettled() const {
    std::lock_guard lock(m_mutex);
    return m_unsettled;
}

// The record's own identity serves as the after identity; when the journal refuses it, the record
// is silently not kept.
void RenameJournal::add(JournalRecord record) {
    const EntryIdentity identity = std::visit([](const auto& r) { return r.identity; }, record);
    if (begin(std::move(record)))
        commit(identity);
}

// Resets broken so a new sink starts clean; records already in memory stay.
void RenameJournal::attach(JournalSink* sink, bool keepInMemory) {
    std::lock_guard lock(m_mutex);
    m_sink = sink;
    m_keepInMemory = keepInMemory;
    m_broken = false;
}

bool RenameJournal::broken() const {
    std::lock_guard lock(m_mutex);
    return m_broken;
}

void RenameJournal::setStoredRun(std::string file, bool kept, std::function<void(const std::string&)> forget) {
    std::lock_guard lock(m_mutex);
    m_storedRun = std::move(file);
    m_storedKept = kept;
    m_forget = std::move(forget);
}

std::string RenameJournal::storedRun() const {
    std::lock_guard lock(m_mutex);
    return m_storedRun;
}

bool RenameJournal::holdsRun() const {
    std::lock_guard lock(m_mutex);
    return !m_order.empty() || !m_storedRun.empty();
}

// Records in memory are always lost by a discard; a stored run only when it is not kept in the
// history.
bool RenameJournal::discardLosesRun() const {
    std::lock_guard lock(m_mutex);
    return !m_order.empty() || (!m_storedRun.empty() && !m_storedKept);
}

// The forget callback is taken out and called with the lock released, so it may call back into the
// journal without deadlocking on the non-recursive mutex; the records are then cleared under a
// fresh lock.
void RenameJournal::clear() {
    std::string forgotten;
    std::function<void(const std::string&)> forget;
    {
        std::lock_guard lock(m_mutex);
        if (!m_storedKept && !m_storedRun.empty()) {
            forgotten = m_storedRun;
            forget = std::move(m_forget);
        }
        m_storedRun.clear();
        m_forget = nullptr;
    }
    if (forget)
        forget(forgotten);
    std::lock_guard lock(m_mutex);
    m_names.clear();
    m_attributes.clear();
    m_times.clear();
    m_tagsV1.clear();
    m_tagsV2.clear();
    m_order.clear();
    m_after.clear();
    m_unsettled = 0;
    m_broken = false;
    // Numbering restarts at 1; the sink and keepInMemory stay as attached.
    m_seq = 0;
}

size_t RenameJournal::recordCount() const {
    std::lock_guard lock(m_mutex);
    return m_order.size();
}

// The error text is never set; the only failure is an index past the end.
bool RenameJournal::readRecord(size_t index, JournalItem& out, std::string*) const {
    std::lock_guard lock(m_mutex);
    if (index >= m_order.size())
        return false;
    const Slot slot = m_order[index];
    switch (slot.kind) {
    case 0: out.record = m_names[slot.index]; break;
    case 1: out.record = m_attributes[slot.index]; break;
    case 2: out.record = m_times[slot.index]; break;
    case 3: out.record = m_tagsV1[slot.index]; break;
    default: out.record = m_tagsV2[slot.index]; break;
    }
    out.state = slot.state;
    // Only file-rewriting records carry an after identity; the others read back as unknown.
    out.after = rewritesFile(out.record) ? m_after[index] : EntryIdentity{};
    return true;
}

// Built on first use and shared for the life of the program.
RenameJournal& renameJournal() {
    static RenameJournal journal;
    return journal;
}

void discardJournal() {
    renameJournal().clear();
}

bool journalHoldsRun() { return renameJournal().holdsRun(); }

bool journalDiscardLosesRun() { return renameJournal().discardLosesRun(); }

} // namespace qv
