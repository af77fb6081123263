#include "core/checks/CheckKeeper.h"
#include "core/sheets/ViewState.h"
#include "gui/CheckTab.h"
#include "library/LibraryKeeper.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

using namespace StatementFixture;

// The checks tab of the window, over statements loaded in it.
class TestCheckTab : public QObject {
    Q_OBJECT

    FormHarness* h = nullptr;
    QString january;
    QString february;

    // A window with January's and February's statements, its library open when keeping, and
    // the checks over them done.
    std::unique_ptr<TCsvViewerForm> window(bool keeping = true) {
        auto form = h->makeForm({january, february});
        WindowModel& model = *h->models.back();
        model.statementLibrary.start();
        model.checks.start();
        if (!keeping)
            model.statementLibrary.setKeepsStatements(false, false);
        tab(*form)->loadDismissals();
        settle();
        return form;
    }
    void settle() {
        WindowModel& model = *h->models.back();
        model.statementLibrary.waitUntilIdle();
        QCoreApplication::processEvents();
        model.checks.waitUntilIdle();
        QCoreApplication::processEvents();
    }
    static CheckTab* tab(TCsvViewerForm& form) { return form.findChild<CheckTab*>(); }
    static QString tabText(TCsvViewerForm& form) {
        auto* tabs = form.findChild<QTabWidget*>(u"PageControl0"_qs);
        return tabs->tabText(tabs->indexOf(tab(form)));
    }
    static void chooseFirstDouble(CheckTab& checks) {
        FindingList& list = checks.findings();
        checks.list()->setCurrentIndex(list.index(0, 0, list.indexOfKind(FindingKind::repeated)));
    }
    static std::vector<int> selectedLines(TCsvViewerForm& form, int sheet) {
        std::vector<int> lines;
        const ReportList& list = form.workspace().details(sheet);
        for (int row = 0; row < list.rows(); ++row) {
            if (list.isSelected(row))
                lines.push_back(list.row(row).line + 1);
        }
        return lines;
    }

private slots:
    void init() {
        h = new FormHarness;
        // The same purchase billed in January and again in February.
        january = writeStatement(
            h->files.path(), u"202501meisai.csv"_qs,
            statement(u"2025/01/10"_qs, {recordLine(u"2024/12/02"_qs, u"900"_qs, u"店Ｂ"_qs),
                                         recordLine(u"2024/12/01"_qs, u"1,000"_qs, u"店Ａ"_qs)}));
        february = writeStatement(
            h->files.path(), u"202502meisai.csv"_qs,
            statement(u"2025/02/10"_qs, {recordLine(u"2025/01/05"_qs, u"700"_qs, u"店Ｃ"_qs),
                                         recordLine(u"2024/12/01"_qs, u"1,000"_qs, u"店Ａ"_qs)}));
    }
    void cleanup() { delete h; }

    // The finding is listed with its reason; choosing it selects its lines in both sheets, and
    // showing it brings up the newer sheet.
    void findingSelectsAndBringsUpItsLines() {
        auto form = window();
        CheckTab& checks = *tab(*form);
        QCOMPARE(tabText(*form), u"点検 (1)"_qs);
        const QModelIndex group = checks.findings().indexOfKind(FindingKind::repeated);
        QCOMPARE(group.data().toString(), u"二重の請求 (1)"_qs);
        const QModelIndex finding = checks.findings().index(0, FindingList::reason, group);
        QVERIFY(finding.data().toString().contains(u"2回請求"));
        QCOMPARE(checks.findings().index(0, FindingList::amount, group).data().toString(),
                 u"2,000"_qs);

        chooseFirstDouble(checks);
        QCOMPARE(selectedLines(*form, 1), std::vector<int>{2});
        QCOMPARE(selectedLines(*form, 2), std::vector<int>{2});
        checks.findChild<QPushButton*>(u"btnShowFinding1"_qs)->click();
        auto* tabs = form->findChild<QTabWidget*>(u"PageControl0"_qs);
        QCOMPARE(tabs->currentWidget()->objectName(), u"tsListView1"_qs);
        QCOMPARE(form->view().activeSheet(), 2);
    }

    // "チェック" is a line's tick: nothing on the findings' tab is called so.
    void findingsTabSaysNothingOfTicks() {
        auto form = window();
        CheckTab& checks = *tab(*form);
        QStringList texts{tabText(*form)};
        for (const QWidget* widget : checks.findChildren<QWidget*>())
            texts << widget->accessibleName() << widget->toolTip();
        for (const QLabel* label : checks.findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : checks.findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QString& text : texts)
            QVERIFY2(!text.contains(u"チェック"), qPrintable(text));
    }

    // A finding called fine leaves the list; for good when the library keeps its statements,
    // for the session when storing is off.
    void findingCalledFineStaysSo_data() {
        QTest::addColumn<bool>("keeping");
        QTest::newRow("kept in the library") << true;
        QTest::newRow("storing off") << false;
    }
    void findingCalledFineStaysSo() {
        QFETCH(bool, keeping);
        {
            auto form = window(keeping);
            CheckTab& checks = *tab(*form);
            chooseFirstDouble(checks);
            checks.findChild<QPushButton*>(u"btnDismissFinding1"_qs)->click();
            QCOMPARE(checks.findings().openCount(), 0);
            QCOMPARE(tabText(*form), u"点検"_qs);
            settle();
        }
        auto form = window(keeping);
        QCOMPARE(tab(*form)->findings().openCount(), keeping ? 0 : 1);
    }

    // A finding called fine comes back with Ctrl+Z, in this window and the next, and goes again
    // with Ctrl+Shift+Z.
    void findingCalledFineIsTakenBack() {
        {
            auto form = window();
            CheckTab& checks = *tab(*form);
            chooseFirstDouble(checks);
            checks.findChild<QPushButton*>(u"btnDismissFinding1"_qs)->click();
            settle();
            UndoSteps& undo = h->models.back()->undo;
            undo.undo();
            QCOMPARE(checks.findings().openCount(), 1);
            undo.redo();
            QCOMPARE(checks.findings().openCount(), 0);
            undo.undo();
            settle();
        }
        auto form = window();
        QCOMPARE(tab(*form)->findings().openCount(), 1);
    }

    // Over the library, a statement kept but not loaded counts too; a finding's lines are
    // selected where a sheet shows their statement.
    void libraryScopeChecksEveryKeptStatement() {
        window().reset();
        auto form = h->makeForm({february});
        WindowModel& model = *h->models.back();
        model.statementLibrary.start();
        model.checks.start();
        settle();
        CheckTab& checks = *tab(*form);
        QCOMPARE(checks.findings().openCount(), 0);

        checks.scope()->setCurrentIndex(1);
        settle();
        checks.storedChecks().waitUntilIdle();
        QCOMPARE(checks.findings().openCount(), 1);
        chooseFirstDouble(checks);
        QCOMPARE(selectedLines(*form, 1), std::vector<int>{2});
        QCOMPARE(
            checks.findings()
                .index(0, FindingList::lines, checks.findings().indexOfKind(FindingKind::repeated))
                .data()
                .toString(),
            u"202501meisai 2行目 ほか 1 行"_qs);
    }

    // A statement taken off its tab takes its findings along.
    void removedStatementTakesItsFindings() {
        auto form = window();
        form->view().removeSheet(2);
        settle();
        QCOMPARE(tab(*form)->findings().openCount(), 0);
    }
};

QTEST_MAIN(TestCheckTab)
#include "tst_checktab.moc"
