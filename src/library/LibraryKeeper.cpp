/*
 * Keeps the window's library on a serial worker. Each public call queues a job that guarded runs
 * on the worker against m_store; results go back to this object's thread through
 * QMetaObject::invokeMethod. The GUI thread owns m_keeping, m_toggled, m_pendingKeys, m_remembered
 * and m_keptKeys, the worker owns the store and its flags. Jobs that change what is stored set
 * m_monthsStale, and the drain callback then lists the months once. keep gives each sheet a shared
 * key slot the worker fills, so tick jobs queued after it find the key, as the worker runs them in
 * order.
 */
#include "library/LibraryKeeper.h"

#include "core/sheets/Columns.h"
#include "core/sheets/Workspace.h"
#include "core/statement/StatementReader.h"
#include "core/text/AmountText.h"
#include "library/LibraryTexts.h"
#include "library/StatementKey.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

LibraryKeeper::LibraryKeeper(Workspace& workspace, QString path, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_store(std::move(path)) {
    // Sheets are numbered from 1; those made later are watched through sheetCreated.
    for (int sheet = 1; sheet <= workspace.pageCount(); ++sheet)
        watchSheet(sheet);
    connect(&workspace, &Workspace::sheetCreated, this, &LibraryKeeper::watchSheet);
    // The months are listed once a burst of changes is written, not after each tick.
    m_worker.whenDrained([this] {
        // Clearing the flag as it is read lists the months once for a whole burst of jobs.
        if (std::exchange(m_monthsStale, false))
            listMonths(m_store);
    });
}

LibraryKeeper::~LibraryKeeper() = default;

void LibraryKeeper::start() {
    // The opening job; it runs before any job queued earlier is taken.
    m_worker.start(guarded([this](LibraryStore& store) {
        const LibraryStore::Opened opened = store.open(LibraryStore::Mode::readWrite);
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
            // Only a failed open stops writing here; a newer library is opened only to read, so
            // writable() stops its writes.
            m_broken = true;
            break;
        default:
            break;
        }
        const bool keep = store.keepsStatements();
        // The library's own option decides whether the worker stores, whatever the window assumed
        // until now.
        m_storing = keep;
        QMetaObject::invokeMethod(this, [this, keep, message, remembered = store.remembered()] {
            if (!message.isEmpty())
                emit problem(message);
            // Names set through remember before the library opened keep the values set then.
            for (auto kept = remembered.cbegin(); kept != remembered.cend(); ++kept) {
                if (!m_remembered.contains(kept.key()))
                    m_remembered.insert(kept.key(), kept.value());
            }
            // What the user chose meanwhile stands.
            if (!m_toggled && keep != m_keeping) {
                m_keeping = keep;
                emit keepsStatementsChanged(keep);
            }
        });
        // The months are listed once this opening job and those queued behind it drain.
        m_monthsStale = true;
    }));
}

// Any std::exception ends storing for the rest of the window through m_broken; the message is
// emitted on this object's thread.
std::function<void()> LibraryKeeper::guarded(Job job) {
    return [this, job = std::move(job)] {
        try {
            job(m_store);
        } catch (const std::exception& failure) {
            // Out of memory reading a statement again: the window goes on without storing.
            m_broken = true;
            const QString message =
                LibraryTexts::cannotStore.arg(QString::fromLocal8Bit(failure.what()));
            QMetaObject::invokeMethod(this, [this, message] { emit problem(message); });
        }
    };
}

void LibraryKeeper::enqueue(Job job) {
    m_worker.post(guarded(std::move(job)));
}

void LibraryKeeper::waitUntilIdle() {
    m_worker.waitUntilIdle();
}

// The m_broken check means only the first failed write reaches the user.
void LibraryKeeper::writeFailed(LibraryStore& store) {
    if (m_broken)
        return;
    m_broken = true;
    const QString message = LibraryTexts::cannotStore.arg(store.error());
    QMetaObject::invokeMethod(this, [this, message] { emit problem(message); });
}

