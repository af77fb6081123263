/*
 * Exercises the statement library end to end through a form, with a store file on disk and the
 * keeper that writes to it. The history, analysis and checks tabs read from that store. Tests load
 * statements, tick lines, export, forget months or switch keeping off. They then reopen a form, or
 * open the store read-only, to see what persisted. The keeper's work is checked only after settle,
 * which waits for the keeper to go idle and then processes events. That order matters because its
 * answers reach the tabs as queued events.
 */
#include "core/sheets/ViewState.h"
#include "gui/AnalysisTab.h"
#include "gui/LibraryTab.h"
#include "library/LibraryKeeper.h"
#include "library/LibraryStore.h"
#include "library/StatementKey.h"
#include "support/FormHarness.h"
#include "support/StatementFixture.h"

#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>

using namespace StatementFixture;

namespace {

// Three records shared by every statement here, with amounts 300, 900 and 100; the first two name
// the merchant in different character widths, and the third takes recordLine's default merchant.
const QStringList records = {recordLine(u"2024/12/01"_qs, u"300"_qs, u"ローソン"_qs),
                             recordLine(u"2024/12/02"_qs, u"900"_qs, u"ﾛｰｿﾝ 駅前"_qs),
                             recordLine(u"2024/12/03"_qs, u"100"_qs)};

} // namespace

// The statement library as the window uses it, on a real SQLite file in a temporary folder.
class TestLibraryTab : public QObject {
    Q_OBJECT

    FormHarness* h = nullptr;

