#pragma once
// The journal of a run kept in a file, so that a later process can undo it (quorvane-cli
// --journal / --undo). The file is written ahead while the run works: one JSON object per line
// (UTF-8; engine texts as UTF-8, on-disk name escapes included):
//   {"format":"quorvane-journal","version":2}       first line
//   {"seq":N,"kind":"name",...,"id":{...}}           a change about to be made
//   {"done":N,"id":{...}} / {"void":N}               it was made (the entry now) / it was not
//   {"closed":N,"made":M[,"stopped":true]}           the run ended (stopped early) and the journal is complete
//   {"undone":true,"restored":R,"failed":F}          the journal was undone (F entries skipped)
// The first line may also say when the run started ("started", ms since the epoch), which panel
// ran, over which folder and from which program; the run history lists runs by it.
// A run killed at any point leaves every change it made in the file, the last one possibly
// without its "done" line; undo then looks at the disk.

#include "engine/journal.h"
#include "platform/posix_io.h"

#include <cstdint>
#include <deque>
#include <future>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

// What a journal's first line says about its run; every field may be missing.
struct JournalHeader {
    int64_t startedMs = 0;
    std::string panel;   // engine text
    std::string folder;  // engine text
    std::string program; // the front end that ran it
};

// A journal at a glance: its first line and its last lines, without reading the records.
struct JournalSummary {
    JournalHeader header;
    bool closed = false, stopped = false, undone = false;
    int64_t records = 0, made = 0; // known once closed
    int64_t restored = 0, undoFailed = 0;
};
// False with a reason when the file is not a journal this program reads.
bool summarizeJournal(const std::string& path, JournalSummary& out, std::string& error);

// Adds the closing line to the journal of a run that was killed (its writer is gone), marking it
// stopped with what it made; refused while a live process holds the journal.
bool closeInterruptedJournal(const std::string& path, std::string& error);

class JournalWriter : public JournalSink {
public:
    // Creates the file at `path` (engine text), replacing a file there but never following a
    // link. False with a reason when it cannot be created: the run must not start.
    bool create(const std::string& path, std::string& error, const JournalHeader& header = {});
    bool writeAhead(uint64_t firstSeq, std::span<const JournalRecord> records, std::string_view text,
                    std::string* error) override;
    std::string formatAhead(uint64_t firstSeq, std::span<const JournalRecord> records) const override;
    void completed(uint64_t seq, const EntryIdentity& after) override;
    void abandoned(uint64_t seq) override;
    // Writes what is pending and the closing line (`stopped`: the run ended early), and syncs.
    // False with a reason on any error.
    bool close(std::string& error, bool stopped = false);
    uint64_t recordCount() const { return m_records; }
    // Changes confirmed so far.
    uint64_t madeCount() const { return m_made; }

private:
    bool flush(std::string* error);
    bool syncNowAndThen(std::string* error);
    bool syncFinished(std::string* error);
    bool failed(const std::string& why, std::string* error);

    posix::AppendFile m_file;
    std::string m_pending; // "done" and "void" lines; they go out with the next records
    uint64_t m_records = 0;
    uint64_t m_made = 0;
    long long m_lastSync = 0;
    std::deque<bool> m_rewrites; // per record written and not yet settled: it rewrites its file
    bool m_failed = false;
    std::string m_error;
    std::future<std::string> m_sync; // a sync under way: its error, empty when it succeeded
};

// A journal file opened for undo: scanned once, its records then read from the file as undo
// asks for them, so a journal of a million records is never held in memory.
class JournalReader : public JournalSource {
public:
    // False with a reason when the file is missing, not a journal, or damaged.
    bool open(const std::string& path, std::string& error);
    bool wasUndone() const { return m_undone; }
    // Entries the last undo had to leave (0: the undo was whole, and there is nothing left to do).
    int64_t undoFailed() const { return m_undoFailed; }
    bool wasClosed() const { return m_closed; }
    // Records whose change happened or may have happened (all but the abandoned ones).
    size_t changeCount() const;
    size_t recordCount() const override { return m_lines.size(); }
    bool readRecord(size_t index, JournalItem& out, std::string* error) const override;
    // Takes the journal's lock for an undo: false with a clear reason when a run is still writing
    // it or another undo has it. Held until the reader goes.
    bool lockForUndo(std::string& error);
    // Appends the line that marks the journal as undone, with what the undo restored and skipped.
    bool markUndone(std::string& error, int64_t restored = 0, int64_t failed = 0);

private:
    struct Line {
        uint64_t offset;
        uint32_t length;
        JournalItem::State state;
        bool rewrite; // a tag record: its "done" identity is kept
    };
    std::string m_path;
    posix::FileLock m_lock;
    std::vector<Line> m_lines;
    std::unordered_map<uint64_t, EntryIdentity> m_after; // index -> identity after a rewrite
    mutable std::string m_chunk; // the block of the file read last
    mutable uint64_t m_chunkStart = 0;
    bool m_undone = false;
    int64_t m_undoFailed = 0;
    bool m_closed = false;
};

} // namespace qv
