#pragma once

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// One thread behind the window that runs jobs one at a time, in the order they were posted, and
// hands their results back to the thread that made it. What a keeper stores or computes off the
// window's thread goes through one of these.
class SerialWorker {
public:
    SerialWorker();
    // Runs what is queued (unless dropped), then ends the thread; results not yet delivered are
    // dropped with the worker.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Starts the thread: what was posted before waits until then, and first runs before it.
    void start(std::function<void()> first = {});

    void post(std::function<void()> job);
    // From a job: hands result to done on the thread that made the worker, if receiver still
    // lives when that thread comes to it. Whether it lives is asked there, where it is
    // destroyed, so that it cannot go between the question and the call.
    template <typename Result, typename Done>
    void deliver(const QPointer<QObject>& receiver, Done done, Result result) {
        QMetaObject::invokeMethod(
            m_relay.get(),
            [receiver, done = std::move(done),
             result = std::make_shared<Result>(std::move(result))] {
                if (receiver)
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    }
    // Runs on the worker each time the queue runs empty: what a burst of jobs leaves to do once.
    void whenDrained(std::function<void()> work);
    // Forgets the jobs not yet begun.
    void dropQueued();
    // Waits until every job posted so far has run (tests, and the window's close).
    void waitUntilIdle();
    // On the thread that made the worker: hands over the results waiting now.
    void deliverNow();

private:
    void run();

    // Lives on the thread that made the worker and outlives the worker's thread, so that a result
    // is always posted to a living object.
    std::unique_ptr<QObject> m_relay;
    std::function<void()> m_whenDrained;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
