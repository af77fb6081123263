#pragma once

#include "core/opening/StatementLoader.h"
#include "core/shortcut/ShortcutTarget.h"

#include <QHash>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The statement files named on the command line, read on a thread of their own while the window
// is being made; the batch that opens them takes each read from here instead of reading again.
// Each read keeps the file's bytes, for the window's library. Not a serial worker's job: it
// starts before the application object exists (the first Qt object made decides which thread
// is Qt's main thread), and the batch takes each read by waiting for it, not by a result handed
// back through the event loop.
class StatementPrefetch {
public:
    using ResolveShortcut = std::function<QString(const QString&)>;

    // Reads the CSV files among the command-line files, in the order a batch opens them, a link
    // or shortcut through to its target as resolve finds it.
    explicit StatementPrefetch(const QStringList& files, ResolveShortcut resolve = shortcutTarget);
    // Reads nothing after the file being read, and waits for that one.
    ~StatementPrefetch();
    StatementPrefetch(const StatementPrefetch&) = delete;
    StatementPrefetch& operator=(const StatementPrefetch&) = delete;

    // The file a named path stands for, a link's or shortcut's target, as found here; none when
    // the path is not among those named. Waits until the targets are known.
    std::optional<QString> targetOf(const QString& path);
    // The read of the file at this absolute path, waiting for it if need be; none when the file
    // is not among those read here, could not be opened, or was taken before.
    std::optional<Statement> take(const QString& path);
    // Whether take() would give the file's read without waiting.
    bool isRead(const QString& path);

private:
    void readAll();

    const QStringList m_files; // absolute, as named
    const ResolveShortcut m_resolve;
    // Once m_pathsKnown, all under m_mutex: what each named file stands for, and what the thread
    // reads, in order.
    QHash<QString, QString> m_targets;
    QStringList m_paths;
    bool m_pathsKnown = false;
    std::vector<std::optional<Statement>> m_reads;
    std::mutex m_mutex;
    std::condition_variable m_progress;
    qsizetype m_done = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
