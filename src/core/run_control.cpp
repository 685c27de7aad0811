/*
 * Keeps a process-wide interrupt number that signal handlers set and task checkpoints read, gives
 * a steady clock and a wall clock in milliseconds, and supplies the fallback Notifier. That
 * Notifier turns engine text into UTF-8 and prints it to standard error, and it declines every
 * question.
 */
#include "core/run_control.h"

#include "core/translate.h"

#include "core/codec.h"

#include <chrono>
#include <atomic>
#include <cstdio>

namespace qv {

namespace {
std::atomic<int> g_interrupt{0};
static_assert(std::atomic<int>::is_always_lock_free, "used from signal handlers");
} // namespace

void requestInterrupt(int signal) noexcept { g_interrupt.store(signal, std::memory_order_relaxed); }
int interruptSignal() noexcept { return g_interrupt.load(std::memory_order_relaxed); }
void clearInterrupt() noexcept { g_interrupt.store(0, std::memory_order_relaxed); }

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long epochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Notifier::showBalloon(const std::string& title, const std::string& text, int) {
    // The icon kind is ignored; title and text are converted from engine text so the terminal gets
    // UTF-8.
    std::fprintf(stderr, "【%s】%s\n", gbToUtf8(title).c_str(), gbToUtf8(text).c_str());
}

// A tip is shown as an information balloon.
void Notifier::showTip(const std::string& title, const std::string& text) { showBalloon(title, text, 1); }

// With no front end to ask, the answer is always no, so nothing that cannot be undone goes ahead.
bool Notifier::ask(const std::string&, const std::string&) { return false; }

Notifier& defaultPresenter() {
    static Notifier fallback;
    return fallback;
}

void showBusyBalloon(Notifier& presenter) {
    presenter.showBalloon(trGb("当前有任务"), trGb("当前有任务在执行，请先停止该任务！"), 2);
}

} // namespace qv
