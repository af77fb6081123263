/*
 * Tests how a Workspace and the ViewState built on it hand out statement sheets as files are
 * opened. Each test starts from a fresh workspace that holds only the design-time sheet 1. Each
 * file is first written into a temporary folder, then opened through OpenBatch the way a command
 * line would open it. The tests pin down the reuse rule for sheet 1, the numbering of new sheets
 * after the page count, and what a new sheet copies from the design sheet's detail list.
 */
#include "core/opening/OpenBatch.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "support/FakeServices.h"
#include "support/StatementFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace StatementFixture;

class TestWorkspace : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithDesignSheet();
    void firstFileGoesIntoSheetOne();
    void failedFirstReadLeavesSheetOneForNextFile();
    void statementWithoutLinesKeepsItsSheet();
    void numbersNextSheetAfterPageCount();
    void newSheetCopiesDesignListAndStartsEnabled();

private:
    // Opens a file the way the open procedure does: a sheet chosen by the reuse rule, then read.
    int open(const QString& name, const QStringList& lines);

    // Holds the statement files that open() writes; init makes a new one for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_workspace;
    // Built over *m_workspace, so it must not outlive it.
    std::unique_ptr<ViewState> m_view;
    // Reset by init so that no scripted answers carry over from one test to the next.
    ScriptedDialogs m_dialogs;
    RecordingExit m_exit;
};

void TestWorkspace::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_workspace = std::make_unique<Workspace>();
    m_view = std::make_unique<ViewState>(*m_workspace);
    m_dialogs = {};
}

void TestWorkspace::cleanup() {
    // The view was constructed from the workspace, so it is released first.
    m_view.reset();
    m_workspace.reset();
    m_dir.reset();
}

int TestWorkspace::open(const QString& name, const QStringList& lines) {
    const QString path = writeStatement(m_dir->path(), name, lines);
    // Stays 0 when the callback is never called, so a test that expects a sheet number also
    // catches an open that reported no file.
    int number = 0;
    // A temporary batch that opens just this one path.
    OpenBatch(*m_view, m_dialogs, m_exit, {})
        .openCommandLine({path}, true, [&](const OpenedFile& file) { number = file.sheetNumber; });
    return number;
}

void TestWorkspace::startsWithDesignSheet() {
    QCOMPARE(m_workspace->pageCount(), 1);
    QCOMPARE(m_view->activeSheet(), 1);
    const StatementSheet& sheet = m_workspace->sheet(1);
    // A fresh design sheet has the default captions, no hint or totals, its all-items and print
    // flags off and an empty detail list.
    QCOMPARE(sheet.caption, u"ファイル名"_qs);
    QCOMPARE(sheet.hint, QString());
    QCOMPARE(sheet.totalsText, QString());
    QCOMPARE(sheet.allItemsCaption, u"全明細"_qs);
    QVERIFY(!sheet.allItemsEnabled);
    QVERIFY(!sheet.printEnabled);
    QCOMPARE(sheet.details->rows(), 0);
}

void TestWorkspace::firstFileGoesIntoSheetOne() {
    QCOMPARE(open(u"202501meisai.csv"_qs, statement(u"2025/01/10"_qs, {recordLine()})), 1);
    QCOMPARE(m_workspace->pageCount(), 1);
    // The caption is the file name without its extension, and the hint is the full path.
    QCOMPARE(m_workspace->sheet(1).caption, u"202501meisai"_qs);
    QCOMPARE(m_workspace->sheet(1).hint, m_dir->filePath(u"202501meisai.csv"_qs));

    // Counts only the sheets made from here on, so only the second open is seen.
    QSignalSpy created(m_workspace.get(), &Workspace::sheetCreated);
    // Sheet 1 now holds a read statement, so the next file gets a new sheet 2, which becomes the
    // active one.
    QCOMPARE(open(u"202502meisai.csv"_qs, statement(u"2025/02/10"_qs, {recordLine()})), 2);
    QCOMPARE(created.count(), 1);
    QCOMPARE(m_workspace->pageCount(), 2);
    QCOMPARE(m_view->activeSheet(), 2);
    QCOMPARE(m_workspace->pageOrder(), (std::vector<int>{1, 2}));
    QCOMPARE(m_workspace->sheet(2).caption, u"202502meisai"_qs);
    QCOMPARE(m_workspace->sheet(2).details->rows(), 1);
    // Filling sheet 2 leaves the row in sheet 1 in place.
    QCOMPARE(m_workspace->sheet(1).details->rows(), 1);
}

