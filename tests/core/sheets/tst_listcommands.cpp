/*
 * Tests header sorting of the detail and summary lists and the ticking of detail lines, through
 * ViewCommands and ReportList on statements loaded by the fixture. A header click sorts ascending
 * and a second click on the same column sorts descending; the mark 1 or 2 shows which. Each column
 * compares its texts in its own way. Ticking a line makes the ticked lines the selection and
 * updates that sheet's totals text, whether or not the sheet is on screen.
 */
#include "SheetsFixture.h"

#include "core/statement/ReaderTexts.h"

using namespace SheetsFixture;

// Sorting by header clicks and ticking lines with their totals.
class TestListCommands : public QObject, public SheetsWorkspace {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void detailHeaderClicks_data();
    void detailHeaderClicks();
    void sortedLinesKeepTheirTicks();
    void sortStateSharedBySheets_data();
    void sortStateSharedBySheets();
    void tickingTotals_data();
    void tickingTotals();
    void selectionFollowsTicks();
    void sheetOffScreenFollowsItsTicks_data();
    void sheetOffScreenFollowsItsTicks();
    void rowClickReversesFirstSelectedTick_data();
    void rowClickReversesFirstSelectedTick();
    void allItemsBox();
    void summaryHeaderClicks_data();
    void summaryHeaderClicks();
};

// One statement whose columns order differently by each kind of comparison.
void TestListCommands::detailHeaderClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("mark");

    // The four records used below are built so that each column's ascending order is this list's
    // order under a different comparison.
    const QStringList amounts{"980", "1,200", "9,999", "12,000"};
    const QStringList dates{"2024/11/30(土)", "2024/12/01(日)", "2024/12/02(月)", "2025/01/05(日)"};
    const QStringList users{"a", "B", "ア", "い"};

    // Amounts compare as numbers, so "980" precedes "1,200" and "9,999" precedes "12,000".
    QTest::newRow("利用金額 once: ascending by length first")
        << QList<int>{useColumn} << useColumn << amounts << 1;
    QTest::newRow("利用金額 twice: the exact reverse")
        << QList<int>{useColumn, useColumn} << useColumn << reversed(amounts) << 2;
    QTest::newRow("利用金額 three times: ascending again")
        << QList<int>{useColumn, useColumn, useColumn} << useColumn << amounts << 1;
    QTest::newRow("支払金額 as a number too") << QList<int>{payColumn} << payColumn << amounts << 1;
    // Dates are shown with a weekday added to the loaded date, and the weekday is left out of the
    // comparison.
    QTest::newRow("利用日 by date, weekdays aside")
        << QList<int>{dateColumn} << dateColumn << dates << 1;
    QTest::newRow("利用日 descending")
        << QList<int>{dateColumn, dateColumn} << dateColumn << reversed(dates) << 2;
    QTest::newRow("利用者 by locale") << QList<int>{userColumn} << userColumn << users << 1;
    QTest::newRow("利用者 by locale descending")
        << QList<int>{userColumn, userColumn} << userColumn << reversed(users) << 2;
    // Merchants compare by UTF-16 code units: "B" (0x42) before "a" (0x61), and hiragana "い"
    // before katakana "ア". The user column sorts the same kinds of text by locale instead.
    QTest::newRow("利用先 by code units")
        << QList<int>{merchantColumn} << merchantColumn << QStringList{"B", "a", "い", "ア"} << 1;
    // A click on another column starts it ascending, whatever direction the previous column had.
    QTest::newRow("another column starts ascending")
        << QList<int>{useColumn, dateColumn} << dateColumn << dates << 1;
    QTest::newRow("another column after a descending one")
        << QList<int>{useColumn, useColumn, dateColumn} << dateColumn << dates << 1;
}

void TestListCommands::detailHeaderClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(int, mark);

    // Merchant, user, date and the two amounts are spread so no two columns give the same row
    // order. For example, use amounts ascending put user ア first, while pay amounts ascending put
    // user い first.
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                 {
                     record(u"い"_qs, u"2024/12/02"_qs, u"12,000"_qs, u"980"_qs, u"a"_qs),
                     record(u"ア"_qs, u"2024/11/30"_qs, u"980"_qs, u"12,000"_qs, u"B"_qs),
                     record(u"a"_qs, u"2025/01/05"_qs, u"9,999"_qs, u"1,200"_qs, u"い"_qs),
                     record(u"B"_qs, u"2024/12/01"_qs, u"1,200"_qs, u"9,999"_qs, u"ア"_qs),
                 }));
    for (int clicked : clicks)
        m_commands->sortDetailsByColumn(1, clicked);

    QCOMPARE(columnTexts(details(1), column), texts);
    // 12 is the detail list's column count, matching the twelve fields record writes.
    QCOMPARE(marks(details(1)), marksWith(12, column, mark));
}

