#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class LibraryFiles;
struct sqlite3;

// A statement as the library keeps it.
struct KeptStatement {
    QByteArray key;   // statementKey(), when known beforehand
    QByteArray bytes; // the file as it was read
    QString path;
    QString payDate; // as the statement writes it
    qint64 total = 0;
    int lines = 0;
    QString card = {}; // statementCard()
};

// One stored statement as the history lists it.
struct StoredMonth {
    QByteArray key;
    QString payDate;
    qint64 total = 0;
    int lines = 0;
    int ticked = 0;
    qint64 tickedPaySum = 0;
    QString path;
    QString firstRead;
    QString lastRead;
    // Whose card it is; a statement of the same card and payment date read later is a corrected
    // version of it, which replaces it in every view until it is made current again.
    QString card = {};
    bool replaced = false;
};

// A detail line by its number in the statement (from 1) and what it pays.
struct TickedLine {
    int line = 0;
    qint64 payAmount = 0;
};

// Everything the library keeps of one statement, to put it back as it was after a deletion.
struct StoredRecord {
    StoredMonth month;
    QByteArray bytes;
    std::vector<TickedLine> ticks;
    std::vector<QString> dismissals;
};

// The library's SQLite file: opened, checked and brought to this program's schema; every change
// one short transaction, so that a crash loses at most the change being written and two windows
// can share the file.
class LibraryStore {
public:
    enum class Mode { readWrite, readOnly };
    // What opening found besides a working store.
    enum class Opened {
        fine,
        absent,  // read-only, and there is no file or nothing in it: an empty library
        renamed, // the file was no SQLite file, failed its check or held a schema of someone
                 // else's: set aside, a new one made
        newer,   // written by a newer program: read, never written
        failed,  // could not be opened or made: error() says why
    };

    explicit LibraryStore(QString path);
    ~LibraryStore();
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    // Read-write makes the folder (0700) and the file (0600) when missing; stamp names a broken
    // file set aside.
    Opened open(Mode mode, const QString& stamp = stampNow());
    bool writable() const { return m_db && !m_readOnly; }
    // Why the last step failed.
    const QString& error() const { return m_error; }
    // Where a broken file was set aside.
    const QString& brokenPath() const { return m_brokenPath; }

    // Stores a statement once; a statement already kept takes the new path and last read time.
    bool store(const KeptStatement& statement, const QString& now = timeNow());
    // The same for a statement whose key keyOf works out: on a thread of its own while the bytes
    // are written, unless a statement of the same payment date, total and lines is kept, which
    // it then most likely is. The key, or nothing when the statement could not be stored.
    std::optional<QByteArray> store(const KeptStatement& statement,
                                    const std::function<QByteArray()>& keyOf,
                                    const QString& now = timeNow());
    // Ticks or unticks lines of a stored statement in one transaction.
    bool setTicks(const QByteArray& key, const std::vector<TickedLine>& lines, bool ticked);
    std::vector<int> tickedLines(const QByteArray& key);
    // Newest payment date first (only that statement's, when given); nothing when they could not
    // all be read (error() says why).
    std::optional<std::vector<StoredMonth>> readMonths(const QByteArray& only = {});
    // The same, none when they could not be read.
    std::vector<StoredMonth> months();
    std::optional<QByteArray> bytesOf(const QByteArray& key);
    // False when no such statement is kept (or it could not be deleted: see error()).
    bool forget(const QByteArray& key);
    // The statement of key as it is stored, and the same put back after its deletion.
    std::optional<StoredRecord> record(const QByteArray& key);
    bool restore(const StoredRecord& record);
    // Makes a version replaced by a corrected statement the current one of its card and date.
    bool makeCurrent(const QByteArray& key);
    // Deletes everything stored and gives the room back to the disk.
    bool forgetAll();
    // Whether the window stores statements and ticks; on until turned off.
    bool keepsStatements();
    bool setKeepsStatements(bool keep);
    // What the window remembers besides the statements, by name.
    QHash<QString, QString> remembered();
    bool remember(const QString& name, const QString& value);

    // A finding of the checks called fine, on the stored statements of keys.
    bool dismiss(const QString& finding, const std::vector<QByteArray>& keys);
    std::vector<QString> dismissals();
    bool undismiss(const QString& finding);

    static constexpr int schemaVersion = 4;
    // "yyyyMMdd-HHmmss", and ISO 8601 with the offset, of the local time now.
    static QString stampNow();
    static QString timeNow();

private:
    enum class Health { ok, broken, unknown };
    // Whose schema the file holds: empty when ours before its first step, unread when it could
    // not be read.
    enum class Layout { ours, empty, newer, foreign, unread };
    Opened openToRead(LibraryFiles& files);
    Opened openToWrite(LibraryFiles& files, const QString& stamp);
    bool openFile(int flags);
    Health health();
    // The objects the steps up to the file's version make, to the letter, or a newer program's.
    // Anything else is no library of ours: a version below 0, an object missing or changed, or a
    // table, view or trigger of someone else's, which SQLite would run on our own writes.
    Layout layout();
    // Runs change in one transaction: all of it, or on its failure nothing.
    template <typename Change> bool transaction(const Change& change);
    bool commit();
    Opened failedOpen();
    bool failWithErrno();
    void close();
    bool setAside(const QString& now);
    bool migrate();
    // Works out the cards of statements an earlier program stored, and which of each card's and
    // date's versions is current: the one read first most lately.
    bool settleVersions();
    // Marks every version of a card and date kept as replaced, before a newer one comes.
    bool replaceVersions(const QString& card, const QString& payDate);
    // After the current version of a card and date went: the one read most lately takes over.
    bool promoteNewest(const QString& card, const QString& payDate);
    // Inside restore's transaction: the statement with its marks, or the marks alone.
    bool restoreStatement(const StoredRecord& record);
    bool restoreMarks(const StoredRecord& record);
    bool keepsLike(const KeptStatement& statement);
    // The row the bytes were written to.
    std::optional<qint64> storeBytes(const QByteArray& bytes);
    bool exec(const char* sql);
    bool fail();

    const QString m_path;
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    // The schema version the file was found at, or brought to; one only read may be earlier.
    int m_version = schemaVersion;
    QString m_error;
    QString m_brokenPath;
};
