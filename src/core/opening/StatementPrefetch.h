#pragma once

#include "core/opening/StatementLoader.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The statement files named on the command line, read on a thread of their own while the window
// is being made; the batch that opens them takes each read from here instead of reading again.
class StatementPrefetch {
public:
    // Reads the CSV files among the command-line files, in the order a batch opens them, a link
    // or shortcut through to its target.
    explicit StatementPrefetch(const QStringList& files);
    // Reads nothing after the file being read, and waits for that one.
    ~StatementPrefetch();
    StatementPrefetch(const StatementPrefetch&) = delete;
    StatementPrefetch& operator=(const StatementPrefetch&) = delete;

    // The read of the file at this absolute path, waiting for it if need be; none when the file
    // is not among those read here, could not be opened, or was taken before.
    std::optional<Statement> take(const QString& path);

private:
    void readAll();

    const QStringList m_files; // absolute, as named
    // What the thread reads, in order, once m_pathsKnown; all under m_mutex.
    QStringList m_paths;
    bool m_pathsKnown = false;
    std::vector<std::optional<Statement>> m_reads;
    std::mutex m_mutex;
    std::condition_variable m_progress;
    qsizetype m_done = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
