/*
 * Drives the report lists and the text window from the keyboard and checks the results through the
 * shared list fixture. Each test builds a Harness, loads one or more monthly statements with start
 * or startWith, focuses a list and sends key clicks. It then compares the current line, the ticked
 * rows, the total label, the focus widget, the active sheet or the clipboard. The ticked rows and
 * the selected rows are expected to stay equal, so keyboard ticking must leave the view in the
 * same state a mouse click would.
 */
#include "ListViewsFixture.h"

#include "core/sheets/ViewState.h"

using namespace ListViewsFixture;

// The lists and the text window worked with the keyboard.
class ListKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keysMoveTheLineAndSpaceTicksIt_data();
    void keysMoveTheLineAndSpaceTicksIt();
    void tabVisitsTheControlsInReadingOrder();
    void summaryKeysSwitchTheMonth();
    void selectAllThenSpaceTicksEveryLine();
    void copyPutsCaptionsAndSelectedLines();
    void textWindowCanBeSelectedAndCopied();
};

// The first statement's four lines hold 1,200, 980, 12,000 and 9,999 in row order, which every
// expected total below is built from.
void ListKeyboardTest::keysMoveTheLineAndSpaceTicksIt_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("totals");
    const int space = Qt::Key_Space, down = Qt::Key_Down, up = Qt::Key_Up;
    QTest::newRow("space ticks the first line")
        << QList<int>{space} << 0 << QList<int>{0} << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
    QTest::newRow("down twice") << QList<int>{down, down, space} << 2 << QList<int>{2}
                                << u"利用金額 (1) 12,000  支払金額 (1) 12,000"_qs;
    // Rows 0 and 1 ticked give 1,200 + 980 = 2,180 over two lines.
    QTest::newRow("ticks add up") << QList<int>{space, down, space} << 1 << QList<int>{0, 1}
                                  << u"利用金額 (2) 2,180  支払金額 (2) 2,180"_qs;
    QTest::newRow("space again unticks")
        << QList<int>{space, space} << 0 << QList<int>{} << u"利用金額 (0) 0  支払金額 (0) 0"_qs;
    // Space acts on the current line, not on the first ticked one.
    QTest::newRow("untick below a ticked line")
        << QList<int>{down, space, up, space, down, space} << 1 << QList<int>{0}
        << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
    // With four lines End lands on row 3, whose 9,999 becomes the only ticked amount.
    QTest::newRow("end") << QList<int>{int(Qt::Key_End), space} << 3 << QList<int>{3}
                         << u"利用金額 (1) 9,999  支払金額 (1) 9,999"_qs;
    QTest::newRow("end then home") << QList<int>{int(Qt::Key_End), int(Qt::Key_Home), space} << 0
                                   << QList<int>{0} << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
    // Four lines fit on one page, so Page Down from row 0 reaches the last line rather than
    // stopping part way.
    QTest::newRow("page down") << QList<int>{int(Qt::Key_PageDown), space} << 3 << QList<int>{3}
                               << u"利用金額 (1) 9,999  支払金額 (1) 9,999"_qs;
    QTest::newRow("page up") << QList<int>{int(Qt::Key_End), int(Qt::Key_PageUp), space} << 0
                             << QList<int>{0} << u"利用金額 (1) 1,200  支払金額 (1) 1,200"_qs;
}

// Sends the row's keys one by one to the detail list of sheet 1, then checks the state the keys
// leave behind.
void ListKeyboardTest::keysMoveTheLineAndSpaceTicksIt() {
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
    // Ticks are read from the sheet's detail model, not from the view, so this proves the key
    // changed the data itself.
    QCOMPARE(tickedRows(*h.form->workspace().sheet(1).details), ticked);
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(), totals);
    // As after a click, the selected lines are the ticked ones.
    const std::vector<int> selected = view->selectedRowNumbers();
    QCOMPARE(QList<int>(selected.begin(), selected.end()), ticked);
}

