#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// Pieces of a file made on one thread and written in turn by another: a few at a time, their
// rooms handed back to be used again, so that no memory of the file's size is touched. Either
// side may stop, and the other then stops waiting.
class PieceRelay {
public:
    // The room for the next piece, once fewer than limit wait to be written; none once stopped.
    std::optional<QByteArray> room() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || m_ready.size() < limit; });
        if (m_stopped)
            return std::nullopt;
        if (m_rooms.empty())
            return QByteArray();
        QByteArray room = std::move(m_rooms.front());
        m_rooms.pop_front();
        return room;
    }
    void put(QByteArray piece) {
        const std::lock_guard lock(m_mutex);
        m_ready.push_back(std::move(piece));
        m_changed.notify_all();
    }
    // The next piece made; none once stopped.
    std::optional<QByteArray> next() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || !m_ready.empty(); });
        if (m_ready.empty())
            return std::nullopt;
        QByteArray piece = std::move(m_ready.front());
        m_ready.pop_front();
        return piece;
    }
    void giveBack(QByteArray room) {
        const std::lock_guard lock(m_mutex);
        m_rooms.push_back(std::move(room));
        m_changed.notify_all();
    }
    void stop() {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

private:
    static constexpr size_t limit = 3;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_ready;
    std::deque<QByteArray> m_rooms;
    bool m_stopped = false;
};
