// A whole rename in the desktop program at QV_BENCH_FILES rows (default 1,000,000): load the
// folder through the tree, type a replace (the automatic preview follows each key), 预览效果,
// 开始更名, 撤销更名, then sort by name. For each step: its time, the longest block of the GUI
// thread (the longest gap between ticks of a 10 ms timer) and the window's resident memory per
// row (its growth since before the window, an upper bound). Offscreen, sound muted; the run
// history is on, as a user has it.

#include "app/lists/file_list_model.h"
#include "app/main/main_window.h"
#include "app/panels/panel_window.h"
#include "core/list_columns.h"
#include "gui_probe.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using qv::bench::LatencyProbe;
using qv::bench::waitUntil;

int fileCount() {
    const int n = qEnvironmentVariableIntValue("QV_BENCH_FILES");
    return n > 0 ? n : 1000000;
}

// One folder of `n` empty files named as bench/rename_bench.sh names them, made once for the run.
const QString& benchFolder() { return qv::bench::emptyFilesFolder(fileCount(), "file%07d.txt"); }

using qv::bench::residentBytes;

bool idle(qv::MainWindow& window) {
    window.listModel()->poll();
    return window.activeWorkers() == 0 && !window.busyQuietly();
}

// Runs `step` and waits until `done`, the GUI probe ticking all along; counters under `name`.
void measure(benchmark::State& state, qv::MainWindow& window, long long residentBefore, const char* name,
             const std::function<void()>& step, const std::function<bool()>& done) {
    LatencyProbe probe;
    probe.start();
    QElapsedTimer clock;
    clock.start();
    step();
    waitUntil(done);
    const double seconds = clock.nsecsElapsed() / 1e9;
    // A step done on the GUI thread (typing, sorting) ends before the probe could tick: a few
    // more ticks show how long it held the thread.
    QElapsedTimer settle;
    settle.start();
    waitUntil([&] { return settle.elapsed() >= 50; });
    const std::string n(name);
    state.counters[n + "_s"] = seconds;
    state.counters[n + "_gui_block_ms"] = probe.longestGapMs();
    state.counters[n + "_bytes_per_row"] = static_cast<double>(residentBytes() - residentBefore) / fileCount();
    std::fprintf(stderr, "%-12s %8.2f s   longest GUI block %7.1f ms   %6.0f bytes/row resident   %s\n", name,
                 seconds, probe.longestGapMs(),
                 static_cast<double>(residentBytes() - residentBefore) / fileCount(),
                 window.statusText().replace(QLatin1String("\r\n"), QLatin1String("; ")).toStdString().c_str());
}

void BM_RenameMillionRowsInWindow(benchmark::State& state) {
    const QString folder = benchFolder();
    const int n = fileCount();
    const long long residentBefore = residentBytes();
    for (auto _ : state) {
        qv::MainWindow window;
        qv::bench::showStarted(window);
        const auto ready = [&] { return idle(window); };

        measure(state, window, residentBefore, "load", [&] { window.loadFolder(folder); },
                [&] { return idle(window) && window.listModel()->rowCount() == n; });

        window.setAutoPreview(true);
        QTest::mouseClick(window.panelButton(qv::panelReplace), Qt::LeftButton);
        auto* from = window.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换源"));
        auto* to = window.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标"));
        if (!from || !to) {
            state.SkipWithError("the replace panel's fields are missing");
            return;
        }
        measure(state, window, residentBefore, "auto_preview",
                [&] {
                    QTest::keyClicks(to, QStringLiteral("item"));
                    QTest::keyClicks(from, QStringLiteral("file"));
                },
                ready);
        measure(state, window, residentBefore, "preview",
                [&] { window.action(QStringLiteral("&1、操作/&3、预览效果"))->trigger(); }, ready);
        measure(state, window, residentBefore, "rename",
                [&] { window.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger(); }, ready);
        measure(state, window, residentBefore, "undo",
                [&] { window.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger(); }, ready);
        measure(state, window, residentBefore, "sort_by_name", [&] { window.sortByColumn(qv::nameColumn); }, ready);
        state.SetIterationTime(1);
        state.counters["rows"] = n;
    }
}
BENCHMARK(BM_RenameMillionRowsInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return qv::bench::runGuiBenchmarks(argc, argv); }
