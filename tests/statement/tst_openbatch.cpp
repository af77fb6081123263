/*
 * Tests OpenBatch, which orders the files given on a command line and reads them into a Workspace.
 * Each file read reports its outcome through a callback, and openCommandLine's result tells
 * whether the program may go on. Each test gets a fresh temporary folder, workspace, scripted
 * dialogs and recording exit from init(). Fixture statements are written in code page 932 before
 * open() runs a batch, and the workspace's sheets, summary, status and recorded dialogs are then
 * checked.
 */
#include "statement/OpenBatch.h"
#include "statement/Workspace.h"
#include "support/FakeServices.h"
#include "support/StatementFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace StatementFixture;

// Batch ordering, loading, status text and the handling of refused and unreadable files.
class TestOpenBatch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ordersBatch_data();
    void ordersBatch();
    void readsInOrderIntoSheets();
    void namesBatchInStatus_data();
    void namesBatchInStatus();
    void leavesStatusAloneWithoutArguments();
    void keepsSheetOfRefusedTextFile();
    void endsProgramForTextFileAtStart();
    void unreadableFileEndsBatch();

private:
    // The absolute path of a file in this test's temporary folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void writeGood(const QString& name, const QString& payDate) {
        // A well-formed statement with one record line and the given pay date.
        writeStatement(m_dir->path(), name, statement(payDate, {recordLine()}));
    }
    // Returns what openCommandLine returns; windowShowing false stands for a batch at program
    // start.
    bool open(const QStringList& names, bool windowShowing = true);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingExit> m_exit;
    // One "name loaded" or "name failed" entry per file, in the order the batch read them.
    QStringList m_done;
};

// Runs before each test, so no state carries over between them.
void TestOpenBatch::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_workspace = std::make_unique<Workspace>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_exit = std::make_unique<RecordingExit>();
    m_done.clear();
}

void TestOpenBatch::cleanup() {
    // The workspace is released before the folder holding the files it read.
    m_workspace.reset();
    m_dir.reset();
}

bool TestOpenBatch::open(const QStringList& names, bool windowShowing) {
    QStringList paths;
    for (const QString& name : names)
        paths.append(path(name));
    OpenBatch batch(*m_workspace, *m_dialogs, *m_exit);
    // Reports only the file name part of each path, so expectations need not know the temporary
    // folder.
    return batch.openCommandLine(paths, windowShowing, [this](const OpenedFile& file) {
        m_done.append(fileNamePart(file.path) + (file.loaded ? u" loaded"_qs : u" failed"_qs));
    });
}

// Ordering compares whole paths without regard to case, folder part included, so "/D/z.csv" sorts
// before "/e/a.csv" because d comes before e. Paths equal except for case count as one, and the
// first one given is kept. In the duplicate row, B.csv comes before b.CSV and a.csv before A.CSV,
// which leaves a.csv and B.csv.
void TestOpenBatch::ordersBatch_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("months") << QStringList{"/d/202502meisai.csv", "/d/202501meisai.csv"}
                            << QStringList{"/d/202501meisai.csv", "/d/202502meisai.csv"};
    QTest::newRow("case ignored") << QStringList{"/d/b.csv", "/d/A.csv", "/d/C.csv"}
                                  << QStringList{"/d/A.csv", "/d/b.csv", "/d/C.csv"};
    QTest::newRow("folders first by name")
        << QStringList{"/e/a.csv", "/D/z.csv"} << QStringList{"/D/z.csv", "/e/a.csv"};
    QTest::newRow("duplicate by case dropped, first kept")
        << QStringList{"/d/B.csv", "/d/a.csv", "/d/b.CSV", "/d/A.CSV"}
        << QStringList{"/d/a.csv", "/d/B.csv"};
    QTest::newRow("exact duplicate dropped")
        << QStringList{"/d/a.csv", "/d/a.csv"} << QStringList{"/d/a.csv"};
    QTest::newRow("one path") << QStringList{"/d/a.csv"} << QStringList{"/d/a.csv"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestOpenBatch::ordersBatch() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, ordered);
    QCOMPARE(OpenBatch::ordered(paths), ordered);
}

// Files given in reverse are read in name order. The active sheet and CsvFileName1 follow the file
// read last, and summary row 1 holds its pay date with the weekday.
void TestOpenBatch::readsInOrderIntoSheets() {
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"202502meisai.csv"_qs, u"2025/02/10"_qs);

    QVERIFY(open({u"202502meisai.csv"_qs, u"202501meisai.csv"_qs}));

    QCOMPARE(m_done, (QStringList{"202501meisai.csv loaded", "202502meisai.csv loaded"}));
    QCOMPARE(m_workspace->sheet(1).caption, u"202501meisai"_qs);
    QCOMPARE(m_workspace->sheet(2).caption, u"202502meisai"_qs);
    QCOMPARE(m_workspace->activeSheet(), 2);
    QCOMPARE(m_workspace->summary().text(1, 0).toString(), u"2025/02/10(月)"_qs);
    QCOMPARE(m_workspace->selectedSummaryRow(), 1);
    QCOMPARE(m_workspace->CsvFileName1, path(u"202502meisai.csv"_qs));
    QCOMPARE(m_dialogs->messages, QStringList());
}

