/*
 * Runs the program as separate processes against a library under a temporary data home, and checks
 * the status, output and messages of its history listing and forgetting, and that failing runs
 * leave no library behind. Libraries are prepared in-process through LibraryStore before a run.
 * Some are then damaged by rewriting header bytes, or replaced outright by a FIFO. init empties
 * the home before every test, so each test starts without a library. main also serves as a child
 * process: when QUILLMARK_TICK_BURST names a path, it ticks into that library forever instead of
 * running the tests, and the kill test relies on this.
 */
#include "library/LibraryLocation.h"
#include "library/LibraryStore.h"

#include "support/ProgramRun.h"
#include <QDir>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <limits>

namespace {

// One fixed timestamp serves as both first and last read time of every stored statement, so the
// listed JSON can be compared byte for byte.
const QString now = QStringLiteral("2026-12-13T10:00:00+09:00");

// A process that ticks one line a transaction until it is killed.
[[noreturn]] void tickForever(const QString& path) {
    // The loop never ends, so this process stops only when a signal kills it; each setTicks call
    // ticks one more line, numbered from 1 upward, on the key of 32 'a' bytes.
    LibraryStore store(path);
    store.open(LibraryStore::Mode::readWrite, QStringLiteral("0"));
    for (int line = 1;; ++line)
        store.setTicks(QByteArray(32, 'a'), {{line, 100}}, true);
}

} // namespace

// The program's runs on the statement library, as processes.
class TestLibraryRuns : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // The library file that belongs to the temporary home, as libraryPath resolves it.
    QString library() const { return libraryPath(home.path(), {}); }

    using Ran = ProgramRun;
    Ran run(const QStringList& arguments) {
        // Runs the built program with the temporary home as its data home; the ProgramRun holds
        // the exit status, stdout and stderr.
        return runProgram(QUILLMARK_PROGRAM, arguments, home.path());
    }

