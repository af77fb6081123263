#include "library/LibraryStore.h"

#include "core/runtime/Parallel.h"
#include "core/statement/StatementReader.h"
#include "library/LibraryFiles.h"
#include "library/StatementKey.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// Each step brings the schema from its number to the next; a step is never changed once
// released, a new one is added.
const char* const migrations[] = {
    // 1: the statements with their bytes, their ticks, the library's own options.
    "CREATE TABLE statements(key BLOB PRIMARY KEY NOT NULL, bytes BLOB NOT NULL,"
    " path TEXT NOT NULL, pay_date TEXT NOT NULL, total INTEGER NOT NULL,"
    " lines INTEGER NOT NULL, first_read TEXT NOT NULL, last_read TEXT NOT NULL);"
    "CREATE INDEX statements_by_pay_date ON statements(pay_date);"
    "CREATE TABLE ticks(key BLOB NOT NULL REFERENCES statements(key) ON DELETE CASCADE,"
    " line INTEGER NOT NULL, pay_amount INTEGER NOT NULL, PRIMARY KEY(key, line))"
    " WITHOUT ROWID;"
    "CREATE TABLE options(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);",
    // 2: the checks' findings the user called fine, one row for each statement they are on, so
    // that deleting a statement takes its findings along.
    "CREATE TABLE dismissals(finding TEXT NOT NULL,"
    " key BLOB NOT NULL REFERENCES statements(key) ON DELETE CASCADE,"
    " PRIMARY KEY(finding, key)) WITHOUT ROWID;",
    // 3: a new statement's bytes in a table of their own, so that they can be written before its
    // key is known (its row then holds no bytes); they go with their statement. The statements
    // kept before stay as they are, and an earlier program still reads and writes them.
    "CREATE TABLE statement_bytes(id INTEGER PRIMARY KEY, bytes BLOB NOT NULL);"
    "ALTER TABLE statements ADD COLUMN bytes_id INTEGER;"
    "CREATE TRIGGER statement_bytes_go AFTER DELETE ON statements WHEN old.bytes_id IS NOT NULL"
    " BEGIN DELETE FROM statement_bytes WHERE id = old.bytes_id; END;",
    // 4: whose card a statement is (unknown for those kept before, until worked out from their
    // bytes), and whether a corrected statement of the same card and date replaced it.
    // In parentheses: two pieces alone look to clang like a missing comma.
    ("ALTER TABLE statements ADD COLUMN card TEXT;"
     "ALTER TABLE statements ADD COLUMN replaced INTEGER NOT NULL DEFAULT 0;"),
};
static_assert(std::size(migrations) == LibraryStore::schemaVersion);

constexpr int busyMilliseconds = 5000;
// The step that gives the statements their card and whether they were replaced.
constexpr int cardsStep = 4;

