/*
 * Drives ViewCommands against a Workspace filled with statements that are written as CSV files
 * under a temporary folder and opened through OpenBatch, using scripted dialogs and a recording
 * exit. Each test loads one or more statements, then calls the handlers the window would call:
 * header and row clicks, tick changes, removal and option boxes. It then compares list texts, sort
 * marks, ticks, selections, the totals panel, the active sheet and the summary rows. Sheets are
 * numbered from 1 in load order. init builds fresh objects before each data row, so no state
 * carries over between rows.
 */
#include "core/opening/OpenBatch.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "support/FakeServices.h"
#include "support/StatementFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace StatementFixture;

namespace {

// Column indexes of a sheet's detail list. The header-click data shows how each sorts: use and pay
// amounts as numbers, dates as dates, users by locale, merchants by code units.
constexpr int userColumn = 0;
constexpr int dateColumn = 2;
constexpr int merchantColumn = 3;
constexpr int useColumn = 4;
constexpr int payColumn = 8;

// The fields are placed so that user, date, merchant, use and pay land at indexes 0, 2, 3, 4 and
// 8, matching the constants above; the date field gets a leading space.
QString record(const QString& user, const QString& date, const QString& use, const QString& pay,
               const QString& merchant = QStringLiteral("ローソン")) {
    return quoted(
        {user, "ショッピング", " " + date, merchant, use, "1回", "", "", pay, "国内", "", ""});
}

// User and date are fixed, so rows built this way differ only in their amounts.
QString amountRecord(const QString& use, const QString& pay) {
    return record(u"本人"_qs, u"2024/12/01"_qs, use, pay);
}

// Gives each amount as both the use and the pay amount, so the two totals in the panel come out
// equal.
QStringList amountRecords(const QStringList& amounts) {
    QStringList records;
    for (const QString& amount : amounts)
        records.append(amountRecord(amount, amount));
    return records;
}

// Reads one column of every row in display order, so after a sort it shows the order the sort
// produced.
QStringList columnTexts(const ReportList& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.rows(); ++row)
        texts.append(list.text(row, column).toString());
    return texts;
}

// One image index per column. The data treats 1 as the ascending mark, 2 as the descending mark
// and 0 as no mark.
QList<int> marks(const ReportList& list) {
    QList<int> result;
    for (const ReportColumn& column : list.columns())
        result.append(column.imageIndex);
    return result;
}

// Every column empty but one.
QList<int> marksWith(int columns, int column, int mark) {
    QList<int> result(columns, 0);
    result[column] = mark;
    return result;
}

QList<int> tickedRows(const ReportList& list) {
    QList<int> rows;
    for (int row = 0; row < list.rows(); ++row) {
        if (list.isChecked(row))
            rows.append(row);
    }
    return rows;
}

QList<int> selectedRows(const ReportList& list) {
    QList<int> rows;
    for (int row = 0; row < list.rows(); ++row) {
        if (list.isSelected(row))
            rows.append(row);
    }
    return rows;
}

// Takes its list by value, so the caller's list is left as it was.
QStringList reversed(QStringList texts) {
    std::reverse(texts.begin(), texts.end());
    return texts;
}

// Panel text with no line ticked: both counts and both sums are zero.
const QString noTicks = u"利用金額 (0) 0  支払金額 (0) 0"_qs;

} // namespace

class TestViewCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void detailHeaderClicks_data();
    void detailHeaderClicks();
    void sortedLinesKeepTheirTicks();
    void sortStateSharedBySheets_data();
    void sortStateSharedBySheets();

    void tickingTotals_data();
    void tickingTotals();
    void selectionFollowsTicks();
    void listOffScreenIsNotRecounted_data();
    void listOffScreenIsNotRecounted();
    void rowClickReversesFirstSelectedTick_data();
    void rowClickReversesFirstSelectedTick();
    void allItemsBox();

    void summaryHeaderClicks_data();
    void summaryHeaderClicks();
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

private:
    // Writes a statement under the temporary folder and opens it; false when it did not load.
    bool load(const QString& name, const QString& payDate, const QStringList& records,
              const QString& total = u"12,345"_qs);
    // Opens an existing file without writing it; load uses it after writing, and
    // removedStatementOpensAgain uses it alone.
    bool open(const QString& path);
    // Sheet numbers start at 1, as everywhere in these tests.
    ReportList& details(int sheet) { return *m_ws->sheet(sheet).details; }
    // Sets the active sheet and then runs the tab-change handler, as a tab click does; the
    // sheet-change tests depend on that handler running.
    void showSheet(int sheet) {
        m_ws->setActiveSheet(sheet);
        m_commands->PageControl1Change();
    }

    // cleanup resets m_commands before m_ws, which it was built on, and m_dir last, so the files
    // outlive both.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_ws;
    std::unique_ptr<ViewCommands> m_commands;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingExit> m_exit;
};

