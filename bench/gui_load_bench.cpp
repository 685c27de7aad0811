// Loading a large folder into the desktop program: how long the load takes, and whether the GUI
// thread stays responsive meanwhile (the longest gap between ticks of a 10 ms timer).
// The folder is read through the tree as a user would, on the offscreen platform.
// QV_BENCH_FILES sets the number of files (default 100000).

#include "app/lists/file_list_model.h"
#include "app/main/main_window.h"
#include "gui_probe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>


#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

int fileCount() {
    const int n = qEnvironmentVariableIntValue("QV_BENCH_FILES");
    return n > 0 ? n : 100000;
}

// One folder of `n` empty files, made once for the run.
const QString& benchFolder() { return qv::bench::emptyFilesFolder(fileCount(), "photo_%06d.jpg"); }

using qv::bench::LatencyProbe;
using qv::bench::residentBytes;
using qv::bench::waitUntil;

void BM_LoadFolderIntoWindow(benchmark::State& state) {
    const QString folder = benchFolder();
    const int n = fileCount();
    // Measured from before the first window, so memory kept from an earlier round counts too.
    const long long residentBefore = residentBytes();
    for (auto _ : state) {
        qv::MainWindow window;
        qv::bench::showStarted(window);
        LatencyProbe probe;
        probe.start();
        QElapsedTimer clock;
        clock.start();
        window.loadFolder(folder);
        waitUntil([&] {
            window.listModel()->poll();
            return window.activeWorkers() == 0 && !window.busyQuietly() && window.listModel()->rowCount() == n;
        });
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        state.counters["rows"] = n;
        state.counters["longest_gui_gap_ms"] = probe.longestGapMs();
        state.counters["rows_per_s"] = n / seconds;
        // What the window and its rows hold: the growth of resident memory, an upper bound.
        state.counters["bytes_per_row"] = static_cast<double>(residentBytes() - residentBefore) / n;
        state.SetLabel(window.statusText().replace(QLatin1String("\r\n"), QLatin1String("; ")).toStdString());
    }
}
BENCHMARK(BM_LoadFolderIntoWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same folder through quorvane-cli (built beside this benchmark): load, a run of the
// meta-variable panel (which touches no row), print the list; the whole process is timed and its
// own load report is the label.
void BM_LoadFolderWithCli(benchmark::State& state) {
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane-cli");
    if (!QFileInfo(cli).isExecutable()) {
        state.SkipWithError("quorvane-cli is not built");
        return;
    }
    const QString folder = benchFolder();
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());

        QElapsedTimer clock;
        clock.start();
        process.start(cli, {QStringLiteral("--panel"), QStringLiteral("17"), folder});
        process.waitForFinished(-1);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        const QStringList report = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        state.SetLabel(report.mid(1, 3).join(QStringLiteral("; ")).toStdString());
        state.counters["rows"] = fileCount();
        if (process.exitCode() != 0)
            state.SkipWithError("quorvane-cli failed");
    }
}
BENCHMARK(BM_LoadFolderWithCli)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return qv::bench::runGuiBenchmarks(argc, argv); }
