/*
 * Drives the main window by keys alone, through the list-view harness. Each row of tabsByKey opens
 * three statements, makes the second sheet current, sends one key combination to the summary list
 * and then checks both tab widgets. commandsByKey runs several commands in turn on one harness: a
 * shell request, the open dialog, sheet cycling, and undo and redo of a tick.
 */
#include "ListViewsFixture.h"

using namespace ListViewsFixture;

// Every command of the window has a key.
class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void tabsByKey_data();
    void tabsByKey();
    void commandsByKey();
};

// Alt with a digit picks the main tab one below it, so Alt+3 gives index 2. A digit past the last
// tab leaves the main tab at index 1, where the harness leaves it. The Ctrl rows step only the
// sheet tabs, forward or back from index 1.
void WindowKeysTest::tabsByKey_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("mainTab");
    QTest::addColumn<int>("sheetTab"); // from the second of three
    QTest::newRow("Alt+1") << (Qt::ALT | Qt::Key_1) << 0 << 1;
    QTest::newRow("Alt+3") << (Qt::ALT | Qt::Key_3) << 2 << 1;
    QTest::newRow("Alt+9 is no tab") << (Qt::ALT | Qt::Key_9) << 1 << 1;
    QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << 5 << 1;
    QTest::newRow("Ctrl+PgDown") << (Qt::CTRL | Qt::Key_PageDown) << 1 << 2;
    QTest::newRow("Ctrl+Tab") << (Qt::CTRL | Qt::Key_Tab) << 1 << 2;
    QTest::newRow("Ctrl+PgUp") << (Qt::CTRL | Qt::Key_PageUp) << 1 << 0;
    // Qt reports Shift+Tab as Key_Backtab, so this row sends Backtab with Shift, as a keyboard
    // would.
    QTest::newRow("Ctrl+Shift+Tab") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << 1 << 0;
}

void WindowKeysTest::tabsByKey() {
    QFETCH(QKeyCombination, keys);
    QFETCH(int, mainTab);
    QFETCH(int, sheetTab);
    Harness h;
    h.start({"01", "02", "03"});
    h.sheets()->setCurrentIndex(1);
    // From the summary list too: it lies outside the sheets' own tab widget.
    h.focus(h.list(0));
    // keyClick takes the key and its modifiers apart, so the combination is split here.
    QTest::keyClick(h.list(0), keys.key(), keys.keyboardModifiers());
    QCOMPARE(h.named<QTabWidget>("PageControl0")->currentIndex(), mainTab);
    QCOMPARE(h.sheets()->currentIndex(), sheetTab);
}

void WindowKeysTest::commandsByKey() {
    Harness h;
    h.start({"01", "02"});
    // Two statements give sheets 0 and 1, so Ctrl+PgDown on the last sheet wraps to 0.
    h.focus(h.list(2));
    QTest::keyClick(h.list(2), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(h.shell.opened.size(), 1);
    QTest::keyClick(h.list(2), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(h.dialogs.fileDialogs.size(), 1);
    // The last sheet leads to the first.
    QTest::keyClick(h.list(2), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(h.sheets()->currentIndex(), 0);
    // A tick taken back and made again.
    ReportList& ticks = h.form->workspace().details(1);
    ticks.setChecked(1, true);
    // The tick was set on the model, not clicked, so undo also covers changes made through
    // ReportList.
    QTest::keyClick(h.list(1), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!ticks.isChecked(1));
    QTest::keyClick(h.list(1), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ticks.isChecked(1));
}

QTEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"
