/*
 * Drives ExportFileDialog, built with ExportTexts::filters, in three ways. The first test wires
 * the acceptance check to accountRefusal for the format of the chosen path and collects refusals
 * through the second callback. The second checks which filter an offered file name selects, and
 * how the account captions, visibility, accessible name and tool tip change under OFX. The third
 * checks that both account captions are line-edit buddies with accessible names.
 */
#include "core/reports/ExportDocument.h"
#include "core/reports/ExportTexts.h"
#include "core/reports/ExportWriters.h"
#include "linux/ExportFileDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// The export's save dialog: the account names below the file's, and a name the chosen type
// refuses keeping the dialog open.
class ExportFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsOnlyNamesTheTypeTakes_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("journal, Japanese names")
            << 0 << u"Liabilities:カード"_qs << u"out.journal"_qs << true;
        QTest::newRow("Beancount refuses Japanese")
            << 1 << u"Liabilities:カード"_qs << u"out.beancount"_qs << false;
        QTest::newRow("Beancount") << 1 << u"Liabilities:JCB"_qs << u"out.beancount"_qs << true;
        QTest::newRow("OFX refuses a blank") << 2 << u"JCB card"_qs << u"out.ofx"_qs << false;
    }
    void acceptsOnlyNamesTheTypeTakes() {
        QFETCH(int, filter);
        QFETCH(QString, card);
        QFETCH(QString, written);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        QStringList shown;
        // The base name out has no extension, yet the rows expect out.journal, out.beancount or
        // out.ofx, so the written extension comes from the selected filter.
        ExportFileDialog dialog(
            nullptr, folder.path(), {u"out"_qs, u"Liabilities:JCB"_qs, u"Expenses:Food"_qs},
            ExportTexts::filters,
            [](const ExportTarget& chosen) {
                return accountRefusal(exportFormatOf(chosen.path),
                                      {chosen.cardAccount, chosen.expenseAccount});
            },
            [&](const QString& why) { shown.append(why); });
        dialog.selectNameFilter(ExportTexts::filters[filter]);
        // selectNameFilter is followed by an explicit filterSelected emission, so the dialog's
        // reaction to a user's choice of type runs as well.
        emit dialog.filterSelected(ExportTexts::filters[filter]);
        dialog.show();
        auto* cardEdit = dialog.findChild<QLineEdit*>(ExportTexts::cardAccountName);
        QVERIFY(cardEdit);
        cardEdit->setText(card);
        // accept() consults the first callback: a non-empty refusal keeps result() from being
        // Accepted and passes exactly one message to shown, while an accepted name passes none.
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(shown.size(), accepted ? 0 : 1);
        // target() is checked in both outcomes, with the card name as typed and the expense name
        // unchanged from the initial target.
        QCOMPARE(dialog.target(),
                 (ExportTarget{folder.filePath(written), card, u"Expenses:Food"_qs}));
    }

    // The dialog opens with the offered file's type, and its fields follow the type chosen: OFX
    // writes the card's account alone, as the number an importer knows the account by.
    void fieldsFollowTheType_data() {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<int>("chosen"); // the filter the user picks, -1 none
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("ofx");
        // The offered extension picks the first filter regardless of case: .bean gives Beancount
        // (1), .QFX gives OFX (2), and a name without extension falls back to filter 0.
        QTest::newRow("a journal offered") << u"out.journal"_qs << -1 << 0 << false;
        QTest::newRow("Beancount's short type offered") << u"out.bean"_qs << -1 << 1 << false;
        QTest::newRow("OFX offered, in capitals") << u"out.QFX"_qs << -1 << 2 << true;
        QTest::newRow("no type offered") << u"out"_qs << -1 << 0 << false;
        QTest::newRow("OFX chosen") << u"out.journal"_qs << 2 << 2 << true;
        // Choosing the journal filter after an .ofx name was offered must bring the non-OFX fields
        // back, so the switch works in both directions.
        QTest::newRow("a journal chosen after OFX") << u"out.ofx"_qs << 0 << 0 << false;
    }
    void fieldsFollowTheType() {
        QFETCH(QString, offered);
        QFETCH(int, chosen);
        QFETCH(int, filter);
        QFETCH(bool, ofx);
        QTemporaryDir folder;
        ExportFileDialog dialog(
            nullptr, folder.path(), {offered, u"JCB"_qs, u"Expenses:Food"_qs}, ExportTexts::filters,
            [](const ExportTarget&) { return QString(); }, [](const QString&) {});
        if (chosen >= 0) {
            dialog.selectNameFilter(ExportTexts::filters[chosen]);
            emit dialog.filterSelected(ExportTexts::filters[chosen]);
        }
        QCOMPARE(dialog.selectedNameFilter(), ExportTexts::filters[filter]);
        auto* card = dialog.findChild<QLineEdit*>(ExportTexts::cardAccountName);
        auto* expense = dialog.findChild<QLineEdit*>(ExportTexts::expenseAccountName);
        QVERIFY(card && expense);
        QString cardCaption;
        // Captions are matched through their buddy links rather than by name; the card caption's
        // text is kept, and the expense caption must hide together with its field under OFX.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() == card)
                cardCaption = label->text();
            else if (label->buddy() == expense)
                QCOMPARE(label->isVisibleTo(&dialog), !ofx);
        }
        // isVisibleTo(&dialog) judges visibility relative to the dialog, so the check holds
        // without showing it.
        QCOMPARE(expense->isVisibleTo(&dialog), !ofx);
        QCOMPARE(cardCaption, ofx ? ExportTexts::cardNumberLabel : ExportTexts::cardAccountLabel);
        QCOMPARE(card->accessibleName(),
                 ofx ? ExportTexts::cardNumberName : ExportTexts::cardAccountName);
        QCOMPARE(card->toolTip().isEmpty(), !ofx);
    }

    // Each name's caption reaches its field by Alt and a letter, and names it for a screen reader.
    void accountFieldsAreLabelled() {
        ExportFileDialog dialog(
            nullptr, QDir::tempPath(), {}, ExportTexts::filters,
            [](const ExportTarget&) { return QString(); }, [](const QString&) {});
        int buddies = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Only labels whose buddy is a line edit and whose text contains 勘定科目 count, so
            // exactly two captions of that kind must exist.
            if (auto* edit = qobject_cast<QLineEdit*>(label->buddy());
                edit && label->text().contains(u"勘定科目"_qs)) {
                QVERIFY(!edit->accessibleName().isEmpty());
                ++buddies;
            }
        }
        QCOMPARE(buddies, 2);
    }
};

QTEST_MAIN(ExportFileDialogTest)
#include "tst_exportfiledialog.moc"
