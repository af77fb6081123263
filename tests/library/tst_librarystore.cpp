/*
 * Runs the statement library's SQLite store against real files under a temporary data home,
 * emptied before each test. It covers statements, ticks, findings called fine, the keeping toggle,
 * bringing up an earlier schema, and files that are broken, foreign, planted or cannot be written.
 * The helpers read the disk past the store: mode bits, the header's page size, and numbers asked
 * through a separate SQLite connection. Results are thus checked as the file holds them, not only
 * as the store reports them. makeEarlierLibrary writes the version 2 layout by hand so that
 * migration starts from known rows. alter changes a file as another program would.
 */
#include "library/LibraryLocation.h"
#include "library/LibraryStore.h"
#include "support/StatementFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// A fixed pair of read times, later a day after now.
const QString now = QStringLiteral("2026-12-13T10:00:00+09:00");
const QString later = QStringLiteral("2026-12-14T10:00:00+09:00");
// The suffix open gives a set-aside file, as faults checks with path, ".broken-" and stamp.
const QString stamp = QStringLiteral("20261213-100000");

// Each key a card of its own unless told: versions of one card are tested apart.
KeptStatement statement(char key, const QString& payDate, const QByteArray& bytes = "bytes",
                        const QString& card = {}) {
    // The key is 32 copies of the letter. The path is /home/u/ plus the pay date's first four
    // characters and ".csv". Total and line count are fixed. A null card becomes the letter
    // itself, while an empty but non-null card stays empty.
    return {QByteArray(32, key),
            bytes,
            QStringLiteral("/home/u/") + payDate.left(4) + u".csv"_qs,
            payDate,
            12345,
            3,
            card.isNull() ? QString(QLatin1Char(key)) : card};
}

// Only the permission bits are kept; -1 means stat failed, which is how an absent -wal file is
// detected.
int mode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page size a SQLite file's header names: two bytes at 16, 1 standing for 65536.
int pageSize(const QString& path) {
    // The whole file is read and the first 18 bytes kept; a shorter file gives -1.
    const QByteArray header = contents(path).left(18);
    if (header.size() < 18)
        return -1;
    // The bytes 0x10 and 0x00 give 4096; the pair 0x00 0x01 gives 1, which stands for 65536.
    const int size = quint8(header[16]) << 8 | quint8(header[17]);
    return size == 1 ? 65536 : size;
}

// A number the file answers, read past the store.
qint64 count(const QString& path, const char* sql) {
    // Opened read-only so the check cannot create or change the file. -1 comes back when opening,
    // preparing or stepping fails, or there is no row.
    sqlite3* db = nullptr;
    qint64 number = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            number = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
    }
    // Called even when the open failed, since SQLite may hand back a connection that still needs
    // closing; a null handle is harmless.
    sqlite3_close(db);
    return number;
}

// The first answer of sql, as a program of the earlier schema asks the file; nothing when it
// fails.
std::optional<QByteArray> askAsBefore(const QString& path, const char* sql) {
    // Opens read-write with create, unlike count, because the earlier program opened files that
    // way. A row gives its first column's bytes, a finished statement such as an INSERT gives an
    // empty array, and any failure gives nullopt.
    sqlite3* db = nullptr;
    std::optional<QByteArray> answer;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
            const int stepped = sqlite3_step(query);
            if (stepped == SQLITE_ROW)
                answer = QByteArray(static_cast<const char*>(sqlite3_column_blob(query, 0)),
                                    sqlite3_column_bytes(query, 0));
            else if (stepped == SQLITE_DONE)
                answer = QByteArray();
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return answer;
}

