/*
 * Drives OpenBatch against a real Workspace and ViewState, with scripted dialogs, a recording
 * exit, and statement files written to a fresh temporary folder for each test. A batch takes paths
 * from the command line, a drop, the file dialog or a stored entry, orders them and reads each one
 * into a sheet. It then selects a summary row and sets the status text. Tests check sheets,
 * summary rows, status, messages and exit codes afterwards. Shortcuts go through a resolver that
 * batch() logs, read-ahead goes through StatementPrefetch, and one test starts a second batch from
 * inside a message to check that it waits for the first.
 */
#include "core/opening/CommandLineFiles.h"
#include "core/opening/OpenBatch.h"
#include "core/opening/StatementPrefetch.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "support/FakeServices.h"
#include "support/StatementFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace StatementFixture;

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
    void dialogReadsChosenFilesInOrder();
    void cancelledDialogChangesNothing();
    void pathShownInASheetIsRefused_data();
    void pathShownInASheetIsRefused();
    void sameStatementElsewhereLeavesEmptySheet_data();
    void sameStatementElsewhereLeavesEmptySheet();
    void correctedStatementReplacesTheShownOne_data();
    void correctedStatementReplacesTheShownOne();
    void mendedFileReadsAgain();
    void shortcutsFollowedExceptFromDialog_data();
    void shortcutsFollowedExceptFromDialog();
    void dropDuringABatchWaitsForIt();
    void takesReadsMadeAheadOnce();
    void resolvesEachShortcutOnce();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Writes a statement with one default detail line and the given pay date, so two files written
    // here differ only in that date.
    void writeGood(const QString& name, const QString& payDate) {
        writeStatement(m_dir->path(), name, statement(payDate, {recordLine()}));
    }
    // Reads the named files from the temporary folder as a command-line batch and logs each file
    // as loaded or failed in m_done. With windowShowing false, a non-CSV file ends the program
    // instead of getting a sheet.
    void open(const QStringList& names, bool windowShowing = true);
    // The resolver logs every path it is asked about into m_resolved and maps it through
    // m_shortcuts, giving the path back unchanged when it is not a key. The lambda captures this,
    // so the batch must not outlive the test's members.
    OpenBatch batch() {
        return OpenBatch(*m_view, *m_dialogs, *m_exit, [this](const QString& path) {
            m_resolved.append(path);
            return m_shortcuts.value(path, path);
        });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ViewState> m_view;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingExit> m_exit;
    // File names with " loaded" or " failed", in the order in which open()'s callback reported
    // them.
    QStringList m_done;
    // Maps a shortcut path to its target, for the resolver in batch().
    QMap<QString, QString> m_shortcuts;
    // What the batch resolved, in order.
    QStringList m_resolved;
};

// Each test starts from a new temporary folder, a workspace holding its single initial sheet, and
// empty dialog and exit recorders.
void TestOpenBatch::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_workspace = std::make_unique<Workspace>();
    m_view = std::make_unique<ViewState>(*m_workspace);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_exit = std::make_unique<RecordingExit>();
    m_done.clear();
    m_shortcuts.clear();
    m_resolved.clear();
}

// The view is released before the workspace it was built on, and the folder with the files goes
// last.
void TestOpenBatch::cleanup() {
    m_view.reset();
    m_workspace.reset();
    m_dir.reset();
}

void TestOpenBatch::open(const QStringList& names, bool windowShowing) {
    QStringList paths;
    for (const QString& name : names)
        paths.append(path(name));
    OpenBatch batch(*m_view, *m_dialogs, *m_exit, {});
    // The callback gets each file as it finishes. Only the file name part is kept.
    batch.openCommandLine(paths, windowShowing, [this](const OpenedFile& file) {
        m_done.append(fileNamePart(file.path) + (file.loaded ? u" loaded"_qs : u" failed"_qs));
    });
}

