/*
 * Keeps one journal file per run in a history folder and reads them back. A run's id is its start
 * time in milliseconds, padded to 13 digits, then the process id and a counter. Ids therefore sort
 * by time as plain text, and every lookup goes from id to path through pathOf. runs() lists the
 * folder, summarizes each journal and probes the lock of unclosed ones to tell a live run from an
 * interrupted one. prune, find, laterChanges and countChangedLater all build on that listing.
 * undoJournalFile locks a journal, re-reads it, refuses it when already fully undone or empty, and
 * otherwise undoes it and marks it.
 */
#include "tasks/run_history.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "platform/filesystem.h"
#include "platform/posix_io.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <unordered_map>

namespace qv {
namespace {

std::string g(const char* utf8) { return utf8ToGb(utf8); }

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A history file is named id + this suffix; pathOf adds it, while runIdOfPath and runs() strip it.
constexpr std::string_view kSuffix = ".journal";

// Ids are made here: the start time in milliseconds (fixed width, so names sort by time), the
// process and a counter. Only such names are ever read, removed or undone by id.
bool isRunId(std::string_view id) {
    // Only digits and '-', at most 64 characters, so an id passed in from outside never adds a
    // path separator or a dot to the path pathOf builds.
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// Undo outranks everything else: an undone journal with any failed entry is partlyUndone. An
// unclosed journal counts as running only when its lock is held.
RunInfo::State stateOf(const JournalSummary& s, bool busy) {
    if (s.undone)
        return s.undoFailed > 0 ? RunInfo::State::partlyUndone : RunInfo::State::undone;
    if (!s.closed)
        return busy ? RunInfo::State::running : RunInfo::State::interrupted;
    return s.stopped ? RunInfo::State::stopped : RunInfo::State::done;
}

} // namespace

std::string runTimeText(int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::string runStateText(RunInfo::State state) {
    switch (state) {
    case RunInfo::State::running: return trGb("进行中");
    case RunInfo::State::done: return trGb("完成");
    case RunInfo::State::stopped: return trGb("已停止");
    case RunInfo::State::interrupted: return trGb("未完成");
    case RunInfo::State::undone: return trGb("已撤销");
    case RunInfo::State::partlyUndone: return trGb("部分撤销");
    }
    // Reached only by a value outside the enum; it gives empty text.
    return {};
}

JournalFileUndo undoJournalFile(const std::string& path, EntryRows& rows, const LaterChange& changedLater) {
    JournalFileUndo out;
    JournalReader journal;
    // This first read only tells whether the file is a journal at all; its contents are trusted
    // only after the lock.
    if (!journal.open(path, out.error)) {
        out.refused = UndoRefusal::unreadable;
        return out;
    }
    // Locked before anything is looked at: a second undo, or the run still writing, waits for
    // nothing and touches nothing.
    if (!journal.lockForUndo(out.error)) {
        out.refused = UndoRefusal::busy;
        return out;
    }
    if (!journal.open(path, out.error)) { // read again under the lock: the last lines are final now
        out.refused = UndoRefusal::unreadable;
        return out;
    }
    // An undo that had to leave entries (a busy folder, a file in use) may be tried again: what it
    // restored is found back under its old name and passed over.
    if (journal.wasUndone() && journal.undoFailed() == 0) {
        out.refused = UndoRefusal::alreadyUndone;
        out.error = trGb("这次更名已经撤销过了");
        return out;
    }
    // A journal that holds no record gives nothing to undo.
    if (journal.recordCount() == 0) {
        out.refused = UndoRefusal::empty;
        out.error = trGb("当前不能撤销，因为尚未有更名记录或更名记录已被删除！");
        return out;
    }
    out.outcome = undoJournal(journal, rows, changedLater);
    // Marked even when some entries were skipped: what could be undone has been.
    (void)journal.markUndone(out.error, out.outcome.restored, out.outcome.failed);
    return out;
}

std::string RunHistory::defaultFolder() {
    // XDG_STATE_HOME is used only when absolute, as the XDG base directory rules require; the HOME
    // fallback is used the same way, else /tmp.
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    if (state && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] == '/' ? home : "/tmp") + "/.local/state";
    }
    return withTrailingSlash(diskToGb(base)) + g("Quorvane/");
}

RunHistory::RunHistory(std::string folder) : m_folder(withTrailingSlash(std::move(folder))) {}

bool RunHistory::createJournal(JournalWriter& writer, const JournalHeader& header, std::string& id, std::string& error) {
    std::string disk = gbToDisk(m_folder);
    // Trailing slashes are dropped for ensurePrivateFolder, but a lone "/" is kept.
    while (disk.size() > 1 && disk.back() == '/')
        disk.pop_back();
    std::string why;
    if (!posix::ensurePrivateFolder(disk, &why)) {
        error = trGb("无法创建更名历史目录 ") + m_folder + trGb("：") + why;
        return false;
    }
    // The counter is per process: with the pid, it keeps apart two runs started in the same
    // millisecond. A header without a start time takes the current time.
    static int counter = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%013lld-%d-%d", static_cast<long long>(header.startedMs ? header.startedMs : epochMs()),
                  static_cast<int>(::getpid()), ++counter);
    id = buf;
    return writer.create(pathOf(id), error, header);
}

