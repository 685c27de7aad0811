/*
 * Runs posted jobs on one lazily started worker thread. A single mutex and condition variable
 * carry signals both ways: the caller sets m_running to hand a job over, and the worker clears it
 * when done. An exception thrown by a job is stored in m_thrown and rethrown by the next wait().
 * The destructor lets the job in hand finish before it sets m_quit and joins.
 */
#include "core/side_thread.h"

#include <system_error>
#include <utility>

namespace qv {

SideThread::~SideThread() {
    if (!m_thread.joinable())
        return;
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_running; });
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool SideThread::post(std::function<void()> job) {
    // Waiting first means an exception left by the previous job is rethrown from post before the
    // new job is taken.
    wait();
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread([this] { loop(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = std::move(job);
        m_running = true;
    }
    m_posted = true;
    m_wake.notify_all();
    return true;
}

void SideThread::wait() {
    if (!m_posted)
        return;
    m_posted = false;
    std::exception_ptr thrown;
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_running; });
        thrown = std::exchange(m_thrown, nullptr);
    }
    if (thrown)
        std::rethrow_exception(thrown);
}

void SideThread::loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_running || m_quit; });
        if (!m_running)
            return; // quit with nothing in hand
        std::function<void()> job = std::move(m_job);
        // The lock is released while the job runs so wait() and post() are not blocked during the
        // work.
        lock.unlock();
        try {
            job();
        } catch (...) {
            lock.lock();
            m_thrown = std::current_exception();
            lock.unlock();
        }
        // The job and what it captured are destroyed before it is marked done, so a waiter never
        // proceeds while that state still exists.
        job = nullptr;
        lock.lock();
        m_running = false;
        m_wake.notify_all();
    }
}

} // namespace qv