// The expected opening order is case-insensitive by folder, then by name, with exact duplicates
// dropped.
void TestOpenBatch::ordersBatch_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("months") << QStringList{"/d/202502meisai.csv", "/d/202501meisai.csv"}
                            << QStringList{"/d/202501meisai.csv", "/d/202502meisai.csv"};
    QTest::newRow("case ignored") << QStringList{"/d/b.csv", "/d/A.csv", "/d/C.csv"}
                                  << QStringList{"/d/A.csv", "/d/b.csv", "/d/C.csv"};
    // The folder decides first: "/D" sorts before "/e", even though z comes after a.
    QTest::newRow("folders first by name")
        << QStringList{"/e/a.csv", "/D/z.csv"} << QStringList{"/D/z.csv", "/e/a.csv"};
    // Names that differ only in case are two files; they follow each other in a fixed order.
    QTest::newRow("names differing in case kept")
        << QStringList{"/d/B.csv", "/d/a.csv", "/d/b.CSV", "/d/A.CSV"}
        << QStringList{"/d/A.CSV", "/d/a.csv", "/d/B.csv", "/d/b.CSV"};
    // Whatever the given order, the uppercase form of a name comes before the lowercase one.
    QTest::newRow("names differing in case, other order given")
        << QStringList{"/d/b.CSV", "/d/A.CSV", "/d/B.csv", "/d/a.csv"}
        << QStringList{"/d/A.CSV", "/d/a.csv", "/d/B.csv", "/d/b.CSV"};
    // Only a repeat of the very same path is dropped. Where it was first given does not matter,
    // because all paths are sorted.
    QTest::newRow("exact duplicate dropped")
        << QStringList{"/d/a.csv", "/d/b.csv", "/d/a.csv"} << QStringList{"/d/a.csv", "/d/b.csv"};
    QTest::newRow("one path") << QStringList{"/d/a.csv"} << QStringList{"/d/a.csv"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestOpenBatch::ordersBatch() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, ordered);
    QCOMPARE(openingOrder(paths), ordered);
}

// Files given newest first are read oldest first, so the January statement fills sheet 1.
// Afterwards the last sheet is active, and summary row 1 holds the February pay date and is
// selected. CsvFileName1 names the file read last.
void TestOpenBatch::readsInOrderIntoSheets() {
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"202502meisai.csv"_qs, u"2025/02/10"_qs);

    open({u"202502meisai.csv"_qs, u"202501meisai.csv"_qs});

    QCOMPARE(m_done, (QStringList{"202501meisai.csv loaded", "202502meisai.csv loaded"}));
    QCOMPARE(m_workspace->sheet(1).caption, u"202501meisai"_qs);
    QCOMPARE(m_workspace->sheet(2).caption, u"202502meisai"_qs);
    QCOMPARE(m_view->activeSheet(), 2);
    QCOMPARE(m_workspace->summary().text(1, 0).toString(), u"2025/02/10(月)"_qs);
    QCOMPARE(m_view->selectedSummaryRow(), 1);
    QCOMPARE(m_workspace->CsvFileName1(), path(u"202502meisai.csv"_qs));
    QCOMPARE(m_dialogs->messages, QStringList());
}

// selectedRow is the summary row selected after the batch, or -1 for none. In these rows, a row is
// selected only when two statements were read.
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
        << QStringList{"a.csv", "a.csv"} << u"a.csv .. a.csv , 2 files"_qs << -1;
    // c.csv holds only a summary block and fails, yet it is still counted and named as the end of
    // the range.
    QTest::newRow("failed file counted")
        << QStringList{"a.csv", "c.csv"} << u"a.csv .. c.csv , 2 files"_qs << -1;
    // r.csv, in resaved form, is read and gets the resaved note in place of its name.
    QTest::newRow("a file saved again by a spreadsheet program")
        << QStringList{"r.csv"} << u"表計算ソフトで保存し直されたファイルです: r.csv"_qs << -1;
    QTest::newRow("one of two saved again")
        << QStringList{"a.csv", "r.csv"}
        << u"a.csv .. r.csv , 2 files  表計算ソフトで保存し直されたファイルです: r.csv"_qs << 1;
}

void TestOpenBatch::namesBatchInStatus() {
    QFETCH(QStringList, names);
    QFETCH(QString, status);
    QFETCH(int, selectedRow);
    // a and b are good files, c holds only a summary block, and r is in resaved form with an
    // unpadded date.
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    writeStatement(m_dir->path(), u"c.csv"_qs, summaryBlock());
    writeStatement(m_dir->path(), u"r.csv"_qs, resavedStatement(u"2025/3/10"_qs));

    open(names);

    QCOMPARE(m_view->statusText(), status);
    QCOMPARE(m_view->selectedSummaryRow(), selectedRow);
}

