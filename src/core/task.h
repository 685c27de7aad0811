#pragma once
// One long task (load, preview, rename, undo, list file operation): its own pause/stop state,
// progress, counters and failure log. The front end reads the current task to drive the progress
// bar and the pause and stop buttons; nothing about a task is process-wide.

#include "core/run_control.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace qv {

enum class RunState : int { stopped = 0, running = 1, paused = 2 };

// processed / failed / failureLog / startTime of one task. The log's lines are joined by
// "\r\n" (engine text).
class RunCounters {
public:
    void reset(long long startTimeMs);
    void addProcessed(int n = 1) { m_processed += n; }
    // failed += 1 and a line appended to the log.
    void addFailure(const std::string& logLine);
    int processed() const { return m_processed; }
    int failed() const { return m_failed; }
    std::string failureLog() const;
    long long startTime() const { return m_startTime; }

private:
    std::atomic<int> m_processed{0};
    std::atomic<int> m_failed{0};
    std::atomic<long long> m_startTime{0};
    mutable std::mutex m_logMutex;
    std::string m_log;
};

class Task {
public:
    // `labelUtf8` names the task in the paused balloon ("更名", "读入", ...).
    explicit Task(std::string labelUtf8 = {});
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    const std::string& label() const { return m_label; }

    RunState state() const { return m_state.load(); }
    void stop() { m_state = RunState::stopped; }
    // Only a running task pauses and only a paused one resumes: a stop is never undone.
    void pause();
    void resume();
    bool stopRequested() const { return m_state.load() == RunState::stopped; }

    // Called before each step. While paused, shows the balloon "您已暂停了" + label +
    // "操作。\r\n您现在可以做的就是继续或者停止。" once and waits. Returns whether the task may go on.
    bool checkpoint() { return checkpoint(m_label); }
    bool checkpoint(const std::string& labelUtf8);

    long long progress() const { return m_progress.load(); }
    void setProgress(long long position) { m_progress = position; }
    // The progress bar's maximum; -1 while unknown (a load still collecting folders).
    long long total() const { return m_total.load(); }
    void setTotal(long long total) { m_total = total; }

    RunCounters& counters() { return m_counters; }
    const RunCounters& counters() const { return m_counters; }

    // Where the task's balloons and tips go: the presenter of the slot it was begun in.
    Notifier& notices() const { return *m_notices; }
    void setNotices(Notifier& presenter) { m_notices = &presenter; }

private:
    std::string m_label;
    std::atomic<RunState> m_state{RunState::running};
    std::atomic<long long> m_progress{0};
    std::atomic<long long> m_total{-1};
    RunCounters m_counters;
    std::atomic<Notifier*> m_notices{&defaultPresenter()};
};

// The one current task of an owner (the file list): "busy" means a task is current.
class TaskSlot {
public:
    // A new current task, or nullptr when another one is current.
    std::shared_ptr<Task> begin(std::string labelUtf8);
    std::shared_ptr<Task> current() const;
    bool busy() const { return current() != nullptr; }
    // Ends `task` when it is the current one.
    void end(const Task* task);
    // True, after the balloon "当前有任务在执行，请先停止该任务！", while a task is current.
    bool refuseWhenBusy() const;

    // The front end that shows what the tasks of this slot report (not owned; nullptr: standard
    // error). Set before the first task.
    void setPresenter(Notifier* presenter) { m_presenter = presenter ? presenter : &defaultPresenter(); }
    Notifier& presenter() const { return *m_presenter; }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<Task> m_current;
    std::atomic<Notifier*> m_presenter{&defaultPresenter()};
};

// The task a call works in: the caller's (already current) or one begun here for the call's
// length. Empty when the slot was busy; the busy balloon has then been shown.
class TaskScope {
public:
    TaskScope(TaskSlot& slot, Task* given, std::string labelUtf8);
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    explicit operator bool() const { return m_task != nullptr; }
    Task& operator*() const { return *m_task; }
    Task* operator->() const { return m_task; }
    Task* get() const { return m_task; }

private:
    TaskSlot& m_slot;
    std::shared_ptr<Task> m_owned;
    Task* m_task = nullptr;
};

} // namespace qv
