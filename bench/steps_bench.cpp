// A list of three steps previewed over 100,000 names against the three panels previewed one
// after another, through the runner as the window and the CLI run them. The ratio
// steps / (replace + numbering + convert) is measured in one run, so a loaded machine slows both
// sides alike; at most 1 means the steps cost no more than their panels.

#include "core/codec.h"
#include "engine/steps.h"
#include "filelist/file_list.h"
#include "settings/control_table.h"
#include "tasks/runner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace qv;

namespace {

constexpr int kNames = 100000;

// The runs' summary balloons would go to the terminal between the results.
class Quiet : public Notifier {
    void showBalloon(const std::string&, const std::string&, int) override {}
    void showTip(const std::string&, const std::string&) override {}
};

PanelState panelOnly(int panel, const PanelState& from) {
    PanelState s;
    for (const ControlInfo* c : panelControls(panel))
        s.set(c->name, from.value(c->name));
    return s;
}

void BM_threeStepPreviewAgainstThreePanels(benchmark::State& bench) {
    Quiet quiet;
    char folderTemplate[] = "/tmp/qv-steps-bench-XXXXXX";
    if (!::mkdtemp(folderTemplate)) {
        bench.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = std::string(folderTemplate) + "/";
    FileList list;
    list.tasks().setPresenter(&quiet);
    for (int c = sizeColumn; c <= modifiedColumn; ++c)
        if (list.isColumnShown(c))
            (void)list.toggleColumn(c);
    list.reserveRows(kNames);
    char name[96];
    for (int i = 0; i < kNames; ++i) {
        std::snprintf(name, sizeof name, i % 2 ? "IMG_%d.JPG" : "第%d集 你好世界.MP4", i);
        list.addEntry(folder, utf8ToGb(name), EntryKind::file);
    }
    list.checkAll();

    PanelState state = defaultPanelState();
    state.set("编辑框替换源", "IMG_");
    state.set("编辑框替换标", utf8ToGb("照片_"));
    state.setFlag("单选框新前缀递增", true);
    state.setFlag("单选框前缀不变", false);
    state.set("编辑框新前缀", utf8ToGb("旅行"));
    state.setFlag("单选框转换扩展名", true);
    state.setFlag("单选框转换文件名", false);
    state.setIndex("组合框字母大小写", 2);
    const int panels[] = {panelReplace, panelNumbering, panelConvert};
    PanelState steps = state;
    std::vector<StepEntry> list3;
    for (const int p : panels)
        list3.push_back({p, true, panelOnly(p, state)});
    writeSteps(steps, list3);

    using Clock = std::chrono::steady_clock;
    const auto timed = [&](int panel, const PanelState& s) {
        const auto start = Clock::now();
        const RunOutcome out = startRun(RunMode::previewMode, panel, s, list);
        if (!out.started)
            bench.SkipWithError(gbToUtf8(out.error).c_str());
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double singles = 0, combined = 0;
    for (auto _ : bench) {
        for (const int p : panels)
            singles += timed(p, state);
        combined += timed(panelSteps, steps);
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["panels_ms"] = singles / n;
    bench.counters["steps_ms"] = combined / n;
    bench.counters["ratio"] = combined / singles;
    std::filesystem::remove_all(folderTemplate);
}
BENCHMARK(BM_threeStepPreviewAgainstThreePanels)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
