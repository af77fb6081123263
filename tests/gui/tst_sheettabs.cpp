#include "core/sheets/ViewState.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace StatementFixture;

Q_DECLARE_METATYPE(std::vector<int>)

// Dragging a sheet's tab with the mouse, as the user does: the tab moves onto the tab it is
// dropped on, and nowhere when dropped outside every tab.
// A shown window with one statement a month, January on, each on its tab.
std::unique_ptr<TCsvViewerForm> showMonths(FormHarness& h, int months) {
    QStringList paths;
    for (int month = 1; month <= months; ++month)
        paths.append(
            writeStatement(h.files.path(), QStringLiteral("20250%1meisai.csv").arg(month),
                           statement(QStringLiteral("2025/0%1/10").arg(month), {recordLine()})));
    auto form = h.makeForm(paths);
    form->resize(1200, 700);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the window did not show");
    return form;
}

class TestSheetTabs : public QObject {
    Q_OBJECT

private slots:
    void dragMovesOntoTheTabDroppedOn_data();
    void dragMovesOntoTheTabDroppedOn();
    void anyButtonSelectsTheTabPressed();
    void refusedCorrectionOffersToReplace();
};

// A corrected statement dropped while its month shows: refused, the status says why, and its
// empty tab offers to take the month's place, which one click does.
void TestSheetTabs::refusedCorrectionOffersToReplace() {
    FormHarness h;
    const auto form = showMonths(h, 1);
    form->workspace().details(1).setChecked(0, true);
    const QString corrected = writeStatement(
        h.files.path(), u"202501meisai-2.csv"_qs,
        statement(u"2025/01/10"_qs, {recordLine(), recordLine(u"2024/12/09"_qs, u"50"_qs)}));
    h.models.back()->batch.openDropped({corrected});
    QVERIFY(batchEnds(*form));
    QCOMPARE(form->view().statusText(),
             u"同じお支払日の明細が既に開かれています: 202501meisai-2.csv"_qs);
    auto* pages = form->findChild<QTabWidget*>(u"PageControl1"_qs);
    QCOMPARE(pages->currentWidget()->objectName(), u"TabSheet2"_qs);
    auto* replace = pages->currentWidget()->findChild<QPushButton*>(u"btnReplaceStatement"_qs);
    QVERIFY(replace && replace->isVisible());
    QVERIFY(!pages->widget(0)->findChild<QPushButton*>(u"btnReplaceStatement"_qs)->isVisible());

    QTest::mouseClick(replace, Qt::LeftButton);
    QVERIFY(batchEnds(*form));

    QCOMPARE(form->workspace().visibleSheets(), std::vector<int>{3});
    QCOMPARE(form->workspace().sheet(3).hint, corrected);
    QCOMPARE(form->workspace().sheet(3).totalsText, u"利用金額 (1) 1,234  支払金額 (1) 1,234"_qs);
}

void TestSheetTabs::dragMovesOntoTheTabDroppedOn_data() {
    QTest::addColumn<int>("removed"); // a sheet removed first, 0 for none
    QTest::addColumn<int>("from");    // tab positions among all tabs
    QTest::addColumn<int>("onto");    // -1: below the tab strip, -2: past the last tab
    QTest::addColumn<std::vector<int>>("order");

    QTest::newRow("fourth onto second") << 0 << 3 << 1 << std::vector<int>{1, 4, 2, 3};
    QTest::newRow("first onto third") << 0 << 0 << 2 << std::vector<int>{2, 3, 1, 4};
    QTest::newRow("onto itself") << 0 << 2 << 2 << std::vector<int>{1, 2, 3, 4};
    QTest::newRow("below the tabs") << 0 << 1 << -1 << std::vector<int>{1, 2, 3, 4};
    QTest::newRow("past the last tab") << 0 << 1 << -2 << std::vector<int>{1, 2, 3, 4};
    QTest::newRow("past a hidden sheet") << 2 << 3 << 2 << std::vector<int>{1, 2, 4, 3};
}

void TestSheetTabs::dragMovesOntoTheTabDroppedOn() {
    QFETCH(int, removed);
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(std::vector<int>, order);

    FormHarness h;
    const auto form = showMonths(h, 4);
    if (removed != 0) {
        form->view().setActiveSheet(removed);
        form->pmDeleteItem1Click(false);
    }
    auto* bar = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar();
    const QPoint start = bar->tabRect(from).center();
    const QPoint end = onto >= 0 ? bar->tabRect(onto).center()
                       : onto == -1
                           ? QPoint(start.x(), bar->height() + 40)
                           : QPoint(bar->tabRect(bar->count() - 1).right() + 30, start.y());
    QVERIFY(onto >= 0 || bar->tabAt(end) < 0);

    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(bar, (start + end) / 2);
    QTest::mouseMove(bar, end);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);

    QCOMPARE(form->workspace().pageOrder(), order);
    const int dragged = std::vector<int>{1, 2, 3, 4}[size_t(from)];
    QCOMPARE(form->view().activeSheet(), dragged);
}

// A right click on a tab that is not the current one, then the context menu's removal: the tab
// pointed at goes, not the one that was current.
void TestSheetTabs::anyButtonSelectsTheTabPressed() {
    FormHarness h;
    const auto form = showMonths(h, 3);
    auto* bar = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar();
    QCOMPARE(form->view().activeSheet(), 3);

    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const int tab = button == Qt::RightButton ? 0 : 1;
        QTest::mousePress(bar, button, {}, bar->tabRect(tab).center());
        QTest::mouseRelease(bar, button, {}, bar->tabRect(tab).center());
        QCOMPARE(form->view().activeSheet(), tab + 1);
    }
    QTest::mousePress(bar, Qt::RightButton, {}, bar->tabRect(0).center());
    form->pmDeleteItem1Click(false);
    QVERIFY(!bar->isTabVisible(0));
    QVERIFY(bar->isTabVisible(1) && bar->isTabVisible(2));
}

QTEST_MAIN(TestSheetTabs)
#include "tst_sheettabs.moc"
