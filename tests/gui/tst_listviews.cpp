/*
 * Drives the real window's lists with the mouse and checks sorting, ticking, sheet switching, tab
 * order, removal, long fields and column widths. Each test builds a Harness over a temporary
 * folder of monthly statement files and clicks headers, rows, tabs or check boxes. It then reads
 * back the model data, the workspace state, the widgets found by object name, or pixels grabbed
 * from the header. Sheet numbers passed to list, clickRow and clickHeader count the summary list
 * as 0 and the statements from 1.
 */
#include "ListViewsFixture.h"

#include "core/sheets/ViewState.h"

using namespace ListViewsFixture;

// The lists of the real window worked with the mouse: sorting, ticking, sheets, widths.
class ListViewsTest : public QObject {
    Q_OBJECT

private slots:
    void headerClicksSortAndMark();
    void sortDirectionFlipsWithTheSheet();
    void rowClicksTickAndTotal_data();
    void rowClicksTickAndTotal();
    void allItemsBoxTicksEveryLine();
    void backgroundOptionsExcludeEachOther();
    void summaryRowBringsUpItsSheet();
    void draggedTabKeepsItsNumber();
    void removedStatementCanBeOpenedAgain();
    void removalInTheMiddleLeavesNoStaleRow();
    void hugeFieldShowsItsStart();
    void fittedWidthsShowWholeCaptions_data();
    void fittedWidthsShowWholeCaptions();
    void sortMarkSitsBesideItsCaption_data();
    void sortMarkSitsBesideItsCaption();
};

void ListViewsTest::headerClicksSortAndMark() {
    Harness h;
    h.start({"01"});
    // Column 4 holds the amounts: the first click sorts them ascending with mark state 1, the
    // second sorts descending with state 2, and the third goes back to ascending.
    h.clickHeader(1, 4);
    QCOMPARE(h.amounts(1), (QStringList{"980", "1,200", "9,999", "12,000"}));
    QCOMPARE(h.marks(1), marksWith(12, 4, 1));
    h.clickHeader(1, 4);
    QCOMPARE(h.amounts(1), (QStringList{"12,000", "9,999", "1,200", "980"}));
    QCOMPARE(h.marks(1), marksWith(12, 4, 2));
    h.clickHeader(1, 4);
    QCOMPARE(h.amounts(1), (QStringList{"980", "1,200", "9,999", "12,000"}));
    QCOMPARE(h.marks(1), marksWith(12, 4, 1));
    // The mark is drawn as the header's image.
    QVERIFY(!h.list(1)->model()->headerData(4, Qt::Horizontal, Qt::DecorationRole).isNull());
    QVERIFY(h.list(1)->model()->headerData(4, Qt::Horizontal, Qt::DecorationRole) !=
            h.list(1)->model()->headerData(3, Qt::Horizontal, Qt::DecorationRole));
}

void ListViewsTest::sortDirectionFlipsWithTheSheet() {
    Harness h;
    h.start({"01", "02"});
    // Sorted on A, a click on B after switching sorts B the same way.
    h.selectTab(0);
    // Sheet 1 is sorted ascending, so the first click on sheet 2's amount column also sorts
    // ascending (state 1) instead of taking a direction of its own.
    h.clickHeader(1, 4);
    h.selectTab(1);
    h.clickHeader(2, 4);
    QCOMPARE(h.marks(2), marksWith(12, 4, 1));
    // Away and back without a click: the next click reverses.
    h.selectTab(0);
    h.selectTab(1);
    h.clickHeader(2, 4);
    QCOMPARE(h.marks(2), marksWith(12, 4, 2));
    QCOMPARE(h.amounts(2), (QStringList{"12,000", "9,999", "1,200", "980"}));
}

void ListViewsTest::rowClicksTickAndTotal_data() {
    QTest::addColumn<bool>("onTickBox");
    QTest::newRow("on the line") << false;
    QTest::newRow("on its tick box") << true;
}

