/*
 * Shows a one-line progress indicator on standard error, redrawn by a background thread only when
 * standard error is a terminal and disable() has not been called. The thread stays silent for a
 * second, then redraws every 200ms from the position callback until the destructor stops it and
 * erases the line. message() erases the current line before printing, so log text never shares a
 * row with progress.
 */
#include "cli/progress_line.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace qv::cli {

namespace {
std::mutex activeMutex;
ProgressLine* active = nullptr; // the line being drawn, guarded by activeMutex
std::atomic<bool> disabled{false};
} // namespace

ProgressLine::ProgressLine(std::string label, long long total, std::function<long long()> position)
    : m_label(std::move(label)), m_total(total), m_position(std::move(position)) {
    // Pipes and files get no progress: scripts read standard error as a log.
    if (isatty(STDERR_FILENO) && !disabled) {
        m_thread = std::thread([this] { loop(); });
        std::lock_guard lock(activeMutex);
        active = this;
    }
}

void ProgressLine::disable() { disabled = true; }

void ProgressLine::message(const std::string& text) {
    std::lock_guard lock(activeMutex);
    // Holding the line's mutex stops loop() from redrawing between the erase and the message.
    std::unique_lock<std::mutex> line;
    if (active) {
        line = std::unique_lock(active->m_mutex);
        if (active->m_drawn)
            std::fputs("\r\033[K", stderr);
        active->m_drawn = false;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

ProgressLine::~ProgressLine() {
    if (!m_thread.joinable())
        return;
    {
        // Unregistering first means message() never locks a line that is being torn down.
        std::lock_guard activeLock(activeMutex);
        if (active == this)
            active = nullptr;
    }
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // Reading m_drawn without the lock is fine because the thread has already joined.
    if (m_drawn) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
}

std::string ProgressLine::lineText(const std::string& label, long long position, long long total) {
    std::string text = label + " " + std::to_string(position);
    if (total > 0) {
        // Overshoot is capped: position 150 of total 100 prints "150/100 (100%)".
        const long long clamped = position < total ? position : total;
        text += "/" + std::to_string(total) + " (" + std::to_string(clamped * 100 / total) + "%)";
    }
    return text;
}

void ProgressLine::loop() {
    using namespace std::chrono_literals;
    std::unique_lock lock(m_mutex);
    if (m_wake.wait_for(lock, 1s, [this] { return m_done; }))
        return; // finished within a second: nothing shown
    while (!m_done) {
        std::fprintf(stderr, "\r\033[K%s", lineText(m_label, m_position(), m_total).c_str());
        std::fflush(stderr);
        m_drawn = true;
        m_wake.wait_for(lock, 200ms, [this] { return m_done; });
    }
}

} // namespace qv::cli