private slots:
    // Removes and recreates the home so that no library or statement file from an earlier test
    // remains.
    void init() {
        QVERIFY(QDir(home.path()).removeRecursively());
        QVERIFY(QDir().mkpath(home.path()));
    }

    // Without a library, listing succeeds with an empty list, a malformed statement fails with 1,
    // and forgetting a well-formed key fails with 1 and a message; none of them creates anything.
    void emptyWithoutALibraryAndMakesNone() {
        const Ran listed = run({u"--history"_qs});
        QCOMPARE(listed.status, 0);
        QCOMPARE(listed.out, QByteArray("{\"months\": [], \"count\": 0}\n"));
        // An empty home shows that listing created neither the library nor its directory.
        QVERIFY(QDir(home.path()).isEmpty());
        // The runs that read statements store nothing either.
        QFile statement(home.filePath(u"202501meisai.csv"_qs));
        QVERIFY(statement.open(QIODevice::WriteOnly));
        statement.write(",,\"x\"\r\n");
        statement.close();
        QCOMPARE(run({u"--json"_qs, statement.fileName()}).status, 1);
        QVERIFY(!QFileInfo::exists(home.filePath(u"Sorlumen"_qs)));
        const Ran forgot = run({u"--history-forget"_qs, u"0"_qs.repeated(64)});
        QCOMPARE(forgot.status, 1);
        QVERIFY(!forgot.err.isEmpty());
        QVERIFY(!QFileInfo::exists(home.filePath(u"Sorlumen"_qs)));
    }

    void listsAndForgets() {
        {
            LibraryStore store(library());
            QCOMPARE(store.open(LibraryStore::Mode::readWrite), LibraryStore::Opened::fine);
            QVERIFY(store.store(
                {QByteArray(32, '\x01'), "b", u"/m/\"1\".csv"_qs, u"2025/01/10"_qs, 3000000000, 3},
                now));
            QVERIFY(store.store(
                {QByteArray(32, '\xab'), "b", u"/m/2.csv"_qs, u"2025/02/10"_qs, 5, 1}, now));
            QVERIFY(store.setTicks(QByteArray(32, '\x01'), {{1, 2147483647}, {2, 2}}, true));
        }
        // The lowercase hex of the 32 bytes of 0x01, which is the first statement's key.
        const QByteArray january = "01" + QByteArray("01").repeated(31);
        // Months come newest pay date first; January's ticked pay sum is 2147483647 + 2 =
        // 2147483649, so sums go past 32 bits, and the quotes in its path are escaped in the JSON.
        const Ran listed = run({u"--history"_qs});
        QCOMPARE(listed.status, 0);
        QCOMPARE(listed.out,
                 "{\"months\": [{\"payDate\": \"2025/02/10\", \"total\": 5, \"lines\": 1, "
                 "\"ticked\": 0, \"tickedPaySum\": 0, \"path\": \"/m/2.csv\", \"sha256\": \"" +
                     QByteArray("ab").repeated(32) + "\", \"firstRead\": \"" + now.toLatin1() +
                     "\", \"lastRead\": \"" + now.toLatin1() +
                     "\"}, {\"payDate\": \"2025/01/10\", \"total\": 3000000000, \"lines\": 3, "
                     "\"ticked\": 2, \"tickedPaySum\": 2147483649, \"path\": \"/m/\\\"1\\\".csv\", "
                     "\"sha256\": \"" +
                     january + "\", \"firstRead\": \"" + now.toLatin1() + "\", \"lastRead\": \"" +
                     now.toLatin1() + "\"}], \"count\": 2}\n");
        // Forgetting accepts the key in upper-case hex; forgetting it a second time finds nothing
        // and gives 1, and a text that is no key gives 2.
        QCOMPARE(run({u"--history-forget"_qs, QString::fromLatin1(january).toUpper()}).status, 0);
        QCOMPARE(run({u"--history-forget"_qs, QString::fromLatin1(january)}).status, 1);
        QCOMPARE(run({u"--history-forget"_qs, u"xyz"_qs}).status, 2);
        QVERIFY(run({u"--history"_qs}).out.endsWith("\"count\": 1}\n"));
    }

    // A library that cannot be read as it is fails the run with a word why, and the runs never
    // wait on a FIFO, nor take a newer library's statement for an unknown one.
    void refusedLibrariesAreTold_data() {
        // Each row names the fault set up below, whether the run forgets instead of lists, and a
        // text that stderr must contain.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("forgetting");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("version below 0")
            << "version -2147483648" << false << QByteArray("schema version -2147483648");
        QTest::newRow("ticked sum past 64 bits") << "overflow" << false << QByteArray("overflow");
        QTest::newRow("FIFO as the library, listed")
            << "fifo" << false << QByteArray("not a regular file");
        QTest::newRow("FIFO as the library, forgotten")
            << "fifo" << true << QByteArray("not a regular file");
        QTest::newRow("newer library, forgotten")
            << "version 99" << true << QByteArray("newer Quillmark");
    }
    void refusedLibrariesAreTold() {
        QFETCH(QString, fault);
        QFETCH(bool, forgetting);
        QFETCH(QByteArray, said);
        const QByteArray key(32, 'a');
        // The FIFO sits at the library's own path, with its directory made first; no store is ever
        // opened on it.
        if (fault == u"fifo") {
            QVERIFY(QDir().mkpath(QFileInfo(library()).path()));
            QCOMPARE(::mkfifo(QFile::encodeName(library()).constData(), 0600), 0);
        } else {
            LibraryStore store(library());
            QCOMPARE(store.open(LibraryStore::Mode::readWrite), LibraryStore::Opened::fine);
            QVERIFY(store.store({key, "b", u"/m/1.csv"_qs, u"2025/01/10"_qs, 5, 2}, now));
            // The two ticked pays sum to the qint64 maximum plus 1, so summing them while listing
            // overflows.
            if (fault == u"overflow")
                QVERIFY(
                    store.setTicks(key, {{1, std::numeric_limits<qint64>::max()}, {2, 1}}, true));
        }
        // The version is written after storing, so the rest of the file stays as the store wrote
        // it; mid(8) skips "version ", turning "version 99" into 99.
        if (fault.startsWith(u"version ")) {
            // The schema version in the file's header, big-endian at byte 60.
            QFile file(library());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(60));
            const qint32 version = qToBigEndian(fault.mid(8).toInt());
            QCOMPARE(file.write(reinterpret_cast<const char*>(&version), 4), 4);
        }
        const Ran ran =
            run(forgetting ? QStringList{u"--history-forget"_qs, QString::fromLatin1(key.toHex())}
                           : QStringList{u"--history"_qs});
        // Every refused library ends with status 1 and nothing on stdout; QVERIFY2 prints stderr
        // if the reason is missing from it.
        QCOMPARE(ran.status, 1);
        QCOMPARE(ran.out, QByteArray());
        QVERIFY2(ran.err.contains(said), ran.err.constData());
    }

    // The data home reached through a link, as dotfile setups have it.
    void runsThroughALinkedDataHome() {
        const QString real = home.filePath(u"real"_qs);
        const QString linked = home.filePath(u"linked"_qs);
        QVERIFY(QDir().mkpath(real));
        // The library is written through the link, and the program is given the link itself as its
        // data home.
        QVERIFY(QFile::link(real, linked));
        const QByteArray key(32, 'a');
        {
            LibraryStore store(libraryPath(linked, {}));
            QCOMPARE(store.open(LibraryStore::Mode::readWrite), LibraryStore::Opened::fine);
            QVERIFY(store.store({key, "b", u"/m/1.csv"_qs, u"2025/01/10"_qs, 5, 1}, now));
        }
        // runProgram is called directly, because run() always passes the temporary home and not
        // the link.
        const Ran listed = runProgram(QUILLMARK_PROGRAM, {u"--history"_qs}, linked);
        QCOMPARE(listed.status, 0);
        QVERIFY(listed.out.endsWith("\"count\": 1}\n"));
        const QStringList forget{u"--history-forget"_qs, QString::fromLatin1(key.toHex())};
        QCOMPARE(runProgram(QUILLMARK_PROGRAM, forget, linked).status, 0);
        QVERIFY(runProgram(QUILLMARK_PROGRAM, {u"--history"_qs}, linked)
                    .out.endsWith("\"count\": 0}\n"));
    }

    // Killed in the middle of a burst of ticks: every tick written before stays, the file whole.
    void killedDuringTicksLosesNoneWritten() {
        {
            // The key that the child ticks on is stored first, in a library that is closed before
            // the child opens it.
            LibraryStore store(library());
            QCOMPARE(store.open(LibraryStore::Mode::readWrite), LibraryStore::Opened::fine);
            QVERIFY(store.store({QByteArray(32, 'a'), "b", u"/m/1.csv"_qs, u"2025/01/10"_qs, 5, 1},
                                now));
        }
        QProcess ticking;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child is this same test binary; the variable makes its main tick into this library
        // instead of running tests.
        environment.insert(u"QUILLMARK_TICK_BURST"_qs, library());
        ticking.setProcessEnvironment(environment);
        ticking.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(ticking.waitForStarted());
        QTest::qWait(300);
        ::kill(pid_t(ticking.processId()), SIGKILL);
        ticking.waitForFinished();

        LibraryStore store(library());
        // Opening the library as fine after the kill shows that the file is whole.
        QCOMPARE(store.open(LibraryStore::Mode::readWrite), LibraryStore::Opened::fine);
        const std::vector<int> lines = store.tickedLines(QByteArray(32, 'a'));
        // More than 10 lines shows that the child really ticked; lines running 1, 2, 3 with no gap
        // show that every committed tick stayed and that nothing stray was added.
        QVERIFY(lines.size() > 10);
        for (size_t i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], int(i + 1));
    }
};

int main(int argc, char** argv) {
    // The environment is checked before QCoreApplication exists, so the child never reaches the
    // tests; tickForever never returns.
    if (const QByteArray path = qgetenv("QUILLMARK_TICK_BURST"); !path.isEmpty())
        tickForever(QString::fromLocal8Bit(path));
    QCoreApplication app(argc, argv);
    TestLibraryRuns test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryruns.moc"
