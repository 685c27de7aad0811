#pragma once
// A progress line on standard error for long runs: shown only when standard error is a
// terminal and the work has taken more than a second, redrawn in place, erased when done.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qv::cli {

class ProgressLine {
public:
    // `position` is polled from a helper thread; `total` is the amount of work (0: unknown).
    ProgressLine(std::string label, long long total, std::function<long long()> position);
    ~ProgressLine(); // stops and erases the line
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Writes one line to standard error, erasing the progress line first (it is drawn again at its
    // next tick), so a message never runs into it.
    static void message(const std::string& text);
    // No line is drawn from now on (--quiet).
    static void disable();

    // The text drawn for a position; public for the tests.
    static std::string lineText(const std::string& label, long long position, long long total);

private:
    void loop();

    std::string m_label;
    long long m_total;
    std::function<long long()> m_position;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_drawn = false;
    std::thread m_thread;
};

} // namespace qv::cli