// A new temporary folder for each data row, so files of the same name from earlier rows never mix
// in.
void TestViewCommands::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_ws = std::make_unique<Workspace>();
    m_commands = std::make_unique<ViewCommands>(*m_ws);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_exit = std::make_unique<RecordingExit>();
    // As the window does: every tick change of a sheet's list recounts that sheet.
}

void TestViewCommands::cleanup() {
    m_commands.reset();
    m_ws.reset();
    m_dir.reset();
}

// Overwrites the second line of the statement with a total row, so each file can carry its own
// total; the summary tests give 1,020 and 998 and keep 12,345 otherwise.
bool TestViewCommands::load(const QString& name, const QString& payDate, const QStringList& records,
                            const QString& total) {
    QStringList lines = statement(payDate, records);
    lines[1] = u",,\"今回のお支払金額合計(￥)\",\"%1\""_qs.arg(total);
    const QString path = m_dir->filePath(name);
    // Creates subfolders such as "a" and "b", so two files of the same name can be loaded as
    // separate statements.
    QDir().mkpath(QFileInfo(path).path());
    writeStatement(QFileInfo(path).path(), QFileInfo(path).fileName(), lines);
    return open(path);
}

// Counts as loaded only when the callback reported the file as loaded and no message or error
// dialog was raised.
bool TestViewCommands::open(const QString& path) {
    bool loaded = false;
    OpenBatch(*m_ws, *m_dialogs, *m_exit, {})
        .openCommandLine({path}, true, [&](const OpenedFile& file) { loaded = file.loaded; });
    return loaded && m_dialogs->messages.isEmpty() && m_dialogs->errors.isEmpty();
}

// One statement whose columns order differently by each kind of comparison.
void TestViewCommands::detailHeaderClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("mark");

    // By number the order is 980, 1,200, 9,999, 12,000; by code units it would be 1,200, 12,000,
    // 9,999, 980. The expected order therefore shows which comparison ran.
    const QStringList amounts{"980", "1,200", "9,999", "12,000"};
    const QStringList dates{"2024/11/30(土)", "2024/12/01(日)", "2024/12/02(月)", "2025/01/05(日)"};
    // By locale, Latin comes before kana and ア before い; by code units the merchant order is B
    // (0x42), a (0x61), い (U+3044), ア (U+30A2).
    const QStringList users{"a", "B", "ア", "い"};

    QTest::newRow("利用金額 once: ascending by length first")
        << QList<int>{useColumn} << useColumn << amounts << 1;
    // A second click on the same column gives the exact reverse with mark 2, and a third click
    // returns to ascending with mark 1.
    QTest::newRow("利用金額 twice: the exact reverse")
        << QList<int>{useColumn, useColumn} << useColumn << reversed(amounts) << 2;
    QTest::newRow("利用金額 three times: ascending again")
        << QList<int>{useColumn, useColumn, useColumn} << useColumn << amounts << 1;
    QTest::newRow("支払金額 as a number too") << QList<int>{payColumn} << payColumn << amounts << 1;
    QTest::newRow("利用日 by date, weekdays aside")
        << QList<int>{dateColumn} << dateColumn << dates << 1;
    QTest::newRow("利用日 descending")
        << QList<int>{dateColumn, dateColumn} << dateColumn << reversed(dates) << 2;
    QTest::newRow("利用者 by locale") << QList<int>{userColumn} << userColumn << users << 1;
    QTest::newRow("利用者 by locale descending")
        << QList<int>{userColumn, userColumn} << userColumn << reversed(users) << 2;
    QTest::newRow("利用先 by code units")
        << QList<int>{merchantColumn} << merchantColumn << QStringList{"B", "a", "い", "ア"} << 1;
    // A click on a different column starts ascending, even when the previous column was
    // descending.
    QTest::newRow("another column starts ascending")
        << QList<int>{useColumn, dateColumn} << dateColumn << dates << 1;
    QTest::newRow("another column after a descending one")
        << QList<int>{useColumn, useColumn, dateColumn} << dateColumn << dates << 1;
}

