/*
 * Keeps read statements and their ticks in a LibraryStore, working on a thread of its own. The
 * window's thread queues jobs under m_mutex, and run takes them one at a time in queue order.
 * Every job works on the one store that run opened, and sends its results back through calls
 * queued on this object's thread. start puts the job that opens the store at the front of the
 * queue, so jobs queued before start still run after the store is open. Each sheet's pending key
 * is a shared buffer that the worker fills in; comparing a result's buffer with the sheet's
 * current one in m_pendingKeys drops results about a statement the sheet no longer shows.
 */
#include "core/library/HistoryKeeper.h"

#include "core/library/LibraryTexts.h"
#include "core/library/StatementKey.h"
#include "core/sheets/Columns.h"
#include "core/sheets/Workspace.h"
#include "core/statement/StatementReader.h"
#include "core/text/AmountText.h"

#include <QDateTime>
#include <QPointer>

namespace {

QString nowText() {
    const QDateTime now = QDateTime::currentDateTime();
    // Converting to the current offset makes ISODate write that offset, such as +09:00, after the
    // time instead of a bare local time.
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate);
}

QString stampText() {
    // A local timestamp with one-second resolution, passed to store.open in start.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

HistoryKeeper::HistoryKeeper(Workspace& workspace, QString path, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_path(std::move(path)) {
    // Sheets are numbered from 1; the sheets that exist are watched now, and later ones when the
    // workspace reports them.
    for (int sheet = 1; sheet <= workspace.pageCount(); ++sheet)
        watchSheet(sheet);
    connect(&workspace, &Workspace::sheetCreated, this, &HistoryKeeper::watchSheet);
}

HistoryKeeper::~HistoryKeeper() {
    {
        std::lock_guard lock(m_mutex);
        // m_stopping is set under the mutex so that the worker's wait predicate sees it. run still
        // works through every queued job before returning, because it only returns when the queue
        // is empty.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void HistoryKeeper::start() {
    // A second call to start does nothing.
    if (m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        // push_front puts opening ahead of any job queued by keep or other calls before start.
        m_jobs.push_front([this](LibraryStore& store) {
            const LibraryStore::Opened opened =
                store.open(LibraryStore::Mode::readWrite, stampText());
            QString message;
            switch (opened) {
            case LibraryStore::Opened::renamed:
                message = LibraryTexts::broken.arg(store.brokenPath());
                break;
            case LibraryStore::Opened::newer:
                message = LibraryTexts::newer;
                break;
            case LibraryStore::Opened::failed:
                message = LibraryTexts::cannotStore.arg(store.error());
                // A failed open marks the store broken: store and setTicks jobs then skip writing,
                // and writeFailed stays silent.
                m_broken = true;
                break;
            default:
                break;
            }
            const bool keep = store.keepsHistory();
            // m_storing is read only by jobs on the worker; they use it to skip work while history
            // is off.
            m_storing = keep;
            QMetaObject::invokeMethod(this, [this, keep, message] {
                if (!message.isEmpty())
                    emit problem(message);
                // What the user chose meanwhile stands.
                if (!m_toggled && keep != m_keeping) {
                    m_keeping = keep;
                    emit keepsHistoryChanged(keep);
                }
            });
            // The month list goes out after the open, whether it succeeded or not.
            listMonths(store);
        });
        // m_started lets waitUntilIdle block only once there is a worker to wake it.
        m_started = true;
    }
    m_thread = std::thread([this] { run(); });
}

void HistoryKeeper::run() {
    LibraryStore store(m_path);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            // m_busy is cleared before the queue is checked, so waitUntilIdle wakes only when no
            // job is queued or running.
            m_busy = false;
            if (m_jobs.empty())
                m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // The queue can only be empty here when stopping, so queued jobs all run before the
            // thread ends.
            if (m_jobs.empty())
                return;
            // The job runs outside the lock, so the window's thread can queue more jobs meanwhile.
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
        }
        try {
            job(store);
        } catch (const std::exception& failure) {
            // Out of memory reading a statement again: the window goes on without storing.
            m_broken = true;
            const QString message =
                LibraryTexts::cannotStore.arg(QString::fromLocal8Bit(failure.what()));
            QMetaObject::invokeMethod(this, [this, message] { emit problem(message); });
        }
    }
}

void HistoryKeeper::enqueue(Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    // notify_one is enough, since only the one worker waits on m_wake.
    m_wake.notify_one();
}

void HistoryKeeper::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    if (!m_started)
        return;
    // Returns once the worker has taken every job and finished the last one; a job queued during
    // the wait makes the wait longer.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void HistoryKeeper::writeFailed(LibraryStore& store) {
    // Only the first write failure is reported; after it, m_broken stops every later write.
    if (m_broken)
        return;
    m_broken = true;
    const QString message = LibraryTexts::cannotStore.arg(store.error());
    QMetaObject::invokeMethod(this, [this, message] { emit problem(message); });
}

void HistoryKeeper::listMonths(LibraryStore& store) {
    std::vector<StoredMonth> months = store.months();
    // The months are moved into the queued lambda, which emits them on this object's thread.
    QMetaObject::invokeMethod(this,
                              [this, months = std::move(months)] { emit monthsChanged(months); });
}

