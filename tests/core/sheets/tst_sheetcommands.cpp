/*
 * Tests the ViewCommands that tie the summary list to statement sheets: bringing up a sheet from a
 * summary row, selecting a summary row when a sheet is shown, removing statements, reopening a
 * removed one, and the three background options that exclude each other. Each statement loaded
 * through the fixture becomes a sheet and a summary row. Removing a statement hides its sheet and
 * drops its row, but the page count stays the same. Several cases load same-named files from two
 * folders, so a caption alone does not identify one sheet.
 */
#include "SheetsFixture.h"

using namespace SheetsFixture;

// Bringing up, switching and removing statements' sheets, and the background options.
class TestSheetCommands : public QObject, public SheetsWorkspace {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void summaryRowClick_data();
    void summaryRowClick();
    void sheetChangeSelectsSummaryRow_data();
    void sheetChangeSelectsSummaryRow();
    void removal_data();
    void removal();
    void removalTakesItsOwnStatement_data();
    void removalTakesItsOwnStatement();
    void removedStatementOpensAgain();
    void backgroundOptionsExcludeEachOther_data();
    void backgroundOptionsExcludeEachOther();
};

// Sheets 1 and 2 are both captioned 202501meisai (files of that name in two folders), sheet 3 is
// 202502meisai and sheet 4 a file named otherwise; summary rows in that order.
void TestSheetCommands::summaryRowClick_data() {
    // Sheet k holds k lines, so the count in the expected 全明細 caption equals the active sheet's
    // number.
    QTest::addColumn<std::vector<int>>("pageOrder");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("activeBefore");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("allItems");
    QTest::addColumn<QString>("status");

    const std::vector<int> natural{1, 2, 3, 4};
    // Row 0 is the first 202501meisai. Of the two sheets with that caption, the last in tab order,
    // sheet 2, is brought up.
    QTest::newRow("the last sheet of that caption")
        << natural << 0 << 4 << 0 << 2 << u"全明細 (2)"_qs << u"202501meisai.csv"_qs;
    QTest::newRow("a sheet of its own")
        << natural << 0 << 4 << 2 << 3 << u"全明細 (3)"_qs << u"202502meisai.csv"_qs;
    // With sheets 2 and 1 swapped in tab order, sheet 1 becomes the later of the two.
    QTest::newRow("the last in tab order") << std::vector<int>{2, 1, 3, 4} << 0 << 4 << 0 << 1
                                           << u"全明細 (1)"_qs << u"202501meisai.csv"_qs;
    // With sheet 2 hidden, sheet 1 is the only sheet left with that caption.
    QTest::newRow("a hidden sheet is passed over")
        << natural << 2 << 3 << 0 << 1 << u"全明細 (1)"_qs << u"202501meisai.csv"_qs;
    // Row 3, from statement.csv, brings up no sheet of its own; the active sheet 3 stays and is
    // refreshed.
    QTest::newRow("no sheet of that name: the active one refreshed")
        << natural << 0 << 3 << 3 << 3 << u"全明細 (3)"_qs << u"202502meisai.csv"_qs;
    // Bringing up the sheet that is already active still refreshes its caption, print state and
    // status.
    QTest::newRow("already active")
        << natural << 0 << 3 << 2 << 3 << u"全明細 (3)"_qs << u"202502meisai.csv"_qs;
}

void TestSheetCommands::summaryRowClick() {
    QFETCH(std::vector<int>, pageOrder);
    QFETCH(int, hidden);
    QFETCH(int, activeBefore);
    QFETCH(int, row);
    QFETCH(int, active);
    QFETCH(QString, allItems);
    QFETCH(QString, status);

    QVERIFY(load(u"a/202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"b/202501meisai.csv"_qs, u"2025/01/26"_qs, amountRecords({"1", "2"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1", "2", "3"})));
    QVERIFY(load(u"statement.csv"_qs, u"2025/03/10"_qs, amountRecords({"1", "2", "3", "4"})));
    // Both folders' files give the caption 202501meisai, the file name without its extension.
    QCOMPARE(m_ws->sheet(2).caption, u"202501meisai"_qs);
    m_ws->setPageOrder(pageOrder);
    if (hidden != 0)
        m_view->removeSheet(hidden);
    m_view->setActiveSheet(activeBefore);
    // Stale texts, so that a refresh shows.
    for (int sheet = 1; sheet <= m_ws->pageCount(); ++sheet) {
        m_ws->setAllItems(sheet, u"old"_qs, true);
        m_ws->setPrintEnabled(sheet, false);
    }
    m_view->setStatusText(u"old"_qs);
    m_view->setSelectedSummaryRow(row);

    // Its 全明細 caption and print state are restored from the stale values, and the status text
    // becomes the file name without its folder.
    m_commands->bringUpSelectedStatement();

    QCOMPARE(m_view->activeSheet(), active);
    QCOMPARE(m_ws->sheet(active).allItemsCaption, allItems);
    QVERIFY(m_ws->sheet(active).printEnabled);
    QCOMPARE(m_view->statusText(), status);
}