// A click on a line ticks that line, wherever on it the click lands.
void ListViewsTest::rowClicksTickAndTotal() {
    QFETCH(bool, onTickBox);
    Harness h;
    h.start({"01"});
    // Clicking row 0 and then row 2 ticks both lines, so the total is 1,200 + 12,000 = 13,200 over
    // two lines.
    h.clickRow(1, 0);
    if (onTickBox)
        h.clickTickBox(1, 2);
    else
        h.clickRow(1, 2);
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(),
             QString("利用金額 (2) 13,200  支払金額 (2) 13,200"));
    QCOMPARE(h.list(1)->selectedRowNumbers(), (std::vector<int>{0, 2}));
    // A second click on an already ticked line unticks it, leaving only row 2's 12,000.
    h.clickRow(1, 0);
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(),
             QString("利用金額 (1) 12,000  支払金額 (1) 12,000"));
    QVERIFY(!h.form->workspace().sheet(1).details->isChecked(0));
}

void ListViewsTest::allItemsBoxTicksEveryLine() {
    Harness h;
    h.start({"01"});
    auto* box = h.named<QCheckBox>("cbAllItem1");
    // The click lands 8 pixels in from the box's left edge, at half its height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(),
             QString("利用金額 (4) 24,179  支払金額 (4) 24,179"));
    QCOMPARE(h.list(1)->selectedRowNumbers().size(), size_t(4));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(), QString("利用金額 (0) 0  支払金額 (0) 0"));
    QVERIFY(h.list(1)->selectedRowNumbers().empty());
}

void ListViewsTest::backgroundOptionsExcludeEachOther() {
    Harness h;
    h.start({"01", "02"});
    auto* rows = h.named<QCheckBox>("cbAlterItem1");
    auto* columns = h.named<QCheckBox>("cbAlterColumn1");
    auto* grid = h.named<QCheckBox>("cbGridLine1");
    h.named<QTabWidget>("PageControl0")->setCurrentIndex(0);
    const auto background = [&](int sheet, int row, int column) {
        return h.list(sheet)->model()->index(row, column).data(Qt::BackgroundRole);
    };

    // The grid option applies to every list, summary included, and leaves cell backgrounds unset.
    grid->click();
    QVERIFY(grid->isChecked());
    for (const char* name : {"ListView0", "ListView1", "ListView2"})
        QVERIFY2(h.named<ReportListView>(name)->showGrid(), name);
    QVERIFY(background(1, 1, 0).isNull());

    // Alternating rows turns off the grid, colours row 1 with the fixed alternate colour and
    // leaves row 0 in the palette's Button colour.
    rows->click();
    QVERIFY(rows->isChecked());
    QVERIFY(!grid->isChecked());
    QVERIFY(!h.list(2)->showGrid());
    QCOMPARE(background(1, 1, 3).value<QColor>(), QColor(0xFA, 0xEB, 0xD7));
    QCOMPARE(background(1, 0, 3).value<QColor>(), QApplication::palette().color(QPalette::Button));

    // Alternating columns replaces alternating rows: column 2 takes the alternate column colour
    // and column 3 goes back to the Button colour.
    columns->click();
    QVERIFY(!rows->isChecked());
    QCOMPARE(background(1, 1, 2).value<QColor>(), QColor(0xFF, 0xE9, 0xE9));
    QCOMPARE(background(1, 1, 3).value<QColor>(), QApplication::palette().color(QPalette::Button));

    // A sheet made later takes the grid lines as they stand.
    grid->click();
    // A fourth statement dropped after the grid is turned back on gets a list that already shows
    // the grid; batchEnds waits until the load finishes.
    h.form->WMDropFiles1(QUrl::fromLocalFile(h.statementFile("03", {"1"})).toEncoded());
    QVERIFY(batchEnds(*h.form));
    QVERIFY(h.list(3)->showGrid());
}