// A prepared statement, finalised when it goes.
class Query {
public:
    Query(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Query() { sqlite3_finalize(m_statement); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    bool ready() const { return m_statement; }
    // Not copied: the blob must outlive the step, as a statement's bytes do.
    Query& bind(int index, const QByteArray& blob) {
        sqlite3_bind_blob64(m_statement, index, blob.constData(), sqlite3_uint64(blob.size()),
                            SQLITE_STATIC);
        return *this;
    }
    Query& bind(int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text64(m_statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
        return *this;
    }
    Query& bind(int index, qint64 number) {
        sqlite3_bind_int64(m_statement, index, number);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    void reset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    qint64 number(int column) const { return sqlite3_column_int64(m_statement, column); }
    QString text(int column) const {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }
    QByteArray blob(int column) const {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// A schema's objects with their statements, to be compared with another's; nothing when it
// cannot be read. SQLite's statistics, which ANALYZE makes, only steer its planner.
std::optional<QStringList> schemaObjects(sqlite3* db) {
    Query query(db, "SELECT type, name, tbl_name, COALESCE(sql, '') FROM sqlite_schema"
                    " WHERE name NOT LIKE 'sqlite\\_stat%' ESCAPE '\\' ORDER BY type, name");
    QStringList objects;
    int stepped = SQLITE_ERROR;
    while ((stepped = query.step()) == SQLITE_ROW) {
        objects.append(query.text(0) + u'\n' + query.text(1) + u'\n' + query.text(2) + u'\n' +
                       query.text(3));
    }
    if (stepped != SQLITE_DONE)
        return std::nullopt;
    return objects;
}

// The objects the steps up to each version make, as SQLite writes them down; nothing when they
// could not be worked out.
const std::optional<std::vector<QStringList>>& madeBySteps() {
    static const std::optional<std::vector<QStringList>> made =
        []() -> std::optional<std::vector<QStringList>> {
        sqlite3* db = nullptr;
        std::optional<std::vector<QStringList>> versions(std::in_place);
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK) {
            for (size_t step = 0; versions && step <= std::size(migrations); ++step) {
                std::optional<QStringList> objects = schemaObjects(db);
                if (!objects || (step < std::size(migrations) &&
                                 sqlite3_exec(db, migrations[step], nullptr, nullptr, nullptr)))
                    versions.reset();
                else
                    versions->push_back(std::move(*objects));
            }
        } else {
            versions.reset();
        }
        sqlite3_close(db);
        return versions;
    }();
    return made;
}

} // namespace

LibraryStore::LibraryStore(QString path) : m_path(std::move(path)) {}

LibraryStore::~LibraryStore() {
    close();
}

void LibraryStore::close() {
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool LibraryStore::fail() {
    m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_error;
    return false;
}

bool LibraryStore::failWithErrno() {
    m_error = QString::fromLocal8Bit(strerror(errno));
    return false;
}

LibraryStore::Opened LibraryStore::failedOpen() {
    // What failed first says why; SQLite's last message may be that of the rollback after it.
    if (m_error.isEmpty())
        fail();
    close();
    return Opened::failed;
}

QString LibraryStore::stampNow() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString LibraryStore::timeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate);
}

bool LibraryStore::exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail();
}

bool LibraryStore::openFile(int flags) {
    close();
    const int opened = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_db,
                                       flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        fail();
        close();
        return false;
    }
    // A planted file's schema may hold triggers and views: they are refused before anything is
    // written, and until then its SQL may call only functions without side effects, and nothing
    // may write the schema behind SQLite's back.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    m_readOnly = flags & SQLITE_OPEN_READONLY;
    sqlite3_busy_timeout(m_db, busyMilliseconds);
    return true;
}

// Broken: no SQLite database, or pages that do not hold together. Anything else that stops the
// check (a lock held too long, a failed read) says nothing of the file.
LibraryStore::Health LibraryStore::health() {
    Query check(m_db, "PRAGMA quick_check");
    const int stepped = check.ready() ? check.step() : sqlite3_errcode(m_db);
    if (stepped == SQLITE_ROW) {
        if (check.text(0) == u"ok")
            return Health::ok;
        // Its first finding says why; SQLite's own last message would be "not an error".
        m_error = check.text(0);
        return Health::broken;
    }
    const int primary = stepped & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return Health::broken;
    fail();
    return Health::unknown;
}

template <typename Change> bool LibraryStore::transaction(const Change& change) {
    if (!writable() || !exec("BEGIN IMMEDIATE"))
        return false;
    bool changed = false;
    try {
        changed = change();
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!changed) {
        fail();
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return commit();
}

bool LibraryStore::commit() {
    if (exec("COMMIT"))
        return true;
    // A commit that failed (a full disk) may leave the transaction open, holding the lock.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool LibraryStore::setAside(const QString& now) {
    close();
    m_brokenPath = m_path + QStringLiteral(".broken-") + now;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QByteArray from = QFile::encodeName(m_path + QLatin1StringView(suffix));
        const QByteArray to = QFile::encodeName(m_brokenPath + QLatin1StringView(suffix));
        if (!QFileInfo::exists(QFile::decodeName(from)))
            continue;
        // Never over a file set aside before.
        if (::link(from.constData(), to.constData()) != 0 || ::unlink(from.constData()) != 0)
            return failWithErrno();
    }
    return true;
}

bool LibraryStore::migrate() {
    for (bool current = false; !current;) {
        // The version is read inside the step's transaction: another window opening the library
        // at the same time may have taken the step meanwhile.
        const bool stepped = transaction([&] {
            int step = 0;
            {
                Query version(m_db, "PRAGMA user_version");
                if (version.step() != SQLITE_ROW)
                    return false;
                step = int(version.number(0));
            }
            // Below 0 only when written since the file was found ours.
            current = step >= schemaVersion;
            if (step < 0)
                return false;
            const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(step + 1);
            return current || (exec(migrations[step]) && exec(setVersion.constData()));
        });
        if (!stepped)
            return false;
    }
    m_version = schemaVersion;
    return true;
}

LibraryStore::Layout LibraryStore::layout() {
    const std::optional<std::vector<QStringList>>& made = madeBySteps();
    if (!made) {
        m_error = QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM));
        return Layout::unread;
    }
    // The version and the objects from one snapshot: another window may bring the file up
    // meanwhile.
    if (!exec("BEGIN"))
        return Layout::unread;
    qint64 version = 0;
    std::optional<QStringList> objects;
    {
        Query query(m_db, "PRAGMA user_version");
        if (query.step() == SQLITE_ROW) {
            version = query.number(0);
            objects = schemaObjects(m_db);
        }
    }
    if (!objects) {
        fail();
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return Layout::unread;
    }
    if (!commit())
        return Layout::unread;
    m_version = int(version);
    if (version > schemaVersion)
        return Layout::newer;
    if (version < 0) {
        m_error = QStringLiteral("schema version %1, which no Quillmark writes").arg(version);
        return Layout::foreign;
    }
    if (*objects != (*made)[size_t(version)]) {
        m_error = QStringLiteral("tables, views or triggers that Quillmark does not make at "
                                 "schema version %1")
                      .arg(version);
        return Layout::foreign;
    }
    return version == 0 ? Layout::empty : Layout::ours;
}