std::string RunHistory::pathOf(const std::string& id) const {
    return isRunId(id) ? m_folder + id + std::string(kSuffix) : std::string();
}

std::string runIdOfPath(const std::string& folder, const std::string& path) {
    const std::string prefix = withTrailingSlash(folder);
    // The path must be longer than prefix plus suffix, so the id is never empty: folder "/s/" and
    // path "/s/12-3-1.journal" give "12-3-1".
    if (path.size() <= prefix.size() + kSuffix.size() || path.compare(0, prefix.size(), prefix) != 0 ||
        !endsWith(path, kSuffix))
        return {};
    std::string id = path.substr(prefix.size(), path.size() - prefix.size() - kSuffix.size());
    return isRunId(id) ? id : std::string();
}

std::vector<RunInfo> RunHistory::runs() const {
    std::vector<RunInfo> out;
    FolderListing names;
    // A folder that cannot be read, for example one not made yet, gives no runs.
    if (!fileSystem().readNames(m_folder, names))
        return out;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names.name(i);
        // A file named ".journal" alone is passed over, as is any other name.
        if (name.size() <= kSuffix.size() || !endsWith(name, kSuffix))
            continue;
        RunInfo info;
        info.id = std::string(name.substr(0, name.size() - kSuffix.size()));
        if (!isRunId(info.id))
            continue;
        info.path = pathOf(info.id);
        std::string error;
        // A file that cannot be summarized is left out of the listing rather than reported.
        if (!summarizeJournal(info.path, info.summary, error))
            continue;
        bool busy = false;
        if (!info.summary.closed) {
            posix::FileLock probe; // a live writer holds the lock of a run still going
            std::string why;
            busy = !probe.tryLock(gbToDisk(info.path), &why);
        }
        info.state = stateOf(info.summary, busy);
        out.push_back(std::move(info));
    }
    // The text comparison gives newest first only because the time part has a fixed width.
    std::sort(out.begin(), out.end(), [](const RunInfo& a, const RunInfo& b) { return a.id > b.id; });
    return out;
}

bool RunHistory::find(const std::string& id, RunInfo& out) const {
    // Each call lists and summarizes the whole folder again.
    for (RunInfo& r : runs())
        if (r.id == id) {
            out = std::move(r);
            return true;
        }
    return false;
}

int RunHistory::prune(int keepRuns, int keepDays) {
    // Runs come newest first, so the first keepRuns are kept whatever their age. Past them, only
    // runs started after the cutoff or still open are kept. For example, with keepRuns 50, the
    // 51st run goes only if it is older than keepDays and closed.
    const int64_t cutoff = epochMs() - static_cast<int64_t>(keepDays) * 24 * 3600 * 1000;
    int removed = 0, kept = 0;
    for (const RunInfo& r : runs()) {
        const bool young = r.summary.header.startedMs >= cutoff;
        const bool open = r.state == RunInfo::State::running || r.state == RunInfo::State::interrupted;
        if (kept < keepRuns || young || open) {
            ++kept;
            continue;
        }
        // A run whose file is locked or cannot be removed is not counted.
        if (remove(r.id))
            ++removed;
    }
    return removed;
}

