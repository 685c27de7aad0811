// Loading a real folder of 100,000 files through the loader, once where every file has its own
// extension ("backup.N") and once where all share one, so the two can be compared in one run:
// the per-extension icon cache must keep the first case close to the second.

#include "core/codec.h"
#include "core/run_control.h"
#include "filelist/loader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 100000;

// Made once per process and removed at exit.
class SampleFolder {
public:
    explicit SampleFolder(bool distinctExtensions) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        m_root = tmpl;
        char name[64];
        for (int i = 0; i < kFiles; ++i) {
            if (distinctExtensions)
                std::snprintf(name, sizeof name, "backup.%d", i);
            else
                std::snprintf(name, sizeof name, "backup_%d.bak", i);
            const int fd = ::open((m_root / name).c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
            if (fd < 0)
                std::abort();
            ::close(fd);
        }
    }
    ~SampleFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    std::string gbFolder() const { return qv::diskToGb(m_root.string()); }

private:
    std::filesystem::path m_root;
};

// The load's balloons would go to standard error on every iteration.
class QuietNotifier : public qv::Notifier {
public:
    void showBalloon(const std::string&, const std::string&, int) override {}
};

void load(benchmark::State& state, const SampleFolder& folder) {
    static QuietNotifier quiet;
    for (auto _ : state) {
        qv::FileList list;
        list.tasks().setPresenter(&quiet);
        qv::Loader loader(list);
        const qv::LoadResult r = loader.loadFromTree(folder.gbFolder(), qv::LoadSettings{});
        if (r.rowCount != kFiles)
            state.SkipWithError("not every file was loaded");
        benchmark::DoNotOptimize(r.rowCount);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_load100kOneExtension(benchmark::State& state) {
    static const SampleFolder folder(false);
    load(state, folder);
}
BENCHMARK(BM_load100kOneExtension)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_load100kDistinctExtensions(benchmark::State& state) {
    static const SampleFolder folder(true);
    load(state, folder);
}
BENCHMARK(BM_load100kDistinctExtensions)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
