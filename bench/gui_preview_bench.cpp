// Holding an arrow key down in a long list with the content preview on: whether the GUI thread
// stays responsive (the longest block, measured as the longest gap between ticks of a 10 ms timer
// and as the longest single key press) while every row change asks for a preview.
//
// The folder holds QV_BENCH_FILES rows (default 100000) of mixed kinds: texts longer than the
// 10000-byte excerpt, pictures, tagged MP3s, shortcuts and plain files (hard links, so the folder
// costs little disk). Two runs on the offscreen platform, sound muted:
//  - autorepeat: Down presses at 30 a second (a desktop's autorepeat rate) for QV_BENCH_SECONDS
//    (default 10) at the top, the middle and the end of the list;
//  - flood: Down presses from the first row to the last, each as soon as the previous one has
//    been handled, the worst case for the preview's hand-over.

#include "app/previews/content_preview.h"
#include "app/lists/file_list_model.h"
#include "app/lists/list_view.h"
#include "app/main/main_window.h"
#include "app/previews/preview_window.h"
#include "gui_probe.h"
#include "core/codec.h"
#include "engine/id3.h"
#include "support/mp3_fixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using qv::bench::LatencyProbe;
using qv::bench::waitUntil;

int fileCount() {
    const int n = qEnvironmentVariableIntValue("QV_BENCH_FILES");
    return n > 0 ? n : 100000;
}

int heldSeconds() {
    const int n = qEnvironmentVariableIntValue("QV_BENCH_SECONDS");
    return n > 0 ? n : 10;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The folder, made once for the run: one original of each kind, then hard links to them.
const QString& benchFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const std::string originals = dir.path().toStdString() + "/originals/";
        QDir().mkpath(QString::fromStdString(originals));
        std::string text;
        while (text.size() < 12000)
            text += "第一章 春天来了。The quick brown fox jumps over the lazy dog.\r\n";
        writeFile(originals + "text.txt", text);
        QImage photo(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.fillRect(photo.rect(), QColor(90, 140, 200));
        painter.setBrush(QColor(240, 200, 60));
        painter.drawEllipse(QPoint(800, 600), 400, 400);
        painter.end();
        photo.save(QString::fromStdString(originals + "photo.jpg"), "JPG", 85);
        qv::Id3v2Tag tag;
        tag.title = qv::utf8ToGb("晴天");
        tag.artist = qv::utf8ToGb("歌手");
        writeFile(originals + "song.mp3", qv::buildId3v2Tag(qv::buildId3v2Frames(tag)) + qv::test::mp3Audio());
        writeFile(originals + "plain.dat", "");

        const QString path = dir.path() + QStringLiteral("/files");
        QDir().mkpath(path);
        const std::string base = path.toStdString() + "/";
        for (int i = 1; i <= fileCount(); ++i) {
            char name[40];
            const char* kinds[] = {"txt", "jpg", "mp3", "lnk", "dat", "dat", "dat", "dat", "dat", "dat"};
            const char* kind = kinds[i % 10];
            std::snprintf(name, sizeof name, "file_%06d.%s", i, kind);
            const std::string target = base + name;
            if (std::string(kind) == "lnk") {
                if (::symlink((originals + "song.mp3").c_str(), target.c_str()) != 0)
                    std::perror("symlink");
                continue;
            }
            const std::string original = originals + (std::string(kind) == "txt"   ? "text.txt"
                                                      : std::string(kind) == "jpg" ? "photo.jpg"
                                                      : std::string(kind) == "mp3" ? "song.mp3"
                                                                                   : "plain.dat");
            if (::link(original.c_str(), target.c_str()) != 0)
                std::perror("link");
        }
        return path;
    }();
    return folder;
}

// A window with the folder loaded, the first row current and the preview window open.
struct LoadedWindow {
    qv::MainWindow window;
    LoadedWindow() {
        qv::bench::showStarted(window);
        window.loadFolder(benchFolder());
        waitUntil([&] {
            window.listModel()->poll();
            return window.activeWorkers() == 0 && !window.busyQuietly() &&
                   window.listModel()->rowCount() == fileCount();
        });
        window.listView()->setFocus();
        goTo(1); // a text row: the preview window opens
        waitUntil([&] { return !window.contentPreview()->pending(); });
    }
    void goTo(int row) {
        qv::ListView* view = window.listView();
        if (qv::bench::traceThresholdMs() > 0)
            std::fprintf(stderr, "[trace %9.1f] jump to row %d\n", qv::bench::traceClock().nsecsElapsed() / 1e6, row);
        view->setCurrentIndex(view->model()->index(row, 0));
    }
    // One Down press as the keyboard delivers it; returns how long the GUI thread spent on it.
    qint64 pressDown() {
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window.listView(), &press);
        return clock.nsecsElapsed();
    }
};

// What both runs report of the GUI thread while the rows went by.
void reportResponsiveness(benchmark::State& state, int rows, int shown, const LatencyProbe& probe, qint64 longestPressNs) {
    state.counters["rows"] = rows;
    state.counters["previews_shown"] = shown;
    state.counters["longest_gui_gap_ms"] = probe.longestGapMs();
    state.counters["longest_gap_cpu_ms"] = probe.longestGapCpuMs();
    state.counters["gaps_over_50ms"] = probe.gapsOver50Ms();
    state.counters["longest_press_ms"] = longestPressNs / 1e6;
}

void BM_HoldDownAtAutorepeatRate(benchmark::State& state) {
    LoadedWindow w;
    const int rows = fileCount();
    for (auto _ : state) {
        LatencyProbe probe;
        probe.start();
        qint64 longestPress = 0;
        int presses = 0, shown = 0;
        QObject::connect(w.window.contentPreview(), &qv::ContentPreview::previewShown, &probe, [&shown] { ++shown; });
        for (const int start : {1, rows / 2, rows - 30 * heldSeconds() - 2}) {
            w.goTo(std::max(0, start));
            QElapsedTimer held;
            held.start();
            for (int k = 0; held.elapsed() < heldSeconds() * 1000; ++k) {
                longestPress = std::max(longestPress, w.pressDown());
                ++presses;
                const qint64 due = (k + 1) * 1000LL / 30;
                while (held.elapsed() < due)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            }
        }
        waitUntil([&] { return !w.window.contentPreview()->pending(); });
        state.counters["presses"] = presses;
        reportResponsiveness(state, rows, shown, probe, longestPress);
    }
}
BENCHMARK(BM_HoldDownAtAutorepeatRate)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DownThroughEveryRow(benchmark::State& state) {
    LoadedWindow w;
    const int rows = fileCount();
    for (auto _ : state) {
        w.goTo(0);
        QCoreApplication::processEvents();
        LatencyProbe probe;
        probe.start();
        qint64 longestPress = 0;
        int shown = 0;
        QObject::connect(w.window.contentPreview(), &qv::ContentPreview::previewShown, &probe, [&shown] { ++shown; });
        QElapsedTimer clock;
        clock.start();
        while (w.window.listView()->currentIndex().row() < rows - 1) {
            longestPress = std::max(longestPress, w.pressDown());
            QCoreApplication::processEvents();
        }
        waitUntil([&] { return !w.window.contentPreview()->pending(); });
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.counters["rows_per_s"] = rows / seconds;
        reportResponsiveness(state, rows, shown, probe, longestPress);
    }
}
BENCHMARK(BM_DownThroughEveryRow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return qv::bench::runGuiBenchmarks(argc, argv); }