// An empty command line with no window leaves the status and the single initial sheet untouched.
void TestOpenBatch::leavesStatusAloneWithoutArguments() {
    m_view->setStatusText(u"before"_qs);
    open({}, false);
    QCOMPARE(m_view->statusText(), u"before"_qs);
    QCOMPARE(m_workspace->pageCount(), 1);
    QCOMPARE(m_workspace->sheet(1).caption, u"ファイル名"_qs);
}

// With the window showing, a .txt file gets a message and an empty sheet named after it without
// its extension, and the batch goes on. Only a.csv reaches the summary.
void TestOpenBatch::keepsSheetOfRefusedTextFile() {
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.txt"_qs, u"2025/02/10"_qs);

    open({u"a.csv"_qs, u"b.txt"_qs});

    QCOMPARE(m_dialogs->messages, QStringList{u"110.CSVファイルではありません\r\nb.txt"_qs});
    QCOMPARE(m_workspace->pageCount(), 2);
    QCOMPARE(m_workspace->sheet(2).caption, u"b"_qs);
    QCOMPARE(m_workspace->sheet(2).hint, path(u"b.txt"_qs));
    QCOMPARE(m_workspace->sheet(2).details->rows(), 0);
    QCOMPARE(m_workspace->summary().rows(), 1);
    QCOMPARE(m_exit->codes, QList<int>());
}

// Without a window, the first file, a.txt, is refused with the start-up message and one exit is
// recorded.
void TestOpenBatch::endsProgramForTextFileAtStart() {
    writeGood(u"a.txt"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    m_view->setStatusText(u"before"_qs);

    open({u"a.txt"_qs, u"b.csv"_qs}, false);

    QCOMPARE(m_dialogs->messages,
             QStringList{u"120.CSVファイルではないので起動できません\r\na.txt"_qs});
    QCOMPARE(m_exit->codes.size(), 1);
    // The program ends there: the file after it is not read.
    QCOMPARE(m_done, QStringList{u"a.txt failed"_qs});
    QCOMPARE(m_workspace->summary().rows(), 0);
    QCOMPARE(m_view->statusText(), u"before"_qs);
}

// c.csv is never written, so reading it fails with an error holding its full path, and d.csv after
// it is not read.
void TestOpenBatch::unreadableFileEndsBatch() {
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    writeGood(u"d.csv"_qs, u"2025/04/10"_qs);

    open({u"a.csv"_qs, u"b.csv"_qs, u"c.csv"_qs, u"d.csv"_qs});

    QCOMPARE(m_done, (QStringList{"a.csv loaded", "b.csv loaded", "c.csv failed"}));
    QCOMPARE(m_dialogs->errors.size(), 1);
    QVERIFY2(m_dialogs->errors.first().contains(path(u"c.csv"_qs)),
             qPrintable(m_dialogs->errors.first()));
    QCOMPARE(m_dialogs->messages, QStringList());
    QCOMPARE(m_workspace->summary().rows(), 2);
    // The steps after the batch do not run: no row selected, no batch text.
    QCOMPARE(m_view->selectedSummaryRow(), -1);
    // The status names the failed file rather than a batch range.
    QCOMPARE(m_view->statusText(), u"c.csv"_qs);
}

// The first scripted choice picks both files in reverse, yet they fill the sheets oldest first,
// and the status starts with the first by name. The second choice is empty, so the second dialog
// reads nothing.
void TestOpenBatch::dialogReadsChosenFilesInOrder() {
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"202502meisai.csv"_qs, u"2025/02/10"_qs);
    FakeShell shell;
    m_dialogs->choices = {{path(u"202502meisai.csv"_qs), path(u"202501meisai.csv"_qs)}, {}};
    OpenBatch opening = batch();

    opening.openWithDialog(shell);

    QCOMPARE(m_workspace->sheet(1).caption, u"202501meisai"_qs);
    QCOMPARE(m_workspace->sheet(2).caption, u"202502meisai"_qs);
    QCOMPARE(m_view->activeSheet(), 2);
    QCOMPARE(m_view->selectedSummaryRow(), 1);
    QCOMPARE(m_view->statusText(), u"202501meisai.csv .. 202502meisai.csv , 2 files"_qs);
    // The first dialog starts on the desktop, the next one where the files were.
    opening.openWithDialog(shell);
    // Each entry is the folder and the file name a dialog opens with. The second entry starts at
    // the file read last.
    QCOMPARE(m_dialogs->fileDialogs, (QList<QStringList>{{u"/home/user/Desktop/"_qs, QString()},
                                                         {m_dir->path(), u"202502meisai.csv"_qs}}));
}