void TestViewCommands::detailHeaderClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(int, mark);

    // Each column holds its four values in a different row order, so no sort can pass by leaving
    // the rows as they were.
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                 {
                     record(u"い"_qs, u"2024/12/02"_qs, u"12,000"_qs, u"980"_qs, u"a"_qs),
                     record(u"ア"_qs, u"2024/11/30"_qs, u"980"_qs, u"12,000"_qs, u"B"_qs),
                     record(u"a"_qs, u"2025/01/05"_qs, u"9,999"_qs, u"1,200"_qs, u"い"_qs),
                     record(u"B"_qs, u"2024/12/01"_qs, u"1,200"_qs, u"9,999"_qs, u"ア"_qs),
                 }));
    for (int clicked : clicks)
        m_commands->ListView1ColumnClick(1, clicked);

    QCOMPARE(columnTexts(details(1), column), texts);
    // Only the sorted column carries a mark; the other 11 of the 12 columns must read 0.
    QCOMPARE(marks(details(1)), marksWith(12, column, mark));
}

void TestViewCommands::sortedLinesKeepTheirTicks() {
    QVERIFY(
        load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"12,000", "980", "1,200"})));
    // Ticks the 980 line, loaded second; after the ascending sort it is row 0, and both its tick
    // and its selection must move with it.
    details(1).setChecked(1, true);

    m_commands->ListView1ColumnClick(1, useColumn);

    QCOMPARE(columnTexts(details(1), useColumn), (QStringList{"980", "1,200", "12,000"}));
    QCOMPARE(tickedRows(details(1)), QList<int>{0});
    QCOMPARE(selectedRows(details(1)), QList<int>{0});
}

// Steps: "click A" clicks 利用金額 on that sheet's list, "show A" switches to it by its tab.
void TestViewCommands::sortStateSharedBySheets_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ascending");

    QTest::newRow("B after A sorts ascending")
        << QStringList{"show A", "click A", "show B", "click B"} << true;
    QTest::newRow("A again after B sorts ascending")
        << QStringList{"show A", "click A", "show B", "click B", "show A", "click A"} << true;
    QTest::newRow("A, B and back to A without a click: descending")
        << QStringList{"show A", "click A", "show B", "show A", "click A"} << false;
    QTest::newRow("a switch before any click keeps the first click ascending")
        << QStringList{"show A", "show B", "click B"} << true;
}

void TestViewCommands::sortStateSharedBySheets() {
    QFETCH(QStringList, steps);
    QFETCH(bool, ascending);

    const QStringList amounts{"12,000", "980", "9,999", "1,200"};
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords(amounts)));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords(amounts)));
    int clicked = 0;
    for (const QString& step : steps) {
        // A step names its sheet by its last letter: A is sheet 1 and B is sheet 2.
        const int sheet = step.endsWith(u'A') ? 1 : 2;
        if (step.startsWith(u"show"))
            showSheet(sheet);
        else
            m_commands->ListView1ColumnClick(clicked = sheet, useColumn);
    }

    const QStringList sorted{"980", "1,200", "9,999", "12,000"};
    QCOMPARE(columnTexts(details(clicked), useColumn), ascending ? sorted : reversed(sorted));
    QCOMPARE(marks(details(clicked)), marksWith(12, useColumn, ascending ? 1 : 2));
}

