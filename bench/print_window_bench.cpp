// "打印预览" of the setup window over a long list: the time from the click to the report handed
// to the preview, and whether the GUI thread stays responsive meanwhile (the report is built on
// a worker behind PrintBusyWindow). The preview itself is left out: it paints on the GUI thread.

#include "app/printing/print_setup_window.h"
#include "core/codec.h"
#include "gui_probe.h"
#include "print_sample.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <string>

using qv::bench::LatencyProbe;
using qv::bench::waitUntil;

namespace {

// Answers a message box the report asks (such as scaling a table wider than the paper) with its
// default button, as a user would, and names it in the benchmark's label.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_seen += box->text().toStdString() + " ";
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(20);
    }
    const std::string& seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::string m_seen;
};

void BM_PreviewReportInWindow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    qv::FileList& list = qv::bench::sampleList(rows);
    for (auto _ : state) {
        // The window closes itself after the preview and is deleted on close.
        auto* window = new qv::PrintSetupWindow(list, 9);
        QPointer<qv::PrintSetupWindow> closing(window);
        const qv::PrintSettings settings = qv::bench::sampleSettings();
        window->applySettings(settings);
        // The summed columns are chosen on the third page, as a user does.
        window->tabs()->setCurrentIndex(static_cast<int>(qv::SetupPage::totalsColours));
        auto* sums = window->findChild<QListWidget*>(QStringLiteral("统计列表框"));
        for (int i = 0; i < sums->count(); ++i)
            for (const std::string& title : settings.statisticColumns)
                if (qv::qstringToGb(sums->item(i)->text()) == title)
                    sums->item(i)->setCheckState(Qt::Checked);
        size_t pages = 0;
        bool done = false;
        window->setPreviewOpener([&](const qv::ReportTable&, const qv::PageLayout& layout) { pages = layout.pages.size(); });
        QObject::connect(window, &qv::PrintSetupWindow::reportFinished, [&] { done = true; });
        window->show();
        MessageAnswerer answerer;
        LatencyProbe probe;
        probe.start();
        QElapsedTimer clock;
        clock.start();
        window->preview();
        waitUntil([&] { return done; });
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["pages"] = static_cast<double>(pages);
        state.counters["longest_gui_gap_ms"] = probe.longestGapMs();
        state.SetLabel(answerer.seen());
        waitUntil([&] { return closing.isNull(); });
    }
}
BENCHMARK(BM_PreviewReportInWindow)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return qv::bench::runGuiBenchmarks(argc, argv); }
