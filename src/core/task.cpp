/*
 * Creates and ends tasks. TaskSlot::begin makes a task current under the slot's mutex and gives it
 * the slot's presenter. TaskScope either borrows a task the caller passes in or begins one and
 * ends it on destruction. Task state moves only through atomic compare-exchange or stop(), and
 * checkpoint() polls that state. The counters are atomic, and the failure log is guarded by its
 * own mutex so several threads may record failures.
 */
#include "core/task.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/run_control.h"

#include <chrono>
#include <thread>

namespace qv {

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

Task::Task(std::string labelUtf8) : m_label(std::move(labelUtf8)) { m_counters.reset(nowMs()); }

void Task::pause() {
    RunState expected = RunState::running;
    // The compare-exchange leaves a stopped or already paused task unchanged.
    m_state.compare_exchange_strong(expected, RunState::paused);
}

void Task::resume() {
    RunState expected = RunState::paused;
    m_state.compare_exchange_strong(expected, RunState::running);
}

bool Task::checkpoint(const std::string& labelUtf8) {
    // One balloon per pause: the flag resets on each call, so a later pause announces itself
    // again.
    bool told = false;
    while (m_state.load() == RunState::paused) {
        if (!told) {
            notices().showBalloon(trGb("已暂停"),
                                  trGb("您已暂停了%1操作。\r\n您现在可以做的就是继续或者停止。", {utf8ToGb(labelUtf8)}), 1);
            told = true;
        }
        // Polls every 20 ms; a stop() during the pause ends the loop and makes the return value
        // false.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Ctrl-C in the command-line program ends every task as its stop button would.
    return m_state.load() == RunState::running && interruptSignal() == 0;
}

std::shared_ptr<Task> TaskSlot::begin(std::string labelUtf8) {
    std::lock_guard lock(m_mutex);
    // A second begin while a task is current gets nullptr; the caller shows the busy balloon.
    if (m_current)
        return nullptr;
    m_current = std::make_shared<Task>(std::move(labelUtf8));
    m_current->setNotices(presenter());
    return m_current;
}

std::shared_ptr<Task> TaskSlot::current() const {
    std::lock_guard lock(m_mutex);
    return m_current;
}

void TaskSlot::end(const Task* task) {
    std::lock_guard lock(m_mutex);
    // Comparing pointers keeps a finished scope from ending a newer task that has since become
    // current.
    if (m_current.get() == task)
        m_current.reset();
}

bool TaskSlot::refuseWhenBusy() const {
    if (!busy())
        return false;
    showBusyBalloon(presenter());
    return true;
}

TaskScope::TaskScope(TaskSlot& slot, Task* given, std::string labelUtf8) : m_slot(slot) {
    if (given) {
        m_task = given;
        return;
    }
    m_owned = slot.begin(std::move(labelUtf8));
    // On refusal m_task stays null, so the scope tests false after the balloon has been shown.
    if (!m_owned)
        showBusyBalloon(slot.presenter());
    m_task = m_owned.get();
}

TaskScope::~TaskScope() {
    if (m_owned)
        m_slot.end(m_owned.get());
}

} // namespace qv