// The status reads "first .. last , N files", where first is the first name given, last is the
// file read last after ordering, and N counts every name given, dropped duplicates and failed
// files included. In these rows, a summary row is selected (1) only when two files loaded.
void TestOpenBatch::namesBatchInStatus_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("selectedRow");

    QTest::newRow("one file") << QStringList{"a.csv"} << u"a.csv"_qs << -1;
    QTest::newRow("two files") << QStringList{"a.csv", "b.csv"} << u"a.csv .. b.csv , 2 files"_qs
                               << 1;
    // The first name is the first one given, the last one the file read last.
    QTest::newRow("given in reverse")
        << QStringList{"b.csv", "a.csv"} << u"b.csv .. b.csv , 2 files"_qs << 1;
    QTest::newRow("duplicate counted")
        << QStringList{"a.csv", "A.CSV"} << u"a.csv .. a.csv , 2 files"_qs << -1;
    QTest::newRow("failed file counted")
        << QStringList{"a.csv", "c.csv"} << u"a.csv .. c.csv , 2 files"_qs << -1;
}

void TestOpenBatch::namesBatchInStatus() {
    QFETCH(QStringList, names);
    QFETCH(QString, status);
    QFETCH(int, selectedRow);
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    // c.csv holds only a summary block, with no heading or records; the "failed file counted" row
    // relies on it failing to load.
    writeStatement(m_dir->path(), u"c.csv"_qs, summaryBlock());

    QVERIFY(open(names));

    QCOMPARE(m_workspace->statusText(), status);
    QCOMPARE(m_workspace->selectedSummaryRow(), selectedRow);
}

// An empty batch succeeds and leaves the workspace as it was: one page with its default caption
// and the earlier status.
void TestOpenBatch::leavesStatusAloneWithoutArguments() {
    m_workspace->setStatusText(u"before"_qs);
    QVERIFY(open({}, false));
    QCOMPARE(m_workspace->statusText(), u"before"_qs);
    QCOMPARE(m_workspace->pageCount(), 1);
    QCOMPARE(m_workspace->sheet(1).caption, u"ファイル名"_qs);
}

// With the window showing, a .txt file is refused with message 110, but its sheet stays, named and
// hinted after the file and without detail rows. Only a.csv adds a summary row, and no exit is
// requested.
void TestOpenBatch::keepsSheetOfRefusedTextFile() {
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.txt"_qs, u"2025/02/10"_qs);

    QVERIFY(open({u"a.csv"_qs, u"b.txt"_qs}));

    QCOMPARE(m_dialogs->messages, QStringList{u"110.CSVファイルではありません\r\nb.txt"_qs});
    QCOMPARE(m_workspace->pageCount(), 2);
    QCOMPARE(m_workspace->sheet(2).caption, u"b"_qs);
    QCOMPARE(m_workspace->sheet(2).hint, path(u"b.txt"_qs));
    QCOMPARE(m_workspace->sheet(2).details->rows(), 0);
    QCOMPARE(m_workspace->summary().rows(), 1);
    QCOMPARE(m_exit->codes, QList<int>());
}

// At start, with no window showing, a .txt file gets message 120 and a request to exit, and
// openCommandLine returns false.
void TestOpenBatch::endsProgramForTextFileAtStart() {
    writeGood(u"a.txt"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    m_workspace->setStatusText(u"before"_qs);

    QVERIFY(!open({u"a.txt"_qs, u"b.csv"_qs}, false));

    QCOMPARE(m_dialogs->messages,
             QStringList{u"120.CSVファイルではないので起動できません\r\na.txt"_qs});
    QCOMPARE(m_exit->codes.size(), 1);
    // The program ends there: the file after it is not read.
    QCOMPARE(m_done, QStringList{u"a.txt failed"_qs});
    // Nothing was loaded, and the status before the batch is unchanged.
    QCOMPARE(m_workspace->summary().rows(), 0);
    QCOMPARE(m_workspace->statusText(), u"before"_qs);
}

// c.csv is never written, so reading it fails. The batch stops there with one error naming its
// path, and d.csv is never read.
void TestOpenBatch::unreadableFileEndsBatch() {
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    writeGood(u"d.csv"_qs, u"2025/04/10"_qs);

    QVERIFY(!open({u"a.csv"_qs, u"b.csv"_qs, u"c.csv"_qs, u"d.csv"_qs}));

    QCOMPARE(m_done, (QStringList{"a.csv loaded", "b.csv loaded", "c.csv failed"}));
    QCOMPARE(m_dialogs->errors.size(), 1);
    QVERIFY2(m_dialogs->errors.first().contains(path(u"c.csv"_qs)),
             qPrintable(m_dialogs->errors.first()));
    QCOMPARE(m_dialogs->messages, QStringList());
    QCOMPARE(m_workspace->summary().rows(), 2);
    // The steps after the batch do not run: no row selected, no batch text.
    QCOMPARE(m_workspace->selectedSummaryRow(), -1);
    // The status is left showing the file at which the batch stopped.
    QCOMPARE(m_workspace->statusText(), u"c.csv"_qs);
}

QTEST_GUILESS_MAIN(TestOpenBatch)
#include "tst_openbatch.moc"
