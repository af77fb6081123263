#include "core/opening/StatementPrefetch.h"

#include "core/opening/CommandLineFiles.h"

#include <system_error>
#include <utility>

StatementPrefetch::StatementPrefetch(const QStringList& files, ResolveShortcut resolve)
    : m_files(absoluteFilePaths(files)), m_resolve(std::move(resolve)) {
    if (m_files.isEmpty()) {
        m_pathsKnown = true;
        return;
    }
    try {
        m_thread = std::thread(&StatementPrefetch::readAll, this);
    } catch (const std::system_error&) {
        // The batch reads the files itself.
        m_pathsKnown = true;
    }
}

StatementPrefetch::~StatementPrefetch() {
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_thread.join();
}

// Nothing here makes a Qt object: the first one made decides which thread Qt takes for the
// main thread, and that must be the window's. Plain system calls read the files.
void StatementPrefetch::readAll() {
    // Ordering and following links are done here too, not on the thread that starts the window.
    QHash<QString, QString> targets;
    QStringList paths;
    try {
        for (const QString& path : openingOrder(m_files)) {
            // The file the batch reads: a link's or shortcut's target, found once, here.
            const QString target = m_resolve(path);
            targets.insert(path, target);
            if (hasCsvExtension(target))
                paths.append(target);
        }
    } catch (...) {
        // Out of memory, say: the batch finds the targets and reads the files itself.
        targets.clear();
        paths.clear();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_targets = std::move(targets);
        m_paths = paths;
        m_reads.resize(size_t(paths.size()));
        m_pathsKnown = true;
        m_progress.notify_all();
    }
    for (qsizetype index = 0; index < paths.size(); ++index) {
        std::optional<Statement> read;
        try {
            // The system's reason for a failure comes in the C locale, the user's not being set
            // yet: the batch opens such a file again and tells why in the user's language.
            if (Result<Statement> done = readStatementFromFile(std::as_const(paths)[index], true))
                read = std::move(done).value();
        } catch (...) {
            // Left to the batch, which meets the failure where it can report it.
        }
        const std::lock_guard lock(m_mutex);
        m_reads[size_t(index)] = std::move(read);
        m_done = index + 1;
        m_progress.notify_all();
        if (m_stopping)
            return;
    }
}

std::optional<QString> StatementPrefetch::targetOf(const QString& path) {
    std::unique_lock lock(m_mutex);
    m_progress.wait(lock, [&] { return m_pathsKnown; });
    const auto found = m_targets.constFind(path);
    return found == m_targets.cend() ? std::nullopt : std::optional<QString>(*found);
}

bool StatementPrefetch::isRead(const QString& path) {
    const std::lock_guard lock(m_mutex);
    if (!m_pathsKnown)
        return false;
    const qsizetype index = m_paths.indexOf(path);
    return index >= 0 && m_done > index && m_reads[size_t(index)].has_value();
}

std::optional<Statement> StatementPrefetch::take(const QString& path) {
    std::unique_lock lock(m_mutex);
    m_progress.wait(lock, [&] { return m_pathsKnown; });
    const qsizetype index = m_paths.indexOf(path);
    if (index < 0)
        return std::nullopt;
    m_progress.wait(lock, [&] { return m_done > index; });
    return std::exchange(m_reads[size_t(index)], std::nullopt);
}