// No choice is scripted. One dialog is shown, and the checks expect nothing to change, including
// the folder set beforehand.
void TestOpenBatch::cancelledDialogChangesNothing() {
    FakeShell shell;
    OpenBatch opening = batch();
    opening.dialogFolder().setFolder(m_dir->path());
    m_workspace->setCsvFileName1(u"/before.csv"_qs);
    m_view->setStatusText(u"before"_qs);

    opening.openWithDialog(shell);

    QCOMPARE(m_dialogs->fileDialogs.size(), 1);
    QCOMPARE(m_workspace->CsvFileName1(), u"/before.csv"_qs);
    QCOMPARE(m_view->statusText(), u"before"_qs);
    QCOMPARE(opening.dialogFolder().folder(), m_dir->path());
    QCOMPARE(m_workspace->pageCount(), 1);
}

void TestOpenBatch::pathShownInASheetIsRefused_data() {
    QTest::addColumn<bool>("fromDialog");
    QTest::addColumn<QString>("status");
    // A drop names its first file as dropped, the dialog its first by name.
    QTest::newRow("dropped") << false << u"b.csv .. b.csv , 2 files"_qs;
    QTest::newRow("chosen in the dialog") << true << u"a.csv .. b.csv , 2 files"_qs;
}

// a.csv is shown first by a drop. The second batch holds it again together with b.csv, from a drop
// or from the dialog.
void TestOpenBatch::pathShownInASheetIsRefused() {
    QFETCH(bool, fromDialog);
    QFETCH(QString, status);
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    OpenBatch opening = batch();
    opening.openDropped({path(u"a.csv"_qs)});

    const QStringList again{path(u"b.csv"_qs), path(u"a.csv"_qs)};
    if (fromDialog) {
        FakeShell shell;
        m_dialogs->choices = {again};
        opening.openWithDialog(shell);
    } else {
        opening.openDropped(again);
    }

    // a.csv gets the already-read message, once, with its full path. b.csv is read into a second
    // sheet, and the status follows the table row.
    QCOMPARE(m_dialogs->messages, QStringList{u"既に読込まれています\r\n"_qs + path(u"a.csv"_qs)});
    QCOMPARE(m_workspace->pageCount(), 2);
    QCOMPARE(m_workspace->summary().rows(), 2);
    QCOMPARE(m_view->statusText(), status);
}

void TestOpenBatch::sameStatementElsewhereLeavesEmptySheet_data() {
    QTest::addColumn<QStringList>("copy");
    // Both rows put a statement with the same pay date as the first file, under the same name, in
    // a subfolder.
    QTest::newRow("a copy") << statement(u"2025/01/10"_qs, {recordLine()});
    // Its payment date "2025/1/10" is that month's in the card service's form.
    QTest::newRow("saved again by a spreadsheet program") << resavedStatement(u"2025/1/10"_qs);
}

// The second file's pay date is already shown, so it is refused with a format message naming the
// file. It gets an empty sheet whose hint is its own path, and that sheet records sheet 1 as the
// one it may replace.
void TestOpenBatch::sameStatementElsewhereLeavesEmptySheet() {
    QFETCH(QStringList, copy);
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    QDir(m_dir->path()).mkdir(u"copy"_qs);
    writeStatement(m_dir->path(), u"copy/202501meisai.csv"_qs, copy);
    OpenBatch opening = batch();

    opening.openDropped({path(u"202501meisai.csv"_qs)});
    opening.openDropped({path(u"copy/202501meisai.csv"_qs)});

    QCOMPARE(m_dialogs->messages,
             QStringList{u"280.CSVファイルの形式・内容が違います\r\n202501meisai.csv"_qs});
    QCOMPARE(m_workspace->pageCount(), 2);
    QCOMPARE(m_workspace->sheet(2).hint, path(u"copy/202501meisai.csv"_qs));
    QCOMPARE(m_workspace->sheet(2).details->rows(), 0);
    QCOMPARE(m_workspace->summary().rows(), 1);
    QCOMPARE(m_view->statusText(), u"同じお支払日の明細が既に開かれています: 202501meisai.csv"_qs);
    QCOMPARE(m_workspace->sheet(2).replaces, 1);
}