void TestWorkspace::failedFirstReadLeavesSheetOneForNextFile() {
    // Only the first three lines of the summary block: the read fails, yet sheet 1 still takes the
    // file's caption and path.
    QCOMPARE(open(u"broken.csv"_qs, summaryBlock().mid(0, 3)), 1);
    QCOMPARE(m_workspace->sheet(1).caption, u"broken"_qs);
    QCOMPARE(m_workspace->sheet(1).hint, m_dir->filePath(u"broken.csv"_qs));
    QCOMPARE(m_workspace->sheet(1).details->rows(), 0);

    // The failed read left sheet 1 unclaimed, so the next file reuses it instead of adding a page.
    QCOMPARE(open(u"202501meisai.csv"_qs, statement(u"2025/01/10"_qs, {recordLine()})), 1);
    QCOMPARE(m_workspace->pageCount(), 1);
    QCOMPARE(m_workspace->sheet(1).caption, u"202501meisai"_qs);
    QCOMPARE(m_workspace->sheet(1).details->rows(), 1);
}

void TestWorkspace::statementWithoutLinesKeepsItsSheet() {
    // A statement with no record lines still reads successfully, so sheet 1 counts as used and the
    // next file goes to sheet 2.
    QCOMPARE(open(u"202501meisai.csv"_qs, statement(u"2025/01/10"_qs, {})), 1);
    QCOMPARE(open(u"202502meisai.csv"_qs, statement(u"2025/02/10"_qs, {recordLine()})), 2);
    QCOMPARE(m_workspace->pageCount(), 2);
    QCOMPARE(m_workspace->sheet(1).caption, u"202501meisai"_qs);
    // The summary has one row per statement read, including the one without lines.
    QCOMPARE(m_workspace->summary().rows(), 2);
}

void TestWorkspace::numbersNextSheetAfterPageCount() {
    // Each new sheet is numbered page count plus one: one page gives 2, then two pages give 3.
    QCOMPARE(m_workspace->createNewTabSheet1(), 2);
    QCOMPARE(m_workspace->createNewTabSheet1(), 3);
    // A removed sheet only hides its tab: it still counts as a page.
    m_workspace->removeSheet(2);

    // Three pages are still counted after sheet 2 is removed, so the next number is 4, and it is
    // appended to the page order.
    QCOMPARE(m_workspace->createNewTabSheet1(), 4);
    QCOMPARE(m_workspace->pageOrder().back(), 4);

    // With more than one page the design-time sheet is never reused, even when empty.
    QCOMPARE(m_workspace->prepareSheetFor(m_dir->filePath(u"202501meisai.csv"_qs)), 5);
}

void TestWorkspace::newSheetCopiesDesignListAndStartsEnabled() {
    QStringList heading;
    // Twelve column captions, used as the heading line of the first statement.
    for (int i = 1; i <= 12; ++i)
        heading.append(u"見出し%1"_qs.arg(i));
    // Summary, heading and one record: this read fills sheet 1 and sets the captions of its detail
    // list.
    QCOMPARE(open(u"202501meisai.csv"_qs, QStringList(summaryBlock())
                                              << quoted(heading) << recordLine()),
             1);
    ReportList& design = *m_workspace->sheet(1).details;
    // A width set on the design list must carry over into the next new sheet.
    design.setWidth(3, 123);

    // The read into the new sheet fails; the sheet keeps how it was made.
    QCOMPARE(open(u"broken.csv"_qs, summaryBlock().mid(0, 2)), 2);

    const StatementSheet& sheet = m_workspace->sheet(2);
    QCOMPARE(sheet.caption, u"broken"_qs);
    // The new sheet's list copies the captions and widths of sheet 1, with column 3 keeping the
    // fixed width 123 and auto width off and column 4 right-aligned, but none of its rows.
    QCOMPARE(sheet.details->captions(), heading);
    QCOMPARE(sheet.details->column(3).width, 123);
    QCOMPARE(sheet.details->column(3).autoWidth, false);
    QCOMPARE(sheet.details->column(4).alignment, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(sheet.details->rows(), 0);
    // Unlike the design sheet, a new sheet starts with zero totals and its flags on, even though
    // its read failed.
    QCOMPARE(sheet.totalsText, u"利用金額 (0)  支払金額 (0)"_qs);
    QCOMPARE(sheet.allItemsCaption, u"全明細 (0)"_qs);
    QVERIFY(sheet.allItemsEnabled);
    QVERIFY(sheet.printEnabled);
    QCOMPARE(sheet.visible, true);
}

QTEST_GUILESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"
