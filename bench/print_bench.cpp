// The printed list report of 10,000 checked rows, the way `quorvane-cli --print-pdf` makes it:
// building the report (snapshot, widths, formula cells, statistics row, pages) alone, and the
// whole way to a PDF file. Both run in one process so their ratio shows what painting costs.

#include "core/codec.h"
#include "filelist/file_list.h"
#include "print/render/report_painter.h"
#include "print/report.h"
#include "print_sample.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRows = 10000;
using qv::bench::sampleList;
using qv::bench::sampleSettings;

struct Built {
    qv::ReportTable table;
    qv::PageLayout layout;
};

Built buildReport(const qv::FileList& list, const qv::PrintSettings& settings) {
    qv::ListSnapshot snapshot = qv::snapshotList(list, true);
    qv::fitSnapshotWidths(snapshot);
    Built b;
    b.table = qv::buildReportTable(settings, snapshot);
    b.layout = qv::layoutPages(b.table, settings, true);
    return b;
}

void BM_BuildReport10k(benchmark::State& state) {
    const qv::FileList& list = sampleList(kRows);
    const qv::PrintSettings settings = sampleSettings();
    size_t pages = 0;
    for (auto _ : state) {
        const Built b = buildReport(list, settings);
        pages = b.layout.pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BuildReport10k)->Unit(benchmark::kMillisecond);

void BM_PrintPdf10k(benchmark::State& state) {
    const qv::FileList& list = sampleList(kRows);
    const qv::PrintSettings settings = sampleSettings();
    QTemporaryDir dir;
    const std::string file = qv::diskToGb((dir.path() + QStringLiteral("/report.pdf")).toStdString());
    size_t pages = 0;
    for (auto _ : state) {
        const Built b = buildReport(list, settings);
        std::string error;
        if (!qv::writeReportPdf(file, b.table, b.layout, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        pages = b.layout.pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PrintPdf10k)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Fonts and PDF painting need a Gui application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
