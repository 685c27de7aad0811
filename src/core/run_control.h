#pragma once
// The notices (balloons, tips, questions) that the front end shows, and the clock of tasks.

#include <string>

namespace qv {

// A stop asked for from outside (SIGINT, SIGTERM): every task ends at its next checkpoint. Safe
// to call from a signal handler. The signal number is kept (0: none).
void requestInterrupt(int signal) noexcept;
int interruptSignal() noexcept;
void clearInterrupt() noexcept;

// Milliseconds since an arbitrary fixed point (steady clock).
long long nowMs();
// Milliseconds since the epoch (wall clock), for times that outlive the process.
long long epochMs();

// How a front end shows what a task reports: balloons and tips (titles and texts are engine
// text). Tasks report to the one their owner's task slot was given (TaskSlot::setPresenter);
// nothing below the front ends shows anything itself. The default implementation writes to
// standard error (UTF-8) and answers questions with no.
class Notifier {
public:
    virtual ~Notifier() = default;
    // iconKind: 1 information, 2 warning, 3 error.
    virtual void showBalloon(const std::string& title, const std::string& text, int iconKind);
    virtual void showTip(const std::string& title, const std::string& text);
    // An OK/Cancel question before something that cannot be taken back; true for OK. Cancel is
    // what Enter and Esc answer: only a deliberate choice goes ahead. Asked by front ends on
    // their own thread, before a task starts: no task waits on an answer.
    virtual bool ask(const std::string& title, const std::string& text);
};

// A balloon a step reports for its caller to pass on (engine text).
struct TaskNotice {
    std::string title, text;
    int iconKind = 1;
};

// The presenter of whoever gave none: writes to standard error.
Notifier& defaultPresenter();

// The balloon "当前有任务在执行，请先停止该任务！" shown when a task is refused because another
// one is current.
void showBusyBalloon(Notifier& presenter);

} // namespace qv
