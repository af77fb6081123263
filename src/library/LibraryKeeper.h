#pragma once

#include "core/runtime/SerialWorker.h"
#include "library/LibraryStore.h"
#include "library/StoredStatement.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Workspace;

// The window's statement library: stores each statement shown and every tick the user sets, one
// transaction each, on a worker of its own so that neither a sheet's showing nor any input waits
// for the disk; brings back a statement's ticks when it shows again.
class LibraryKeeper : public QObject, public StatementKeeper {
    Q_OBJECT
public:
    LibraryKeeper(Workspace& workspace, QString path, QObject* parent = nullptr);
    // Writes what is queued before it goes.
    ~LibraryKeeper() override;

    // Opens the library: the window calls this after it first shows. Statements shown before
    // wait until then.
    void start();

    // Works out the statement's key from its rows as read and stores it with its bytes, on the
    // library's thread: the sheet shows without waiting for either.
    void keep(ShownStatement statement) override;

    // Whether statements and ticks are stored; turning it off deletes what is stored too when
    // forgetStored.
    bool keepsStatements() const { return m_keeping; }
    void setKeepsStatements(bool keep, bool forgetStored);
    // With kept, what is deleted is kept there first (on the library's thread, which alone
    // touches it), for restore to put it back as it was.
    void forget(const std::vector<QByteArray>& keys,
                std::shared_ptr<std::vector<StoredRecord>> kept = {});
    void restore(std::shared_ptr<const std::vector<StoredRecord>> kept);
    // Makes a version replaced by a corrected statement the one every view counts again.
    void makeCurrent(const QByteArray& key);
    // What the window remembers besides the statements (the export's account names): known once
    // the library is open, kept whether or not statements are.
    QString remembered(const QString& name) const { return m_remembered.value(name); }
    void remember(const QString& name, const QString& value);
    void forgetAll();
    // Hands the stored bytes of a statement to done, on context's thread while context lives;
    // empty when there are none.
    void fetchBytes(const QByteArray& key, QObject* context, std::function<void(QByteArray)> done);
    // Every stored statement (those of keys when given) read again from its bytes, oldest payment
    // date first, handed to done on context's thread while context lives; a version replaced by
    // a corrected statement only when asked for without it.
    void fetchStatements(QObject* context, std::function<void(std::vector<StoredStatement>)> done,
                         std::vector<QByteArray> keys = {});
    // Stores a finding of the checks the user called fine, on the statements of keys.
    void dismiss(const QString& finding, const std::vector<QByteArray>& keys);
    void undismiss(const QString& finding);
    // The findings called fine, handed to done on context's thread while context lives.
    void fetchDismissals(QObject* context, std::function<void(std::vector<QString>)> done);
    // Waits until everything asked for so far is done (tests, and the window's close).
    void waitUntilIdle();

signals:
    // The stored statements, newest payment date first, after each burst of changes.
    void monthsChanged(const std::vector<StoredMonth>& months);
    // A statement was stored for the first time, deleted, replaced or made current again; ticks
    // change none.
    void statementsChanged();
    void keepsStatementsChanged(bool keep);
    // The key of the statement on a sheet, once it is stored.
    void keyKnown(int sheet, const QByteArray& key);
    // Something the user should read once: a broken file set aside, a newer library, a failed
    // write.
    void problem(const QString& message);

private:
    using Job = std::function<void(LibraryStore&)>;
    void enqueue(Job job);
    // A job as the worker runs it: a failure to allocate ends the storing, not the program.
    std::function<void()> guarded(Job job);
    void watchSheet(int sheet);
    void storeTicks(int sheet, const std::vector<int>& rows, bool checked);
    // On the worker: a failed write is told once and ends the storing.
    void writeFailed(LibraryStore& store);
    void listMonths(LibraryStore& store);

    Workspace& m_workspace;
    // Where the worker puts each sheet's key, for the ticks set before it was known.
    QHash<int, std::shared_ptr<QByteArray>> m_pendingKeys;
    bool m_keeping = true;
    QHash<QString, QString> m_remembered;
    bool m_toggled = false; // by the user, since the window started
    // The statements last listed, and whether each was replaced.
    std::vector<std::pair<QByteArray, bool>> m_keptKeys;

    // The worker's alone: it stores nothing after a failed write, nor while the user has turned
    // storing off (as the library itself says when it opens).
    LibraryStore m_store;
    bool m_broken = false;
    bool m_storing = true;
    bool m_monthsStale = false;
    // Last, so that it goes first: its queued jobs still find everything above.
    SerialWorker m_worker;
};
