// Listing large folders: 100,000 entries with ASCII and with Chinese names.

#include "core/codec.h"
#include "platform/filesystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A folder of `count` empty files, made once per process and removed at exit.
class BigFolder {
public:
    BigFolder(int count, bool chinese) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        m_path = tmpl;
        for (int i = 0; i < count; ++i) {
            // Shuffled numbers so the sort has work to do.
            const unsigned n = (static_cast<unsigned>(i) * 2654435761u) % 1000003u;
            const std::string name = (chinese ? "年度报告_" : "Report_") + std::to_string(n) + (i % 3 ? ".txt" : ".DOC");
            const int fd = ::open((m_path / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    }
    ~BigFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string gbPath() const { return qv::diskToGb(m_path.string()); }

private:
    std::filesystem::path m_path;
};

void BM_listFolder(benchmark::State& state) {
    static BigFolder ascii(100000, false);
    static BigFolder chinese(100000, true);
    const std::string folder = state.range(0) ? chinese.gbPath() : ascii.gbPath();
    auto fs = qv::makeLinuxFileSystem();
    std::vector<qv::DirEntry> entries;
    for (auto _ : state) {
        fs->listFolder(folder, entries);
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entries.size()));
}
BENCHMARK(BM_listFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
