/*
 * Opens the lists' popup menu on a form holding two monthly statements and triggers its export
 * actions. Scripted file dialogs then show which months are written and in which format the chosen
 * extension selects. They also show which name and folder the save dialog offers and which
 * existing files it refuses to replace. Each test hides the popup once it is built and triggers
 * the action directly. The action's enabled state is therefore still the one the menu set for the
 * current summary-row choice.
 */
#include "ListViewsFixture.h"

#include "core/reports/ExportTexts.h"
#include "core/sheets/ViewState.h"

#include <QAction>
#include <QFile>
#include <QMenu>

using ListViewsFixture::Harness;

// "書き出す..." on the lists' menu: the months it writes, in the format of the file's type.
class ExportMenuTest : public QObject {
    Q_OBJECT

private slots:
    // Each statement holds four transactions, so exporting one month writes 4 and exporting both
    // writes 8; the export-all item writes 8 even while a month is chosen.
    void writesTheChosenMonthsInTheFormatOfTheType_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("summaryRowChosen");
        QTest::addColumn<QByteArray>("begins");
        QTest::addColumn<int>("transactions");
        QTest::newRow("the chosen month, a journal")
            << u"pmExport1"_qs << u"out.journal"_qs << true
            << QByteArray("; Quillmark: JCB statements as an hledger") << 4;
        QTest::newRow("every month, Beancount")
            << u"pmExport1"_qs << u"out.beancount"_qs << false
            << QByteArray("; Quillmark: JCB statements for Beancount") << 8;
        QTest::newRow("every month, OFX")
            << u"pmExport1"_qs << u"out.ofx"_qs << false << QByteArray("OFXHEADER:100") << 8;
        QTest::newRow("every month while one is chosen")
            << u"pmExportAll1"_qs << u"out.journal"_qs << true
            << QByteArray("; Quillmark: JCB statements as an hledger") << 8;
    }
    void writesTheChosenMonthsInTheFormatOfTheType() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(bool, summaryRowChosen);
        QFETCH(QByteArray, begins);
        QFETCH(int, transactions);
        Harness h;
        h.start({"01", "02"});
        // Summary row 1 chooses the second month, which is why its one-month export offers that
        // month's name; -1 clears the choice, so the plain export takes every month.
        h.form->view().setSelectedSummaryRow(summaryRowChosen ? 1 : -1);
        const QString out = h.files.filePath(name);
        // One scripted answer: the save dialog returns this path.
        h.dialogs.choices = {{out}};
        h.form->popupMenuOn(h.named<QWidget>("ListView0"), QPoint(0, 0));
        // Hidden so the test does not wait on the menu; its actions keep the state the popup gave
        // them.
        h.named<QMenu>("PopupMenu1")->hide();
        auto* action = h.named<QAction>(item);
        QVERIFY(action && action->isEnabled());
        action->trigger();

        QCOMPARE(h.dialogs.fileDialogs.size(), 1);
        // Value 1 of a recorded dialog is the name offered. One month offers that month's name,
        // and several offer the first and last joined by a hyphen. The journal extension is
        // offered even in rows where the user then picks another type, because no export has yet
        // chosen a type.
        QCOMPARE(h.dialogs.fileDialogs[0].value(1), transactions == 4
                                                        ? u"202502meisai.journal"_qs
                                                        : u"202501meisai-202502meisai.journal"_qs);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY2(written.startsWith(begins), written.left(80).constData());
        // OFX output is counted by transaction blocks and the text formats by identifier lines,
        // one per transaction.
        QCOMPARE(written.count(name.endsWith(u".ofx") ? "<STMTTRN>" : "qmid: "), transactions);
        QVERIFY(h.dialogs.errors.isEmpty());
    }

    // The save dialog opens where the last export went, offering its type, and beside the
    // statements again once that folder has gone.
    void offersWhereTheLastExportWent() {
        Harness h;
        h.start({"01", "02"});
        QVERIFY(QDir(h.files.path()).mkdir(u"books"_qs));
        const QString books = h.files.filePath(u"books"_qs);
        // The first dialog answers a .ofx file inside books and the second gives no file, so only
        // the first export writes anything.
        h.dialogs.choices = {{books + u"/year.ofx"_qs}, {}};
        const auto exportFromMenu = [&] {
            h.form->popupMenuOn(h.named<QWidget>("ListView0"), QPoint(0, 0));
            h.named<QMenu>("PopupMenu1")->hide();
            h.named<QAction>("pmExport1")->trigger();
        };
        exportFromMenu();
        // The second dialog opens in books and offers .ofx, both learnt from the first export.
        exportFromMenu();
        QVERIFY(QDir(books).removeRecursively());
        // With books removed, the third dialog falls back to the statements' folder but still
        // offers .ofx.
        exportFromMenu();

        QCOMPARE(h.dialogs.fileDialogs.size(), 3);
        const QStringList offered{u"202502meisai.journal"_qs, u"202502meisai.ofx"_qs,
                                  u"202502meisai.ofx"_qs};
        const QStringList folders{h.files.path(), books, h.files.path()};
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(h.dialogs.fileDialogs[n].value(0), folders[n]);
            QCOMPARE(h.dialogs.fileDialogs[n].value(1), offered[n]);
        }
    }

    // The dialog refuses a file the export would lose, or the statement it writes, and writes
    // nothing.
    void refusesToReplaceWhatIsNoExport_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: the statement itself
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the statement written")
            << u"202501meisai.csv"_qs << QByteArray() << ExportTexts::outIsStatement;
        QTest::newRow("another statement")
            << u"202412meisai.csv"_qs << QByteArray("\"x\"\r\n") << ExportTexts::outIsCsvFile;
        QTest::newRow("another program's file")
            << u"main.journal"_qs << QByteArray("include a.journal\n")
            << ExportTexts::outNotAnExport;
    }
    void refusesToReplaceWhatIsNoExport() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        Harness h;
        h.start({"01"});
        const QString out = h.files.filePath(name);
        // A null content means the target is the statement itself, which already exists, so
        // nothing is written to it first.
        if (!content.isNull()) {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        QFile kept(out);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        kept.close();
        h.dialogs.choices = {{out}};
        h.form->popupMenuOn(h.named<QWidget>("ListView0"), QPoint(0, 0));
        h.named<QMenu>("PopupMenu1")->hide();
        h.named<QAction>("pmExport1")->trigger();

        // The refusal text gets the path substituted in, and the file keeps the bytes read before
        // the attempt.
        QCOMPARE(h.dialogs.errors, QStringList{refusal.arg(out)});
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }

    // A payment that is no amount is named, and nothing is asked or written.
    void paymentThatIsNoAmount() {
        Harness h;
        // The second payment is 1.5, not a whole amount; the error names the statement, the
        // position 2 and that text.
        const QString statement = h.statementFile(u"01"_qs, {u"1,200"_qs, u"1.5"_qs});
        h.startWith({statement});
        h.dialogs.choices = {{h.files.filePath(u"out.journal"_qs)}};
        h.form->popupMenuOn(h.named<QWidget>("ListView0"), QPoint(0, 0));
        h.named<QMenu>("PopupMenu1")->hide();
        h.named<QAction>("pmExport1")->trigger();

        QCOMPARE(h.dialogs.errors,
                 QStringList{ExportTexts::paymentNotAmount.arg(statement, u"2"_qs, u"1.5"_qs)});
        // The amounts are checked before any save dialog opens, so none is recorded.
        QVERIFY(h.dialogs.fileDialogs.isEmpty());
        QVERIFY(!QFileInfo::exists(h.files.filePath(u"out.journal"_qs)));
    }

    void cancelledWritesNothing() {
        Harness h;
        h.start({"01"});
        h.form->popupMenuOn(h.named<QWidget>("ListView0"), QPoint(0, 0));
        h.named<QMenu>("PopupMenu1")->hide();
        h.named<QAction>("pmExport1")->trigger();
        // With no scripted answer the dialog yields no file: one dialog is recorded and no
        // .journal appears.
        QCOMPARE(h.dialogs.fileDialogs.size(), 1);
        QVERIFY(QDir(h.files.path()).entryList({u"*.journal"_qs}).isEmpty());
    }
};

QTEST_MAIN(ExportMenuTest)
#include "tst_exportmenu.moc"
