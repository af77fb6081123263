#include "core/sheets/ReportList.h"
#include "gui/ReportListView.h"
#include "gui/TCsvViewerForm.h"
#include "gui/TForm2.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace StatementFixture;

namespace {

struct Harness : FormHarness {
    std::unique_ptr<TCsvViewerForm> form;

    QString statementFile(const QString& month, const QStringList& amounts) {
        QStringList records;
        for (int i = 0; i < amounts.size(); ++i)
            records.append(
                recordLine(QStringLiteral("2024/12/%1").arg(i + 1, 2, 10, QChar('0')), amounts[i]));
        return writeStatement(files.path(), QStringLiteral("2025%1meisai.csv").arg(month),
                              statement(QStringLiteral("2025/%1/10").arg(month), records));
    }
    void start(const QStringList& months) {
        QStringList paths;
        for (const QString& month : months)
            paths.append(statementFile(month, {"1,200", "980", "12,000", "9,999"}));
        startWith(paths);
    }
    void startWith(const QStringList& paths) {
        form = makeForm(paths);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Keyboard focus needs the window active.
    void focus(QWidget* widget) const {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(widget->hasFocus());
    }
    template <typename T> T* named(const QString& name) const { return form->findChild<T*>(name); }
    ReportListView* list(int sheet) const {
        return named<ReportListView>(QStringLiteral("ListView%1").arg(sheet));
    }
    QTabWidget* sheets() const { return named<QTabWidget>("PageControl1"); }
    void clickHeader(int sheet, int column) const {
        QHeaderView* header = list(sheet)->horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    void clickRow(int sheet, int row) const {
        ReportListView* view = list(sheet);
        const QRect cell = view->visualRect(view->model()->index(row, 3));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void fitColumnsOf(ReportListView* view) const {
        form->popupMenuOn(view, view->viewport()->mapToGlobal(QPoint(5, 5)));
        auto* menu = form->findChild<QMenu*>("PopupMenu1");
        menu->findChild<QAction*>("pmWidthAdjust1")->trigger();
        menu->close();
    }
    void selectTab(int index) const {
        QTabBar* bar = sheets()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QStringList amounts(int sheet) const {
        QStringList texts;
        const ReportList& list = *form->workspace().sheet(sheet).details;
        for (int row = 0; row < list.rows(); ++row)
            texts.append(list.text(row, 4).toString());
        return texts;
    }
    QList<int> marks(int sheet) const {
        QList<int> result;
        for (const ReportColumn& column : form->workspace().sheet(sheet).details->columns())
            result.append(column.imageIndex);
        return result;
    }
};

QList<int> marksWith(int column, int mark) {
    QList<int> result(12, 0);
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

// What the style asks of a header section that shows the caption whole beside the mark.
int sectionHint(const QHeaderView* header, int column, const QPixmap& mark) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.text = header->model()->headerData(column, Qt::Horizontal).toString();
    option.icon = QIcon(mark);
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

// The columns of the header image where the sort mark's silver shows.
std::pair<int, int> markSpan(const QImage& image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(192, 192, 192)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class ListViewsTest : public QObject {
    Q_OBJECT
private slots:
    void headerClicksSortAndMark();
    void sortDirectionFlipsWithTheSheet();
    void rowClicksTickAndTotal();
    void allItemsBoxTicksEveryLine();
    void backgroundOptionsExcludeEachOther();
    void summaryRowBringsUpItsSheet();
    void draggedTabKeepsItsNumber();
    void removedStatementCanBeOpenedAgain();
    void removalInTheMiddleLeavesNoStaleRow();
    void keysMoveTheLineAndSpaceTicksIt_data();
    void keysMoveTheLineAndSpaceTicksIt();
    void tabGoesBetweenTheSummaryAndTheSheet();
    void copyPutsCaptionsAndSelectedLines();
    void hugeFieldShowsItsStart();
    void fittedWidthsShowWholeCaptions_data();
    void fittedWidthsShowWholeCaptions();
    void sortMarkSitsBesideItsCaption_data();
    void sortMarkSitsBesideItsCaption();
    void textWindowCanBeSelectedAndCopied();
};

void ListViewsTest::headerClicksSortAndMark() {
    Harness h;
    h.start({"01"});
    h.clickHeader(1, 4);
    QCOMPARE(h.amounts(1), (QStringList{"980", "1,200", "9,999", "12,000"}));
    QCOMPARE(h.marks(1), marksWith(4, 1));
    h.clickHeader(1, 4);
    QCOMPARE(h.amounts(1), (QStringList{"12,000", "9,999", "1,200", "980"}));
    QCOMPARE(h.marks(1), marksWith(4, 2));
    h.clickHeader(1, 4);
    QCOMPARE(h.amounts(1), (QStringList{"980", "1,200", "9,999", "12,000"}));
    QCOMPARE(h.marks(1), marksWith(4, 1));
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
    h.clickHeader(1, 4);
    h.selectTab(1);
    h.clickHeader(2, 4);
    QCOMPARE(h.marks(2), marksWith(4, 1));
    // Away and back without a click: the next click reverses.
    h.selectTab(0);
    h.selectTab(1);
    h.clickHeader(2, 4);
    QCOMPARE(h.marks(2), marksWith(4, 2));
    QCOMPARE(h.amounts(2), (QStringList{"12,000", "9,999", "1,200", "980"}));
}

void ListViewsTest::rowClicksTickAndTotal() {
    Harness h;
    h.start({"01"});
    h.clickRow(1, 0);
    h.clickRow(1, 2);
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(),
             QString("利用金額 (2) 13,200  支払金額 (2) 13,200"));
    QCOMPARE(h.list(1)->selectedRowNumbers(), (std::vector<int>{0, 2}));
    h.clickRow(1, 0);
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(),
             QString("利用金額 (1) 12,000  支払金額 (1) 12,000"));
    QVERIFY(!h.form->workspace().sheet(1).details->isChecked(0));
}

void ListViewsTest::allItemsBoxTicksEveryLine() {
    Harness h;
    h.start({"01"});
    auto* box = h.named<QCheckBox>("cbAllItem1");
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

    grid->click();
    QVERIFY(grid->isChecked());
    for (const char* name : {"ListView0", "ListView1", "ListView2"})
        QVERIFY2(h.named<ReportListView>(name)->showGrid(), name);
    QVERIFY(background(1, 1, 0).isNull());

    rows->click();
    QVERIFY(rows->isChecked());
    QVERIFY(!grid->isChecked());
    QVERIFY(!h.list(2)->showGrid());
    QCOMPARE(background(1, 1, 3).value<QColor>(), QColor(0xFA, 0xEB, 0xD7));
    QCOMPARE(background(1, 0, 3).value<QColor>(), QApplication::palette().color(QPalette::Button));

    columns->click();
    QVERIFY(!rows->isChecked());
    QCOMPARE(background(1, 1, 2).value<QColor>(), QColor(0xFF, 0xE9, 0xE9));
    QCOMPARE(background(1, 1, 3).value<QColor>(), QApplication::palette().color(QPalette::Button));

    // A sheet made later takes the grid lines as they stand.
    grid->click();
    h.form->WMDropFiles1(QUrl::fromLocalFile(h.statementFile("03", {"1"})).toEncoded());
    QVERIFY(batchEnds(*h.form));
    QVERIFY(h.list(3)->showGrid());
}

void ListViewsTest::summaryRowBringsUpItsSheet() {
    Harness h;
    h.start({"01", "02", "03"});
    ReportListView* summary = h.list(0);
    const QRect row0 = summary->visualRect(summary->model()->index(0, 1));
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, {}, row0.center());
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet1"));
    QCOMPARE(h.named<QLabel>("StatusPanel1")->text(), QString("202501meisai.csv"));
    QCOMPARE(h.named<QCheckBox>("cbAllItem1")->text(), QString("全明細 (4)"));
    QCOMPARE(h.form->workspace().summary().column(0).caption, QString("今回のお支払日 (3)"));
}

void ListViewsTest::draggedTabKeepsItsNumber() {
    Harness h;
    h.start({"01", "02", "03", "04"});
    h.selectTab(3);
    h.sheets()->tabBar()->moveTab(3, 1);
    QCOMPARE(h.form->workspace().pageOrder(), (std::vector<int>{1, 4, 2, 3}));
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet4"));
    QCOMPARE(h.sheets()->tabText(1), QString("202504meisai"));
    QCOMPARE(h.form->workspace().activeSheet(), 4);
}

void ListViewsTest::removedStatementCanBeOpenedAgain() {
    Harness h;
    h.start({"01", "02"});
    h.selectTab(0);
    h.form->pmDeleteItem1Click(false);
    QVERIFY(!h.sheets()->isTabVisible(0));
    QCOMPARE(h.form->workspace().summary().rows(), 1);
    QCOMPARE(h.form->workspace().summary().column(0).caption, QString("今回のお支払日 (1)"));
    QCOMPARE(h.form->workspace().activeSheet(), 2);
    QCOMPARE(h.sheets()->currentWidget()->objectName(), QString("TabSheet2"));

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
    h.form->pmDeleteItem1Click(false);
    QCOMPARE(h.form->workspace().summary().rows(), 2);
    QCOMPARE(h.form->workspace().selectedSummaryRow(), -1);
    QVERIFY(h.list(0)->selectedRowNumbers().empty());

    // A click on the row now at the bottom brings up its own sheet.
    ReportListView* summary = h.list(0);
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, {},
                      summary->visualRect(summary->model()->index(1, 1)).center());
    QCOMPARE(h.form->workspace().selectedSummaryRow(), 1);
    QCOMPARE(h.form->workspace().activeSheet(), 3);
    h.form->pmDeleteItem1Click(true);
    QCOMPARE(h.form->workspace().summary().rows(), 1);
    QCOMPARE(h.form->workspace().summary().text(0, 0).toString(), QString("2025/01/10(金)"));
}

void ListViewsTest::keysMoveTheLineAndSpaceTicksIt_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("totals");
    const int space = Qt::Key_Space, down = Qt::Key_Down, up = Qt::Key_Up;
    QTest::newRow("space ticks the first line")
        << QList<int>{space} << 0 << QList<int>{0} << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
    QTest::newRow("down twice") << QList<int>{down, down, space} << 2 << QList<int>{2}
                                << u"利用金額 (1) 12,000  支払金額 (1) 12,000"_qs;
    QTest::newRow("ticks add up") << QList<int>{space, down, space} << 1 << QList<int>{0, 1}
                                  << u"利用金額 (2) 2,180  支払金額 (2) 2,180"_qs;
    QTest::newRow("space again unticks")
        << QList<int>{space, space} << 0 << QList<int>{} << u"利用金額 (0) 0  支払金額 (0) 0"_qs;
    // Space acts on the current line, not on the first ticked one.
    QTest::newRow("untick below a ticked line")
        << QList<int>{down, space, up, space, down, space} << 1 << QList<int>{0}
        << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
    QTest::newRow("end") << QList<int>{int(Qt::Key_End), space} << 3 << QList<int>{3}
                         << u"利用金額 (1) 9,999  支払金額 (1) 9,999"_qs;
    QTest::newRow("end then home") << QList<int>{int(Qt::Key_End), int(Qt::Key_Home), space} << 0
                                   << QList<int>{0} << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
    QTest::newRow("page down") << QList<int>{int(Qt::Key_PageDown), space} << 3 << QList<int>{3}
                               << u"利用金額 (1) 9,999  支払金額 (1) 9,999"_qs;
    QTest::newRow("page up") << QList<int>{int(Qt::Key_End), int(Qt::Key_PageUp), space} << 0
                             << QList<int>{0} << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
}

void ListViewsTest::keysMoveTheLineAndSpaceTicksIt() {
    QFETCH(QList<int>, keys);
    QFETCH(int, current);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, totals);
    Harness h;
    h.start({"01"});
    ReportListView* view = h.list(1);
    h.focus(view);
    for (int key : keys)
        QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(view->currentIndex().row(), current);
    // Up and down only: the list is not scrolled sideways.
    QCOMPARE(view->currentIndex().column(), 0);
    QCOMPARE(tickedRows(*h.form->workspace().sheet(1).details), ticked);
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(), totals);
    // As after a click, the selected lines are the ticked ones.
    const std::vector<int> selected = view->selectedRowNumbers();
    QCOMPARE(QList<int>(selected.begin(), selected.end()), ticked);
}