bool RunHistory::closeUnfinished(const std::string& id) {
    const std::string path = pathOf(id);
    std::string error;
    // An id this history never gives fails without touching the disk.
    return !path.empty() && closeInterruptedJournal(path, error);
}

bool RunHistory::remove(const std::string& id) {
    const std::string path = pathOf(id);
    if (path.empty())
        return false;
    // Never one that a live process holds (a run still going, or an undo).
    posix::FileLock lock;
    std::string why;
    // The lock is tried first; if another process holds it, the file is not removed.
    return lock.tryLock(gbToDisk(path), &why) && fileSystem().remove(path, nullptr);
}

namespace {

struct LaterRun {
    int64_t startedMs = 0;
    std::string panel;
};

// device/inode -> the first later run that changed the entry.
std::unordered_map<uint64_t, LaterRun> laterRuns(const RunHistory& history, const std::string& id) {
    std::unordered_map<uint64_t, LaterRun> changed;
    std::vector<RunInfo> runs = history.runs();
    // try_emplace keeps the first key it meets, so the oldest later run is the one named.
    std::reverse(runs.begin(), runs.end()); // oldest first: the first later run is named
    for (const RunInfo& r : runs) {
        // Ids compare as text, so `<=` skips this run and every earlier one. Undone and partly
        // undone runs are skipped as taken back.
        if (r.id <= id || r.state == RunInfo::State::undone || r.state == RunInfo::State::partlyUndone)
            continue;
        JournalReader reader;
        std::string error;
        if (!reader.open(r.path, error))
            continue;
        JournalItem item;
        for (size_t i = 0; i < reader.recordCount(); ++i) {
            // Abandoned records and records that cannot be read changed nothing.
            if (!reader.readRecord(i, item, nullptr) || item.state == JournalItem::abandoned)
                continue;
            const EntryIdentity& e = std::visit([](const auto& rec) -> const EntryIdentity& { return rec.identity; }, item.record);
            if (!e.known())
                continue;
            changed.try_emplace(e.entryKey(), LaterRun{r.summary.header.startedMs, r.summary.header.panel});
        }
    }
    return changed;
}

} // namespace

LaterChange RunHistory::laterChanges(const std::string& id) const {
    // The map is shared so that copies of the returned callable use one map. An empty result tells
    // callers that no later run changed anything.
    auto changed = std::make_shared<std::unordered_map<uint64_t, LaterRun>>(laterRuns(*this, id));
    if (changed->empty())
        return {};
    return [changed](const EntryIdentity& e) -> std::string {
        const auto it = changed->find(e.entryKey());
        if (it == changed->end())
            return {};
        // The reason names the later run's start time and, when known, its panel.
        return trGb("之后的更名（") + runTimeText(it->second.startedMs) + (it->second.panel.empty() ? "" : " " + it->second.panel) +
               trGb("）又更改了它，未恢复");
    };
}

int RunHistory::countChangedLater(const std::string& id) const {
    const LaterChange later = laterChanges(id);
    // No later change: the journal of `id` is not opened at all.
    if (!later)
        return 0;
    JournalReader reader;
    std::string error;
    if (!reader.open(pathOf(id), error))
        return 0;
    int count = 0;
    JournalItem item;
    // Records are counted one by one, so an entry recorded twice counts twice.
    for (size_t i = 0; i < reader.recordCount(); ++i)
        if (reader.readRecord(i, item, nullptr) && item.state != JournalItem::abandoned &&
            !later(std::visit([](const auto& rec) { return rec.identity; }, item.record)).empty())
            ++count;
    return count;
}

} // namespace qv