void TestViewCommands::tickingTotals_data() {
    QTest::addColumn<QStringList>("use");
    QTest::addColumn<QStringList>("pay");
    QTest::addColumn<QList<int>>("toggles");
    QTest::addColumn<QString>("panel");

    // Worked sums: 1,200 + 3,000 + 45,800 = 50,000; rows 2 and 0 give 45,800 + 1,200 = 47,000; and
    // 1,200 − 3,000 = −1,800.
    QTest::newRow("three amounts")
        << QStringList{"1,200", "3,000", "45,800"} << QStringList{"1,200", "3,000", "45,800"}
        << QList<int>{0, 1, 2} << u"利用金額 (3) 50,000  支払金額 (3) 50,000"_qs;
    QTest::newRow("some lines") << QStringList{"1,200", "3,000", "45,800"}
                                << QStringList{"1,200", "3,000", "45,800"} << QList<int>{2, 0}
                                << u"利用金額 (2) 47,000  支払金額 (2) 47,000"_qs;
    QTest::newRow("a negative amount lowers the sum")
        << QStringList{"1,200", "-3,000"} << QStringList{"1,200", "1,200"} << QList<int>{0, 1}
        << u"利用金額 (2) -1,800  支払金額 (2) 2,400"_qs;
    QTest::newRow("text that is no number counts without adding")
        << QStringList{"1,200", "abc"} << QStringList{"1,200", "1,200"} << QList<int>{0, 1}
        << u"利用金額 (2) 1,200  支払金額 (2) 2,400"_qs;
    // 2,147,483,648 is one past the largest 32-bit value, so it is counted but not added.
    // −2,147,483,648 fits and adds: 1,200 − 2,147,483,648 = −2,147,482,448.
    QTest::newRow("beyond 32 bits counts without adding; the least 32-bit value adds")
        << QStringList{"1,200", "2,147,483,648"} << QStringList{"1,200", "-2,147,483,648"}
        << QList<int>{0, 1} << u"利用金額 (2) 1,200  支払金額 (2) -2,147,482,448"_qs;
    // 2,000,000,000 × 2 = 4,000,000,000, which wraps to 4,000,000,000 − 4,294,967,296 =
    // −294,967,296.
    QTest::newRow("a sum past 32 bits wraps, as on the print page")
        << QStringList{"2,000,000,000", "2,000,000,000"} << QStringList{"1", "1"}
        << QList<int>{0, 1} << u"利用金額 (2) -294,967,296  支払金額 (2) 2"_qs;
    // The empty use amount leaves the use count at 1, while its pay amount of 500 still counts:
    // 1,200 + 500 = 1,700.
    QTest::newRow("an empty amount neither counts nor adds")
        << QStringList{"1,200", ""} << QStringList{"1,200", "500"} << QList<int>{0, 1}
        << u"利用金額 (1) 1,200  支払金額 (2) 1,700"_qs;
    QTest::newRow("no tick left after a change")
        << QStringList{"1,200", "3,000"} << QStringList{"1,200", "3,000"} << QList<int>{1, 1}
        << noTicks;
}

void TestViewCommands::tickingTotals() {
    QFETCH(QStringList, use);
    QFETCH(QStringList, pay);
    QFETCH(QList<int>, toggles);
    QFETCH(QString, panel);

    QStringList records;
    for (int i = 0; i < use.size(); ++i)
        records.append(amountRecord(use[i], pay[i]));
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, records));
    // Each entry flips one row, so a row listed twice, as in {1, 1}, ends unticked.
    for (int row : toggles)
        details(1).setChecked(row, !details(1).isChecked(row));

    // No recount is called here; the panel must already reflect the tick changes made above.
    QCOMPARE(m_ws->sheet(1).totalsText, panel);
}

void TestViewCommands::selectionFollowsTicks() {
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                 amountRecords({"100", "200", "300", "400"})));
    // Row 2 is selected first; ticking rows 0 and 3 must replace that selection with exactly the
    // ticked rows.
    details(1).takeSelection({2});

    details(1).setChecked(0, true);
    details(1).setChecked(3, true);

    QCOMPARE(selectedRows(details(1)), (QList<int>{0, 3}));
}

void TestViewCommands::listOffScreenIsNotRecounted_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("viewTabShown");

    // Two statements are loaded, so sheet 2 is active. One row ticks the inactive sheet 1; the
    // other ticks sheet 2 with the statements tab hidden. In both cases the panel and the
    // selection must stay unchanged.
    QTest::newRow("sheet not active") << 1 << true;
    QTest::newRow("statements tab not shown") << 2 << false;
}

void TestViewCommands::listOffScreenIsNotRecounted() {
    QFETCH(int, sheet);
    QFETCH(bool, viewTabShown);

    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"100", "200"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"100", "200"})));
    QCOMPARE(m_ws->activeSheet(), 2);
    const QString before = m_ws->sheet(sheet).totalsText;
    m_commands->setStatementsShown(viewTabShown);

    details(sheet).setChecked(1, true);

    QCOMPARE(m_ws->sheet(sheet).totalsText, before);
    QCOMPARE(selectedRows(details(sheet)), QList<int>{});
}

void TestViewCommands::rowClickReversesFirstSelectedTick_data() {
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QList<int>>("tickedAfter");
    QTest::addColumn<QString>("panel");

    QTest::newRow("ticks an unticked line") << std::vector<int>{1} << QList<int>{} << QList<int>{1}
                                            << u"利用金額 (1) 200  支払金額 (1) 200"_qs;
    QTest::newRow("unticks a ticked line")
        << std::vector<int>{0} << QList<int>{0, 2} << QList<int>{2}
        << u"利用金額 (1) 300  支払金額 (1) 300"_qs;
    // The selection is given as {2, 1}, yet row 1 is the one ticked: the lowest selected row
    // counts, not the first one given.
    QTest::newRow("only the first of several selected")
        << std::vector<int>{2, 1} << QList<int>{} << QList<int>{1}
        << u"利用金額 (1) 200  支払金額 (1) 200"_qs;
}