LibraryStore::Opened LibraryStore::open(Mode mode, const QString& stamp) {
    m_error.clear();
    m_brokenPath.clear();
    LibraryFiles files(m_path);
    const Opened opened = mode == Mode::readOnly ? openToRead(files) : openToWrite(files, stamp);
    if (opened == Opened::failed) {
        close();
        files.removeMadeIfEmpty();
    }
    return opened;
}

LibraryStore::Opened LibraryStore::openToRead(LibraryFiles& files) {
    if (!files.openFolder(false)) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Opened::absent;
        failWithErrno();
        return Opened::failed;
    }
    const LibraryFiles::Found found = files.find();
    if (found == LibraryFiles::Found::absent)
        return Opened::absent;
    if (found == LibraryFiles::Found::refused) {
        m_error = files.why();
        return Opened::failed;
    }
    if (!openFile(SQLITE_OPEN_READONLY))
        return Opened::failed;
    if (health() != Health::ok)
        return failedOpen();
    switch (layout()) {
    case Layout::ours:
        return Opened::fine;
    case Layout::empty:
        close();
        return Opened::absent;
    case Layout::newer:
        return Opened::newer;
    default:
        return failedOpen();
    }
}

LibraryStore::Opened LibraryStore::openToWrite(LibraryFiles& files, const QString& stamp) {
    if (!files.openFolder(true)) {
        failWithErrno();
        return Opened::failed;
    }
    // Made here, so that it is the owner's alone from its first byte; SQLite gives its journal
    // files the same mode.
    if (!files.make()) {
        m_error = files.why();
        return Opened::failed;
    }
    if (!openFile(SQLITE_OPEN_READWRITE))
        return Opened::failed;
    Opened opened = Opened::fine;
    const Health found = health();
    if (found == Health::unknown)
        return failedOpen();
    const Layout layout = found == Health::ok ? this->layout() : Layout::foreign;
    if (layout == Layout::unread)
        return failedOpen();
    if (layout == Layout::newer)
        return openFile(SQLITE_OPEN_READONLY) ? Opened::newer : Opened::failed;
    if (layout == Layout::foreign) {
        m_error.clear();
        if (!setAside(stamp) || !files.make()) {
            m_error = m_error.isEmpty() ? files.why() : m_error;
            return Opened::failed;
        }
        if (!openFile(SQLITE_OPEN_READWRITE))
            return Opened::failed;
        opened = Opened::renamed;
    }
    Query version(m_db, "PRAGMA user_version");
    if (version.step() != SQLITE_ROW)
        return failedOpen();
    const bool fresh = version.number(0) == 0;
    // Before the page size: a query still running keeps the file's first page, and SQLite then
    // ignores the new size without a word.
    version.reset();
    // A new file takes large pages: a statement's bytes fill a few hundred, not thousands.
    if (fresh && !exec("PRAGMA page_size = 65536"))
        return failedOpen();
    // A small cache: a statement's bytes go to the journal while they are written, beside the
    // working out of its key, instead of all at the commit after it.
    if (!exec("PRAGMA journal_mode = WAL") || !exec("PRAGMA synchronous = NORMAL") ||
        !exec("PRAGMA cache_size = -256") || !exec("PRAGMA foreign_keys = ON") ||
        !exec("PRAGMA secure_delete = ON") || !migrate() || !settleVersions())
        return failedOpen();
    return opened;
}