    // A window that has shown, so that its library is open, with these files loaded.
    std::unique_ptr<TCsvViewerForm> window(const QStringList& files) {
        // The form alone does not open the library. start does, and waiting and then processing
        // events lets the loaded statements be stored and the tabs receive their first answers.
        auto form = h->makeForm(files);
        library().start();
        library().waitUntilIdle();
        QCoreApplication::processEvents();
        return form;
    }
    // The keeper of the most recently built form's model.
    LibraryKeeper& library() { return h->models.back()->statementLibrary; }
    void settle() {
        library().waitUntilIdle();
        QCoreApplication::processEvents();
    }
    std::vector<StoredMonth> stored() {
        // Reads the months straight from the store file, independently of any form, so each check
        // sees what was written to disk.
        LibraryStore store(h->libraryFile());
        store.open(LibraryStore::Mode::readOnly);
        return store.months();
    }
    // January's and February's statements of the same lines.
    std::pair<QString, QString> writeTwoMonths() {
        return {writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                               statement(u"2025/01/10"_qs, records)),
                writeStatement(h->files.path(), u"202502meisai.csv"_qs,
                               statement(u"2025/02/10"_qs, records))};
    }
    // Returns the 1-based line numbers of the ticked rows, sorted so the result does not depend on
    // the list's current sort order.
    static std::vector<int> tickedLines(TCsvViewerForm& form, int sheet) {
        std::vector<int> lines;
        const ReportList& list = form.workspace().details(sheet);
        for (int row = 0; row < list.rows(); ++row) {
            if (list.isChecked(row))
                lines.push_back(list.row(row).line + 1);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

private slots:
    void init() { h = new FormHarness; }
    void cleanup() { delete h; }

    // Ticks come back with the statement, whichever copy of it is opened and however its list
    // was sorted when they were set.
    void ticksComeBackWithTheStatement_data() {
        // An empty copy reopens the same path. The other row writes the same text under another
        // path with a UTF-8 byte-order mark in front, and it must still be recognised as the same
        // statement.
        QTest::addColumn<QByteArray>("copy");
        QTest::newRow("the same file") << QByteArray();
        QTest::newRow("with a byte-order mark, in UTF-8") << QByteArray("\xEF\xBB\xBF");
    }
    void ticksComeBackWithTheStatement() {
        QFETCH(QByteArray, copy);
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        {
            auto form = window({january});
            // Ticks change no kept statement: the analysis of the library is not read again.
            QSignalSpy statements(&library(), &LibraryKeeper::statementsChanged);
            ReportList& list = form->workspace().details(1);
            list.sortBy(4, CompareKind::Number, true); // 900, 300, 100
            list.setChecked(0, true);                  // line 2
            list.setChecked(2, true);                  // line 3
            list.setChecked(2, false);
            list.setChecked(1, true); // line 1
            settle();
            QCOMPARE(statements.count(), 0);
        }
        QString again = january;
        if (!copy.isEmpty()) {
            QVERIFY(QDir(h->files.path()).mkpath(u"copy"_qs));
            again = write(h->files.path(), u"copy/202501meisai.csv"_qs,
                          copy + joinLines(statement(u"2025/01/10"_qs, records)).toUtf8());
        }
        auto form = window({again});
        settle();
        QCOMPARE(tickedLines(*form, 1), (std::vector<int>{1, 2}));
        const std::vector<StoredMonth> months = stored();
        QCOMPARE(months.size(), size_t(1));
        // The stored path follows the copy opened last.
        QCOMPARE(months[0].path, again);
        QCOMPARE(months[0].payDate, u"2025/01/10");
        QCOMPARE(months[0].ticked, 2);
        QCOMPARE(months[0].tickedPaySum, 1200);
        QCOMPARE(months[0].lines, 3);
    }

    // The window closed, and its model gone, while both keepers have work queued: every
    // statement and tick is still stored, and no answer reaches a tab that has gone.
    void closingWithWorkQueued() {
        QStringList files;
        for (int month = 1; month <= 6; ++month) {
            const QString number = u"%1"_qs.arg(month, 2, 10, QChar(u'0'));
            files << writeStatement(h->files.path(), u"2025"_qs + number + u"meisai.csv"_qs,
                                    statement(u"2025/"_qs + number + u"/10"_qs, records));
        }
        int answered = 0;
        {
            auto form = h->makeForm(files);
            form->workspace().details(1).setChecked(1, true);
            auto* tab = form->findChild<LibraryTab*>();
            QVERIFY(tab);
            // A queued fetch whose answer must never run once the form and model are gone.
            library().fetchStatements(tab, [&](std::vector<StoredStatement>) { ++answered; });
            h->models.back()->checks.start();
            library().start();
        }
        // The models are destroyed here, before any further events run. Six stored months with
        // January's tick, and a zero answer count, show that the queued writes still happened and
        // that no answer was delivered.
        h->models.clear();
        QCoreApplication::processEvents();
        QCOMPARE(answered, 0);
        const std::vector<StoredMonth> months = stored();
        QCOMPARE(months.size(), size_t(6));
        // The store lists months newest first, so back() is January, which holds the single tick
        // set on sheet 1.
        QCOMPARE(months.back().payDate, u"2025/01/10");
        QCOMPARE(months.back().ticked, 1);
    }

    // Ticks that came back to a sheet not on screen show in its totals once it is brought up.
    void totalsOfTicksThatCameBack() {
        const auto [january, february] = writeTwoMonths();
        {
            auto form = window({january, february});
            form->workspace().details(1).setChecked(0, true);
            form->workspace().details(1).setChecked(2, true);
            settle();
        }
        auto form = window({january, february});
        settle();
        QCOMPARE(form->view().activeSheet(), 2);
        QCOMPARE(form->workspace().sheet(1).totalsText, u"利用金額 (2) 400  支払金額 (2) 400"_qs);
    }

    // The window closes while the library still has fetches for its tabs queued: the form goes
    // before the library, whose answers then reach no one.
    void closingWhileFetchesAreQueued() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        auto form = window({january});
        const QByteArray key = stored().at(0).key;
        auto* tab = form->findChild<LibraryTab*>();
        int answered = 0;
        // Six hundred fetches are queued and the form is then destroyed before events run, so none
        // of them may answer.
        for (int i = 0; i < 200; ++i) {
            library().fetchStatements(tab, [&](std::vector<StoredStatement>) { ++answered; });
            library().fetchBytes(key, tab, [&](QByteArray) { ++answered; });
            library().fetchDismissals(tab, [&](std::vector<QString>) { ++answered; });
        }
        form.reset();
        settle();
        QCOMPARE(answered, 0);
    }

    // A statement deleted from the history comes back as it was with Ctrl+Z, ticks, findings
    // called fine and first reading too, and goes again with Ctrl+Shift+Z.
    void deletionIsTakenBack() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        auto form = window({january});
        form->workspace().details(1).setChecked(1, true);
        settle();
        const std::vector<StoredMonth> before = stored();
        // A finding dismissed under this statement's key, so undoing the deletion must bring the
        // dismissal back too.
        library().dismiss(u"fee x"_qs, {before.at(0).key});
        auto* tab = form->findChild<LibraryTab*>();
        tab->months().setMonths(before);
        tab->list()->selectRow(0);
        // A scripted yes for the confirmation question.
        h->dialogs.answers = {true};
        tab->forgetSelected();
        settle();
        QVERIFY(stored().empty());

        h->models.back()->undo.undo();
        settle();
        const std::vector<StoredMonth> after = stored();
        QCOMPARE(after.size(), size_t(1));
        QCOMPARE(after[0].key, before[0].key);
        QCOMPARE(after[0].ticked, 1);
        QCOMPARE(after[0].tickedPaySum, 900);
        // Undo restores the original first-read time, not the time of the undo.
        QCOMPARE(after[0].firstRead, before[0].firstRead);
        LibraryStore store(h->libraryFile());
        store.open(LibraryStore::Mode::readOnly);
        QCOMPARE(store.dismissals(), std::vector<QString>{u"fee x"_qs});
        QFile file(january);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The stored bytes must equal the file on disk exactly.
        QCOMPARE(store.bytesOf(before[0].key), std::optional<QByteArray>(file.readAll()));

        h->models.back()->undo.redo();
        settle();
        QVERIFY(stored().empty());
    }

    // Every question whose yes deletes kept statements says how much goes, and Enter keeps them.
    void deletionQuestionsCountWhatGoes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("question");
        // January has one tick and February two. Forgetting February counts 1 month and 2 ticks,
        // while forgetting all or turning keeping off counts 2 months and 3 ticks.
        QTest::newRow("the selected month")
            << u"selected"_qs
            << u"明細 1 か月分とチェック 2 件を履歴から削除します。よろしいですか?"_qs;
        QTest::newRow("all") << u"all"_qs
                             << u"保存した明細 2 か月分とチェック 3 件をすべて削除します。よろしい"
                                u"ですか?\n元に戻すことはできません。"_qs;
        QTest::newRow("keeping turned off")
            << u"off"_qs
            << u"履歴の保存をやめます。これまでに保存した明細 2 か月分とチェック 3 件も削除しま"
               u"すか?"_qs;
    }
    void deletionQuestionsCountWhatGoes() {
        QFETCH(QString, how);
        QFETCH(QString, question);
        const auto [january, february] = writeTwoMonths();
        auto form = window({january, february});
        form->workspace().details(1).setChecked(0, true);
        form->workspace().details(2).setChecked(0, true);
        form->workspace().details(2).setChecked(1, true);
        settle();
        auto* tab = form->findChild<LibraryTab*>();
        tab->months().setMonths(stored());
        if (how == u"selected") {
            tab->list()->selectRow(0); // newest first: February
            tab->forgetSelected();
        } else if (how == u"all") {
            tab->forgetAll();
        } else {
            // Unticking the box asks whether the statements kept so far should go as well.
            form->findChild<QCheckBox*>(u"cbKeepLibrary1"_qs)->setChecked(false);
        }
        settle();
        // No answer is queued for the question; both months remaining stored shows that the
        // default answer keeps them.
        QCOMPARE(h->dialogs.deletionQuestions, QStringList{question});
        QCOMPARE(stored().size(), size_t(2));
    }

    // A stored statement written for an accounting program from the history tab is the same file,
    // identifiers and all, as the statement shown in its sheet written from the lists' menu.
    void historyExportsWhatTheSheetExports() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        auto form = window({january});
        const QString fromSheet = h->files.filePath(u"sheet.beancount"_qs);
        const QString fromLibrary = h->files.filePath(u"history.beancount"_qs);
        // Two dialog answers, used in order: the menu export first, then the history export.
        h->dialogs.choices = {{fromSheet}, {fromLibrary}};
        form->popupMenuOn(form->findChild<QWidget*>(u"ListView1"_qs), QPoint(0, 0));
        form->findChild<QMenu*>(u"PopupMenu1"_qs)->hide();
        form->findChild<QAction*>(u"pmExport1"_qs)->trigger();
        auto* tab = form->findChild<LibraryTab*>();
        tab->list()->selectRow(0);
        tab->findChild<QPushButton*>(u"btnLibraryExport1"_qs)->click();
        settle();
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unread");
        };
        // The identifiers carry the statement's key in the library.
        QVERIFY(bytes(fromSheet).contains("qmid: \"" + stored().front().key.toHex() + "-1\""));
        QCOMPARE(bytes(fromLibrary), bytes(fromSheet));
        QCOMPARE(form->view().statusText().left(2), u"1 "_qs);
    }

    // The account names of an export are offered again by the next window; names the file's
    // format refuses are shown and neither written nor remembered.
    void exportAccountsAreRemembered() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        const QString journal = h->files.filePath(u"out.journal"_qs);
        const QString beancount = h->files.filePath(u"out.beancount"_qs);
        const auto exportFromMenu = [](TCsvViewerForm& form) {
            form.popupMenuOn(form.findChild<QWidget*>(u"ListView1"_qs), QPoint(0, 0));
            form.findChild<QMenu*>(u"PopupMenu1"_qs)->hide();
            form.findChild<QAction*>(u"pmExport1"_qs)->trigger();
        };
        {
            auto form = window({january});
            // Each answer gives the file path and then account names. The journal gets a liability
            // account and an expense account, and the .beancount file gets a name that format
            // refuses.
            h->dialogs.choices = {{journal, u"Liabilities:カード:JCB"_qs, u"Expenses:食費"_qs},
                                  {beancount, u"Liabilities:カード"_qs}};
            exportFromMenu(*form);
            exportFromMenu(*form);
            settle();
            // Items 2 and 3 of the first dialog are the account names offered, here the defaults
            // because nothing was remembered yet.
            QCOMPARE(h->dialogs.fileDialogs.value(0).mid(2, 2),
                     (QStringList{u"Liabilities:JCB"_qs, u"Expenses:Unclassified"_qs}));
            QFile file(journal);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains(u"Expenses:食費"_qs.toUtf8()));
            QCOMPARE(h->dialogs.errors.size(), 1);
            QVERIFY2(h->dialogs.errors[0].contains(u"「Liabilities:カード」は Beancount"_qs),
                     qPrintable(h->dialogs.errors[0]));
            // The refused name stops that export, so no .beancount file exists.
            QVERIFY(!QFile::exists(beancount));
        }
        auto form = window({});
        h->dialogs.fileDialogs.clear();
        auto* tab = form->findChild<LibraryTab*>();
        tab->list()->selectRow(0);
        tab->findChild<QPushButton*>(u"btnLibraryExport1"_qs)->click();
        settle();
        // The next form's history export offers the journal's accounts; the refused name was never
        // remembered.
        QCOMPARE(h->dialogs.fileDialogs.value(0).mid(2, 2),
                 (QStringList{u"Liabilities:カード:JCB"_qs, u"Expenses:食費"_qs}));
    }

    // "全明細" writes once, and the history tab lists what is stored.
    void historyTabListsAndOpensFromTheLibrary() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        const QString february = writeStatement(h->files.path(), u"202502meisai.csv"_qs,
                                                statement(u"2025/02/10"_qs, records));
        {
            auto form = window({january, february});
            // All three January lines are ticked: 300 + 900 + 100 = 1,300 paid.
            form->workspace().details(1).setAllChecked(true);
            settle();
        }
        // With January's file removed, reopening it can only use the stored bytes.
        QVERIFY(QFile::remove(january));
        auto form = window({});
        settle();
        auto* tab = form->findChild<LibraryTab*>();
        QCOMPARE(tab->months().rowCount(), 2);
        // Row 0 is February because months come newest first, so January is row 1.
        QCOMPARE(tab->months().month(0).payDate, u"2025/02/10");
        QCOMPARE(tab->months().index(1, LibraryList::ticked).data().toString(), u"3");
        QCOMPARE(tab->months().index(1, LibraryList::tickedPaySum).data().toString(), u"1,300");
        QVERIFY(tab->months()
                    .index(1, LibraryList::path)
                    .data()
                    .toString()
                    .endsWith(u"（ファイルがありません）"));

        // The file is gone: the statement comes from the library, its ticks with it.
        // A double-click opens it, once.
        form->show();
        form->findChild<QTabWidget*>(u"PageControl0"_qs)->setCurrentWidget(tab);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        tab->list()->selectRow(1);
        const QRect row = tab->list()->visualRect(tab->months().index(1, 0));
        // A single click comes before the double-click, as a user would do it, and the statement
        // must still open only once.
        QTest::mouseClick(tab->list()->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(tab->list()->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(QTest::qWaitFor([&] { return form->workspace().summary().rows() == 1; }));
        QVERIFY(batchEnds(*form));
        settle();
        // The sheet's hint keeps the original file path even though the bytes came from the
        // library.
        QCOMPARE(form->workspace().sheet(1).hint, january);
        QCOMPARE(tickedLines(*form, 1), (std::vector<int>{1, 2, 3}));
        QVERIFY(h->dialogs.messages.isEmpty());

        // Each forget asks first, and the queued yes answers it.
        h->dialogs.answers = {true};
        tab->list()->selectRow(0);
        tab->forgetSelected();
        settle();
        QCOMPARE(tab->months().rowCount(), 1);
        h->dialogs.answers = {true};
        tab->forgetAll();
        settle();
        QCOMPARE(tab->months().rowCount(), 0);
        QVERIFY(stored().empty());
    }

    // The analysis tab's scope over the library searches and draws every stored statement, also
    // those not on the tabs.
    void analysisScopeCoversTheLibrary() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        const QString february = writeStatement(h->files.path(), u"202502meisai.csv"_qs,
                                                statement(u"2025/02/10"_qs, records));
        // Another card's statement of the same payment date (a family member's): the library
        // keeps both, and counts both.
        QString otherLine = recordLine(u"2025/01/05"_qs, u"700"_qs, u"ローソン 本店"_qs);
        // Swaps the holder field of this record so that it counts as another card's statement with
        // the same pay date.
        otherLine.replace(u"本人"_qs, u"家族"_qs);
        const QString otherCard = writeStatement(h->files.path(), u"202502other.csv"_qs,
                                                 statement(u"2025/02/10"_qs, {otherLine}));
        { auto form = window({january, february}); }
        { auto form = window({otherCard}); }
        auto form = window({february});
        auto* tab = form->findChild<AnalysisTab*>();
        form->show();
        form->findChild<QTabWidget*>(u"PageControl0"_qs)->setCurrentWidget(tab);
        tab->queryField()->setText(u"ローソン"_qs);
        // Only February is loaded here: its two matching lines.
        QCOMPARE(tab->results().rowCount(), 2);
        // Index 2 widens the search to the library. Two matching lines each from January and
        // February plus one from the other card give 5 results, and 1,200 + 1,200 + 700 = 3,100.
        form->findChild<QComboBox*>(u"cbBreakdownScope1"_qs)->setCurrentIndex(2);
        QVERIFY(QTest::qWaitFor([&] {
            settle();
            return tab->results().rowCount() == 5;
        }));
        QCOMPARE(tab->sumsLabel()->text(), u"該当 5 件　利用金額 3,100　支払金額 3,100"_qs);
        const auto series = tab->monthlyView()->chart()->series();
        QCOMPARE(static_cast<QStackedBarSeries*>(series.value(0))->barSets().value(0)->count(), 3);
        form->findChild<QComboBox*>(u"cbBreakdownScope1"_qs)->setCurrentIndex(1);
        // Index 1 goes back to the loaded sheets, which gives February's two lines again.
        QCOMPARE(tab->results().rowCount(), 2);
    }

    // A corrected statement replaces the one before it in the history's views: the search over
    // the library finds its lines once, the history marks the older, which can be made current.
    void correctedStatementCountsOnce() {
        const QString first = writeStatement(h->files.path(), u"202502meisai.csv"_qs,
                                             statement(u"2025/02/10"_qs, records));
        QStringList corrected = records;
        // The corrected statement charges 350 where the first charged 300, with the same pay date.
        corrected[0].replace(u"300"_qs, u"350"_qs);
        const QString second = writeStatement(h->files.path(), u"202502meisai-2.csv"_qs,
                                              statement(u"2025/02/10"_qs, corrected));
        { auto form = window({first}); }
        { auto form = window({second}); }
        auto form = window({});
        auto* analysis = form->findChild<AnalysisTab*>();
        form->show();
        form->findChild<QTabWidget*>(u"PageControl0"_qs)->setCurrentWidget(analysis);
        analysis->queryField()->setText(u"ローソン"_qs);
        form->findChild<QComboBox*>(u"cbBreakdownScope1"_qs)->setCurrentIndex(2);
        const auto sums = [&] { return analysis->sumsLabel()->text(); };
        QVERIFY(QTest::qWaitFor([&] {
            settle();
            // Only the newer statement counts: 350 + 900 = 1,250 over 2 lines.
            return sums() == u"該当 2 件　利用金額 1,250　支払金額 1,250"_qs;
        }));

        auto* tab = form->findChild<LibraryTab*>();
        QCOMPARE(tab->months().rowCount(), 2);
        // Row 1, the older statement, is marked as replaced.
        QCOMPARE(tab->months().index(1, 0).data().toString(), u"2025/02/10（置き換え済み）"_qs);
        tab->list()->selectRow(1);
        auto* current = tab->findChild<QPushButton*>(u"btnLibraryCurrent1"_qs);
        QVERIFY(current->isEnabled());
        current->click();
        QVERIFY(QTest::qWaitFor([&] {
            settle();
            // Once the first statement is made current, the sums go back to 300 + 900 = 1,200.
            return sums() == u"該当 2 件　利用金額 1,200　支払金額 1,200"_qs;
        }));
        // Row 0 is now the first file, and the corrected statement in row 1 carries the replaced
        // mark.
        QCOMPARE(tab->months().month(0).path, first);
        QVERIFY(tab->months().index(1, 0).data().toString().endsWith(u"（置き換え済み）"_qs));
    }

    // Turned off in an earlier session: a statement shown before the library opens is not stored
    // either.
    void offSinceEarlierStoresNothing() {
        {
            LibraryStore store(h->libraryFile());
            QCOMPARE(store.open(LibraryStore::Mode::readWrite), LibraryStore::Opened::fine);
            // Keeping is switched off directly in the store before any form opens; the store is
            // released at the end of this scope.
            QVERIFY(store.setKeepsStatements(false));
        }
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        auto form = window({january});
        form->workspace().details(1).setChecked(0, true);
        settle();
        // Nothing is stored, and the checkbox shows the setting read from the store.
        QVERIFY(stored().empty());
        QVERIFY(!form->findChild<QCheckBox*>(u"cbKeepLibrary1"_qs)->isChecked());
    }

    // Turned off, nothing more is stored, and what was stored goes when the user says so.
    void turnedOffStoresNothing() {
        const QString january = writeStatement(h->files.path(), u"202501meisai.csv"_qs,
                                               statement(u"2025/01/10"_qs, records));
        const QString february = writeStatement(h->files.path(), u"202502meisai.csv"_qs,
                                                statement(u"2025/02/10"_qs, records));
        auto form = window({january});
        auto* keep = form->findChild<QCheckBox*>(u"cbKeepLibrary1"_qs);
        QVERIFY(keep->isChecked());
        // Answering no keeps what is already stored, while nothing further is stored.
        h->dialogs.answers = {false};
        keep->setChecked(false);
        // February is opened after keeping is off, so neither it nor its tick may be stored.
        h->models.back()->batch.openDropped({february});
        QVERIFY(batchEnds(*form));
        form->workspace().details(2).setChecked(0, true);
        settle();
        const std::vector<StoredMonth> months = stored();
        QCOMPARE(months.size(), size_t(1));
        QCOMPARE(months[0].payDate, u"2025/01/10");
        // January's row shows zero ticks because no tick was ever set on it.
        QCOMPARE(months[0].ticked, 0);
        LibraryStore store(h->libraryFile());
        store.open(LibraryStore::Mode::readOnly);
        QVERIFY(!store.keepsStatements());
    }
};

QTEST_MAIN(TestLibraryTab)
#include "tst_librarytab.moc"
