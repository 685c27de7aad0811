#pragma once
// Program-wide run control shared by loads, runs and the GUI: the run state written by the pause
// and stop buttons, the progress position read by the 100 ms timer, the counters of the current
// run, and the notices (balloons, tips, questions) that the front end shows.

#include <atomic>
#include <mutex>
#include <string>

namespace qv {

enum class RunState : int { stopped = 0, running = 1, paused = 2 };

std::atomic<RunState>& runState();
std::atomic<long long>& progressPosition();

// processed / failed / failureLog / startTime of the current run. The log's lines are joined by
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

RunCounters& runCounters();
// processed, failed and the log back to zero; the start time stays.
void resetCounters();

// A stop asked for from outside (SIGINT, SIGTERM): walks end between two rows. Safe to call from
// a signal handler. The signal number is kept (0: none).
void requestInterrupt(int signal) noexcept;
int interruptSignal() noexcept;
void clearInterrupt() noexcept;

// Milliseconds since an arbitrary fixed point (steady clock).
long long nowMs();

// Notices of the front end. Titles and texts are engine text. The default implementation
// writes balloons and tips to standard error (UTF-8) and answers questions with `yes`.
class Notifier {
public:
    virtual ~Notifier() = default;
    // iconKind: 1 information, 2 warning, 3 error.
    virtual void showBalloon(const std::string& title, const std::string& text, int iconKind);
    virtual void showTip(const std::string& title, const std::string& text);
    // An OK/Cancel (or Yes/No) question; true for OK/Yes.
    virtual bool ask(const std::string& title, const std::string& text);
};

Notifier& notifier();
// Installs `n` (not owned); nullptr restores the default one.
void setNotifier(Notifier* n);

// The busy test shared by loads and runs: the number of tasks now active. The front end may add
// its own reasons (visible panes) by holding a TaskGuard.
std::atomic<int>& activeTasks();
// True (after the balloon "当前有任务在执行，请先停止该任务！") while a load or a run is active.
bool isTaskRunning();
// Marks a task active for its lifetime.
class TaskGuard {
public:
    TaskGuard() { ++activeTasks(); }
    ~TaskGuard() { --activeTasks(); }
    TaskGuard(const TaskGuard&) = delete;
    TaskGuard& operator=(const TaskGuard&) = delete;
};

// Called before each step of a long task. While paused, shows the balloon
// "您已暂停了" + label + "操作。\r\n您现在可以做的就是继续或者停止。" once and waits.
// Returns whether the run state is `running` (false: the task should end).
bool checkpoint(const std::string& labelUtf8);

} // namespace qv