void ListViewsTest::summaryRowBringsUpItsSheet() {
    Harness h;
    h.start({"01", "02", "03"});
    ReportListView* summary = h.list(0);
    // The click goes to column 1 of the summary's first row.
    const QRect row0 = summary->visualRect(summary->model()->index(0, 1));
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, {}, row0.center());
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet1"));
    QCOMPARE(h.named<QLabel>("StatusPanel1")->text(), QString("202501meisai.csv"));
    // The all-items box caption shows that sheet's line count, and the summary's first caption
    // shows the count of all three statements.
    QCOMPARE(h.named<QCheckBox>("cbAllItem1")->text(), QString("全明細 (4)"));
    QCOMPARE(h.form->workspace().summary().column(0).caption, QString("今回のお支払日 (3)"));
}

void ListViewsTest::draggedTabKeepsItsNumber() {
    Harness h;
    h.start({"01", "02", "03", "04"});
    h.selectTab(3);
    // Moving tab index 3 to index 1 reorders the pages to {1, 4, 2, 3}, while the moved sheet
    // keeps its number 4, its object name and its tab text.
    h.sheets()->tabBar()->moveTab(3, 1);
    QCOMPARE(h.form->workspace().pageOrder(), (std::vector<int>{1, 4, 2, 3}));
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet4"));
    QCOMPARE(h.sheets()->tabText(1), QString("202504meisai"));
    QCOMPARE(h.form->view().activeSheet(), 4);
}

void ListViewsTest::removedStatementCanBeOpenedAgain() {
    Harness h;
    h.start({"01", "02"});
    h.selectTab(0);
    // Removing sheet 1 hides its tab, leaves one summary row and makes sheet 2 the active one.
    h.form->pmDeleteItem1Click(false);
    QVERIFY(!h.sheets()->isTabVisible(0));
    QCOMPARE(h.form->workspace().summary().rows(), 1);
    QCOMPARE(h.form->workspace().summary().column(0).caption, QString("今回のお支払日 (1)"));
    QCOMPARE(h.form->view().activeSheet(), 2);
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet2"));

    // Dropping the removed file again loads it without any message and as a new third page, not as
    // the old page 1.
    h.form->WMDropFiles1(QUrl::fromLocalFile(h.files.filePath("202501meisai.csv")).toEncoded());
    QVERIFY(batchEnds(*h.form));
    QCOMPARE(h.dialogs.messages, QStringList());
    QCOMPARE(h.form->workspace().pageCount(), 3);
    QCOMPARE(h.form->workspace().summary().rows(), 2);
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet3"));
}

// Removing a statement above others must not leave the summary list pointing past its end.
void ListViewsTest::removalInTheMiddleLeavesNoStaleRow() {
    Harness h;
    h.start({"01", "02", "03"});
    h.selectTab(1);
    // Removing the middle of three statements leaves two summary rows and clears the summary
    // selection to -1.
    h.form->pmDeleteItem1Click(false);
    QCOMPARE(h.form->workspace().summary().rows(), 2);
    QCOMPARE(h.form->view().selectedSummaryRow(), -1);
    QVERIFY(h.list(0)->selectedRowNumbers().empty());

    // A click on the row now at the bottom brings up its own sheet.
    ReportListView* summary = h.list(0);
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, {},
                      summary->visualRect(summary->model()->index(1, 1)).center());
    QCOMPARE(h.form->view().selectedSummaryRow(), 1);
    QCOMPARE(h.form->view().activeSheet(), 3);
    // The remaining row's first cell shows the payment date 2025/01/10.
    h.form->pmDeleteItem1Click(true);
    QCOMPARE(h.form->workspace().summary().rows(), 1);
    QCOMPARE(h.form->workspace().summary().text(0, 0).toString(), QString("2025/01/10(金)"));
}