void TestViewCommands::rowClickReversesFirstSelectedTick() {
    QFETCH(std::vector<int>, selected);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, tickedAfter);
    QFETCH(QString, panel);

    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"100", "200", "300"})));
    for (int row : ticked)
        details(1).setChecked(row, true);
    details(1).takeSelection(selected);

    // Ticks and selection must end equal, and the panel counts only what is ticked afterwards:
    // 100, 200 and 300 are the row amounts.
    m_commands->ListView1Click(1);

    QCOMPARE(tickedRows(details(1)), tickedAfter);
    QCOMPARE(selectedRows(details(1)), tickedAfter);
    QCOMPARE(m_ws->sheet(1).totalsText, panel);
}

void TestViewCommands::allItemsBox() {
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"100", "200"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs,
                 {amountRecord(u"1,200"_qs, u"1,200"_qs), amountRecord(u"3,000"_qs, u""_qs),
                  amountRecord(u"45,800"_qs, u"45,800"_qs)}));
    // Sheet 2, the last loaded, is active. Its middle line has an empty pay amount, so ticking all
    // lines gives a use total of 50,000 from 3 lines and a pay total of 1,200 + 45,800 = 47,000
    // from 2 lines.
    details(2).setChecked(1, true);

    m_commands->cbAllItem1Click(true);
    QCOMPARE(tickedRows(details(2)), (QList<int>{0, 1, 2}));
    QCOMPARE(selectedRows(details(2)), (QList<int>{0, 1, 2}));
    QCOMPARE(m_ws->sheet(2).totalsText, u"利用金額 (3) 50,000  支払金額 (2) 47,000"_qs);
    // Only the active sheet is touched; sheet 1 keeps no ticks.
    QCOMPARE(tickedRows(details(1)), QList<int>{});

    m_commands->cbAllItem1Click(false);
    QCOMPARE(tickedRows(details(2)), QList<int>{});
    QCOMPARE(selectedRows(details(2)), QList<int>{});
    QCOMPARE(m_ws->sheet(2).totalsText, noTicks);
}

void TestViewCommands::summaryHeaderClicks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("mark");

    // Loaded as February, January, March; totals 12,345, 1,020, 998; 2, 10 and 9 lines.
    const QString jan = u"2025/01/10(金)"_qs;
    const QString feb = u"2025/02/10(月)"_qs;
    const QString mar = u"2025/03/10(月)"_qs;
    QTest::newRow("payment date") << QList<int>{0} << QStringList{jan, feb, mar} << 1;
    QTest::newRow("payment date descending") << QList<int>{0, 0} << QStringList{mar, feb, jan} << 2;
    // By number, 998 < 1,020 < 12,345 gives March, January, February; by code units "1,020" would
    // come first and "998" last.
    QTest::newRow("total: 998 before 1,020") << QList<int>{1} << QStringList{mar, jan, feb} << 1;
    QTest::newRow("total descending") << QList<int>{1, 1} << QStringList{feb, jan, mar} << 2;
    // Line counts 2, 9 and 10 for February, March and January; by code units "10" would come
    // before "2" and "9".
    QTest::newRow("line count: 9 before 10") << QList<int>{2} << QStringList{feb, mar, jan} << 1;
    // After two clicks on the date, a click on the line count sorts that column ascending with
    // mark 1.
    QTest::newRow("another column starts ascending")
        << QList<int>{0, 0, 2} << QStringList{feb, mar, jan} << 1;
}

void TestViewCommands::summaryHeaderClicks() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, dates);
    QFETCH(int, mark);

    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1", "2"})));
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords(QStringList(10, "1")),
                 u"1,020"_qs));
    QVERIFY(load(u"202503meisai.csv"_qs, u"2025/03/10"_qs, amountRecords(QStringList(9, "1")),
                 u"998"_qs));
    for (int column : clicks)
        m_commands->ListView0ColumnClick(column);

    ReportList& summary = m_ws->summary();
    QCOMPARE(columnTexts(summary, 0), dates);
    // The mark belongs only to the last clicked column of the 5.
    QCOMPARE(marks(summary), marksWith(5, clicks.last(), mark));
    // The header caption counts the summary rows: three statements give (3).
    QCOMPARE(summary.column(0).caption, u"今回のお支払日 (3)"_qs);
}