bool LibraryStore::settleVersions() {
    std::vector<QByteArray> unknown;
    {
        Query query(m_db, "SELECT key FROM statements WHERE card IS NULL");
        while (query.step() == SQLITE_ROW)
            unknown.push_back(query.blob(0));
    }
    if (unknown.empty())
        return true;
    return transaction([&] {
        Query setCard(m_db, "UPDATE statements SET card = ?2 WHERE key = ?1");
        for (const QByteArray& key : unknown) {
            const std::optional<QByteArray> bytes = bytesOf(key);
            const QString card =
                bytes ? statementCard(readStatement(*bytes, QString()).rows) : QString();
            setCard.bind(1, key).bind(2, card);
            if (setCard.step() != SQLITE_DONE)
                return false;
            setCard.reset();
        }
        // Of the versions of a card and date, the one read first most lately is current.
        return exec("UPDATE statements SET replaced = EXISTS (SELECT 1 FROM statements n"
                    " WHERE n.card = statements.card AND n.pay_date = statements.pay_date"
                    " AND (n.first_read > statements.first_read OR (n.first_read ="
                    " statements.first_read AND n.rowid > statements.rowid)))");
    });
}

bool LibraryStore::replaceVersions(const QString& card, const QString& payDate) {
    Query older(m_db, "UPDATE statements SET replaced = 1 WHERE card = ?1 AND pay_date = ?2");
    older.bind(1, card).bind(2, payDate);
    return older.step() == SQLITE_DONE;
}

bool LibraryStore::promoteNewest(const QString& card, const QString& payDate) {
    Query query(m_db, "UPDATE statements SET replaced = 0 WHERE rowid = (SELECT rowid FROM"
                      " statements WHERE card = ?1 AND pay_date = ?2 ORDER BY first_read DESC,"
                      " rowid DESC LIMIT 1) AND NOT EXISTS (SELECT 1 FROM statements WHERE"
                      " card = ?1 AND pay_date = ?2 AND replaced = 0)");
    query.bind(1, card).bind(2, payDate);
    return query.step() == SQLITE_DONE;
}

bool LibraryStore::store(const KeptStatement& statement, const QString& now) {
    return store(
               statement, [&] { return statement.key; }, now)
        .has_value();
}

bool LibraryStore::keepsLike(const KeptStatement& statement) {
    Query query(m_db, "SELECT 1 FROM statements WHERE pay_date = ?1 AND total = ?2 AND lines = ?3");
    query.bind(1, statement.payDate).bind(2, statement.total).bind(3, qint64(statement.lines));
    return query.step() == SQLITE_ROW;
}