// A field of 50 MB: the list shows and measures its start; the statement keeps all of it.
void ListViewsTest::hugeFieldShowsItsStart() {
    Harness h;
    // 25 Mi UTF-16 characters make the 50 MB field; recordLine() with no arguments adds a second
    // line after it.
    const QString huge(25 * 1024 * 1024, u'あ');
    h.startWith({writeStatement(
        h.files.path(), "202501meisai.csv",
        statement("2025/01/10", {recordLine("2024/12/01", "1,200", huge), recordLine()}))});
    ReportListView* view = h.list(1);
    QVERIFY(!view->grab().isNull());
    const QString shown = view->model()->index(0, 3).data().toString();
    // The list shows shownLength characters followed by the U+2026 ellipsis, one character more
    // than the cut.
    QCOMPARE(shown.size(), ReportList::shownLength + 1);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const ReportList& list = *h.form->workspace().sheet(1).details;
    // The detail model keeps every character of the field even though the view shows only its
    // start.
    QCOMPARE(list.text(0, 3).size(), huge.size());
    // The fitted width is the shown text's advance plus 18 pixels, so measuring never touches the
    // full field.
    QCOMPARE(list.column(3).width, view->fontMetrics().horizontalAdvance(shown) + 18);
}

void ListViewsTest::fittedWidthsShowWholeCaptions_data() {
    QTest::addColumn<int>("sheet");
    QTest::newRow("summary list") << 0;
    QTest::newRow("detail list") << 1;
}

void ListViewsTest::fittedWidthsShowWholeCaptions() {
    QFETCH(int, sheet);
    Harness h;
    h.start({"01"});
    ReportListView* view = h.list(sheet);
    QHeaderView* header = view->horizontalHeader();
    // Sorting by column 1 first makes a mark image exist, so the fitted widths must leave room for
    // it.
    h.clickHeader(sheet, 1);
    h.fitColumnsOf(view);
    const auto mark = header->model()->headerData(1, Qt::Horizontal, Qt::DecorationRole);
    QVERIFY(mark.canConvert<QPixmap>());
    for (int column = 0; column < header->count(); ++column) {
        // sectionHint takes the mark pixmap into account; each section must be at least that wide
        // to show its whole caption.
        const int hint = sectionHint(header, column, mark.value<QPixmap>());
        QVERIFY2(header->sectionSize(column) >= hint,
                 qPrintable(QStringLiteral("column %1: %2 < %3")
                                .arg(column)
                                .arg(header->sectionSize(column))
                                .arg(hint)));
    }
}

void ListViewsTest::sortMarkSitsBesideItsCaption_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("amount, right-aligned") << 4 << true;
    QTest::newRow("merchant, left-aligned") << 3 << false;
}

void ListViewsTest::sortMarkSitsBesideItsCaption() {
    QFETCH(int, column);
    QFETCH(bool, rightAligned);
    Harness h;
    h.start({"01"});
    ReportListView* view = h.list(1);
    QHeaderView* header = view->horizontalHeader();
    // A 400-pixel section scrolled to the header's left edge gives a known strip to grab and
    // search for the mark.
    h.form->workspace().details(1).setWidth(column, 400);
    header->setOffsetToSectionPosition(column);
    h.clickHeader(1, column);
    QCOMPARE(h.marks(1), marksWith(12, column, 1));

    const QPixmap mark =
        header->model()->headerData(column, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>();
    const int left = header->sectionViewportPosition(column);
    const int room = sectionHint(header, column, mark);
    const auto [first, last] =
        markSpan(header->grab(QRect(left, 0, 400, header->height())).toImage());
    QVERIFY2(last >= 0, "no mark drawn");
    // A right-aligned caption must have its mark within the last room pixels of the 400-pixel
    // section, and a left-aligned one within the first room pixels.
    if (rightAligned)
        QVERIFY2(first >= 400 - room, qPrintable(QString::number(first)));
    else
        QVERIFY2(last < room, qPrintable(QString::number(last)));
}

QTEST_MAIN(ListViewsTest)
#include "tst_listviews.moc"
