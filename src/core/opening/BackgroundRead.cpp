/*
 * Runs one read on a QThread and delivers its outcome from the finished signal, on this object's
 * thread. The handler deletes the thread; if the object goes first, the destructor waits for the
 * thread and deletes it.
 */
#include "core/opening/BackgroundRead.h"

#include <QThread>

#include <memory>
#include <optional>

BackgroundRead::~BackgroundRead() {
    if (m_thread) {
        // A QThread must not be destroyed while running, so the destructor waits first.
        m_thread->wait();
        delete m_thread;
    }
}

void BackgroundRead::start(Read read, Done done) {
    // The shared optional is the only handoff: the thread writes the outcome, and the finished
    // handler reads it.
    auto outcome = std::make_shared<std::optional<Result<Statement>>>();
    m_thread = QThread::create([read = std::move(read), outcome] { outcome->emplace(read()); });
    connect(m_thread, &QThread::finished, this, [this, outcome, done = std::move(done)] {
        // Told just before the thread's end: let it end before it goes.
        m_thread->wait();
        delete std::exchange(m_thread, nullptr);
        // finished follows the end of the thread's body, which filled the outcome.
        done(std::move(**outcome));
    });
    m_thread->start();
}
