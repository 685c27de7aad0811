// The update check against a release page served on 127.0.0.1, as the menu item "检查更新" runs
// it: whether the GUI thread stays responsive (the longest gap between ticks of a 10 ms timer)
// from the click until the outcome is on screen. One round reads an ordinary page, the other a
// page whose version line is 900 KB long; the ratio of their longest gaps is the figure.

#include "app/main/main_window.h"
#include "app/notices/notices.h"
#include "app/notices/tip_window.h"
#include "gui_probe.h"
#include "settings/settings_store.h"
#include "support/local_http_server.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>

#include <map>
#include <string>

namespace {

using qv::bench::LatencyProbe;
using qv::bench::waitUntil;

std::string releasePage(size_t versionBytes) {
    return "<html>\r\n<p>最新版本：" + std::string(versionBytes, '9') + "</p>\r\n</html>\r\n";
}

std::map<std::string, double>& longestGaps() {
    static std::map<std::string, double> gaps;
    return gaps;
}

void BM_UpdateCheckKeepsTheWindowResponsive(benchmark::State& state) {
    const bool huge = state.range(0) != 0;
    qv::test::LocalHttpServer server({200, releasePage(huge ? 900 * 1024 : 10), {}, 0});
    qv::settingsStore().writeValue("检查更新", "发布页", server.url("/release.html"));
    qv::settingsStore().storeToggle("检查更新", "自动检查", false);
    for (auto _ : state) {
        qv::MainWindow window;
        qv::bench::showStarted(window);
        QAction* check = window.action(QStringLiteral("&4、信息/&4、检查更新"));
        LatencyProbe probe;
        probe.start();
        QElapsedTimer clock;
        clock.start();
        check->trigger();
        // Until the outcome is shown: the balloon or the tip has come fully into view.
        waitUntil([&] {
            return check->isEnabled() && (!window.notices()->tipWindowLoaded() || !window.notices()->tipWindow()->animating());
        });
        const qint64 settled = clock.elapsed();
        waitUntil([&] { return clock.elapsed() > settled + 300; }); // the tip's first paints
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        const double gap = probe.longestGapMs();
        longestGaps()[huge ? "huge" : "plain"] = gap;
        state.counters["longest_gui_gap_ms"] = gap;
        state.counters["gui_cpu_in_gap_ms"] = probe.longestGapCpuMs();
        if (huge && longestGaps().count("plain"))
            state.counters["gap_ratio_to_plain_page"] = gap / std::max(1.0, longestGaps()["plain"]);
        state.SetLabel(huge ? "900 KB version line" : "ordinary page");
    }
}
BENCHMARK(BM_UpdateCheckKeepsTheWindowResponsive)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return qv::bench::runGuiBenchmarks(argc, argv); }