std::optional<qint64> LibraryStore::storeBytes(const QByteArray& bytes) {
    Query query(m_db, "INSERT INTO statement_bytes(bytes) VALUES(?1)");
    query.bind(1, bytes);
    if (query.step() != SQLITE_DONE)
        return std::nullopt;
    return sqlite3_last_insert_rowid(m_db);
}

std::optional<QByteArray> LibraryStore::store(const KeptStatement& statement,
                                              const std::function<QByteArray()>& keyOf,
                                              const QString& now) {
    QByteArray key;
    const bool stored = transaction([&] {
        std::optional<qint64> bytes;
        if (keepsLike(statement)) {
            key = keyOf();
        } else {
            // The key takes about as long as the bytes: side by side, storing takes half.
            runParts(2, [&](int part) {
                if (part == 0)
                    bytes = storeBytes(statement.bytes);
                else
                    key = keyOf();
            });
            if (!bytes)
                return false;
        }
        Query again(m_db, "UPDATE statements SET path = ?2, last_read = ?3 WHERE key = ?1");
        again.bind(1, key).bind(2, statement.path).bind(3, now);
        if (again.step() != SQLITE_DONE)
            return false;
        if (sqlite3_changes(m_db) > 0) {
            if (!bytes)
                return true;
            Query drop(m_db, "DELETE FROM statement_bytes WHERE id = ?1");
            drop.bind(1, *bytes);
            return drop.step() == SQLITE_DONE;
        }
        if (!bytes && !(bytes = storeBytes(statement.bytes)))
            return false;
        // A statement of a card and date already kept is a corrected version, which replaces it.
        if (!replaceVersions(statement.card, statement.payDate))
            return false;
        Query first(m_db, "INSERT INTO statements(key, bytes, bytes_id, path, pay_date, total,"
                          " lines, first_read, last_read, card) VALUES(?1, x'', ?2, ?3, ?4, ?5,"
                          " ?6, ?7, ?7, ?8)");
        first.bind(1, key).bind(2, *bytes).bind(3, statement.path);
        first.bind(4, statement.payDate).bind(5, statement.total).bind(6, qint64(statement.lines));
        first.bind(7, now).bind(8, statement.card);
        return first.step() == SQLITE_DONE;
    });
    return stored ? std::optional(key) : std::nullopt;
}

bool LibraryStore::setTicks(const QByteArray& key, const std::vector<TickedLine>& lines,
                            bool ticked) {
    return transaction([&] {
        // A statement that could not be stored keeps no ticks.
        Query change(m_db, ticked ? "INSERT OR REPLACE INTO ticks(key, line, pay_amount)"
                                    " SELECT ?1, ?2, ?3 WHERE EXISTS"
                                    " (SELECT 1 FROM statements WHERE key = ?1)"
                                  : "DELETE FROM ticks WHERE key = ?1 AND line = ?2");
        for (const TickedLine& line : lines) {
            change.bind(1, key).bind(2, qint64(line.line));
            if (ticked)
                change.bind(3, line.payAmount);
            if (change.step() != SQLITE_DONE)
                return false;
            change.reset();
        }
        return true;
    });
}

std::vector<int> LibraryStore::tickedLines(const QByteArray& key) {
    std::vector<int> lines;
    if (!m_db)
        return lines;
    Query query(m_db, "SELECT line FROM ticks WHERE key = ?1 ORDER BY line");
    query.bind(1, key);
    while (query.step() == SQLITE_ROW)
        lines.push_back(int(query.number(0)));
    return lines;
}