// Sheets 1 and 2 are both captioned 202501meisai (files of that name in two folders), sheet 3 is
// 202502meisai and sheet 4 a file named otherwise; summary rows in that order.
void TestViewCommands::summaryRowClick_data() {
    // Columns: tab order, a sheet to remove first (0 for none), the sheet active before, the
    // summary row clicked, and the expected active sheet, all-items caption and status text. Sheet
    // n holds n lines, so its caption reads 全明細 (n).
    QTest::addColumn<std::vector<int>>("pageOrder");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("activeBefore");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("allItems");
    QTest::addColumn<QString>("status");

    const std::vector<int> natural{1, 2, 3, 4};
    // Row 0 belongs to sheet 1, but sheet 2 has the same caption and comes later in tab order, so
    // sheet 2 becomes active.
    QTest::newRow("the last sheet of that caption")
        << natural << 0 << 4 << 0 << 2 << u"全明細 (2)"_qs << u"202501meisai.csv"_qs;
    QTest::newRow("a sheet of its own")
        << natural << 0 << 4 << 2 << 3 << u"全明細 (3)"_qs << u"202502meisai.csv"_qs;
    // With sheet 2 moved before sheet 1 in tab order, sheet 1 is now the last of that caption and
    // is chosen.
    QTest::newRow("the last in tab order") << std::vector<int>{2, 1, 3, 4} << 0 << 4 << 0 << 1
                                           << u"全明細 (1)"_qs << u"202501meisai.csv"_qs;
    // With sheet 2 removed, sheet 1 is the only one of that caption left.
    QTest::newRow("a hidden sheet is passed over")
        << natural << 2 << 3 << 0 << 1 << u"全明細 (1)"_qs << u"202501meisai.csv"_qs;
    // Row 3 leads to no sheet here, so sheet 3 stays active and is only refreshed.
    QTest::newRow("no sheet of that name: the active one refreshed")
        << natural << 0 << 3 << 3 << 3 << u"全明細 (3)"_qs << u"202502meisai.csv"_qs;
    QTest::newRow("already active")
        << natural << 0 << 3 << 2 << 3 << u"全明細 (3)"_qs << u"202502meisai.csv"_qs;
}

void TestViewCommands::summaryRowClick() {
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
    // Checks the two folders really gave the same caption, which the data rows depend on.
    QCOMPARE(m_ws->sheet(2).caption, u"202501meisai"_qs);
    m_ws->setPageOrder(pageOrder);
    if (hidden != 0)
        m_ws->removeSheet(hidden);
    m_ws->setActiveSheet(activeBefore);
    // Stale texts, so that a refresh shows.
    for (int sheet = 1; sheet <= m_ws->pageCount(); ++sheet) {
        m_ws->setAllItems(sheet, u"old"_qs, true);
        m_ws->setPrintEnabled(sheet, false);
    }
    m_ws->setStatusText(u"old"_qs);
    m_ws->setSelectedSummaryRow(row);

    m_commands->ListView0Click();

    QCOMPARE(m_ws->activeSheet(), active);
    QCOMPARE(m_ws->sheet(active).allItemsCaption, allItems);
    QVERIFY(m_ws->sheet(active).printEnabled);
    QCOMPARE(m_ws->statusText(), status);
}

// Summary rows 2025/01/10, 2025/01/26, 2025/02/10 and 2025/03/10, from the files 202501meisai,
// 202501meisaiB, 202502meisai and statement: sheets 1 to 4.
void TestViewCommands::sheetChangeSelectsSummaryRow_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("summaryDescending");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("status");

    QTest::newRow("its own month") << 3 << false << u"2025/02/10(月)"_qs << u"202502meisai.csv"_qs;
    QTest::newRow("first of a shared month")
        << 1 << false << u"2025/01/10(金)"_qs << u"202501meisai.csv"_qs;
    QTest::newRow("second of a shared month: the upper row")
        << 2 << false << u"2025/01/10(金)"_qs << u"202501meisaiB.csv"_qs;
    QTest::newRow("upper row after a reverse sort")
        << 1 << true << u"2025/01/26(日)"_qs << u"202501meisai.csv"_qs;
    QTest::newRow("no row of that month") << 4 << false << QString() << u"statement.csv"_qs;
}