void TestListCommands::sortedLinesKeepTheirTicks() {
    QVERIFY(
        load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"12,000", "980", "1,200"})));
    // Ticking row 1, "980", also selects it. After sorting, that line is row 0, and both the tick
    // and the selection moved with it.
    details(1).setChecked(1, true);

    m_commands->sortDetailsByColumn(1, useColumn);

    QCOMPARE(columnTexts(details(1), useColumn), (QStringList{"980", "1,200", "12,000"}));
    QCOMPARE(tickedRows(details(1)), QList<int>{0});
    QCOMPARE(selectedRows(details(1)), QList<int>{0});
}

// Steps: "click A" clicks 利用金額 on that sheet's list, "show A" switches to it by its tab.
void TestListCommands::sortStateSharedBySheets_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ascending");

    // One sort state serves all sheets. A click on a sheet other than the last one clicked starts
    // ascending, while switching away and back without clicking elsewhere lets the next click
    // reverse.
    QTest::newRow("B after A sorts ascending")
        << QStringList{"show A", "click A", "show B", "click B"} << true;
    QTest::newRow("A again after B sorts ascending")
        << QStringList{"show A", "click A", "show B", "click B", "show A", "click A"} << true;
    QTest::newRow("A, B and back to A without a click: descending")
        << QStringList{"show A", "click A", "show B", "show A", "click A"} << false;
    QTest::newRow("a switch before any click keeps the first click ascending")
        << QStringList{"show A", "show B", "click B"} << true;
}

void TestListCommands::sortStateSharedBySheets() {
    QFETCH(QStringList, steps);
    QFETCH(bool, ascending);

    // Both sheets hold the same amounts, so the expected order does not depend on which sheet was
    // clicked last.
    const QStringList amounts{"12,000", "980", "9,999", "1,200"};
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords(amounts)));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords(amounts)));
    int clicked = 0;
    for (const QString& step : steps) {
        // Sheet A is 1 and sheet B is 2; clicked remembers the last sheet clicked, whose list is
        // checked.
        const int sheet = step.endsWith(u'A') ? 1 : 2;
        if (step.startsWith(u"show"))
            showSheet(sheet);
        else
            m_commands->sortDetailsByColumn(clicked = sheet, useColumn);
    }

    const QStringList sorted{"980", "1,200", "9,999", "12,000"};
    QCOMPARE(columnTexts(details(clicked), useColumn), ascending ? sorted : reversed(sorted));
    QCOMPARE(marks(details(clicked)), marksWith(12, useColumn, ascending ? 1 : 2));
}

void TestListCommands::tickingTotals_data() {
    QTest::addColumn<QStringList>("use");
    QTest::addColumn<QStringList>("pay");
    QTest::addColumn<QList<int>>("toggles");
    QTest::addColumn<QString>("panel");

    QTest::newRow("three amounts")
        << QStringList{"1,200", "3,000", "45,800"} << QStringList{"1,200", "3,000", "45,800"}
        << QList<int>{0, 1, 2} << u"利用金額 (3) 50,000  支払金額 (3) 50,000"_qs;
    QTest::newRow("some lines") << QStringList{"1,200", "3,000", "45,800"}
                                << QStringList{"1,200", "3,000", "45,800"} << QList<int>{2, 0}
                                << u"利用金額 (2) 47,000  支払金額 (2) 47,000"_qs;
    // Counts and sums are kept per column: a negative use amount lowers its own sum, while the pay
    // column adds normally.
    QTest::newRow("a negative amount lowers the sum")
        << QStringList{"1,200", "-3,000"} << QStringList{"1,200", "1,200"} << QList<int>{0, 1}
        << u"利用金額 (2) -1,800  支払金額 (2) 2,400"_qs;
    QTest::newRow("text that is no number counts without adding")
        << QStringList{"1,200", "abc"} << QStringList{"1,200", "1,200"} << QList<int>{0, 1}
        << u"利用金額 (2) 1,200  支払金額 (2) 2,400"_qs;
    // 2,147,483,648 is one past the 32-bit maximum, so it is counted but not added. -2,147,483,648
    // fits and adds: 1,200 - 2,147,483,648 = -2,147,482,448.
    QTest::newRow("beyond 32 bits counts without adding; the least 32-bit value adds")
        << QStringList{"1,200", "2,147,483,648"} << QStringList{"1,200", "-2,147,483,648"}
        << QList<int>{0, 1} << u"利用金額 (2) 1,200  支払金額 (2) -2,147,482,448"_qs;
    // Two values of 2,000,000,000 show as 4,000,000,000, so the sum does not wrap at 32 bits.
    QTest::newRow("a sum past 32 bits does not wrap")
        << QStringList{"2,000,000,000", "2,000,000,000"} << QStringList{"1", "1"}
        << QList<int>{0, 1} << u"利用金額 (2) 4,000,000,000  支払金額 (2) 2"_qs;
    // An empty amount differs from a non-number: it is not counted, so the use count is 1 while
    // the pay count covers both lines.
    QTest::newRow("an empty amount neither counts nor adds")
        << QStringList{"1,200", ""} << QStringList{"1,200", "500"} << QList<int>{0, 1}
        << u"利用金額 (1) 1,200  支払金額 (2) 1,700"_qs;
    // Row 1 is toggled twice and ends unticked, leaving no tick at all.
    QTest::newRow("no tick left after a change")
        << QStringList{"1,200", "3,000"} << QStringList{"1,200", "3,000"} << QList<int>{1, 1}
        << noTicks;
}

