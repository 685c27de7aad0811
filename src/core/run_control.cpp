#include "core/run_control.h"

#include "core/codec.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace qv {

namespace {
std::atomic<int> g_interrupt{0};
static_assert(std::atomic<int>::is_always_lock_free, "used from signal handlers");
} // namespace

void requestInterrupt(int signal) noexcept { g_interrupt.store(signal, std::memory_order_relaxed); }
int interruptSignal() noexcept { return g_interrupt.load(std::memory_order_relaxed); }
void clearInterrupt() noexcept { g_interrupt.store(0, std::memory_order_relaxed); }

std::atomic<RunState>& runState() {
    static std::atomic<RunState> state{RunState::stopped};
    return state;
}

std::atomic<long long>& progressPosition() {
    static std::atomic<long long> position{0};
    return position;
}

void RunCounters::reset(long long startTimeMs) {
    m_processed = 0;
    m_failed = 0;
    m_startTime = startTimeMs;
    std::lock_guard lock(m_logMutex);
    m_log.clear();
}

void RunCounters::addFailure(const std::string& logLine) {
    ++m_failed;
    std::lock_guard lock(m_logMutex);
    if (!m_log.empty())
        m_log += "\r\n";
    m_log += logLine;
}

std::string RunCounters::failureLog() const {
    std::lock_guard lock(m_logMutex);
    return m_log;
}

RunCounters& runCounters() {
    static RunCounters counters;
    return counters;
}

void resetCounters() { runCounters().reset(runCounters().startTime()); }

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Notifier::showBalloon(const std::string& title, const std::string& text, int) {
    std::fprintf(stderr, "【%s】%s\n", gbToUtf8(title).c_str(), gbToUtf8(text).c_str());
}

void Notifier::showTip(const std::string& title, const std::string& text) { showBalloon(title, text, 1); }

bool Notifier::ask(const std::string&, const std::string&) { return true; }

namespace {
std::atomic<Notifier*>& installedNotifier() {
    static std::atomic<Notifier*> n{nullptr};
    return n;
}
} // namespace

Notifier& notifier() {
    static Notifier fallback;
    Notifier* n = installedNotifier().load();
    return n ? *n : fallback;
}

void setNotifier(Notifier* n) { installedNotifier() = n; }

std::atomic<int>& activeTasks() {
    static std::atomic<int> n{0};
    return n;
}

bool isTaskRunning() {
    if (activeTasks() == 0)
        return false;
    notifier().showBalloon(utf8ToGb("当前有任务"), utf8ToGb("当前有任务在执行，请先停止该任务！"), 2);
    return true;
}

bool checkpoint(const std::string& labelUtf8) {
    bool told = false;
    while (runState() == RunState::paused) {
        if (!told) {
            notifier().showBalloon(utf8ToGb("已暂停"),
                                   utf8ToGb("您已暂停了" + labelUtf8 + "操作。\r\n您现在可以做的就是继续或者停止。"), 1);
            told = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return runState() == RunState::running;
}

} // namespace qv