void TestViewCommands::sheetChangeSelectsSummaryRow() {
    QFETCH(int, sheet);
    QFETCH(bool, summaryDescending);
    QFETCH(QString, selected);
    QFETCH(QString, status);

    // The two January files differ in name and date, which gives the summary two rows of the same
    // month.
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202501meisaiB.csv"_qs, u"2025/01/26"_qs, amountRecords({"1", "2"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1", "2", "3"})));
    QVERIFY(load(u"statement.csv"_qs, u"2025/03/10"_qs, amountRecords({"1", "2", "3", "4"})));
    if (summaryDescending) {
        m_commands->ListView0ColumnClick(0);
        m_commands->ListView0ColumnClick(0);
    }
    // Row 3 is selected first, so a selection that the switch fails to replace is still visible.
    m_ws->setSelectedSummaryRow(3);
    m_ws->setAllItems(sheet, u"old"_qs, true);
    m_ws->setPrintEnabled(sheet, false);
    m_commands->ListView1ColumnClick(sheet, useColumn);
    // After an ascending click on useColumn (index 4) the shared value reads 5.
    QCOMPARE(m_ws->ListViewSortCol1(), 5);

    // The sheet change must select a summary row, set the status text and refresh the all-items
    // caption, while printing stays disabled; the sort value is expected to read −5 afterwards.
    showSheet(sheet);

    const int row = m_ws->selectedSummaryRow();
    // A negative row stands for no selection and is compared as an empty text.
    QCOMPARE(row < 0 ? QString() : m_ws->summary().text(row, 0).toString(), selected);
    QCOMPARE(m_ws->statusText(), status);
    QCOMPARE(m_ws->sheet(sheet).allItemsCaption, u"全明細 (%1)"_qs.arg(sheet));
    QVERIFY(!m_ws->sheet(sheet).printEnabled);
    QCOMPARE(m_ws->ListViewSortCol1(), -5);
}

// Three statements, January to March in sheets 1 to 3, removed one after another from the
// sheet's own menu, or from the summary list's menu on the sheet's row.
void TestViewCommands::removal_data() {
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<bool>("fromSummary");
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("dates");

    const QString jan = u"2025/01/10(金)"_qs;
    const QString feb = u"2025/02/10(月)"_qs;
    const QString mar = u"2025/03/10(月)"_qs;
    QTest::newRow("middle: the next becomes active")
        << QList<int>{2} << false << 3 << QStringList{jan, mar};
    QTest::newRow("first") << QList<int>{1} << false << 2 << QStringList{feb, mar};
    QTest::newRow("last: the previous becomes active")
        << QList<int>{3} << false << 2 << QStringList{jan, feb};
    // Removing 3 and then 2 leaves sheet 1 as the only visible sheet; removing 2 and then 1 moves
    // from sheet 3 past the hidden sheet 2.
    QTest::newRow("last visible after a hidden one")
        << QList<int>{3, 2} << false << 1 << QStringList{jan};
    QTest::newRow("next visible past a hidden one")
        << QList<int>{2, 1} << false << 3 << QStringList{mar};
    // With every statement removed, no sheet is active and the active sheet reads 0.
    QTest::newRow("all: none active") << QList<int>{2, 3, 1} << false << 0 << QStringList{};
    QTest::newRow("from the summary list") << QList<int>{2} << true << 3 << QStringList{jan, mar};
}

void TestViewCommands::removal() {
    QFETCH(QList<int>, removed);
    QFETCH(bool, fromSummary);
    QFETCH(int, active);
    QFETCH(QStringList, dates);

    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202503meisai.csv"_qs, u"2025/03/10"_qs, amountRecords({"1"})));
    for (int sheet : removed) {
        m_ws->setActiveSheet(sheet);
        if (fromSummary) {
            // The month is matched between the caption and the row date: "202501meisai".mid(4, 2)
            // gives "01", and "2025/01/10(金)".mid(5, 2) gives "01".
            const QString month = m_ws->sheet(sheet).caption.mid(4, 2);
            for (int row = 0; row < m_ws->summary().rows(); ++row) {
                if (m_ws->summary().text(row, 0).mid(5, 2) == month)
                    m_ws->setSelectedSummaryRow(row);
            }
        } else {
            // A stale selection on another statement's row must not be the one removed.
            m_ws->setSelectedSummaryRow(0);
        }
        // The flag chooses between the summary list's menu and the sheet's own menu.
        m_commands->pmDeleteItem1Click(fromSummary);
        // A removed sheet is hidden with an empty hint.
        QVERIFY(!m_ws->sheet(sheet).visible);
        QVERIFY(m_ws->sheet(sheet).hint.isEmpty());
    }

    QCOMPARE(columnTexts(m_ws->summary(), 0), dates);
    QCOMPARE(m_ws->summary().column(0).caption, u"今回のお支払日 (%1)"_qs.arg(dates.size()));
    QCOMPARE(m_ws->activeSheet(), active);
    // The page count stays 3, so the sheets remain as pages after removal.
    QCOMPARE(m_ws->pageCount(), 3);
}