void LibraryKeeper::listMonths(LibraryStore& store) {
    std::vector<StoredMonth> months = store.months();
    QMetaObject::invokeMethod(this, [this, months = std::move(months)] {
        // A version made current changes what every view counts, as a new statement does.
        std::vector<std::pair<QByteArray, bool>> keys;
        for (const StoredMonth& month : months)
            keys.emplace_back(month.key, month.replaced);
        // The new keys are kept and the old ones compared: a change of ticks alone leaves keys and
        // flags equal, so only monthsChanged follows.
        if (keys != std::exchange(m_keptKeys, keys))
            emit statementsChanged();
        emit monthsChanged(months);
    });
}

void LibraryKeeper::keep(ShownStatement statement) {
    // Replaced even when not keeping, so a late result for the statement the sheet showed before
    // is dropped.
    auto pending = std::make_shared<QByteArray>();
    m_pendingKeys.insert(statement.sheet, pending);
    if (!m_keeping)
        return;
    enqueue([this, statement = std::move(statement), pending](LibraryStore& store) {
        // Checked on the worker, where it follows the library's option and every earlier
        // setKeepsStatements job.
        if (!m_storing)
            return;
        // Its key is that of its content as read, and its figures those the summary list shows.
        const Statement& read = *statement.read;
        // Owns a share of the statement, so the key can be worked out beside the byte write, and
        // again when nothing is written.
        const auto keyOf = [shared = statement.read] {
            return statementKey(shared->summaryRow, shared->rows);
        };
        const KeptStatement kept{{},
                                 statement.bytes,
                                 statement.path,
                                 read.payDateText.value_or(QString()),
                                 AmountToInt(read.summaryRow.value(1)),
                                 int(read.rows.rows.size()),
                                 statementCard(read.rows)};
        // Nothing is written, but the key is still worked out so its stored ticks can be shown
        // again.
        if (m_broken || !store.writable()) {
            *pending = keyOf();
        } else if (std::optional<QByteArray> key = store.store(kept, keyOf)) {
            *pending = *key;
        } else {
            writeFailed(store);
            return;
        }
        m_monthsStale = true;
        // A library only read (written by a newer program) still gives its ticks back.
        std::vector<int> lines = store.tickedLines(*pending);
        QMetaObject::invokeMethod(this, [this, sheet = statement.sheet, lines = std::move(lines),
                                         pending, stored = store.writable(), key = *pending] {
            // The sheet may show another statement by now.
            if (m_pendingKeys.value(sheet) != pending)
                return;
            // The sheet is left alone when nothing was ticked.
            if (!lines.empty())
                m_workspace.details(sheet).checkLines(lines);
            if (stored)
                emit keyKnown(sheet, key);
        });
    });
}

void LibraryKeeper::watchSheet(int sheet) {
    connect(&m_workspace.details(sheet), &ReportList::ticksSet, this,
            [this, sheet](const std::vector<int>& rows, bool checked) {
                storeTicks(sheet, rows, checked);
            });
}

void LibraryKeeper::storeTicks(int sheet, const std::vector<int>& rows, bool checked) {
    // No slot: this sheet has not shown a statement through keep, so its ticks have nothing to
    // join.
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
        // An empty key means the keep job stored nothing for this sheet.
        if (m_broken || !m_storing || !store.writable() || pending->isEmpty())
            return;
        if (!store.setTicks(*pending, lines, checked)) {
            writeFailed(store);
            return;
        }
        m_monthsStale = true;
    });
}

void LibraryKeeper::setKeepsStatements(bool keep, bool forgetStored) {
    // m_toggled stops the opening job's answer, if it comes later, from undoing this choice.
    m_keeping = keep;
    m_toggled = true;
    enqueue([this, keep, forgetStored](LibraryStore& store) {
        m_storing = keep;
        // Deleted before the option is written, in the same job.
        if (forgetStored)
            store.forgetAll();
        store.setKeepsStatements(keep);
        m_monthsStale = true;
    });
    emit keepsStatementsChanged(keep);
}

void LibraryKeeper::forget(const std::vector<QByteArray>& keys,
                           std::shared_ptr<std::vector<StoredRecord>> kept) {
    // kept is the library thread's alone from here on.
    enqueue([this, keys, kept = std::move(kept)](LibraryStore& store) {
        // Cleared on the worker first; a key with no record is forgotten without adding one.
        if (kept)
            kept->clear();
        for (const QByteArray& key : keys) {
            if (kept) {
                if (std::optional<StoredRecord> record = store.record(key))
                    kept->push_back(std::move(*record));
            }
            store.forget(key);
        }
        m_monthsStale = true;
    });
}

