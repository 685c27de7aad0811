// The file list store filled from a real folder of 100,000 files with every column shown, the
// way a load of a large folder builds its rows.

#include "core/codec.h"
#include "filelist/file_list.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 100000;

// Made once per process and removed at exit.
class SampleFolder {
public:
    SampleFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        m_root = tmpl;
        const char* extensions[] = {"txt", "jpg", "mp3", "docx", "exe", "pdf", "", "tar.gz"};
        const std::string folder = qv::diskToGb(m_root.string()) + "/";
        m_paths.reserve(kFiles);
        char name[64];
        for (int i = 0; i < kFiles; ++i) {
            const char* ext = extensions[i % 8];
            std::snprintf(name, sizeof name, "文件_%06d%s%s", i, *ext ? "." : "", ext);
            const std::string disk = (m_root / name).string();
            const int fd = ::open(disk.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
            if (fd < 0)
                std::abort();
            if (i % 3 == 0 && ::write(fd, name, 16) != 16)
                std::abort();
            ::close(fd);
            m_paths.push_back(folder + qv::utf8ToGb(name));
        }
    }
    ~SampleFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_paths;
};

const SampleFolder& sample() {
    static SampleFolder folder;
    return folder;
}

void showAllColumns(qv::FileList& list) {
    for (int c = 1; c < qv::kColumnCount; ++c)
        if (!list.isColumnShown(c))
            list.toggleColumn(c);
}

// addEntry for every path: icon, name and fillColumns with all columns shown.
void BM_addEntries100k(benchmark::State& state) {
    const auto& paths = sample().paths();
    for (auto _ : state) {
        qv::FileList list;
        showAllColumns(list);
        for (const auto& p : paths)
            list.addEntry(p);
        benchmark::DoNotOptimize(list.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_addEntries100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// fillColumns again over rows that exist (the refresh after a run).
void BM_fillColumns100k(benchmark::State& state) {
    const auto& paths = sample().paths();
    qv::FileList list;
    showAllColumns(list);
    for (const auto& p : paths)
        list.addEntry(p);
    for (auto _ : state) {
        for (int row = 0; row < kFiles; ++row)
            list.fillColumns(row, paths[row]);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_fillColumns100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// Header click on the name column of 100,000 rows.
void BM_sortByName100k(benchmark::State& state) {
    const auto& paths = sample().paths();
    qv::FileList list;
    for (const auto& p : paths)
        list.addEntry(p);
    for (auto _ : state)
        list.sortByColumn(qv::nameColumn);
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_sortByName100k)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
