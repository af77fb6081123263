/*
 * Drives a form through dropped and command-line statement files and checks that reading runs as a
 * batch away from the window's thread. A drop that arrives during a batch waits behind it and
 * lands after it. Ending the session during a batch leaves the summary empty and removes the
 * temporary HTML file. The status-bar progress widget appears only after a delay and follows the
 * count and file name. Command-line names are all checked before any file is read. Each test
 * writes statements into the harness's folder and reads the outcome from the form's workspace,
 * view and recorded dialogs.
 */
#include "core/sheets/ViewState.h"
#include "gui/BatchProgress.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

using namespace StatementFixture;

// Files dropped on the window are read away from its thread: the window paints meanwhile, later
// drops wait for the batch, and a close in the middle puts nothing more into the sheets.
class TestBackgroundReading : public QObject {
    Q_OBJECT

private slots:
    void dropsDuringABatchFollowInOrder();
    void closeDuringABatchStopsIt();
    void longBatchShowsItsProgress();
    void commandLineFilesLoadBehindTheWindow();
    void commandLineNamesAreCheckedFirst();

private:
    // Builds a uri-list payload, the form a desktop drop carries: each path becomes an encoded
    // file URL followed by CRLF, the separator that format uses between entries.
    static QByteArray uriList(const QStringList& paths) {
        QByteArray list;
        for (const QString& path : paths)
            list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
        return list;
    }
};

void TestBackgroundReading::dropsDuringABatchFollowInOrder() {
    FormHarness h;
    QStringList paths;
    for (int month = 1; month <= 3; ++month)
        paths.append(
            writeStatement(h.files.path(), QStringLiteral("20250%1meisai.csv").arg(month),
                           statement(QStringLiteral("2025/0%1/10").arg(month), {recordLine()})));
    const auto form = h.makeForm({});

    // The first drop names February before January, yet sheet 1 must end up as January, so the
    // batch orders the files rather than keeping the drop order.
    form->WMDropFiles1(uriList({paths[1], paths[0]}));
    QVERIFY(form->batchRunning());
    // Dropped while the first batch is still running; it must wait and then land after that batch
    // as sheet 3.
    form->WMDropFiles1(uriList({paths[2]}));
    QVERIFY(batchEnds(*form));

    const Workspace& ws = form->workspace();
    QCOMPARE(ws.pageCount(), 3);
    QCOMPARE(ws.sheet(1).caption, QStringLiteral("202501meisai"));
    QCOMPARE(ws.sheet(3).caption, QStringLiteral("202503meisai"));
    QCOMPARE(ws.summary().rows(), 3);
    // The status text ends on the last file read, the one from the second drop.
    QCOMPARE(form->view().statusText(), QStringLiteral("202503meisai.csv"));
    QCOMPARE(h.dialogs.messages, QStringList());
}

void TestBackgroundReading::closeDuringABatchStopsIt() {
    FormHarness h;
    const QString path = writeStatement(h.files.path(), QStringLiteral("202501meisai.csv"),
                                        statement(QStringLiteral("2025/01/10"), {recordLine()}));
    const auto form = h.makeForm({});
    form->show();

    form->WMDropFiles1(uriList({path}));
    // The session ends right after the drop, before the batch can finish; the wait gives any
    // leftover reading time to reach the sheets, so zero summary rows shows the batch stopped.
    form->endSession();
    QTest::qWait(200);

    QVERIFY(!form->isVisible());
    QCOMPARE(form->workspace().summary().rows(), 0);
    QVERIFY(!QFile::exists(form->tempHtmlFileName1()));
}

void TestBackgroundReading::longBatchShowsItsProgress() {
    QStatusBar bar;
    BatchProgress progress(&bar);
    auto* shown = bar.findChild<QWidget*>(QStringLiteral("BatchProgress"));
    auto* count = shown->findChild<QProgressBar*>();
    auto* name = shown->findChild<QLabel*>();

    progress.started();
    // Reported straight after starting, yet the widget is still hidden; QTRY_VERIFY then polls
    // until it appears, so the display waits for a delay before it shows.
    progress.progress(3, 30, QStringLiteral("100%meisai.csv"));
    QVERIFY(!shown->isVisibleTo(&bar));
    QTRY_VERIFY(shown->isVisibleTo(&bar));
    QCOMPARE(count->text(), QStringLiteral("3 / 30"));
    QCOMPARE(name->text(), QStringLiteral("100%meisai.csv"));
    progress.progress(4, 30, QStringLiteral("202504meisai.csv"));
    QCOMPARE(count->text(), QStringLiteral("4 / 30"));
    QCOMPARE(name->text(), QStringLiteral("202504meisai.csv"));

    // finished hides the widget at once, with no polling.
    progress.finished();
    QVERIFY(!shown->isVisibleTo(&bar));
}

// The window shows before the command line's files are read; they load behind it.
void TestBackgroundReading::commandLineFilesLoadBehindTheWindow() {
    FormHarness h;
    const QString path = writeStatement(h.files.path(), QStringLiteral("202501meisai.csv"),
                                        statement(QStringLiteral("2025/01/10"), {recordLine()}));
    // startForm returns before the named file is read, so the summary is still empty at this
    // point.
    const auto form = h.startForm({path});
    QCOMPARE(form->workspace().summary().rows(), 0);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Allows up to ten seconds for the background read to put its single row into the summary.
    QVERIFY(QTest::qWaitFor([&] { return form->workspace().summary().rows() == 1; }, 10000));
    QVERIFY(batchEnds(*form));
    QCOMPARE(form->workspace().sheet(1).caption, QStringLiteral("202501meisai"));
    QCOMPARE(h.dialogs.messages, QStringList());
}

// A file that is no CSV file ends the program before the window shows, before any file is read,
// wherever it stands among the files named.
void TestBackgroundReading::commandLineNamesAreCheckedFirst() {
    FormHarness h;
    const QString first = writeStatement(h.files.path(), QStringLiteral("202501meisai.csv"),
                                         statement(QStringLiteral("2025/01/10"), {recordLine()}));
    const QString text = write(h.files.path(), QStringLiteral("notes.txt"), "x");
    // The CSV file comes first and the text file second, yet nothing is read, so every name is
    // checked before reading starts.
    const auto form = h.makeForm({first, text});
    // A single exit with code 1 is recorded, and the one message names only the file that failed.
    QCOMPARE(h.exit.codes, QList<int>{1});
    QCOMPARE(h.dialogs.messages,
             QStringList{QStringLiteral("120.CSVファイルではないので起動できません\r\nnotes.txt")});
    QCOMPARE(form->workspace().summary().rows(), 0);
}

QTEST_MAIN(TestBackgroundReading)
#include "tst_backgroundreading.moc"