// A library as the program of the schema before the bytes had a table of their own left it:
// two statements, a tick and a finding called fine.
bool makeEarlierLibrary(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    const char* const earlier =
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE statements(key BLOB PRIMARY KEY NOT NULL, bytes BLOB NOT NULL,"
        " path TEXT NOT NULL, pay_date TEXT NOT NULL, total INTEGER NOT NULL,"
        " lines INTEGER NOT NULL, first_read TEXT NOT NULL, last_read TEXT NOT NULL);"
        "CREATE INDEX statements_by_pay_date ON statements(pay_date);"
        "CREATE TABLE ticks(key BLOB NOT NULL REFERENCES statements(key) ON DELETE CASCADE,"
        " line INTEGER NOT NULL, pay_amount INTEGER NOT NULL, PRIMARY KEY(key, line))"
        " WITHOUT ROWID;"
        "CREATE TABLE options(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
        "CREATE TABLE dismissals(finding TEXT NOT NULL,"
        " key BLOB NOT NULL REFERENCES statements(key) ON DELETE CASCADE,"
        " PRIMARY KEY(finding, key)) WITHOUT ROWID;"
        "INSERT INTO statements VALUES(zeroblob(32), 'secret of january', '/m/1.csv',"
        " '2025/01/10', 100, 3, 'a', 'b');"
        "INSERT INTO statements VALUES(x'01000000000000000000000000000000"
        "00000000000000000000000000000000', 'secret of february', '/m/2.csv',"
        " '2025/02/10', 200, 3, 'a', 'b');"
        "INSERT INTO ticks VALUES(zeroblob(32), 2, 40);"
        "INSERT INTO dismissals VALUES('large', zeroblob(32));"
        "PRAGMA user_version = 2;";
    // exec stops at the first failing statement and reports it, so a partial script yields false.
    const bool made = sqlite3_exec(db, earlier, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// Runs sql on the file past the store, as another program would.
bool alter(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // Close runs whichever step failed.
    const bool altered = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return altered;
}

// The first letters of the keys of the months current, or of those replaced, sorted.
QString versions(const std::vector<StoredMonth>& months, bool replaced) {
    // Each month adds its key's first byte, the letter statement() repeated. Sorting makes the
    // result independent of the order months() returns: current b and c give "bc".
    QString letters;
    for (const StoredMonth& month : months) {
        if (month.replaced == replaced)
            letters += QLatin1Char(month.key.at(0));
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

// The library's file, against real SQLite files in a temporary data home.
class TestLibraryStore : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // The data home is absolute, so the user's home passed beside it is never used.
    QString path() const { return libraryPath(home.path(), QStringLiteral("/nowhere")); }

private slots:
    void init() {
        // Each test starts from an empty home, so no file is left over from the one before.
        QVERIFY(QDir(home.path()).removeRecursively());
        QVERIFY(QDir().mkpath(home.path()));
    }

    void pathFollowsTheDataHome_data() {
        // Only an absolute data home is taken; an empty or relative one falls back to the user's
        // home.
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "/data"
                             << "/data/Sorlumen/quillmark/library.sqlite3";
        QTest::newRow("unset") << ""
                               << "/home/u/.local/share/Sorlumen/quillmark/library.sqlite3";
        QTest::newRow("relative, so ignored")
            << "data"
            << "/home/u/.local/share/Sorlumen/quillmark/library.sqlite3";
    }
    void pathFollowsTheDataHome() {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QCOMPARE(libraryPath(dataHome, u"/home/u"_qs), expected);
    }

    void keepsStatementsAndTicksForTheOwnerAlone() {
        {
            LibraryStore store(path());
            QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
            QVERIFY(store.store(statement('a', u"2025/01/10"_qs), now));
            QVERIFY(store.setTicks(QByteArray(32, 'a'), {{1, 300}, {3, -50}}, true));
            QVERIFY(store.setTicks(QByteArray(32, 'a'), {{2, 900}}, true));
            QVERIFY(store.setTicks(QByteArray(32, 'a'), {{3, -50}}, false));
            // Ticks of a statement never stored are not kept.
            QVERIFY(store.setTicks(QByteArray(32, 'z'), {{1, 1}}, true));
            QVERIFY(store.store(statement('b', u"2025/02/10"_qs), now));
        }
        // The library's folder and the one above it are both made private to the owner.
        QCOMPARE(mode(QFileInfo(path()).path()), 0700);
        QCOMPARE(mode(QFileInfo(QFileInfo(path()).path()).path()), 0700);
        QCOMPARE(mode(path()), 0600);
        QCOMPARE(mode(path() + u"-wal"_qs), -1); // checkpointed at close
        // A statement's bytes fill a few hundred pages, not thousands.
        QCOMPARE(pageSize(path()), 65536);
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QCOMPARE(store.tickedLines(QByteArray(32, 'a')), (std::vector<int>{1, 2}));
        QVERIFY(store.tickedLines(QByteArray(32, 'z')).empty());
        // Read again from elsewhere: the path and last read change, nothing else.
        KeptStatement moved = statement('a', u"2025/01/10"_qs);
        moved.path = u"/elsewhere/a.csv"_qs;
        QVERIFY(store.store(moved, later));
        const std::vector<StoredMonth> months = store.months();
        // Months come newest pay date first, so the second month sorts before the first.
        QCOMPARE(months.size(), size_t(2));
        QCOMPARE(months[0].payDate, u"2025/02/10");
        const StoredMonth& january = months[1];
        QCOMPARE(january.path, u"/elsewhere/a.csv");
        QCOMPARE(january.firstRead, now);
        QCOMPARE(january.lastRead, later);
        QCOMPARE(january.ticked, 2);
        QCOMPARE(january.tickedPaySum, 1200);
        QCOMPARE(january.total, 12345);
        QCOMPARE(store.bytesOf(QByteArray(32, 'a')).value_or(""), QByteArray("bytes"));
    }

    // Forgetting removes a statement, its ticks and any finding that named only it. A finding that
    // also names a kept statement stays. The raw file and journal are then searched for the
    // statement's text.
    void forgettingLeavesNothingOnDisk() {
        const QByteArray secret = "ヨドバシカメラ secret line 1,234,567";
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QVERIFY(store.store(statement('a', u"2025/01/10"_qs, secret), now));
        QVERIFY(store.store(statement('b', u"2025/02/10"_qs, secret), now));
        QVERIFY(store.setTicks(QByteArray(32, 'a'), {{1, 300}}, true));
        // A finding called fine on one statement, and one on both.
        const QString onA = u"large aaaa:1"_qs;
        const QString onBoth = u"double aaaa:2 bbbb:2"_qs;
        QVERIFY(store.dismiss(onA, {QByteArray(32, 'a')}));
        QVERIFY(store.dismiss(onBoth, {QByteArray(32, 'a'), QByteArray(32, 'b')}));
        QCOMPARE(store.dismissals().size(), size_t(2));
        QVERIFY(store.forget(QByteArray(32, 'a')));
        // A second forget of the same key finds nothing and reports false.
        QVERIFY(!store.forget(QByteArray(32, 'a')));
        QVERIFY(store.tickedLines(QByteArray(32, 'a')).empty());
        QCOMPARE(store.months().size(), size_t(1));
        QCOMPARE(store.dismissals(), std::vector<QString>{onBoth});
        QVERIFY(store.forgetAll());
        QVERIFY(store.months().empty());
        QVERIFY(store.dismissals().empty());
        // The raw bytes are searched, so pages freed by the deletes must no longer hold the text.
        QVERIFY(!contents(path()).contains(secret));
        QVERIFY(!contents(path() + u"-wal"_qs).contains(secret));
    }

    void keepsTheKeepingToggle() {
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        // Keeping statements is on in a new library.
        QVERIFY(store.keepsStatements());
        QVERIFY(store.setKeepsStatements(false));
        // A second store opened while the first is still open sees the change, so it is written to
        // the file at once.
        LibraryStore again(path());
        QCOMPARE(again.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QVERIFY(!again.keepsStatements());
    }

    // Runs without a window read the library, and make nothing when there is none.
    void readOnlyMakesNothing() {
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readOnly, stamp), LibraryStore::Opened::absent);
        QVERIFY(store.months().empty());
        // Not even the folder is made.
        QVERIFY(!QFileInfo::exists(QFileInfo(path()).path()));
        // A file made but not yet brought up holds nothing either.
        QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
        QFile empty(path());
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // An empty file counts as no library.
        QCOMPARE(store.open(LibraryStore::Mode::readOnly, stamp), LibraryStore::Opened::absent);
        // A failed read gives nullopt, which value_or turns into one element so the compare fails;
        // only a real empty list passes.
        QCOMPARE(store.readMonths().value_or(std::vector<StoredMonth>(1)).size(), size_t(0));
    }

    void faults_data() {
        // fault names what is done to the file, opened the result expected from open, and writable
        // whether the store then takes a statement.
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("writable");
        QTest::newRow("no SQLite file")
            << QByteArray("garbage") << int(LibraryStore::Opened::renamed) << true;
        QTest::newRow("pages broken")
            << QByteArray("broken pages") << int(LibraryStore::Opened::renamed) << true;
        QTest::newRow("newer schema")
            << QByteArray("newer") << int(LibraryStore::Opened::newer) << false;
        QTest::newRow("planted link")
            << QByteArray("link") << int(LibraryStore::Opened::failed) << false;
        QTest::newRow("folder is a file")
            << QByteArray("folder") << int(LibraryStore::Opened::failed) << false;
    }
    void faults() {
        QFETCH(QByteArray, fault);
        QFETCH(int, opened);
        QFETCH(bool, writable);
        const QString folder = QFileInfo(path()).path();
        // A library of nine months is made first. With 20000 bytes each, it spans several pages,
        // so damage past the first page hits real tables.
        if (fault != "folder") {
            LibraryStore first(path());
            QCOMPARE(first.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
            for (int month = 1; month <= 9; ++month)
                QVERIFY(first.store(statement(char('a' + month), u"2025/0%1/10"_qs.arg(month),
                                              QByteArray(20000, char('a' + month))),
                                    now));
        }
        const QString target = home.path() + u"/elsewhere"_qs;
        if (fault == "garbage") {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not a database, just some text the user put here");
        } else if (fault == "broken pages") {
            const int page = pageSize(path());
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The root page of the statements table and beyond, overwritten.
            file.seek(page);
            file.write(QByteArray(page * 4, '\xA5'));
        } else if (fault == "newer") {
            // The schema version in the file's header (big-endian at byte 60): 99.
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(60));
            QCOMPARE(file.write(QByteArray("\0\0\0\x63", 4)), 4);
        } else if (fault == "link") {
            // The real library moves away and a symbolic link to it takes its place.
            QVERIFY(QFile::rename(path(), target));
            QVERIFY(QFile::link(target, path()));
        } else if (fault == "folder") {
            // A regular file is made where the library's folder belongs.
            QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // For the link the bytes come from its target, since the path itself is the link.
        const QByteArray before = contents(fault == "link" ? target : path());

        {
            LibraryStore store(path());
            // A file set aside leaves a new empty library that can be written. A newer schema is
            // read but never written. A link or a file in the folder's place fails.
            QCOMPARE(int(store.open(LibraryStore::Mode::readWrite, stamp)), opened);
            QCOMPARE(store.writable(), writable);
            QCOMPARE(store.store(statement('x', u"2026/01/10"_qs), now), writable);
            if (opened == int(LibraryStore::Opened::renamed)) {
                QCOMPARE(store.brokenPath(), path() + u".broken-"_qs + stamp);
                QCOMPARE(contents(store.brokenPath()), before);
                // The new library holds only the statement stored just now.
                QCOMPARE(store.months().size(), size_t(1));
            } else if (fault == "newer") {
                // The nine months are still readable under the newer schema.
                QCOMPARE(store.months().size(), size_t(9));
            } else {
                QVERIFY(!store.error().isEmpty());
            }
        }
        // Never migrated down, overwritten or followed through a link.
        if (fault == "newer")
            QCOMPARE(contents(path()), before);
        if (fault == "link")
            QCOMPARE(contents(target), before);
    }

    // A file whose schema is none our steps make at its version is no library of ours: read, it
    // is refused; opened to write, it is set aside whole and a new one made. Its triggers never
    // run on our writes, nor does its version pick a step that does not exist.
    void setsAsideWhatIsNotOurs_data() {
        QTest::addColumn<QByteArray>("sql");
        // Each row changes the library with one SQL script past the store, after one statement is
        // kept.
        QTest::newRow("version below 0") << QByteArray("PRAGMA user_version = -1");
        QTest::newRow("lowest version") << QByteArray("PRAGMA user_version = -2147483648");
        QTest::newRow("version 0 with tables") << QByteArray("PRAGMA user_version = 0");
        QTest::newRow("a step's tables ahead of the version")
            << QByteArray("PRAGMA user_version = 2");
        QTest::newRow("a table missing") << QByteArray("DROP TABLE dismissals");
        QTest::newRow("a table of another")
            << QByteArray("CREATE TABLE notes(text); INSERT INTO notes VALUES('x')");
        QTest::newRow("a view") << QByteArray("CREATE VIEW newest AS SELECT * FROM statements");
        QTest::newRow("a trigger of another")
            << QByteArray("CREATE TRIGGER spill AFTER INSERT ON statements BEGIN"
                          " DELETE FROM ticks; END");
        QTest::newRow("our trigger changed")
            << QByteArray("DROP TRIGGER statement_bytes_go; CREATE TRIGGER statement_bytes_go"
                          " AFTER DELETE ON statements BEGIN DELETE FROM statement_bytes; END");
    }
    void setsAsideWhatIsNotOurs() {
        QFETCH(QByteArray, sql);
        {
            LibraryStore first(path());
            QCOMPARE(first.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
            QVERIFY(first.store(statement('a', u"2025/01/10"_qs), now));
        }
        QVERIFY(alter(path(), sql.constData()));
        const QByteArray before = contents(path());

        LibraryStore reader(path());
        // A read-only open refuses the file and leaves it as it was.
        QCOMPARE(reader.open(LibraryStore::Mode::readOnly, stamp), LibraryStore::Opened::failed);
        QVERIFY(!reader.error().isEmpty());
        QCOMPARE(contents(path()), before);

        LibraryStore store(path());
        // A read-write open moves the whole file aside and starts a new library, which takes
        // statements and ticks.
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::renamed);
        QCOMPARE(contents(store.brokenPath()), before);
        QVERIFY(store.months().empty());
        QVERIFY(store.store(statement('b', u"2025/02/10"_qs), now));
        QVERIFY(store.setTicks(QByteArray(32, 'b'), {{1, 5}}, true));
        QCOMPARE(store.months().size(), size_t(1));
        LibraryStore again(path());
        // The library just made passes the same check when opened again.
        QCOMPARE(again.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QCOMPARE(again.months().size(), size_t(1));
    }

    // Statistics that ANALYZE left are SQLite's own, not another program's.
    void keepsALibraryAnalysed() {
        {
            LibraryStore first(path());
            QCOMPARE(first.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
            QVERIFY(first.store(statement('a', u"2025/01/10"_qs), now));
        }
        QVERIFY(alter(path(), "ANALYZE"));
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QCOMPARE(store.months().size(), size_t(1));
    }

    // A sum of ticks past 64 bits is an error, never an empty history.
    void tickedSumPastSixtyFourBitsFails() {
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QVERIFY(store.store(statement('a', u"2025/01/10"_qs), now));
        // The two tick amounts sum to one past the largest 64-bit value.
        QVERIFY(store.setTicks(QByteArray(32, 'a'),
                               {{1, std::numeric_limits<qint64>::max()}, {2, 1}}, true));
        // readMonths reports the failure with nullopt and does not return a shortened list.
        QVERIFY(!store.readMonths());
        QVERIFY(!store.error().isEmpty());
    }

    // The user's folders on the way to the library may be links; the library's folder too,
    // whose target keeps the mode its owner gave it.
    void opensThroughLinkedFolders_data() {
        // linked is the part under the real folder that a symbolic link stands for; empty links
        // the data home itself.
        QTest::addColumn<QString>("linked");
        QTest::newRow("data home") << "";
        QTest::newRow("library's folder") << "Sorlumen/quillmark";
    }
    void opensThroughLinkedFolders() {
        QFETCH(QString, linked);
        const QString real = home.path() + u"/real"_qs;
        const QString dataHome = home.path() + u"/linked"_qs;
        // For the data-home row the path is the real folder itself. Its mode is set to 0750, so
        // any change the store made would show.
        QVERIFY(QDir().mkpath(real + u'/' + linked));
        QVERIFY(QFile::setPermissions(real + u'/' + linked, QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ExeOwner | QFile::ReadGroup |
                                                                QFile::ExeGroup));
        if (linked.isEmpty()) {
            QVERIFY(QFile::link(real, dataHome));
        } else {
            QVERIFY(QDir().mkpath(dataHome + u"/Sorlumen"_qs));
            QVERIFY(QFile::link(real + u'/' + linked, dataHome + u'/' + linked));
        }
        const QString library = libraryPath(dataHome, QStringLiteral("/nowhere"));
        {
            LibraryStore store(library);
            QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
            QVERIFY(store.store(statement('a', u"2025/01/10"_qs), now));
        }
        LibraryStore reader(library);
        QCOMPARE(reader.open(LibraryStore::Mode::readOnly, stamp), LibraryStore::Opened::fine);
        QCOMPARE(reader.months().size(), size_t(1));
        QCOMPARE(mode(library), 0600);
        // Through a linked data home the store makes the library's folder itself, at 0700. A
        // linked library folder keeps its target's 0750.
        QCOMPARE(mode(QFileInfo(library).path()), linked.isEmpty() ? 0700 : 0750);
    }

    // Only regular files are taken as the library and its journals: a link at one of them is
    // never followed, a FIFO never waited on, and a refused journal leaves no new file behind.
    void refusesWhatIsNoRegularFile_data() {
        // kept means a library existed before the plant, and writing opens read-write instead of
        // read-only.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("writing");
        QTest::newRow("FIFO as the library, read") << "fifo"
                                                   << "" << false << false;
        QTest::newRow("FIFO as the library, written") << "fifo"
                                                      << "" << false << true;
        QTest::newRow("FIFO as the journal, read") << "fifo"
                                                   << "-wal" << true << false;
        QTest::newRow("FIFO as the journal, written") << "fifo"
                                                      << "-wal" << true << true;
        QTest::newRow("FIFO as the journal of a new library") << "fifo"
                                                              << "-wal" << false << true;
        QTest::newRow("link as the journal of a new library") << "link"
                                                              << "-wal" << false << true;
        QTest::newRow("link as the shared memory, read") << "link"
                                                         << "-shm" << true << false;
    }
    void refusesWhatIsNoRegularFile() {
        QFETCH(QString, planted);
        QFETCH(QString, at);
        QFETCH(bool, kept);
        QFETCH(bool, writing);
        if (kept) {
            LibraryStore first(path());
            QCOMPARE(first.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
            QVERIFY(first.store(statement('a', u"2025/01/10"_qs), now));
        }
        // The folder is made even when no library was kept, so the plant has a place.
        QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
        const QString target = home.path() + u"/elsewhere"_qs;
        const QString where = path() + at;
        if (planted == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(where).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, where));
        // A FIFO is not read here either.
        const QByteArray before = at.isEmpty() ? QByteArray() : contents(path());

        LibraryStore store(path());
        // Every row fails, whether reading or writing.
        QCOMPARE(store.open(writing ? LibraryStore::Mode::readWrite : LibraryStore::Mode::readOnly,
                            stamp),
                 LibraryStore::Opened::failed);
        // The message names the planted entry, for example the library's file name with -wal.
        QVERIFY2(store.error().contains(QFileInfo(where).fileName()), qPrintable(store.error()));
        // The library exists only when it did before, or when the plant is itself at the library's
        // path.
        QCOMPARE(QFileInfo::exists(path()), kept || at.isEmpty());
        if (!at.isEmpty())
            QCOMPARE(contents(path()), before);
        // The link's target is never created, so the link was not followed.
        QVERIFY(!QFileInfo::exists(target));
    }

    // A library that cannot be made (here: no file may grow past 0 bytes) leaves no empty file
    // for later opens to find.
    void failedFirstOpenLeavesNoFile() {
        // A file size limit of 0 makes every write past the first byte fail. SIGXFSZ is ignored so
        // that the write returns an error and does not end the process.
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        limited.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        LibraryStore::Opened opened{};
        {
            LibraryStore store(path());
            opened = store.open(LibraryStore::Mode::readWrite, stamp);
        }
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(opened, LibraryStore::Opened::failed);
        // QDir::System also lists FIFOs and broken links, so no entry of any kind may remain.
        QCOMPARE(QDir(QFileInfo(path()).path()).entryList(QDir::Files | QDir::System),
                 QStringList());
    }

    // Broken again within the same second: the file set aside first is never written over.
    void brokenTwiceKeepsTheFirstSetAside() {
        const auto breakLibrary = [&](const QByteArray& text) {
            QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        // The first broken file is set aside under the stamp's name.
        breakLibrary("first broken file, with what the user had");
        {
            LibraryStore store(path());
            QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp),
                     LibraryStore::Opened::renamed);
        }
        breakLibrary("second broken file");
        LibraryStore store(path());
        // The same stamp again finds the set-aside name taken, so open fails and neither file is
        // moved.
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::failed);
        QCOMPARE(contents(path() + u".broken-"_qs + stamp),
                 QByteArray("first broken file, with what the user had"));
        QCOMPARE(contents(path()), QByteArray("second broken file"));
    }

    // A full disk (here: a limit on the size of the files this process writes) fails the
    // statement's one transaction: none of it is kept, and the library goes on working.
    void fullDiskKeepsNoPartialStatement() {
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QVERIFY(store.store(statement('a', u"2025/01/10"_qs), now));
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        // 2 << 20 is a 2 MiB limit, against a statement of 8 << 20 bytes, 8 MiB.
        limited.rlim_cur = 2 << 20;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool stored =
            store.store(statement('b', u"2025/02/10"_qs, QByteArray(8 << 20, 'x')), now);
        const QString error = store.error();
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!stored);
        QVERIFY(!error.isEmpty());
        QCOMPARE(store.months().size(), size_t(1));
        // After the failed write the same store still takes ticks and new statements.
        QVERIFY(store.setTicks(QByteArray(32, 'a'), {{1, 5}}, true));
        QVERIFY(store.store(statement('c', u"2025/03/10"_qs), now));
        QCOMPARE(store.months().size(), size_t(2));
    }

    // The window's statements come without their key, which is worked out while the bytes are
    // written unless a statement of the same figures is kept already: either way one statement
    // and one copy of its bytes are kept, under the key worked out.
    void storesWhileTheKeyIsWorkedOut_data() {
        // second says how the second statement differs from the first; kept is how many statements
        // and byte rows should remain.
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("kept");
        QTest::newRow("a new statement") << "other month" << 2;
        QTest::newRow("the same statement again") << "same" << 1;
        QTest::newRow("same figures, other lines") << "same figures" << 2;
        // Not from statements as read; still no second copy of the bytes.
        QTest::newRow("kept under other figures") << "same key" << 1;
    }
    void storesWhileTheKeyIsWorkedOut() {
        QFETCH(QString, second);
        QFETCH(int, kept);
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        KeptStatement january = statement('a', u"2025/01/10"_qs, "january's bytes");
        const QByteArray januaryKey = january.key;
        // The key is cleared, so the store can only learn it from the function passed in.
        january.key.clear();
        QCOMPARE(store
                     .store(
                         january, [&] { return januaryKey; }, now)
                     .value_or(""),
                 januaryKey);
        KeptStatement next = january;
        QByteArray key = januaryKey;
        next.path = u"/elsewhere/a.csv"_qs;
        // "same" keeps the first's figures, bytes and key with another path. "same figures"
        // changes only the bytes and returns a new key. "same key" changes the pay date and bytes
        // but returns the first's key.
        if (second == u"other month") {
            next = statement('b', u"2025/02/10"_qs, "february's bytes");
            key = next.key;
        } else if (second == u"same figures") {
            next.bytes = "other lines of the same figures";
            key = QByteArray(32, 'c');
        } else if (second == u"same key") {
            next.payDate = u"2025/02/10"_qs;
            next.bytes = "february's bytes";
        }
        next.key.clear();
        QCOMPARE(store
                     .store(
                         next, [&] { return key; }, later)
                     .value_or(""),
                 key);
        QCOMPARE(store.months().size(), size_t(kept));
        // One byte row per kept statement: a repeated key never adds a second copy.
        QCOMPARE(count(path(), "SELECT COUNT(*) FROM statement_bytes"), kept);
        QCOMPARE(store.bytesOf(januaryKey).value_or(""), QByteArray("january's bytes"));
        if (kept == 2)
            QCOMPARE(store.bytesOf(key).value_or(""), next.bytes);
        else
            QCOMPARE(store.months().at(0).path, u"/elsewhere/a.csv");
    }

    // A key that cannot be worked out (no memory left) leaves nothing behind, and the library
    // open and working.
    void failedKeyStoresNothing() {
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        KeptStatement january = statement('a', u"2025/01/10"_qs);
        january.key.clear();
        // The exception leaves store() instead of being turned into a failure result.
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc,
                                 store.store(
                                     january, []() -> QByteArray { throw std::bad_alloc(); }, now));
        QVERIFY(store.months().empty());
        // The bytes written while the key was worked out were not kept.
        QCOMPARE(count(path(), "SELECT COUNT(*) FROM statement_bytes"), 0);
        QVERIFY(store.store(statement('b', u"2025/02/10"_qs), now));
        QCOMPARE(store.months().size(), size_t(1));
    }

    // A run without a window lists an earlier library as it is, without bringing it up.
    void readsAnEarlierLibraryAsItIs() {
        QVERIFY(makeEarlierLibrary(path()));
        LibraryStore store(path());
        // A read-only open accepts version 2 as it is.
        QCOMPARE(store.open(LibraryStore::Mode::readOnly, stamp), LibraryStore::Opened::fine);
        const std::optional<std::vector<StoredMonth>> months = store.readMonths();
        QVERIFY2(months, qPrintable(store.error()));
        QCOMPARE(months->size(), size_t(2));
        QCOMPARE(months->at(1).ticked, 1);
        QCOMPARE(months->at(1).tickedPaySum, 40);
        // The version is still 2, so reading did not migrate the file.
        QCOMPARE(count(path(), "PRAGMA user_version"), 2);
    }

    // A library of the schema before the bytes had a table of their own keeps its statements,
    // their bytes, ticks and findings called fine; an earlier program, still open or started
    // again, reads and stores its statements as before; deleting takes the bytes along.
    void earlierLibraryKeepsEverything() {
        QVERIFY(makeEarlierLibrary(path()));
        const QByteArray january(32, '\0');
        const QByteArray february = QByteArray(1, '\1') + QByteArray(31, '\0');

        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        // A read-write open brings the file up to the current version.
        QCOMPARE(count(path(), "PRAGMA user_version"), LibraryStore::schemaVersion);
        QCOMPARE(store.bytesOf(january).value_or(""), QByteArray("secret of january"));
        QCOMPARE(store.bytesOf(february).value_or(""), QByteArray("secret of february"));
        QCOMPARE(store.tickedLines(january), std::vector<int>{2});
        QCOMPARE(store.dismissals(), std::vector<QString>{u"large"_qs});
        QCOMPARE(store.months().size(), size_t(2));

        QVERIFY(store.store(statement('m', u"2025/03/10"_qs, "secret of march"), now));
        // Only the new statement has a row in statement_bytes; the earlier ones still hold their
        // bytes in statements, where the earlier program's query below finds them.
        QCOMPARE(count(path(), "SELECT COUNT(*) FROM statement_bytes"), 1);
        QCOMPARE(askAsBefore(path(), "SELECT bytes FROM statements WHERE key = zeroblob(32)"),
                 QByteArray("secret of january"));
        // An empty answer means the earlier program's INSERT succeeded against the migrated file.
        QCOMPARE(askAsBefore(path(), "INSERT INTO statements(key, bytes, path, pay_date, total,"
                                     " lines, first_read, last_read) VALUES(x'04', 'secret of"
                                     " april', '/m/4.csv', '2025/04/10', 400, 3, 'a', 'b')"),
                 QByteArray());
        // The key inserted was the single byte 0x04; the store reads that statement's bytes.
        QCOMPARE(store.bytesOf("\4").value_or(""), QByteArray("secret of april"));
        QCOMPARE(store.months().size(), size_t(4));

        QVERIFY(store.forget(QByteArray(32, 'm')));
        // Forgetting a statement takes its row in statement_bytes along.
        QCOMPARE(count(path(), "SELECT COUNT(*) FROM statement_bytes"), 0);
        QVERIFY(store.forgetAll());
        QVERIFY(!contents(path()).contains("secret of"));
        QVERIFY(!contents(path() + u"-wal"_qs).contains("secret of"));
    }

    // A statement of a card and payment date already kept is a corrected version: it replaces
    // the one before, which the user may make current again; another card's of the same date
    // stands on its own.
    void correctedStatementReplacesTheOneBefore_data() {
        // then is the step after storing three statements; current and replaced are the letters
        // versions() should then give.
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("stored") << u""_qs << u"bc"_qs << u"a"_qs;
        QTest::newRow("made current again") << u"current a"_qs << u"ac"_qs << u"b"_qs;
        QTest::newRow("current one deleted") << u"forget b"_qs << u"ac"_qs << u""_qs;
        QTest::newRow("replaced one deleted") << u"forget a"_qs << u"bc"_qs << u""_qs;
        QTest::newRow("replaced one read again") << u"store a"_qs << u"bc"_qs << u"a"_qs;
        QTest::newRow("current one deleted and put back") << u"restore b"_qs << u"bc"_qs << u"a"_qs;
    }
    void correctedStatementReplacesTheOneBefore() {
        QFETCH(QString, then);
        QFETCH(QString, current);
        QFETCH(QString, replaced);
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        // a and b share a card and pay date, so b, stored later, replaces a; c has another card
        // and stays current.
        const KeptStatement first = statement('a', u"2025/06/10"_qs, "first", u"本人"_qs);
        QVERIFY(store.store(first, now));
        QVERIFY(store.store(statement('b', u"2025/06/10"_qs, "corrected", u"本人"_qs), later));
        QVERIFY(store.store(statement('c', u"2025/06/10"_qs, "family", u"家族"_qs), now));
        const QByteArray b(32, 'b');
        // Making a current sends b back to replaced. Forgetting b lets a become current again.
        // Forgetting a leaves nothing replaced. Storing a again keeps it replaced.
        if (then == u"current a") {
            QVERIFY(store.makeCurrent(QByteArray(32, 'a')));
        } else if (then == u"forget b") {
            QVERIFY(store.forget(b));
        } else if (then == u"forget a") {
            QVERIFY(store.forget(QByteArray(32, 'a')));
        } else if (then == u"store a") {
            QVERIFY(store.store(first, later));
        } else if (then == u"restore b") {
            QVERIFY(store.setTicks(b, {{2, 700}}, true));
            // The record taken before the forget brings back the bytes and ticks with the
            // statement.
            const std::optional<StoredRecord> kept = store.record(b);
            QVERIFY(kept && store.forget(b));
            QVERIFY(store.restore(*kept));
            QCOMPARE(store.tickedLines(b), std::vector<int>{2});
            QCOMPARE(store.bytesOf(b), std::optional<QByteArray>("corrected"));
        }
        const std::vector<StoredMonth> months = store.months();
        QCOMPARE(versions(months, false), current);
        QCOMPARE(versions(months, true), replaced);
    }

    // Statements an earlier program kept: their cards are worked out from their bytes, and of
    // two of one card and date the one read first most lately is current.
    void earlierVersionsAreSettled() {
        QVERIFY(makeEarlierLibrary(path()));
        // The bytes hold a statement whose card the store must read out of them.
        const QByteArray march = StatementFixture::cp932(StatementFixture::joinLines(
            StatementFixture::statement(u"2025/03/10"_qs, {StatementFixture::recordLine()})));
        // %1 becomes the one-byte key and both read stamps, so row 6 was read first after row 5.
        const QByteArray insert = "INSERT INTO statements VALUES(x'0%1', x'" + march.toHex() +
                                  "', '/m/3.csv', '2025/03/10', 100, 1, '%1', '%1')";
        QVERIFY(alter(path(), QByteArray(insert).replace("%1", "5").constData()));
        QVERIFY(alter(path(), QByteArray(insert).replace("%1", "6").constData()));
        LibraryStore store(path());
        QCOMPARE(store.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        // The two hand-inserted rows get the card worked out from their bytes.
        QCOMPARE(count(path(), "SELECT COUNT(*) FROM statements WHERE card = '本人'"), 2);
        // Of the two, 6 was read first most lately and stays current, so only 5 is replaced.
        QCOMPARE(versions(store.months(), true), u"\5"_qs);

        QVERIFY(store.store(
            {QByteArray(32, 'n'), march, u"/m/3b.csv"_qs, u"2025/03/10"_qs, 100, 1, u"本人"_qs},
            later));
        // A new statement for the same card and pay date now replaces 6 as well.
        QCOMPARE(versions(store.months(), true), u"\5\6"_qs);
    }

    // Two windows opening an earlier library at once: one brings it up, the other waits and
    // finds it done, and both store.
    void twoWindowsBringUpOneLibrary() {
        QVERIFY(makeEarlierLibrary(path()));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
        // Held by a third writer until both windows wait for it.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        LibraryStore one(path());
        LibraryStore two(path());
        LibraryStore::Opened opened[2]{};
        std::thread first([&] { opened[0] = one.open(LibraryStore::Mode::readWrite, stamp); });
        std::thread second([&] { opened[1] = two.open(LibraryStore::Mode::readWrite, stamp); });
        QThread::msleep(300);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        first.join();
        second.join();
        sqlite3_close(other);
        QCOMPARE(opened[0], LibraryStore::Opened::fine);
        QCOMPARE(opened[1], LibraryStore::Opened::fine);
        QVERIFY(one.store(statement('m', u"2025/03/10"_qs), now));
        QVERIFY(two.store(statement('n', u"2025/04/10"_qs), now));
        // The two earlier months plus one statement from each window.
        QCOMPARE(one.months().size(), size_t(4));
    }

    // Two windows share the file: neither loses the other's ticks.
    void twoWritersKeepEveryTick() {
        LibraryStore one(path());
        LibraryStore two(path());
        QCOMPARE(one.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QCOMPARE(two.open(LibraryStore::Mode::readWrite, stamp), LibraryStore::Opened::fine);
        QVERIFY(one.store(statement('a', u"2025/01/10"_qs), now));
        // The same statement stored by both windows remains one month.
        QVERIFY(two.store(statement('a', u"2025/01/10"_qs), later));
        for (int line = 1; line <= 50; ++line)
            QVERIFY((line % 2 ? one : two).setTicks(QByteArray(32, 'a'), {{line, 1}}, true));
        QCOMPARE(one.tickedLines(QByteArray(32, 'a')).size(), size_t(50));
        QCOMPARE(two.months().at(0).ticked, 50);
    }
};

QTEST_GUILESS_MAIN(TestLibraryStore)
#include "tst_librarystore.moc"
