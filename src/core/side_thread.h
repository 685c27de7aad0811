#pragma once
// One helper thread kept for a whole walk, running one job at a time beside the caller: the work
// for the next stretch goes on while the caller handles this one. A thread per stretch would cost
// a clone and a thread start each time.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace qv {

class SideThread {
public:
    SideThread() = default;
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    ~SideThread(); // waits for the job in hand

    // Hands over a job; the one before must have been waited for. False when no thread could be
    // started: the job was not taken and the caller does it itself.
    bool post(std::function<void()> job);
    // Waits for the job handed over last (none: returns at once); what it threw is thrown here.
    void wait();
    bool busy() const { return m_posted; }

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    std::exception_ptr m_thrown;
    bool m_running = false, m_quit = false;
    bool m_posted = false; // caller's side: a job handed over and not yet waited for
    std::thread m_thread;
};

} // namespace qv