// Summary rows 2025/01/10, 2025/01/26, 2025/02/10 and 2025/03/10, from the files 202501meisai,
// 202501meisaiB, 202502meisai and statement: sheets 1 to 4.
void TestSheetCommands::sheetChangeSelectsSummaryRow_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("summaryDescending");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("status");

    // Showing a sheet selects the upper summary row of its month, which for sheet 2 is sheet 1's
    // row; the selection goes by month, not by statement.
    QTest::newRow("its own month") << 3 << false << u"2025/02/10(月)"_qs << u"202502meisai.csv"_qs;
    QTest::newRow("first of a shared month")
        << 1 << false << u"2025/01/10(金)"_qs << u"202501meisai.csv"_qs;
    QTest::newRow("second of a shared month: the upper row")
        << 2 << false << u"2025/01/10(金)"_qs << u"202501meisaiB.csv"_qs;
    // After the two clicks below, the summary is in descending date order, so 2025/01/26 is the
    // upper January row.
    QTest::newRow("upper row after a reverse sort")
        << 1 << true << u"2025/01/26(日)"_qs << u"202501meisai.csv"_qs;
    // No row matches sheet 4, so the selection is cleared and reads as a negative row.
    QTest::newRow("no row of that month") << 4 << false << QString() << u"statement.csv"_qs;
}

void TestSheetCommands::sheetChangeSelectsSummaryRow() {
    QFETCH(int, sheet);
    QFETCH(bool, summaryDescending);
    QFETCH(QString, selected);
    QFETCH(QString, status);

    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202501meisaiB.csv"_qs, u"2025/01/26"_qs, amountRecords({"1", "2"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1", "2", "3"})));
    QVERIFY(load(u"statement.csv"_qs, u"2025/03/10"_qs, amountRecords({"1", "2", "3", "4"})));
    // Two clicks on the date column: ascending, then descending.
    if (summaryDescending) {
        m_commands->sortSummaryByColumn(0);
        m_commands->sortSummaryByColumn(0);
    }
    // Row 3 is selected first, so the test can see showSheet change it.
    m_view->setSelectedSummaryRow(3);
    // Stale caption and print state: showing the sheet replaces the caption but leaves printing
    // disabled.
    m_ws->setAllItems(sheet, u"old"_qs, true);
    m_ws->setPrintEnabled(sheet, false);
    m_commands->sortDetailsByColumn(sheet, useColumn);
    // The detail sort state reads 5 after the click on the use column and -5 once the sheet is
    // shown.
    QCOMPARE(m_view->ListViewSortCol1(), 5);

    showSheet(sheet);

    const int row = m_view->selectedSummaryRow();
    // The selected row is checked by its date text, because the row index depends on the summary's
    // order.
    QCOMPARE(row < 0 ? QString() : m_ws->summary().text(row, 0).toString(), selected);
    QCOMPARE(m_view->statusText(), status);
    QCOMPARE(m_ws->sheet(sheet).allItemsCaption, u"全明細 (%1)"_qs.arg(sheet));
    QVERIFY(!m_ws->sheet(sheet).printEnabled);
    QCOMPARE(m_view->ListViewSortCol1(), -5);
}

