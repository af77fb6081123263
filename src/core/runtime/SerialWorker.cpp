/*
 * Runs jobs on one background thread, strictly in posted order, with one mutex guarding the queue,
 * the busy and stopping flags and the drained hook. start launches run, post and dropQueued change
 * the queue, and waitUntilIdle sleeps until run reports an empty queue with nothing running. Jobs
 * and the hook run with the lock released, so they may post more.
 */
#include "core/runtime/SerialWorker.h"

#include "core/runtime/BackgroundThreads.h"

#include <QCoreApplication>

SerialWorker::SerialWorker() : m_relay(std::make_unique<QObject>()) {}

// Stopping is set under the lock so that run cannot miss the wake; run still works through the
// queued jobs before returning, skipping the drained hook.
SerialWorker::~SerialWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SerialWorker::start(std::function<void()> first) {
    if (m_thread.joinable())
        return;
    if (first) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_front(std::move(first));
    }
    m_thread = std::thread([this] { run(); });
}

void SerialWorker::post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SerialWorker::whenDrained(std::function<void()> work) {
    const std::lock_guard lock(m_mutex);
    m_whenDrained = std::move(work);
}

void SerialWorker::dropQueued() {
    const std::lock_guard lock(m_mutex);
    m_jobs.clear();
}

void SerialWorker::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    // Without a thread nothing would ever signal m_idle, so the wait would never end.
    if (!m_thread.joinable())
        return;
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void SerialWorker::deliverNow() {
    QCoreApplication::sendPostedEvents(m_relay.get());
}

void SerialWorker::run() {
    // The work of a keeper must not slow the window's drawing.
    yieldToTheWindow();
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_jobs.empty()) {
            // A burst of jobs ran: what it leaves to do once runs now, unless no one waits for it.
            if (m_busy && m_whenDrained && !m_stopping) {
                // Copied so that whenDrained may replace the hook while it runs unlocked; jobs it
                // posts run next, and then the hook runs again.
                const std::function<void()> drained = m_whenDrained;
                lock.unlock();
                drained();
                lock.lock();
                if (!m_jobs.empty())
                    continue;
            }
            m_busy = false;
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        lock.lock();
    }
}