void ListKeyboardTest::tabVisitsTheControlsInReadingOrder() {
    Harness h;
    h.start({"01", "02"});
    const QList<QWidget*> order = {h.list(0),
                                   h.sheets()->tabBar(),
                                   h.list(2),
                                   h.named<QWidget>("PanelSum2"),
                                   h.named<QWidget>("cbAllItem2"),
                                   h.named<QWidget>("btnPrintView2")};
    // The print button takes focus once there is something to print.
    h.focus(h.list(2));
    QTest::keyClick(h.list(2), Qt::Key_Space);
    h.focus(h.list(0));
    // Tab from the summary list must reach each following control in turn, starting at order[1].
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // Backtab then walks back from the second to last control down to the summary list, the
    // reverse of the same order.
    for (int i = int(order.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
}

// The summary list's current line is the month on show, as a click makes it.
void ListKeyboardTest::summaryKeysSwitchTheMonth() {
    Harness h;
    h.start({"01", "02", "03"});
    h.focus(h.list(0));
    // Home puts the summary list on its first row, which shows sheet 1.
    QTest::keyClick(h.list(0), Qt::Key_Home);
    QCOMPARE(h.form->view().activeSheet(), 1);
    QTest::keyClick(h.list(0), Qt::Key_Down);
    QCOMPARE(h.form->view().activeSheet(), 2);
    QTest::keyClick(h.list(0), Qt::Key_End);
    QCOMPARE(h.form->view().activeSheet(), 3);
    QTest::keyClick(h.list(0), Qt::Key_Up);
    QCOMPARE(h.form->view().activeSheet(), 2);
    // Moving the current index with NoUpdate changes the line without a key event, and the active
    // sheet stays at 2 until Return acts on it.
    h.list(0)->selectionModel()->setCurrentIndex(h.list(0)->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    QCOMPARE(h.form->view().activeSheet(), 2);
    QTest::keyClick(h.list(0), Qt::Key_Return);
    QCOMPARE(h.form->view().activeSheet(), 1);
}

// Ctrl+A then Space ticks every line at once; Space again unticks them.
void ListKeyboardTest::selectAllThenSpaceTicksEveryLine() {
    Harness h;
    h.start({"01"});
    ReportListView* view = h.list(1);
    h.focus(view);
    // Counts tickChanged signals, so ticking all four lines must come as a single change rather
    // than one per line.
    int changes = 0;
    connect(h.form->workspace().sheet(1).details.get(), &ReportList::tickChanged, this,
            [&changes] { ++changes; });
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(changes, 1);
    QCOMPARE(tickedRows(*h.form->workspace().sheet(1).details), (QList<int>{0, 1, 2, 3}));
    // All four amounts add up to 24,179.
    QCOMPARE(h.named<QLabel>("PanelSum1")->text(), u"利用金額 (4) 24,179  支払金額 (4) 24,179"_qs);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(tickedRows(*h.form->workspace().sheet(1).details), QList<int>());
}

void ListKeyboardTest::copyPutsCaptionsAndSelectedLines() {
    Harness h;
    h.startWith({writeStatement(
        h.files.path(), "202501meisai.csv",
        statement("2025/01/10", {recordLine("2024/12/01", "1,200"),
                                 recordLine("2024/12/02", "980", "ローソン\t2号店"),
                                 recordLine("2024/12/03", "12,000", "ローソン")}))});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");
    // With nothing ticked, Ctrl+C must leave the clipboard as it was.
    QTest::keyClick(h.list(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString("before"));

    // Rows are clicked bottom first, yet the copy lists them in row order after one line of
    // tab-joined captions.
    h.clickRow(1, 2);
    h.clickRow(1, 1);
    QTest::keyClick(h.list(1), Qt::Key_C, Qt::ControlModifier);
    // A field that holds a tab is copied inside double quotes, so the tab does not split the
    // column.
    QCOMPARE(
        clipboard->text(),
        headingCaptions().join('\t') + "\n" +
            "本人\tショッピング\t2024/12/02(月)\t\"ローソン\t2号店\"\t980\t1回\t\t\t980\t国内\t"
            "\t\n"
            "本人\tショッピング\t2024/12/03(火)\tローソン\t12,000\t1回\t\t\t12,000\t国内\t\t\n");

    ReportListView* summary = h.list(0);
    // The click lands on column 1 of the summary's first row, selecting that row for the copy; the
    // caption count (1) reflects the single loaded statement.
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, {},
                      summary->visualRect(summary->model()->index(0, 1)).center());
    QTest::keyClick(summary, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(),
             u"今回のお支払日 (1)\t今回のお支払金額合計(￥)\t明細件数\tうち国内ご利用金額合計(￥)\t"
             "うち海外ご利用金額合計(￥)\n2025/01/10(金)\t12,345\t3\t12,000\t345\n"_qs);
}

void ListKeyboardTest::textWindowCanBeSelectedAndCopied() {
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

    // Shift+End selects only the first line of the two-line text.
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"行1,a"_qs);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"行1,a\n行2,b"_qs);
    // Selecting and copying must not alter the dialog's text.
    QCOMPARE(dialog.text(), u"行1,a\n行2,b"_qs);

    // Enter still closes the window from the text.
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(ListKeyboardTest)
#include "tst_listkeyboard.moc"