// Three statements, January to March in sheets 1 to 3, removed one after another from the
// sheet's own menu, or from the summary list's menu on the sheet's row.
void TestSheetCommands::removal_data() {
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<bool>("fromSummary");
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("dates");

    const QString jan = u"2025/01/10(金)"_qs;
    const QString feb = u"2025/02/10(月)"_qs;
    const QString mar = u"2025/03/10(月)"_qs;
    // Removing the active sheet makes the next visible sheet active, or the previous visible one
    // when none follows. With no sheet left, the active sheet is 0.
    QTest::newRow("middle: the next becomes active")
        << QList<int>{2} << false << 3 << QStringList{jan, mar};
    QTest::newRow("first") << QList<int>{1} << false << 2 << QStringList{feb, mar};
    QTest::newRow("last: the previous becomes active")
        << QList<int>{3} << false << 2 << QStringList{jan, feb};
    // After sheet 3 goes, sheet 2 is active; removing it leaves sheet 1 as the previous visible
    // sheet.
    QTest::newRow("last visible after a hidden one")
        << QList<int>{3, 2} << false << 1 << QStringList{jan};
    // Removing 2 and then 1 leaves sheet 3, the next visible sheet past the hidden 2.
    QTest::newRow("next visible past a hidden one")
        << QList<int>{2, 1} << false << 3 << QStringList{mar};
    QTest::newRow("all: none active") << QList<int>{2, 3, 1} << false << 0 << QStringList{};
    QTest::newRow("from the summary list") << QList<int>{2} << true << 3 << QStringList{jan, mar};
}

void TestSheetCommands::removal() {
    QFETCH(QList<int>, removed);
    QFETCH(bool, fromSummary);
    QFETCH(int, active);
    QFETCH(QStringList, dates);

    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202503meisai.csv"_qs, u"2025/03/10"_qs, amountRecords({"1"})));
    for (int sheet : removed) {
        m_view->setActiveSheet(sheet);
        if (fromSummary) {
            // Caption "202502meisai" gives "02" at index 4, and date "2025/02/10(月)" gives "02" at
            // index 5; the row whose month matches is selected.
            const QString month = m_ws->sheet(sheet).caption.mid(4, 2);
            for (int row = 0; row < m_ws->summary().rows(); ++row) {
                if (m_ws->summary().text(row, 0).mid(5, 2) == month)
                    m_view->setSelectedSummaryRow(row);
            }
        } else {
            // A stale selection on another statement's row must not be the one removed.
            m_view->setSelectedSummaryRow(0);
        }
        // Each removal hides the sheet and clears its hint. The sheet object is kept, so pageCount
        // is still 3 at the end.
        m_commands->removeStatement(fromSummary);
        QVERIFY(!m_ws->sheet(sheet).visible);
        QVERIFY(m_ws->sheet(sheet).hint.isEmpty());
    }

    QCOMPARE(columnTexts(m_ws->summary(), 0), dates);
    QCOMPARE(m_ws->summary().column(0).caption, u"今回のお支払日 (%1)"_qs.arg(dates.size()));
    QCOMPARE(m_view->activeSheet(), active);
    QCOMPARE(m_ws->pageCount(), 3);
}

// Two statements of January from two folders and one of February, in sheets 1 to 3; sheet 3
// active. The row and the sheet removed are the statement's own, whatever is active.
void TestSheetCommands::removalTakesItsOwnStatement_data() {
    QTest::addColumn<bool>("fromSummary");
    QTest::addColumn<int>("target"); // the row's statement when from the summary list, else the
                                     // sheet made active first
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("dates");

    const QString jan10 = u"2025/01/10(金)"_qs;
    const QString jan26 = u"2025/01/26(日)"_qs;
    const QString feb = u"2025/02/10(月)"_qs;
    // After loading, sheet 3 is active, and the summary rows are in loading order: row 0 is sheet
    // 1 and row 1 is sheet 2.
    QTest::newRow("summary row of a sheet not active")
        << true << 0 << 1 << 3 << QStringList{jan26, feb};
    QTest::newRow("summary row, second of a shared month")
        << true << 1 << 2 << 3 << QStringList{jan10, feb};
    // From the sheet menu, the active sheet 2 is removed, even though following it selected row 0,
    // sheet 1's upper January row.
    QTest::newRow("sheet menu, second of a shared month")
        << false << 2 << 2 << 3 << QStringList{jan10, feb};
}