void HistoryKeeper::keep(ShownStatement statement) {
    const int sheet = statement.sheet;
    // A new statement on a sheet drops the sheet's old key at once and gives the sheet a fresh,
    // empty pending buffer. Ticks set later are queued behind this job, so by the time they run
    // the buffer is filled.
    m_sheetKeys.remove(sheet);
    auto pending = std::make_shared<QByteArray>();
    m_pendingKeys.insert(sheet, pending);
    // With history off nothing is queued, but the fresh buffer still marks the sheet as showing a
    // new statement, so late results about its old statement are dropped.
    if (!m_keeping)
        return;
    enqueue([this, statement = std::move(statement), pending](LibraryStore& store) {
        if (!m_storing)
            return;
        // The statement as read, from its own bytes: its key is that of its content.
        const Statement read = readStatement(statement.bytes, fileNamePart(statement.path));
        *pending = statementKey(read.summaryRow, read.rows);
        // The buffer is written on the worker only. The window's thread compares buffer pointers
        // and receives key by copy, and never reads *pending.
        const QByteArray key = *pending;
        const int sheet = statement.sheet;
        QMetaObject::invokeMethod(this, [this, sheet, key, pending] {
            // The key is recorded only if no later keep has replaced this sheet's buffer.
            if (m_pendingKeys.value(sheet) == pending)
                m_sheetKeys.insert(sheet, key);
        });
        // Storing is skipped when the store is broken or read-only, but the ticks are still
        // fetched below. A failed store reports the failure once and ends the job.
        if (!m_broken && store.writable() &&
            !store.store({key, statement.bytes, statement.path, statement.payDate, statement.total,
                          statement.lines},
                         nowText())) {
            writeFailed(store);
            return;
        }
        // A library only read (written by a newer program) still gives its ticks back.
        std::vector<int> lines = store.tickedLines(key);
        QMetaObject::invokeMethod(this, [this, sheet, lines = std::move(lines), pending] {
            // The sheet may show another statement by now.
            if (!lines.empty() && m_pendingKeys.value(sheet) == pending)
                m_workspace.details(sheet).checkLines(lines);
        });
        listMonths(store);
    });
}

void HistoryKeeper::watchSheet(int sheet) {
    // Tick changes on a sheet's details list are forwarded with the sheet's number captured.
    connect(&m_workspace.details(sheet), &ReportList::ticksSet, this,
            [this, sheet](const std::vector<int>& rows, bool checked) {
                storeTicks(sheet, rows, checked);
            });
}

void HistoryKeeper::storeTicks(int sheet, const std::vector<int>& rows, bool checked) {
    const std::shared_ptr<QByteArray> pending = m_pendingKeys.value(sheet);
    if (!m_keeping || !pending)
        return;
    const ReportList& details = m_workspace.details(sheet);
    std::vector<TickedLine> lines;
    lines.reserve(rows.size());
    for (const int row : rows) {
        lines.push_back(
            {details.row(row).line + 1, AmountToInt(details.text(row, DetailColumns::payAmount))});
    }
    // The key is the library thread's by now: it works out keys before the ticks that follow.
    enqueue([this, pending, lines = std::move(lines), checked](LibraryStore& store) {
        // An empty key means the statement's own job, which ran earlier on this thread, returned
        // before working the key out, so these ticks are dropped.
        if (m_broken || !m_storing || !store.writable() || pending->isEmpty())
            return;
        if (!store.setTicks(*pending, lines, checked)) {
            writeFailed(store);
            return;
        }
        listMonths(store);
    });
}

void HistoryKeeper::setKeepsHistory(bool keep, bool forgetStored) {
    // m_keeping changes at once on the window's thread, but m_storing changes only when the worker
    // reaches this job. Jobs queued before it still see the old storing state. m_toggled makes the
    // setting reported by the open job give way to this choice.
    m_keeping = keep;
    m_toggled = true;
    enqueue([this, keep, forgetStored](LibraryStore& store) {
        m_storing = keep;
        // forgetStored clears what is stored before the new setting is saved.
        if (forgetStored)
            store.forgetAll();
        store.setKeepsHistory(keep);
        listMonths(store);
    });
    emit keepsHistoryChanged(keep);
}

void HistoryKeeper::forget(const std::vector<QByteArray>& keys) {
    enqueue([this, keys](LibraryStore& store) {
        for (const QByteArray& key : keys)
            store.forget(key);
        listMonths(store);
    });
}

void HistoryKeeper::forgetAll() {
    enqueue([this](LibraryStore& store) {
        store.forgetAll();
        listMonths(store);
    });
}

void HistoryKeeper::fetchBytes(const QByteArray& key, QObject* context,
                               std::function<void(QByteArray)> done) {
    // The reply runs on context's thread, and done is called only if context still exists when the
    // worker has read the bytes.
    enqueue([key, context = QPointer<QObject>(context),
             done = std::move(done)](LibraryStore& store) {
        // A key that is not in the store is answered with an empty byte array.
        QByteArray bytes = store.bytesOf(key).value_or(QByteArray());
        if (context)
            QMetaObject::invokeMethod(context, [done, bytes = std::move(bytes)] { done(bytes); });
    });
}

void HistoryKeeper::fetchStatements(QObject* context,
                                    std::function<void(std::vector<StoredStatement>)> done) {
    enqueue([context = QPointer<QObject>(context), done = std::move(done)](LibraryStore& store) {
        auto statements = std::make_shared<std::vector<StoredStatement>>();
        std::vector<StoredMonth> months = store.months();
        // Months are walked from last to first, so statements come back in reverse of
        // store.months() order; months whose bytes are gone are left out.
        for (auto month = months.crbegin(); month != months.crend(); ++month) {
            if (std::optional<QByteArray> bytes = store.bytesOf(month->key)) {
                statements->push_back(
                    {month->path, readStatement(std::move(*bytes), fileNamePart(month->path))});
            }
        }
        if (context)
            QMetaObject::invokeMethod(context,
                                      [done, statements] { done(std::move(*statements)); });
    });
}