std::optional<std::vector<StoredMonth>> LibraryStore::readMonths(const QByteArray& only) {
    std::vector<StoredMonth> months;
    if (!m_db)
        return months;
    // A library of an earlier schema, only read, knows no cards yet: none was replaced.
    const bool cards = m_version >= cardsStep;
    // A sum past 64 bits fails the query: SQLite does not wrap it round.
    const QByteArray sql = QByteArray("SELECT s.key, s.pay_date, s.total, s.lines, COUNT(t.line),"
                                      " COALESCE(SUM(t.pay_amount), 0), s.path, s.first_read,"
                                      " s.last_read, ") +
                           (cards ? "COALESCE(s.card, ''), s.replaced" : "'', 0") +
                           " FROM statements s LEFT JOIN ticks t ON t.key = s.key" +
                           (only.isEmpty() ? "" : " WHERE s.key = ?1") +
                           " GROUP BY s.key ORDER BY s.pay_date DESC, " +
                           (cards ? "s.replaced, " : "") + "s.last_read DESC";
    Query query(m_db, sql.constData());
    if (!only.isEmpty())
        query.bind(1, only);
    int stepped = SQLITE_ERROR;
    while ((stepped = query.step()) == SQLITE_ROW) {
        months.push_back({query.blob(0), query.text(1), query.number(2), int(query.number(3)),
                          int(query.number(4)), query.number(5), query.text(6), query.text(7),
                          query.text(8), query.text(9), query.number(10) != 0});
    }
    if (stepped != SQLITE_DONE) {
        fail();
        return std::nullopt;
    }
    return months;
}

std::vector<StoredMonth> LibraryStore::months() {
    return readMonths().value_or(std::vector<StoredMonth>());
}

std::optional<QByteArray> LibraryStore::bytesOf(const QByteArray& key) {
    if (!m_db)
        return std::nullopt;
    Query query(m_db, "SELECT COALESCE(b.bytes, s.bytes) FROM statements s"
                      " LEFT JOIN statement_bytes b ON b.id = s.bytes_id WHERE s.key = ?1");
    query.bind(1, key);
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return query.blob(0);
}

bool LibraryStore::forget(const QByteArray& key) {
    if (!writable())
        return false;
    bool found = false;
    const bool forgotten = transaction([&] {
        Query version(m_db, "SELECT COALESCE(card, ''), pay_date FROM statements WHERE key = ?1");
        version.bind(1, key);
        if (version.step() != SQLITE_ROW)
            return true;
        found = true;
        const QString card = version.text(0);
        const QString payDate = version.text(1);
        Query query(m_db, "DELETE FROM statements WHERE key = ?1");
        query.bind(1, key);
        return query.step() == SQLITE_DONE && promoteNewest(card, payDate);
    });
    return forgotten && found;
}

bool LibraryStore::makeCurrent(const QByteArray& key) {
    return transaction([&] {
        Query query(m_db, "UPDATE statements SET replaced = (key != ?1) WHERE (card, pay_date) ="
                          " (SELECT card, pay_date FROM statements WHERE key = ?1)");
        query.bind(1, key);
        return query.step() == SQLITE_DONE;
    });
}

std::optional<StoredRecord> LibraryStore::record(const QByteArray& key) {
    // That statement's row alone: a deletion need not list the whole library.
    const std::optional<std::vector<StoredMonth>> months = readMonths(key);
    const std::optional<QByteArray> bytes = bytesOf(key);
    if (!months || months->empty() || !bytes)
        return std::nullopt;
    StoredRecord record{months->front(), *bytes, {}, {}};
    Query ticks(m_db, "SELECT line, pay_amount FROM ticks WHERE key = ?1 ORDER BY line");
    ticks.bind(1, key);
    while (ticks.step() == SQLITE_ROW)
        record.ticks.push_back({int(ticks.number(0)), ticks.number(1)});
    Query dismissed(m_db, "SELECT finding FROM dismissals WHERE key = ?1");
    dismissed.bind(1, key);
    while (dismissed.step() == SQLITE_ROW)
        record.dismissals.push_back(dismissed.text(0));
    return record;
}

bool LibraryStore::restore(const StoredRecord& record) {
    const StoredMonth& month = record.month;
    return transaction([&] {
        // Read again since its deletion, it is there: its ticks and findings join it.
        Query kept(m_db, "SELECT 1 FROM statements WHERE key = ?1");
        kept.bind(1, month.key);
        return kept.step() == SQLITE_ROW ? restoreMarks(record) : restoreStatement(record);
    });
}