void TestListCommands::tickingTotals() {
    QFETCH(QStringList, use);
    QFETCH(QStringList, pay);
    QFETCH(QList<int>, toggles);
    QFETCH(QString, panel);

    QStringList records;
    for (int i = 0; i < use.size(); ++i)
        records.append(amountRecord(use[i], pay[i]));
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, records));
    // Each listed row is flipped, so a row listed twice ends where it began.
    for (int row : toggles)
        details(1).setChecked(row, !details(1).isChecked(row));

    QCOMPARE(m_ws->sheet(1).totalsText, panel);
}

void TestListCommands::selectionFollowsTicks() {
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                 amountRecords({"100", "200", "300", "400"})));
    // Row 2's selection is dropped once lines are ticked, because the selection becomes exactly
    // the ticked rows.
    details(1).takeSelection({2});

    details(1).setChecked(0, true);
    details(1).setChecked(3, true);

    QCOMPARE(selectedRows(details(1)), (QList<int>{0, 3}));
}

// A sheet not on screen still gets its ticks (from the library, or a statement shown again): its
// totals must read right the moment it is brought up.
void TestListCommands::sheetOffScreenFollowsItsTicks_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QList<int>>("selected");

    QTest::newRow("a click") << u"click"_qs << u"利用金額 (1) 200  支払金額 (1) 200"_qs
                             << QList<int>{1};
    QTest::newRow("lines kept in the library")
        << u"kept"_qs << u"利用金額 (2) 400  支払金額 (2) 400"_qs << (QList<int>{0, 2});
    QTest::newRow("every line") << u"all"_qs << u"利用金額 (3) 600  支払金額 (3) 600"_qs
                                << (QList<int>{0, 1, 2});
}

void TestListCommands::sheetOffScreenFollowsItsTicks() {
    QFETCH(QString, how);
    QFETCH(QString, panel);
    QFETCH(QList<int>, selected);

    // Loading the second statement makes sheet 2 active, so sheet 1 is ticked while off screen.
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"100", "200", "300"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"100", "200", "300"})));
    QCOMPARE(m_view->activeSheet(), 2);

    if (how == u"click")
        details(1).setChecked(1, true);
    else if (how == u"kept")
        details(1).checkLines({1, 3});
    else
        details(1).setAllChecked(true);

    QCOMPARE(m_ws->sheet(1).totalsText, panel);
    QCOMPARE(selectedRows(details(1)), selected);
    // Sheet 2 keeps a new sheet's totals text, so only the ticked sheet was updated.
    QCOMPARE(m_ws->sheet(2).totalsText, ReaderTexts::newSheetTotals);
}

void TestListCommands::rowClickReversesFirstSelectedTick_data() {
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QList<int>>("tickedAfter");
    QTest::addColumn<QString>("panel");

    QTest::newRow("ticks an unticked line") << std::vector<int>{1} << QList<int>{} << QList<int>{1}
                                            << u"利用金額 (1) 200  支払金額 (1) 200"_qs;
    QTest::newRow("unticks a ticked line")
        << std::vector<int>{0} << QList<int>{0, 2} << QList<int>{2}
        << u"利用金額 (1) 300  支払金額 (1) 300"_qs;
    // The rows are selected in the order 2, 1, yet row 1 is flipped: "first" is the topmost
    // selected row, not the first one given.
    QTest::newRow("only the first of several selected")
        << std::vector<int>{2, 1} << QList<int>{} << QList<int>{1}
        << u"利用金額 (1) 200  支払金額 (1) 200"_qs;
}