// A corrected statement of a shown payment date is refused, and then takes that statement's
// place when the user says so: the lines both versions have keep their ticks.
void TestOpenBatch::correctedStatementReplacesTheShownOne_data() {
    QTest::addColumn<QList<int>>("ticked");    // rows of the shown version
    QTest::addColumn<QList<int>>("tickedNew"); // lines of the corrected one
    // The corrected version: line 2's amount corrected, line 4 added, line 1 twice as before.
    QTest::newRow("unchanged lines keep their ticks") << QList<int>{0, 2} << QList<int>{0, 2};
    // Shown row 1, at 900, is 800 in the corrected file, so its tick is dropped.
    QTest::newRow("a corrected line loses its tick") << QList<int>{1} << QList<int>{};
    QTest::newRow("a line twice: each tick once") << QList<int>{0, 3} << QList<int>{0, 3};
    QTest::newRow("no ticks") << QList<int>{} << QList<int>{};
}

void TestOpenBatch::correctedStatementReplacesTheShownOne() {
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, tickedNew);
    // first is written twice in each file, as rows 0 and 3.
    const QString first = recordLine(u"2024/12/01"_qs, u"300"_qs, u"ローソン"_qs);
    writeStatement(
        m_dir->path(), u"202501meisai.csv"_qs,
        statement(u"2025/01/10"_qs, {first, recordLine(u"2024/12/02"_qs, u"900"_qs, u"ガス"_qs),
                                     recordLine(u"2024/12/03"_qs, u"100"_qs), first}));
    writeStatement(
        m_dir->path(), u"202501meisai2.csv"_qs,
        statement(u"2025/01/10"_qs, {first, recordLine(u"2024/12/02"_qs, u"800"_qs, u"ガス"_qs),
                                     recordLine(u"2024/12/03"_qs, u"100"_qs), first,
                                     recordLine(u"2024/12/04"_qs, u"50"_qs)}));
    OpenBatch opening = batch();
    opening.openDropped({path(u"202501meisai.csv"_qs)});
    // Ticks are set on the shown sheet 1 before the corrected file arrives.
    for (int row : ticked)
        m_workspace->details(1).setChecked(row, true);
    // The corrected file is refused into an empty sheet 2, which names sheet 1 as the one it may
    // replace.
    opening.openDropped({path(u"202501meisai2.csv"_qs)});
    QCOMPARE(m_workspace->sheet(2).replaces, 1);

    // Replacing through the refused sheet's number reads the corrected file into a new sheet 3 and
    // hides sheets 1 and 2, leaving one summary row.
    opening.replaceShown(2);

    QCOMPARE(m_workspace->visibleSheets(), std::vector<int>{3});
    QCOMPARE(m_workspace->sheet(3).hint, path(u"202501meisai2.csv"_qs));
    QCOMPARE(m_workspace->summary().rows(), 1);
    const ReportList& after = m_workspace->details(3);
    QCOMPARE(after.rows(), 5);
    QList<int> lines;
    // Collects the statement line numbers of the ticked rows, in row order.
    for (int row = 0; row < after.rows(); ++row) {
        if (after.isChecked(row))
            lines.append(after.row(row).line);
    }
    QCOMPARE(lines, tickedNew);
    // Once the replacement is done, sheet 2 no longer names a sheet to replace.
    QCOMPARE(m_workspace->sheet(2).replaces, 0);
}

// A file holding only the first three lines of a summary block fails to read and adds no summary
// row. After it is rewritten whole, the same path is read again without any refusal.
void TestOpenBatch::mendedFileReadsAgain() {
    writeStatement(m_dir->path(), u"202501meisai.csv"_qs, summaryBlock().mid(0, 3));
    OpenBatch opening = batch();
    opening.openDropped({path(u"202501meisai.csv"_qs)});
    QCOMPARE(m_workspace->summary().rows(), 0);

    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    // Messages from the failed read are cleared, so that only the second read's messages are
    // checked.
    m_dialogs->messages.clear();
    opening.openDropped({path(u"202501meisai.csv"_qs)});

    QCOMPARE(m_dialogs->messages, QStringList{});
    QCOMPARE(m_workspace->summary().rows(), 1);
    QCOMPARE(m_workspace->sheet(m_view->activeSheet()).details->rows(), 1);
}

