// Memory per row of the parts of a name run over ROWS rows (default 1,000,000), as the command
// line's run holds them: the file list, the run's snapshot of it, the planned renames with their
// plan, and the journal writer. Counted from this program's own allocations (operator new), so
// other programs on a shared machine cannot move the figures, and no files are made but the
// journal. Each line gives what the part keeps and the most it held at once while being built.
// The run's look at the listings of the folders its renames go into is not among the parts.
// bench/rename_bench.sh measures the whole process (resident memory) at that size.
//
//   run_memory_bench [ROWS=1000000]

#include "core/codec.h"
#include "engine/journal.h"
#include "filelist/file_list.h"
#include "tasks/journal_file.h"
#include "tasks/rename_plan.h"
#include "tasks/task_rows.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

std::atomic<long long> g_inUse{0}, g_peak{0};

void* counted(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    const long long now = g_inUse += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (!p)
        return;
    g_inUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

// What a part keeps and the most it held at once, from the moment it was started.
struct Part {
    long long start = g_inUse.load();
    Part() { g_peak = start; }
    void report(const char* name, size_t rows) const {
        const double kept = static_cast<double>(g_inUse.load() - start) / static_cast<double>(rows);
        const double peak = static_cast<double>(g_peak.load() - start) / static_cast<double>(rows);
        std::printf("%-28s %8.1f bytes/row kept %8.1f bytes/row at most\n", name, kept, peak);
    }
};

} // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

int main(int argc, char** argv) {
    using namespace qv;
    const size_t rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::filesystem::path work = std::filesystem::temp_directory_path() / ("run_memory_bench." + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    const std::string folder = diskToGb(work.string()) + "/";
    std::printf("%zu rows named as bench/rename_bench.sh names its files\n", rows);
    const long long base = g_inUse.load();

    FileList list;
    // The command line's list: no cell beside the name and the folder is shown, so none is kept.
    for (int c = sizeColumn; c <= modifiedColumn; ++c)
        if (list.isColumnShown(c))
            (void)list.toggleColumn(c);
    {
        const Part part;
        list.reserveRows(rows);
        char name[32];
        for (size_t i = 1; i <= rows; ++i) {
            std::snprintf(name, sizeof name, "file%07zu.txt", i);
            list.addEntry(folder, name, EntryKind::file);
        }
        list.checkAll();
        part.report("file list", rows);
    }

    std::optional<TaskRows> taken;
    {
        const Part part;
        taken.emplace(list);
        part.report("run's snapshot of the list", rows);
    }
    const TaskRows& snapshot = *taken;

    std::vector<PlannedRename> planned;
    std::vector<int> plannedRow;
    {
        const Part part;
        planned.reserve(rows);
        plannedRow.reserve(rows);
        for (int r = 0; r < snapshot.rowCount(); ++r) {
            const EntryRef& ref = snapshot.ref(r);
            planned.push_back({*ref.folder, ref.name, "item" + ref.name.substr(4)});
            plannedRow.push_back(r);
        }
        part.report("planned renames", rows);
    }
    RenamePlan plan;
    {
        const Part part;
        plan = planRenames(planned, [](std::string_view, std::string_view) { return false; });
        part.report("plan", rows);
    }

    {
        const Part part;
        JournalWriter writer;
        std::string error;
        if (!writer.create(folder + "run.journal", error)) {
            std::fprintf(stderr, "cannot create the journal: %s\n", gbToUtf8(error).c_str());
            return 1;
        }
        RenameJournal journal;
        journal.attach(&writer, false);
        std::vector<JournalRecord> batch;
        for (size_t first = 0; first < planned.size(); first += 256) {
            batch.clear();
            const size_t end = std::min(planned.size(), first + 256);
            for (size_t i = first; i < end; ++i)
                batch.emplace_back(NameRecord{snapshot.entryId(plannedRow[i]), std::string(planned[i].folder) + planned[i].newName,
                                              planned[i].oldName, EntryIdentity{1, i + 1, 0, 0, 0}});
            const RenameJournal::Formatted formatted = journal.formatAhead(journal.nextSeq(), batch);
            if (!journal.beginBatch(batch, formatted, &error))
                break;
            for (size_t i = first; i < end; ++i)
                journal.commit(EntryIdentity{1, i + 1, 0, 0, 0});
        }
        if (!writer.close(error))
            std::fprintf(stderr, "cannot close the journal: %s\n", gbToUtf8(error).c_str());
        journal.attach(nullptr, true);
        part.report("journal writer (batches)", rows);
    }
    std::printf("%-28s %8.1f bytes/row\n", "all parts kept", static_cast<double>(g_inUse.load() - base) / static_cast<double>(rows));
    std::filesystem::remove_all(work);
    return 0;
}