bool LibraryStore::restoreStatement(const StoredRecord& record) {
    const StoredMonth& month = record.month;
    const std::optional<qint64> bytes = storeBytes(record.bytes);
    if (!bytes)
        return false;
    if (!month.replaced && !replaceVersions(month.card, month.payDate))
        return false;
    Query statement(m_db, "INSERT INTO statements(key, bytes, bytes_id, path, pay_date, total,"
                          " lines, first_read, last_read, card, replaced)"
                          " VALUES(?1, x'', ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    statement.bind(1, month.key).bind(2, *bytes).bind(3, month.path).bind(4, month.payDate);
    statement.bind(5, month.total).bind(6, qint64(month.lines)).bind(7, month.firstRead);
    statement.bind(8, month.lastRead).bind(9, month.card).bind(10, qint64(month.replaced));
    return statement.step() == SQLITE_DONE && restoreMarks(record);
}

bool LibraryStore::restoreMarks(const StoredRecord& record) {
    const QByteArray& key = record.month.key;
    Query tick(m_db, "INSERT OR IGNORE INTO ticks(key, line, pay_amount) VALUES(?1, ?2, ?3)");
    for (const TickedLine& line : record.ticks) {
        tick.bind(1, key).bind(2, qint64(line.line)).bind(3, line.payAmount);
        if (tick.step() != SQLITE_DONE)
            return false;
        tick.reset();
    }
    Query dismissal(m_db, "INSERT OR IGNORE INTO dismissals(finding, key) VALUES(?1, ?2)");
    for (const QString& finding : record.dismissals) {
        dismissal.bind(1, finding).bind(2, key);
        if (dismissal.step() != SQLITE_DONE)
            return false;
        dismissal.reset();
    }
    return true;
}

bool LibraryStore::forgetAll() {
    // VACUUM rewrites the file without the freed pages; the checkpoint empties the journal.
    return writable() && exec("DELETE FROM statements") && exec("DELETE FROM statement_bytes") &&
           exec("VACUUM") && exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool LibraryStore::dismiss(const QString& finding, const std::vector<QByteArray>& keys) {
    if (!writable())
        return false;
    return transaction([&] {
        Query query(m_db, "INSERT OR IGNORE INTO dismissals(finding, key) VALUES(?1, ?2)");
        for (const QByteArray& key : keys) {
            query.bind(1, finding).bind(2, key);
            if (query.step() != SQLITE_DONE)
                return false;
            query.reset();
        }
        return true;
    });
}

bool LibraryStore::undismiss(const QString& finding) {
    return transaction([&] {
        Query query(m_db, "DELETE FROM dismissals WHERE finding = ?1");
        query.bind(1, finding);
        return query.step() == SQLITE_DONE;
    });
}

std::vector<QString> LibraryStore::dismissals() {
    std::vector<QString> findings;
    if (!m_db)
        return findings;
    Query query(m_db, "SELECT DISTINCT finding FROM dismissals");
    while (query.step() == SQLITE_ROW)
        findings.push_back(query.text(0));
    return findings;
}

bool LibraryStore::keepsStatements() {
    if (!m_db)
        return true;
    Query query(m_db, "SELECT value FROM options WHERE name = 'keepHistory'");
    return query.step() != SQLITE_ROW || query.text(0) != u"0";
}

bool LibraryStore::setKeepsStatements(bool keep) {
    return remember(QStringLiteral("keepHistory"),
                    keep ? QStringLiteral("1") : QStringLiteral("0"));
}

QHash<QString, QString> LibraryStore::remembered() {
    QHash<QString, QString> options;
    if (!m_db)
        return options;
    Query query(m_db, "SELECT name, value FROM options");
    while (query.step() == SQLITE_ROW)
        options.insert(query.text(0), query.text(1));
    return options;
}

bool LibraryStore::remember(const QString& name, const QString& value) {
    if (!writable())
        return false;
    Query query(m_db, "INSERT OR REPLACE INTO options(name, value) VALUES(?1, ?2)");
    query.bind(1, name).bind(2, value);
    return query.step() == SQLITE_DONE || fail();
}