// Two statements of January from two folders and one of February, in sheets 1 to 3; sheet 3
// active. The row and the sheet removed are the statement's own, whatever is active.
void TestViewCommands::removalTakesItsOwnStatement_data() {
    QTest::addColumn<bool>("fromSummary");
    QTest::addColumn<int>("target"); // the row's statement when from the summary list, else the
                                     // sheet made active first
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("dates");

    const QString jan10 = u"2025/01/10(金)"_qs;
    const QString jan26 = u"2025/01/26(日)"_qs;
    const QString feb = u"2025/02/10(月)"_qs;
    // Summary row 0 is the January 10 statement in sheet 1; it is hidden while sheet 3 stays
    // active.
    QTest::newRow("summary row of a sheet not active")
        << true << 0 << 1 << 3 << QStringList{jan26, feb};
    QTest::newRow("summary row, second of a shared month")
        << true << 1 << 2 << 3 << QStringList{jan10, feb};
    // The sheet menu on sheet 2 hides sheet 2, and sheet 3 becomes active.
    QTest::newRow("sheet menu, second of a shared month")
        << false << 2 << 2 << 3 << QStringList{jan10, feb};
}

void TestViewCommands::removalTakesItsOwnStatement() {
    QFETCH(bool, fromSummary);
    QFETCH(int, target);
    QFETCH(int, hidden);
    QFETCH(int, active);
    QFETCH(QStringList, dates);

    QVERIFY(load(u"a/202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"b/202501meisai.csv"_qs, u"2025/01/26"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1"})));
    if (fromSummary) {
        m_ws->setSelectedSummaryRow(target);
    } else {
        m_ws->setActiveSheet(target);
        // Runs the tab-change handler, as a tab click does, before the menu is used.
        m_commands->PageControl1Change();
    }

    m_commands->pmDeleteItem1Click(fromSummary);

    QVERIFY(!m_ws->sheet(hidden).visible);
    // Exactly one of the three sheets is hidden.
    QCOMPARE(int(m_ws->visibleSheets().size()), 2);
    QCOMPARE(m_ws->activeSheet(), active);
    QCOMPARE(columnTexts(m_ws->summary(), 0), dates);
}

void TestViewCommands::removedStatementOpensAgain() {
    QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, amountRecords({"1"})));
    QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"1"})));
    m_ws->setActiveSheet(1);
    // Removes sheet 1 through its own menu before the same file is opened again.
    m_commands->pmDeleteItem1Click(false);

    QVERIFY(open(m_dir->filePath(u"202501meisai.csv"_qs)));

    // The reopened file comes back as a new sheet 3, not as the hidden sheet 1, and its summary
    // row follows February's.
    QCOMPARE(m_ws->pageCount(), 3);
    QCOMPARE(m_ws->activeSheet(), 3);
    QVERIFY(m_ws->sheet(3).visible);
    QCOMPARE(m_ws->sheet(3).caption, u"202501meisai"_qs);
    QCOMPARE(columnTexts(m_ws->summary(), 0), (QStringList{"2025/02/10(月)", "2025/01/10(金)"}));
    QCOMPARE(m_ws->summary().column(0).caption, u"今回のお支払日 (2)"_qs);
}

void TestViewCommands::backgroundOptionsExcludeEachOther_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("checked");
    // Each case starts with one option on and checks the box of another, so the three are never on
    // together.
    QTest::addColumn<QList<bool>>("before"); // row stripes, column stripes, grid lines
    QTest::addColumn<QList<bool>>("after");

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

void TestViewCommands::backgroundOptionsExcludeEachOther() {
    QFETCH(QString, box);
    QFETCH(bool, checked);
    QFETCH(QList<bool>, before);
    QFETCH(QList<bool>, after);

    // The options are copied, changed and set back as a whole, before the click handler runs.
    DisplayOptions options = m_ws->options();
    options.cbAlterItem1 = before[0];
    options.cbAlterColumn1 = before[1];
    options.cbGridLine1 = before[2];
    m_ws->setOptions(options);

    if (box == u"rows")
        m_commands->cbAlterItem1Click(checked);
    else if (box == u"columns")
        m_commands->cbAlterColumn1Click(checked);
    else
        m_commands->cbGridLine1Click(checked);

    const DisplayOptions& chosen = m_ws->options();
    // Checking one box must turn the other two off.
    QCOMPARE((QList<bool>{chosen.cbAlterItem1, chosen.cbAlterColumn1, chosen.cbGridLine1}), after);
}

// Runs on a core application with no GUI; these tests show no windows.
QTEST_GUILESS_MAIN(TestViewCommands)
#include "tst_viewcommands.moc"