void LibraryKeeper::restore(std::shared_ptr<const std::vector<StoredRecord>> kept) {
    // Queued after the deletion that filled kept.
    enqueue([this, kept = std::move(kept)](LibraryStore& store) {
        for (const StoredRecord& record : *kept) {
            // After one failed write the rest are skipped through m_broken, and the months are
            // still listed.
            if (!m_broken && store.writable() && !store.restore(record))
                writeFailed(store);
        }
        m_monthsStale = true;
    });
}

void LibraryKeeper::makeCurrent(const QByteArray& key) {
    enqueue([this, key](LibraryStore& store) {
        if (!m_broken && store.writable() && !store.makeCurrent(key))
            writeFailed(store);
        m_monthsStale = true;
    });
}

void LibraryKeeper::remember(const QString& name, const QString& value) {
    // The new value is kept at once, so remembered() answers before the write; an unchanged value
    // queues nothing.
    if (std::exchange(m_remembered[name], value) == value)
        return;
    enqueue([this, name, value](LibraryStore& store) {
        if (!m_broken && store.writable() && !store.remember(name, value))
            writeFailed(store);
    });
}

void LibraryKeeper::forgetAll() {
    enqueue([this](LibraryStore& store) {
        store.forgetAll();
        m_monthsStale = true;
    });
}

void LibraryKeeper::dismiss(const QString& finding, const std::vector<QByteArray>& keys) {
    enqueue([this, finding, keys](LibraryStore& store) {
        // Unlike undismiss, needs storing on, as it adds rows.
        if (!m_broken && m_storing && store.writable() && !store.dismiss(finding, keys))
            writeFailed(store);
    });
}

void LibraryKeeper::undismiss(const QString& finding) {
    enqueue([this, finding](LibraryStore& store) {
        if (!m_broken && store.writable() && !store.undismiss(finding))
            writeFailed(store);
    });
}

void LibraryKeeper::fetchDismissals(QObject* context,
                                    std::function<void(std::vector<QString>)> done) {
    // The answer reaches done through the worker, on context's thread and only while context
    // lives.
    enqueue([this, context = QPointer<QObject>(context), done = std::move(done)](
                LibraryStore& store) { m_worker.deliver(context, done, store.dismissals()); });
}

void LibraryKeeper::fetchBytes(const QByteArray& key, QObject* context,
                               std::function<void(QByteArray)> done) {
    enqueue([this, key, context = QPointer<QObject>(context),
             done = std::move(done)](LibraryStore& store) {
        m_worker.deliver(context, done, store.bytesOf(key).value_or(QByteArray()));
    });
}

void LibraryKeeper::fetchStatements(QObject* context,
                                    std::function<void(std::vector<StoredStatement>)> done,
                                    std::vector<QByteArray> keys) {
    enqueue([this, context = QPointer<QObject>(context), done = std::move(done),
             keys = std::move(keys)](LibraryStore& store) {
        std::vector<StoredStatement> statements;
        std::vector<StoredMonth> months = store.months();
        const auto asked = [&keys](const QByteArray& key) {
            // Empty keys ask for every statement.
            return keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        // A replaced version counts only when asked for without the version replacing it.
        QSet<QPair<QString, QString>> current;
        // E.g. A current and B replaced for one card and date: asking for both gives A alone,
        // asking for B alone gives B.
        for (const StoredMonth& month : months) {
            if (!month.replaced && asked(month.key))
                current.insert({month.card, month.payDate});
        }
        // The months come newest payment date first, so walking them backwards hands the oldest
        // first.
        for (auto month = months.crbegin(); month != months.crend(); ++month) {
            if (!asked(month->key) ||
                (month->replaced && current.contains({month->card, month->payDate})))
                continue;
            // A key whose bytes cannot be read is left out.
            if (std::optional<QByteArray> bytes = store.bytesOf(month->key)) {
                statements.push_back(
                    {{month->path, readStatement(std::move(*bytes), fileNamePart(month->path))},
                     month->key});
            }
        }
        m_worker.deliver(context, done, std::move(statements));
    });
}
