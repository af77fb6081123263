/*
 * Drives the main form through start-up, loading, dropping, closing and session end, and checks
 * what the user would see: tabs, captions, enabled buttons, status panels, messages and temp
 * files. Each test builds a Harness, which derives from FormHarness, and starts a form from it;
 * dialogs, exit codes, environment values and shell calls are recorded on the harness and read
 * back afterwards. Widgets are found by object name, so the tests rely on the form's names, such
 * as TabSheetN and ListViewN numbered by sheet. Tests that load through the open button or a drop
 * wait on batchEnds before checking.
 */
#include "core/sheets/ReportList.h"
#include "core/shortcut/ShellLinkBuilder.h"
#include "gui/QtJapaneseTexts.h"
#include "gui/ReportListView.h"
#include "gui/TCsvViewerForm.h"
#include "linux/LinuxShell.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace StatementFixture;

namespace {

// Copies the options, sets cbCloseQuery1 and writes them back; tests that call this either expect
// closing to ask its question or expect session end to skip it.
void askBeforeClosing(Workspace& workspace) {
    DisplayOptions options = workspace.options();
    options.cbCloseQuery1 = true;
    workspace.setOptions(options);
}

struct Harness : FormHarness {
    // realShell defaults to null; droppedShortcutOpensItsTarget passes a LinuxShell so that
    // shortcut targets are resolved by it.
    std::unique_ptr<TCsvViewerForm> start(const QStringList& arguments,
                                          Shell* realShell = nullptr) {
        return makeForm(arguments, realShell);
    }
    // Writes a statement with the given pay date and two record lines into the harness's files
    // folder, so each sheet loaded from it lists two rows.
    QString statementFile(const QString& name, const QString& payDate) {
        return writeStatement(files.path(), name,
                              statement(payDate, {recordLine("2024/12/01", "1,200"),
                                                  recordLine("2024/12/02", "3,000")}));
    }
};

// Finds a descendant by object name and returns null when none matches, which the teardown checks
// use to show that a widget is gone.
template <typename T> T* named(QWidget* form, const QString& name) {
    return form->findChild<T*>(name);
}

QString panelText(QWidget* form, int panel) {
    // The label is used without a null check, so the numbered panel must exist.
    return named<QLabel>(form, QStringLiteral("StatusPanel%1").arg(panel))->text();
}

QList<int> selectedRows(QWidget* form, const QString& list) {
    // Row numbers of the whole rows selected in the named list; for example {1} when the second
    // summary row is selected.
    QList<int> rows;
    for (const QModelIndex& index :
         named<ReportListView>(form, list)->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyOnTheViewTab();
    void startsWithTwoStatements();
    void oneStatementSelectsNoSummaryRow();
    void furtherSheetStartsEnabledEvenWhenTheReadFails();
    void textFileAtStartEndsTheProgram();
    void closeAnsweredNoChangesNothing();
    void closeTearsDownSheetsAndWipesTheTempFiles();
    void sessionEndClosesWithoutAsking();
    void sessionEndWhileAskedStillCloses();
    void unusableTempFolderIsReportedAndPrintingSaysSo();
    void startRemovesThePagesOfKilledRunsOnceShown();
    void qtOwnTextsAreJapanese();
    void openButtonReadsTheChosenFiles();
    void dropKeepsLocalFilesOnly();
    void droppedShortcutOpensItsTarget_data();
    void droppedShortcutOpensItsTarget();
};

void MainFormTest::startsEmptyOnTheViewTab() {
    Harness h;
    auto form = h.start({});
    auto* tabs = named<QTabWidget>(form.get(), "PageControl0");
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(0), QString("設定"));
    QCOMPARE(tabs->tabText(1), QString("表示"));
    QCOMPARE(tabs->tabText(2), QString("分析"));
    QCOMPARE(tabs->tabText(3), QString("点検"));
    QCOMPARE(tabs->tabText(4), QString("履歴"));
    QCOMPARE(tabs->tabText(5), QString("ヘルプ"));
    // The form starts on tsListView1 rather than on whichever widget is first.
    QCOMPARE(tabs->currentWidget()->objectName(), QString("tsListView1"));
    QCOMPARE(form->windowTitle(), QString("クイルマーク"));
    QCOMPARE(panelText(form.get(), 0), QString("2025/01/10  09:05:07"));
    QCOMPARE(panelText(form.get(), 1), QString());

    auto* sheets = named<QTabWidget>(form.get(), "PageControl1");
    // With no file given, the sheet control still holds one placeholder tab, and that tab's check
    // box and print button are disabled.
    QCOMPARE(sheets->count(), 1);
    QCOMPARE(sheets->tabText(0), QString("ファイル名"));
    QVERIFY(!named<QCheckBox>(form.get(), "cbAllItem1")->isEnabled());
    QCOMPARE(named<QCheckBox>(form.get(), "cbAllItem1")->text(), QString("全明細"));
    QVERIFY(!named<QPushButton>(form.get(), "btnPrintView1")->isEnabled());
    QCOMPARE(named<QLabel>(form.get(), "PanelSum1")->text(), QString());
    QCOMPARE(named<QPushButton>(form.get(), "btnOpenFile1")->text(), QString("CSV\n読込み"));
    // The temp page for printing is created at start, before any file is read.
    QVERIFY(QFile::exists(form->tempHtmlFileName1()));
    QVERIFY(h.dialogs.messages.isEmpty());
}

void MainFormTest::startsWithTwoStatements() {
    Harness h;
    // The files are written, and later given to the open button, in reverse order; tab 0 still
    // holds 202501meisai in both tests.
    const QString february = h.statementFile("202502meisai.csv", "2025/02/10");
    const QString january = h.statementFile("202501meisai.csv", "2025/01/10");
    auto form = h.start({january, february});

    auto* sheets = named<QTabWidget>(form.get(), "PageControl1");
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(sheets->tabText(0), QString("202501meisai"));
    QCOMPARE(sheets->tabText(1), QString("202502meisai"));
    // The last sheet loaded is current, and its list shows the two records.
    QCOMPARE(sheets->currentWidget()->objectName(), QString("TabSheet2"));
    QCOMPARE(named<ReportListView>(form.get(), "ListView2")->model()->rowCount(), 2);
    // The first sheet's check box caption carries its record count in brackets.
    QCOMPARE(named<QCheckBox>(form.get(), "cbAllItem1")->text(), QString("全明細 (2)"));
    QVERIFY(named<QCheckBox>(form.get(), "cbAllItem1")->isEnabled());
    QVERIFY(named<QPushButton>(form.get(), "btnPrintView2")->isEnabled());
    // With two statements loaded, the summary list ListView0 selects its second row.
    QCOMPARE(selectedRows(form.get(), "ListView0"), QList<int>{1});
    QCOMPARE(panelText(form.get(), 1), QString("202501meisai.csv .. 202502meisai.csv , 2 files"));
    QCOMPARE(form->workspace().summary().column(0).caption, QString("今回のお支払日 (2)"));
    QVERIFY(h.dialogs.messages.isEmpty());

    // The loaded list is fitted to its texts: the merchant column is wider than its caption.
    const ReportList& details = *form->workspace().sheet(2).details;
    const QFontMetrics metrics(form->font());
    // The expected width is the advance of that merchant name in the form's font plus 18 pixels,
    // which holds only while that name is the widest entry in column 3.
    QCOMPARE(details.column(3).width, metrics.horizontalAdvance(QString("セブン－イレブン")) + 18);
}

void MainFormTest::oneStatementSelectsNoSummaryRow() {
    Harness h;
    auto form = h.start({h.statementFile("202501meisai.csv", "2025/01/10")});
    QCOMPARE(panelText(form.get(), 1), QString("202501meisai.csv"));
    // With a single file, no summary row is selected and no second tab is added.
    QVERIFY(selectedRows(form.get(), "ListView0").isEmpty());
    QCOMPARE(named<QTabWidget>(form.get(), "PageControl1")->count(), 1);
}

void MainFormTest::furtherSheetStartsEnabledEvenWhenTheReadFails() {
    Harness h;
    const QString good = h.statementFile("202501meisai.csv", "2025/01/10");
    // The copy has the same pay date and records as the good file; reading it fails with message
    // 280, yet its sheet is still added with zero counts and enabled controls, and the summary
    // keeps one row.
    const QString copy = h.statementFile("202501meisai2.csv", "2025/01/10");
    auto form = h.start({good, copy});

    QCOMPARE(h.dialogs.messages,
             QStringList{"280.CSVファイルの形式・内容が違います\r\n202501meisai2.csv"});
    QCOMPARE(named<QTabWidget>(form.get(), "PageControl1")->tabText(1), QString("202501meisai2"));
    QCOMPARE(named<QLabel>(form.get(), "PanelSum2")->text(), QString("利用金額 (0)  支払金額 (0)"));
    QCOMPARE(named<QCheckBox>(form.get(), "cbAllItem2")->text(), QString("全明細 (0)"));
    QVERIFY(named<QCheckBox>(form.get(), "cbAllItem2")->isEnabled());
    QVERIFY(named<QPushButton>(form.get(), "btnPrintView2")->isEnabled());
    QCOMPARE(named<ReportListView>(form.get(), "ListView2")->model()->rowCount(), 0);
    QCOMPARE(form->workspace().summary().rows(), 1);
}

void MainFormTest::textFileAtStartEndsTheProgram() {
    Harness h;
    // A non-CSV file given at start reports message 120 and asks the program to exit exactly once.
    const QString text = write(h.files.path(), "notes.txt", "hello");
    auto form = h.start({text});
    QCOMPARE(h.dialogs.messages,
             QStringList{"120.CSVファイルではないので起動できません\r\nnotes.txt"});
    QCOMPARE(h.exit.codes.size(), 1);
}

void MainFormTest::closeAnsweredNoChangesNothing() {
    Harness h;
    auto form = h.start({h.statementFile("202501meisai.csv", "2025/01/10"),
                         h.statementFile("202502meisai.csv", "2025/02/10")});
    askBeforeClosing(form->workspace());
    form->show();
    // The queued answer No goes to the close question.
    h.dialogs.answers = {false};

    // close() returns false after a No, and the form, the second sheet and the temp page all
    // remain.
    QVERIFY(!form->close());

    QCOMPARE(h.dialogs.questions, QStringList{"終了してよいですか？"});
    QVERIFY(form->isVisible());
    QVERIFY(named<QWidget>(form.get(), "TabSheet2"));
    QVERIFY(QFile::exists(form->tempHtmlFileName1()));
}

void MainFormTest::closeTearsDownSheetsAndWipesTheTempFiles() {
    Harness h;
    auto form = h.start({h.statementFile("202501meisai.csv", "2025/01/10"),
                         h.statementFile("202502meisai.csv", "2025/02/10"),
                         h.statementFile("202503meisai.csv", "2025/03/10")});
    // Creates the icon temp file so that its removal on close can be checked.
    QFile icon(form->tempIconFileName1());
    QVERIFY(icon.open(QIODevice::WriteOnly));
    icon.close();
    form->show();

    QVERIFY(form->close());

    QVERIFY(h.dialogs.questions.isEmpty());
    // Every sheet after the first loses its tab, list, sum panel, check box and print button,
    // while TabSheet1 stays; QVERIFY2 names any widget that survived.
    for (const char* name : {"TabSheet2", "ListView2", "PanelSum3", "cbAllItem3", "btnPrintView3"})
        QVERIFY2(!named<QWidget>(form.get(), name), name);
    QVERIFY(named<QWidget>(form.get(), "TabSheet1"));
    QVERIFY(!QFile::exists(form->tempHtmlFileName1()));
    QVERIFY(!QFile::exists(form->tempIconFileName1()));
    QVERIFY(!QFileInfo::exists(QFileInfo(form->tempHtmlFileName1()).path()));
}

void MainFormTest::sessionEndClosesWithoutAsking() {
    Harness h;
    auto form = h.start({});
    askBeforeClosing(form->workspace());
    form->show();

    // endSession closes the form even with the close question turned on; no question is asked,
    // FQueryEndSession is false afterwards and the temp page is gone.
    form->endSession();

    QVERIFY(h.dialogs.questions.isEmpty());
    QVERIFY(!form->isVisible());
    QVERIFY(!form->FQueryEndSession);
    QVERIFY(!QFile::exists(form->tempHtmlFileName1()));
}

void MainFormTest::sessionEndWhileAskedStillCloses() {
    Harness h;
    auto form = h.start({h.statementFile("202501meisai.csv", "2025/01/10"),
                         h.statementFile("202502meisai.csv", "2025/02/10")});
    askBeforeClosing(form->workspace());
    form->show();
    // The session ends while the question shows; the user then answers No all the same.
    h.dialogs.onQuestion = [&] { form->endSession(); };
    h.dialogs.answers = {false};

    // close() returns true: the session end outweighs the No answer, only one question is
    // recorded, the second sheet is torn down and the temp page is removed.
    QVERIFY(form->close());

    QCOMPARE(h.dialogs.questions.size(), 1);
    QVERIFY(!form->FQueryEndSession);
    QVERIFY(!named<QWidget>(form.get(), "TabSheet2"));
    QVERIFY(!QFile::exists(form->tempHtmlFileName1()));
}

void MainFormTest::unusableTempFolderIsReportedAndPrintingSaysSo() {
    Harness h;
    // Points the temp folder at a path that does not exist, so creating the print page at start
    // fails with ENOENT.
    h.environment.temp = h.temp.filePath("gone");
    auto form = h.start({h.statementFile("202501meisai.csv", "2025/01/10")});

    // The start-up error names the folder and gives the system text for ENOENT.
    QCOMPARE(h.dialogs.errors,
             QStringList{"一時フォルダ「" + h.environment.temp +
                         "」に印刷用のファイルを作れません。\r\n" + qt_error_string(ENOENT)});
    // Printing afterwards shows a message telling the user to check TMPDIR and restart, and opens
    // nothing in the shell.
    QTest::mouseClick(named<QPushButton>(form.get(), "btnPrintView1"), Qt::LeftButton);
    QCOMPARE(h.dialogs.messages,
             QStringList{"一時フォルダ「" + h.environment.temp +
                         "」を使えないため、印刷用のページを書けません。\r\n"
                         "一時フォルダ（環境変数 TMPDIR）を確かめてから、プログラムを起動し直し"
                         "てください。"});
    QVERIFY(h.shell.opened.isEmpty());
}

void MainFormTest::startRemovesThePagesOfKilledRunsOnceShown() {
    Harness h;
    // Its process number is beyond any Linux hands out.
    const QString killedRun = h.temp.filePath("quillmark-999999999-AbC123");
    QVERIFY(QDir().mkdir(killedRun));
    // Named like a run's temp folder and holding a page file, so start should take it for the
    // leftovers of a run that was killed.
    write(killedRun, "tmpAbC123.html", "\xEF\xBB\xBFsecret");

    auto form = h.start({});
    // Left until the window has painted: the user waits for the window, not for this.
    QVERIFY(QFileInfo::exists(killedRun));
    form->show();

    // QTRY_VERIFY keeps the event loop running while it polls, since the folder may be removed
    // after show() has returned.
    QTRY_VERIFY(!QFileInfo::exists(killedRun));
    // The current run's own temp page survives the sweep.
    QVERIFY(QFile::exists(form->tempHtmlFileName1()));
}

void MainFormTest::qtOwnTextsAreJapanese() {
    // Skipped rather than failed when Qt's Japanese catalogue is not installed.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm"))
        QSKIP("Qt's Japanese translations (qt6-translations-l10n) are not installed");
    installQtJapaneseTranslations();

    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("はい(&Y)"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QString("いいえ(&N)"));
    QFileDialog dialog;
    // Forces Qt's own widget dialog, so that a QDialogButtonBox with Qt's translated texts exists
    // to be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QString("開く(&O)"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
}

void MainFormTest::openButtonReadsTheChosenFiles() {
    Harness h;
    const QString february = h.statementFile("202502meisai.csv", "2025/02/10");
    const QString january = h.statementFile("202501meisai.csv", "2025/01/10");
    auto form = h.start({});
    // The queued choice lists the files in reverse order.
    h.dialogs.choices = {{february, january}};

    QTest::mouseClick(named<QPushButton>(form.get(), "btnOpenFile1"), Qt::LeftButton);
    // The checks below are valid only once batchEnds returns true.
    QVERIFY(batchEnds(*form));

    // Exactly one file dialog was shown; the harness records two values for it, and the second is
    // empty.
    QCOMPARE(h.dialogs.fileDialogs, (QList<QStringList>{{"/home/user/Desktop/", QString()}}));
    auto* sheets = named<QTabWidget>(form.get(), "PageControl1");
    QCOMPARE(sheets->currentWidget()->objectName(), QString("TabSheet2"));
    QCOMPARE(sheets->tabText(0), QString("202501meisai"));
    // As with files given at start, the second summary row is selected and panel 1 gives the range
    // and the count.
    QCOMPARE(selectedRows(form.get(), "ListView0"), QList<int>{1});
    QCOMPARE(panelText(form.get(), 1), QString("202501meisai.csv .. 202502meisai.csv , 2 files"));
}

void MainFormTest::dropKeepsLocalFilesOnly() {
    Harness h;
    const QString january = h.statementFile("202501meisai.csv", "2025/01/10");
    auto form = h.start({});
    auto* tabs = named<QTabWidget>(form.get(), "PageControl0");
    // Starts on tab 0, so the check below shows that the drop switched the form to tsListView1.
    tabs->setCurrentIndex(0);

    // The dropped text holds a comment line, a local file URL and a remote URL, separated by CRLF;
    // the comment brings no message, the local file opens as sheet 1 and the remote one is
    // reported as not local.
    form->WMDropFiles1("# dropped from a file manager\r\n" +
                       QUrl::fromLocalFile(january).toEncoded() +
                       "\r\nsftp://host/home/user/202502meisai.csv\r\n");
    QVERIFY(batchEnds(*form));

    QCOMPARE(tabs->currentWidget()->objectName(), QString("tsListView1"));
    QCOMPARE(h.dialogs.messages, QStringList{"ローカルのファイルではないので開けません\r\n"
                                             "sftp://host/home/user/202502meisai.csv"});
    QCOMPARE(form->workspace().summary().rows(), 1);
    QCOMPARE(form->workspace().sheet(1).hint, january);
    QCOMPARE(panelText(form.get(), 1), QString("202501meisai.csv"));
}

void MainFormTest::droppedShortcutOpensItsTarget_data() {
    QTest::addColumn<QString>("kind");
    // Covers three shortcut kinds: a symbolic link, a desktop entry of Type=Link, and a Windows
    // .lnk file.
    QTest::newRow("symbolic link") << "symlink";
    QTest::newRow("desktop link") << "desktop";
    QTest::newRow("Windows shortcut") << "lnk";
}

void MainFormTest::droppedShortcutOpensItsTarget() {
    QFETCH(QString, kind);
    Harness h;
    const QString target = h.statementFile("202501meisai.csv", "2025/01/10");
    // The shortcut's name differs from its target's, so the caption check below shows which name
    // the form used.
    QString shortcut = h.files.filePath("今月の明細");
    if (kind == "symlink") {
        QVERIFY(QFile::link(target, shortcut));
    } else if (kind == "desktop") {
        shortcut += ".desktop";
        write(h.files.path(), QFileInfo(shortcut).fileName(),
              "[Desktop Entry]\nType=Link\nName=x\nURL=" + QUrl::fromLocalFile(target).toEncoded() +
                  "\n");
    } else {
        shortcut += ".lnk";
        ShellLinkBuilder link;
        // The path is relative to the shortcut's own folder, which also holds the target.
        link.relativePath = ".\\202501meisai.csv";
        write(h.files.path(), QFileInfo(shortcut).fileName(), link.build());
    }
    // A real LinuxShell, rather than the harness default, resolves the shortcut.
    LinuxShell shell(h.dialogs);
    auto form = h.start({}, &shell);

    form->WMDropFiles1(QUrl::fromLocalFile(shortcut).toEncoded());
    QVERIFY(batchEnds(*form));

    QCOMPARE(h.dialogs.messages, QStringList());
    const StatementSheet& sheet = form->workspace().sheet(1);
    // The sheet takes its caption and hint from the target, not from the shortcut, and holds the
    // target's two records.
    QCOMPARE(sheet.caption, QString("202501meisai"));
    QCOMPARE(sheet.hint, target);
    QCOMPARE(sheet.details->rows(), 2);
}

QTEST_MAIN(MainFormTest)
#include "tst_mainform.moc"