void ListViewsTest::tabGoesBetweenTheSummaryAndTheSheet() {
    Harness h;
    h.start({"01", "02"});
    for (const char* name : {"ListView0", "ListView1", "ListView2"})
        QCOMPARE(h.named<ReportListView>(name)->focusPolicy(), Qt::StrongFocus);
    h.focus(h.list(0));
    QTest::keyClick(h.list(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.list(2));
    QTest::keyClick(h.list(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.list(0));
    QTest::keyClick(h.list(0), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), h.list(2));

    // Space on a summary line brings up its sheet, as a click does.
    h.focus(h.list(0));
    QTest::keyClick(h.list(0), Qt::Key_Home);
    QTest::keyClick(h.list(0), Qt::Key_Space);
    QCOMPARE(h.form->workspace().activeSheet(), 1);
    QTest::keyClick(h.list(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.list(1));
}

void ListViewsTest::copyPutsCaptionsAndSelectedLines() {
    Harness h;
    h.startWith({writeStatement(
        h.files.path(), "202501meisai.csv",
        statement("2025/01/10", {recordLine("2024/12/01", "1,200"),
                                 recordLine("2024/12/02", "980", "ローソン\t2号店"),
                                 recordLine("2024/12/03", "12,000", "ローソン")}))});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    QTest::keyClick(h.list(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString("before"));

    h.clickRow(1, 2);
    h.clickRow(1, 1);
    QTest::keyClick(h.list(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(
        clipboard->text(),
        headingCaptions().join('\t') + "\n" +
            "本人\tショッピング\t2024/12/02(月)\t\"ローソン\t2号店\"\t980\t1回\t\t\t980\t国内\t"
            "\t\n"
            "本人\tショッピング\t2024/12/03(火)\tローソン\t12,000\t1回\t\t\t12,000\t国内\t\t\n");

    ReportListView* summary = h.list(0);
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, {},
                      summary->visualRect(summary->model()->index(0, 1)).center());
    QTest::keyClick(summary, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(),
             u"今回のお支払日 (1)\t今回のお支払金額合計(￥)\t明細件数\tうち国内ご利用金額合計(￥)\t"
             "うち海外ご利用金額合計(￥)\n2025/01/10(金)\t12,345\t3\t12,000\t345\n"_qs);
}

// A field of 50 MB: the list shows and measures its start; the statement keeps all of it.
void ListViewsTest::hugeFieldShowsItsStart() {
    Harness h;
    const QString huge(25 * 1024 * 1024, u'あ');
    h.startWith({writeStatement(
        h.files.path(), "202501meisai.csv",
        statement("2025/01/10", {recordLine("2024/12/01", "1,200", huge), recordLine()}))});
    ReportListView* view = h.list(1);
    QVERIFY(!view->grab().isNull());
    const QString shown = view->model()->index(0, 3).data().toString();
    QCOMPARE(shown.size(), ReportList::shownLength + 1);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const ReportList& list = *h.form->workspace().sheet(1).details;
    QCOMPARE(list.text(0, 3).size(), huge.size());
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
    h.clickHeader(sheet, 1);
    h.fitColumnsOf(view);
    const auto mark = header->model()->headerData(1, Qt::Horizontal, Qt::DecorationRole);
    QVERIFY(mark.canConvert<QPixmap>());
    for (int column = 0; column < header->count(); ++column) {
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
    h.form->workspace().details(1).setWidth(column, 400);
    header->setOffsetToSectionPosition(column);
    h.clickHeader(1, column);
    QCOMPARE(h.marks(1), marksWith(column, 1));

    const QPixmap mark =
        header->model()->headerData(column, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>();
    const int left = header->sectionViewportPosition(column);
    const int room = sectionHint(header, column, mark);
    const auto [first, last] =
        markSpan(header->grab(QRect(left, 0, 400, header->height())).toImage());
    QVERIFY2(last >= 0, "no mark drawn");
    if (rightAligned)
        QVERIFY2(first >= 400 - room, qPrintable(QString::number(first)));
    else
        QVERIFY2(last < room, qPrintable(QString::number(last)));
}

void ListViewsTest::textWindowCanBeSelectedAndCopied() {
    QWidget mainWindow;
    mainWindow.resize(600, 400);
    TForm2 dialog(&mainWindow);
    dialog.setText(u"行1,a\n行2,b"_qs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo->focusPolicy() & Qt::TabFocus);
    memo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(memo->hasFocus());

    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"行1,a"_qs);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"行1,a\n行2,b"_qs);
    QCOMPARE(dialog.text(), u"行1,a\n行2,b"_qs);

    // Enter still closes the window from the text.
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(ListViewsTest)
#include "tst_listviews.moc"
