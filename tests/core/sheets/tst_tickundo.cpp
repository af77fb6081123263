#include "SheetsFixture.h"

#include "core/sheets/TickUndo.h"
#include "core/sheets/UndoSteps.h"

using namespace SheetsFixture;

// Ctrl+Z and Ctrl+Shift+Z over the user's ticks: each change one step, the totals following.
class TestTickUndo : public QObject, public SheetsWorkspace {
    Q_OBJECT

    std::unique_ptr<UndoSteps> m_steps;
    std::unique_ptr<TickUndo> m_ticks;

    QList<int> ticked(int sheet) {
        QList<int> lines;
        for (int row = 0; row < details(sheet).rows(); ++row) {
            if (details(sheet).isChecked(row))
                lines.append(details(sheet).row(row).line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

private slots:
    void init() {
        setUp();
        m_steps = std::make_unique<UndoSteps>();
        m_ticks = std::make_unique<TickUndo>(*m_ws, *m_steps);
        QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                     amountRecords({"100", "200", "300", "400"})));
    }
    void cleanup() {
        m_ticks.reset();
        m_steps.reset();
        tearDown();
    }

    // Starting from line 0 ticked by a click, each change and what one Ctrl+Z makes of it.
    void eachChangeIsOneStep_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("a click") << u"click"_qs << (QList<int>{0, 2});
        QTest::newRow("every line") << u"all"_qs << (QList<int>{0, 1, 2, 3});
        QTest::newRow("every line off") << u"none"_qs << QList<int>{};
        QTest::newRow("a Space on a sorted selection") << u"space"_qs << (QList<int>{0, 1, 3});
    }
    void eachChangeIsOneStep() {
        QFETCH(QString, change);
        QFETCH(QList<int>, after);
        details(1).setChecked(0, true);
        if (change == u"click") {
            details(1).setChecked(2, true);
        } else if (change == u"all") {
            m_commands->tickAllLines(true);
        } else if (change == u"none") {
            m_commands->tickAllLines(false);
        } else {
            m_commands->sortDetailsByColumn(1, useColumn);
            m_commands->sortDetailsByColumn(1, useColumn); // 400, 300, 200, 100
            details(1).takeSelection({0, 2});              // lines 3 and 1
            m_commands->flipSelectedTicks(1);
        }
        QCOMPARE(ticked(1), after);

        m_steps->undo();
        QCOMPARE(ticked(1), QList<int>{0});
        QCOMPARE(m_ws->sheet(1).totalsText, u"利用金額 (1) 100  支払金額 (1) 100"_qs);
        m_steps->redo();
        QCOMPARE(ticked(1), after);
        m_steps->undo();
        m_steps->undo();
        QCOMPARE(ticked(1), QList<int>{});
        QVERIFY(!m_steps->canUndo());
    }

    // All on, then all off, wipes the month's own ticks; two steps back bring them again.
    void everyLineTwiceComesBack() {
        details(1).setChecked(1, true);
        details(1).setChecked(3, true);
        m_commands->tickAllLines(true);
        m_commands->tickAllLines(false);
        m_steps->undo();
        m_steps->undo();
        QCOMPARE(ticked(1), (QList<int>{1, 3}));
    }

    // A new change after Ctrl+Z: what was undone can no longer be made again.
    void newChangeEndsRedo() {
        details(1).setChecked(0, true);
        m_steps->undo();
        details(1).setChecked(1, true);
        QVERIFY(!m_steps->canRedo());
        m_steps->redo();
        QCOMPARE(ticked(1), QList<int>{1});
    }

    // A step of a statement taken off the tabs is passed over for the one before it.
    void stepOfARemovedSheetIsPassedOver() {
        QVERIFY(load(u"202502meisai.csv"_qs, u"2025/02/10"_qs, amountRecords({"100", "200"})));
        details(1).setChecked(0, true);
        details(2).setChecked(1, true);
        showSheet(2);
        m_commands->removeStatement(false);
        m_steps->undo();
        QCOMPARE(ticked(1), QList<int>{});
        QCOMPARE(ticked(2), QList<int>{1});
        QVERIFY(!m_steps->canUndo());
    }
};

QTEST_GUILESS_MAIN(TestTickUndo)
#include "tst_tickundo.moc"
