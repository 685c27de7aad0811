#pragma once
// Helpers of the desktop program's benchmarks: whether the GUI thread stays responsive while
// work runs, and waiting for that work while the event loop turns.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaEnum>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace qv::bench {

// QV_BENCH_TRACE=<ms>: every GUI-thread gap and every event delivery longer than that is written
// to stderr with its time since start-up, so a long block can be traced to what caused it.
inline double traceThresholdMs() {
    static const double ms = qEnvironmentVariableIntValue("QV_BENCH_TRACE");
    return ms;
}

// CPU time of the calling thread: a long gap with little CPU time spent is the thread waiting
// (a lock, the disk, or other programs on a busy machine), not work it did.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline QElapsedTimer& traceClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}

// Times each event delivery when tracing; nested deliveries (an event handled inside another's
// processEvents) are shown indented.
class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (traceThresholdMs() <= 0)
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadCpuMs();
        ++m_depth;
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = clock.nsecsElapsed() / 1e6;
        if (ms >= traceThresholdMs()) {
            const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            std::fprintf(stderr, "[trace %9.1f] %*sevent %6.1f ms (cpu %5.1f) %s(%d) to %s \"%s\"\n",
                         traceClock().nsecsElapsed() / 1e6, 2 * m_depth, "", ms, threadCpuMs() - cpu, name ? name : "?", int(type), receiver->metaObject()->className(),
                         qPrintable(receiver->objectName()));
        }
        return handled;
    }

private:
    int m_depth = 0;
};

// Records the longest interval between ticks of a 10 ms timer on the GUI thread.
class LatencyProbe : public QObject {
public:
    LatencyProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 gap = now - m_last;
            const double cpu = threadCpuMs() - m_lastCpu;
            if (traceThresholdMs() > 0 && gap / 1e6 >= traceThresholdMs())
                std::fprintf(stderr, "[trace %9.1f] GAP %6.1f ms (cpu %5.1f)\n", traceClock().nsecsElapsed() / 1e6,
                             gap / 1e6, cpu);
            if (gap > m_longest) {
                m_longest = gap;
                m_longestCpu = cpu;
            }
            if (gap >= 50'000'000)
                ++m_over50;
            m_last = now;
            m_lastCpu += cpu;
        });
    }
    void start() {
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuMs();
        m_longest = 0;
        m_longestCpu = 0;
        m_over50 = 0;
        m_timer.start();
    }
    double longestGapMs() const { return m_longest / 1e6; }
    // The GUI thread's CPU time within the longest gap: near the gap itself when it was working,
    // near zero when it was waiting (for Qt's painting threads, or for a CPU on a busy machine).
    double longestGapCpuMs() const { return m_longestCpu; }
    int gapsOver50Ms() const { return m_over50; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    double m_lastCpu = 0;
    double m_longestCpu = 0;
    int m_over50 = 0;
};

// A temporary folder of `n` empty files named by the printf format (one number), made on the
// first call and kept for the run.
inline const QString& emptyFilesFolder(int n, const char* format) {
    static QTemporaryDir dir;
    static const QString folder = [&] {
        const QString path = dir.path() + QStringLiteral("/files");
        QDir().mkpath(path);
        const std::string base = path.toStdString() + "/";
        for (int i = 1; i <= n; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, format, i);
            const int fd = ::open((base + name).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        return path;
    }();
    return folder;
}

// Resident memory of this process in bytes (from /proc), 0 when it cannot be read.
inline long long residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    long long pages = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &pages, &resident) == 2;
    std::fclose(f);
    return read ? resident * ::sysconf(_SC_PAGESIZE) : 0;
}

inline void waitUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Shows the program's main window as a start would, without letting it end the process, and
// waits until its start-up work is done.
template <typename Window> void showStarted(Window& window) {
    window.setExitHandler([](int) {});
    window.show();
    waitUntil([&] { return window.startupDone(); });
}

// main() of these benchmarks: the offscreen platform unless another is asked for, no sounds,
// and a private settings folder.
inline int runGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUORVANE_MUTE", "1");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    traceClock();
    TracingApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qv::bench
