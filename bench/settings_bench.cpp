// The INI store: reading every panel at start-up, and the writes made while the program runs
// (an option toggled, all panels saved on exit).
#include "settings/settings_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path benchFile() {
    static const std::filesystem::path path = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        const std::filesystem::path p = std::filesystem::path(tmpl) / "Quorvane.ini";
        qv::SettingsStore(p).saveAllPanels(qv::defaultPanelState());
        return p;
    }();
    return path;
}

void BM_loadAllPanelsCold(benchmark::State& state) {
    for (auto _ : state) {
        qv::SettingsStore store(benchFile()); // parses the file
        qv::PanelState s;
        store.loadAllPanels(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_loadAllPanelsCold);

void BM_loadAllPanelsWarm(benchmark::State& state) {
    qv::SettingsStore store(benchFile());
    for (auto _ : state) {
        qv::PanelState s;
        store.loadAllPanels(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_loadAllPanelsWarm);

void BM_storeToggle(benchmark::State& state) {
    qv::SettingsStore store(benchFile());
    bool on = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.storeToggle("即时预览", "列表预览", on = !on));
}
BENCHMARK(BM_storeToggle);

void BM_saveAllPanelsChanged(benchmark::State& state) {
    qv::SettingsStore store(benchFile());
    qv::PanelState s = qv::defaultPanelState();
    long long n = 0;
    for (auto _ : state) {
        s.set("编辑框替换源", std::to_string(++n)); // one change, so the file is written every time
        benchmark::DoNotOptimize(store.saveAllPanels(s));
    }
}
BENCHMARK(BM_saveAllPanelsChanged);

} // namespace

BENCHMARK_MAIN();