void TestSheetCommands::removalTakesItsOwnStatement() {
    QFETCH(bool, fromSummary);
    QFETCH(int, target);
    QFETCH(int, hidden);
    QFETCH(int, active);
    QFETCH(QStringList, dates);

    QVERIFY(load(u"a/202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"b/202501meisai.csv"_qs, u"2025/01/26"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1"})));
    if (fromSummary) {
        m_view->setSelectedSummaryRow(target);
    } else {
        m_view->setActiveSheet(target);
        m_commands->followActiveSheet();
    }

    m_commands->removeStatement(fromSummary);

    QVERIFY(!m_ws->sheet(hidden).visible);
    // Exactly one of the three sheets is hidden.
    QCOMPARE(int(m_ws->visibleSheets().size()), 2);
    QCOMPARE(m_view->activeSheet(), active);
    QCOMPARE(columnTexts(m_ws->summary(), 0), dates);
}

void TestSheetCommands::removedStatementOpensAgain() {
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1"})));
    m_view->setActiveSheet(1);
    // Sheet 1 was just made active, so the sheet-menu path removes it.
    m_commands->removeStatement(false);

    // Opening the same file again adds a new sheet 3 rather than showing the hidden sheet 1, and
    // its summary row comes after February's.
    QVERIFY(open(m_dir->filePath(u"202501meisai.csv"_qs)));

    QCOMPARE(m_ws->pageCount(), 3);
    QCOMPARE(m_view->activeSheet(), 3);
    QVERIFY(m_ws->sheet(3).visible);
    QCOMPARE(m_ws->sheet(3).caption, u"202501meisai"_qs);
    QCOMPARE(columnTexts(m_ws->summary(), 0), (QStringList{"2025/02/10(月)", "2025/01/10(金)"}));
    QCOMPARE(m_ws->summary().column(0).caption, u"今回のお支払日 (2)"_qs);
}

void TestSheetCommands::backgroundOptionsExcludeEachOther_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QList<bool>>("before"); // row stripes, column stripes, grid lines
    QTest::addColumn<QList<bool>>("after");

    // Each row turns one box on; the other two end off, whatever they were before.
    QTest::newRow("grid lines over row stripes")
        << u"grid"_qs << true << QList<bool>{true, false, false} << QList<bool>{false, false, true};
    QTest::newRow("grid lines over column stripes")
        << u"grid"_qs << true << QList<bool>{false, true, false} << QList<bool>{false, false, true};
    QTest::newRow("row stripes over grid lines")
        << u"rows"_qs << true << QList<bool>{false, false, true} << QList<bool>{true, false, false};
    QTest::newRow("row stripes over column stripes")
        << u"rows"_qs << true << QList<bool>{false, true, false} << QList<bool>{true, false, false};
    QTest::newRow("column stripes over grid lines")
        << u"columns"_qs << true << QList<bool>{false, false, true}
        << QList<bool>{false, true, false};
    QTest::newRow("column stripes over row stripes")
        << u"columns"_qs << true << QList<bool>{true, false, false}
        << QList<bool>{false, true, false};
}

void TestSheetCommands::backgroundOptionsExcludeEachOther() {
    QFETCH(QString, box);
    QFETCH(bool, checked);
    QFETCH(QList<bool>, before);
    QFETCH(QList<bool>, after);

    // The starting state is set directly on a copy and stored, so it bypasses setOption's
    // exclusion.
    DisplayOptions options = m_ws->options();
    options.cbAlterItem1 = before[0];
    options.cbAlterColumn1 = before[1];
    options.cbGridLine1 = before[2];
    m_ws->setOptions(options);

    // setOption takes a pointer to a DisplayOptions member, chosen here by the box name, with grid
    // lines as the fallback.
    m_commands->setOption(box == u"rows"      ? &DisplayOptions::cbAlterItem1
                          : box == u"columns" ? &DisplayOptions::cbAlterColumn1
                                              : &DisplayOptions::cbGridLine1,
                          checked);

    const DisplayOptions& chosen = m_ws->options();
    QCOMPARE((QList<bool>{chosen.cbAlterItem1, chosen.cbAlterColumn1, chosen.cbGridLine1}), after);
}

QTEST_GUILESS_MAIN(TestSheetCommands)
#include "tst_sheetcommands.moc"