// Shortcuts are followed for drops and command lines, but not for dialog choices or stored
// entries.
void TestOpenBatch::shortcutsFollowedExceptFromDialog_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("followed");
    QTest::newRow("dropped") << int(BatchSource::Drop) << true;
    QTest::newRow("command line") << int(BatchSource::CommandLine) << true;
    QTest::newRow("dialog") << int(BatchSource::Dialog) << false;
    QTest::newRow("from the library") << int(BatchSource::Library) << false;
}

void TestOpenBatch::shortcutsFollowedExceptFromDialog() {
    QFETCH(int, source);
    QFETCH(bool, followed);
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    // The shortcut file holds just "L". m_shortcuts gives the resolver its target.
    write(m_dir->path(), u"明細.lnk"_qs, "L");
    m_shortcuts[path(u"明細.lnk"_qs)] = path(u"202501meisai.csv"_qs);
    OpenBatch opening = batch();
    FakeShell shell;
    m_dialogs->choices = {{path(u"明細.lnk"_qs)}};

    switch (BatchSource(source)) {
    case BatchSource::Drop:
        opening.openDropped({path(u"明細.lnk"_qs)});
        break;
    case BatchSource::CommandLine:
        opening.openCommandLine({path(u"明細.lnk"_qs)}, true);
        break;
    case BatchSource::Dialog:
        opening.openWithDialog(shell);
        break;
    case BatchSource::Library:
        // The stored entry passes the same path and the same contents.
        opening.openStored(path(u"明細.lnk"_qs), "L");
        break;
    }

    const StatementSheet& sheet = m_workspace->sheet(1);
    // When the shortcut is followed, the target's statement fills sheet 1. Otherwise sheet 1 takes
    // the shortcut's own name, and the not-CSV message names it.
    if (followed) {
        QCOMPARE(sheet.caption, u"202501meisai"_qs);
        QCOMPARE(sheet.hint, path(u"202501meisai.csv"_qs));
        QCOMPARE(sheet.details->rows(), 1);
        QCOMPARE(m_view->statusText(), u"202501meisai.csv"_qs);
    } else {
        QCOMPARE(sheet.caption, u"明細"_qs);
        QCOMPARE(m_dialogs->messages, QStringList{u"110.CSVファイルではありません\r\n明細.lnk"_qs});
    }
}

// A message box lets events through, so a drop can arrive in the middle of a batch.
void TestOpenBatch::dropDuringABatchWaitsForIt() {
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    // The February file holds only a summary block and fails with a message, which gives the hook
    // below its moment.
    writeStatement(m_dir->path(), u"202502meisai.csv"_qs, summaryBlock(u"2025/02/10"_qs));
    writeGood(u"202503meisai.csv"_qs, u"2025/03/10"_qs);
    writeGood(u"202504meisai.csv"_qs, u"2025/04/10"_qs);
    OpenBatch opening = batch();
    bool dropped = false;
    // std::exchange lets the drop happen at the first message only.
    m_dialogs->onMessage = [&] {
        if (!std::exchange(dropped, true))
            opening.openDropped({path(u"202504meisai.csv"_qs)});
    };

    opening.openDropped(
        {path(u"202501meisai.csv"_qs), path(u"202502meisai.csv"_qs), path(u"202503meisai.csv"_qs)});

    // The dropped file gets sheet 4, after the batch's three sheets, so it was read only after
    // that batch. February's sheet stays but gets no summary row, so row 1 is March and row 2 is
    // April.
    QVERIFY(dropped);
    QCOMPARE(m_workspace->pageCount(), 4);
    const QStringList captions{m_workspace->sheet(1).caption, m_workspace->sheet(2).caption,
                               m_workspace->sheet(3).caption, m_workspace->sheet(4).caption};
    QCOMPARE(captions,
             (QStringList{"202501meisai", "202502meisai", "202503meisai", "202504meisai"}));
    QCOMPARE(m_workspace->summary().rows(), 3);
    QCOMPARE(m_workspace->summary().text(1, 0).toString(), u"2025/03/10(月)"_qs);
    QCOMPARE(m_workspace->summary().text(2, 0).toString(), u"2025/04/10(木)"_qs);
    // The status is the dropped batch's, the last one to finish.
    QCOMPARE(m_view->statusText(), u"202504meisai.csv"_qs);
}