void TestListCommands::rowClickReversesFirstSelectedTick() {
    QFETCH(std::vector<int>, selected);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, tickedAfter);
    QFETCH(QString, panel);

    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"100", "200", "300"})));
    for (int row : ticked)
        details(1).setChecked(row, true);
    details(1).takeSelection(selected);

    // After the flip, the selection is the ticked rows, as with any tick.
    m_commands->flipFirstSelectedTick(1);

    QCOMPARE(tickedRows(details(1)), tickedAfter);
    QCOMPARE(selectedRows(details(1)), tickedAfter);
    QCOMPARE(m_ws->sheet(1).totalsText, panel);
}

void TestListCommands::allItemsBox() {
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"100", "200"})));
    // The middle line has no pay amount, so ticking everything counts three use amounts but two
    // pay amounts: 1,200 + 45,800 = 47,000.
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs,
                 {amountRecord(u"1,200"_qs, u"1,200"_qs), amountRecord(u"3,000"_qs, u""_qs),
                  amountRecord(u"45,800"_qs, u"45,800"_qs)}));
    details(2).setChecked(1, true);

    // Acts only on the active sheet, 2; sheet 1 stays unticked.
    m_commands->tickAllLines(true);
    QCOMPARE(tickedRows(details(2)), (QList<int>{0, 1, 2}));
    QCOMPARE(selectedRows(details(2)), (QList<int>{0, 1, 2}));
    QCOMPARE(m_ws->sheet(2).totalsText, u"利用金額 (3) 50,000  支払金額 (2) 47,000"_qs);
    QCOMPARE(tickedRows(details(1)), QList<int>{});

    // Unticking all also empties the selection and returns the totals to noTicks.
    m_commands->tickAllLines(false);
    QCOMPARE(tickedRows(details(2)), QList<int>{});
    QCOMPARE(selectedRows(details(2)), QList<int>{});
    QCOMPARE(m_ws->sheet(2).totalsText, noTicks);
}

void TestListCommands::summaryHeaderClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("mark");

    // Loaded as February, January, March; totals 12,345, 1,020, 998; 2, 10 and 9 lines.
    const QString jan = u"2025/01/10(金)"_qs;
    const QString feb = u"2025/02/10(月)"_qs;
    const QString mar = u"2025/03/10(月)"_qs;
    QTest::newRow("payment date") << QList<int>{0} << QStringList{jan, feb, mar} << 1;
    QTest::newRow("payment date descending") << QList<int>{0, 0} << QStringList{mar, feb, jan} << 2;
    // Totals compare as numbers: 998 precedes 1,020, though as text "9" sorts after "1".
    QTest::newRow("total: 998 before 1,020") << QList<int>{1} << QStringList{mar, jan, feb} << 1;
    QTest::newRow("total descending") << QList<int>{1, 1} << QStringList{feb, jan, mar} << 2;
    // Line counts compare as numbers too: 9 precedes 10.
    QTest::newRow("line count: 9 before 10") << QList<int>{2} << QStringList{feb, mar, jan} << 1;
    QTest::newRow("another column starts ascending")
        << QList<int>{0, 0, 2} << QStringList{feb, mar, jan} << 1;
}

void TestListCommands::summaryHeaderClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, dates);
    QFETCH(int, mark);

    // Loaded out of date order, with totals and line counts chosen so columns 0, 1 and 2 each
    // order the rows differently. February takes the fixture's default total, 12,345.
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1", "2"})));
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords(QStringList(10, "1")),
                 u"1,020"_qs));
    QVERIFY(load(u"202503meisai.csv"_qs, u"2025/03/10"_qs, amountRecords(QStringList(9, "1")),
                 u"998"_qs));
    for (int column : clicks)
        m_commands->sortSummaryByColumn(column);

    ReportList& summary = m_ws->summary();
    QCOMPARE(columnTexts(summary, 0), dates);
    // 5 is the summary list's column count; the mark sits on the last column clicked.
    QCOMPARE(marks(summary), marksWith(5, clicks.last(), mark));
    // The date column's caption carries the row count, here 3.
    QCOMPARE(summary.column(0).caption, u"今回のお支払日 (3)"_qs);
}

// Runs with a QCoreApplication only; no widgets are created.
QTEST_GUILESS_MAIN(TestListCommands)
#include "tst_listcommands.moc"