// Files named on the command line are read ahead while the window is made; the batch takes those
// reads instead of reading again, and reads itself what was not read ahead.
void TestOpenBatch::takesReadsMadeAheadOnce() {
    // a, b and d are good, c is a .txt file, and missing.csv is never written. link.csv is a link
    // to d.csv.
    writeGood(u"a.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/02/10"_qs);
    writeGood(u"c.txt"_qs, u"2025/03/10"_qs);
    writeGood(u"d.csv"_qs, u"2025/04/10"_qs);
    QVERIFY(QFile::link(path(u"d.csv"_qs), path(u"link.csv"_qs)));
    const QString current = QDir::currentPath();
    // The read-ahead is given relative names, so the current folder is switched to the temporary
    // one only while it is made.
    QDir::setCurrent(m_dir->path());
    auto prefetched = std::make_shared<StatementPrefetch>(
        QStringList{u"b.csv"_qs, u"c.txt"_qs, u"missing.csv"_qs, u"a.csv"_qs, u"link.csv"_qs});
    QDir::setCurrent(current);

    // Read in the batch's order: once b is there, so is a.
    QVERIFY(prefetched->take(path(u"b.csv"_qs)));
    // A read is taken once; a second take of b gets nothing.
    QVERIFY(!prefetched->take(path(u"b.csv"_qs)));
    // A .txt file is not read ahead.
    QVERIFY(!prefetched->take(path(u"c.txt"_qs)));
    // Why a file cannot be opened is told by the batch, in the user's language.
    QVERIFY(!prefetched->take(path(u"missing.csv"_qs)));
    // A link is read through to its target, which the batch asks for.
    QVERIFY(prefetched->take(path(u"d.csv"_qs)));
    // a and b are rewritten with new pay dates after the read-ahead. a's read was not taken above;
    // b's was.
    writeGood(u"a.csv"_qs, u"2025/05/10"_qs);
    writeGood(u"b.csv"_qs, u"2025/06/10"_qs);
    batch().openCommandLine({path(u"a.csv"_qs), path(u"b.csv"_qs)}, true, {}, prefetched);

    // Row 0 shows a's read made ahead, with its January date rather than the May rewrite. Row 1
    // shows b read afresh, with June, because its read-ahead was already taken.
    QCOMPARE(m_workspace->summary().text(0, 0).left(10), u"2025/01/10"_qs);
    QCOMPARE(m_workspace->summary().text(1, 0).left(10), u"2025/06/10"_qs);
}

// A file named on the command line is resolved by the read-ahead alone: the batch takes the target
// it found. What was not read ahead the batch resolves itself.
void TestOpenBatch::resolvesEachShortcutOnce() {
    writeGood(u"202501meisai.csv"_qs, u"2025/01/10"_qs);
    writeGood(u"202502meisai.csv"_qs, u"2025/02/10"_qs);
    const QString shortcut = path(u"明細.lnk"_qs);
    QStringList resolvedAhead;
    // The read-ahead alone resolves the shortcut, to the January file. The February path is left
    // to the batch's own resolver.
    auto prefetched =
        std::make_shared<StatementPrefetch>(QStringList{shortcut}, [&](const QString& named) {
            resolvedAhead.append(named);
            return path(u"202501meisai.csv"_qs);
        });
    const QString later = path(u"202502meisai.csv"_qs);

    batch().openCommandLine({shortcut, later}, true, {}, prefetched);

    // Each resolver saw only its own path: the read-ahead saw the shortcut, and the batch saw the
    // February file.
    QCOMPARE(resolvedAhead, QStringList{shortcut});
    QCOMPARE(m_resolved, QStringList{later});
    QCOMPARE(m_workspace->summary().rows(), 2);
    // The workspace holds the shortcut's target, not the shortcut.
    QVERIFY(m_workspace->holdsStatement(path(u"202501meisai.csv"_qs)));
}

QTEST_GUILESS_MAIN(TestOpenBatch)
#include "tst_openbatch.moc"
