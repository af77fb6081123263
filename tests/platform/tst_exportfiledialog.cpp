/*
 * Drives ExportFileDialog, built with ExportTexts::filters. A chosen filter plus a typed card
 * account must be accepted or refused according to accountRefusal for the format of the resulting
 * path, with refusals reaching the second callback. Each account caption must be a line-edit buddy
 * with an accessible name.
 */
#include "core/reports/ExportDocument.h"
#include "core/reports/ExportTexts.h"
#include "core/reports/ExportWriters.h"
#include "platform/linux/ExportFileDialog.h"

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
        // The base name out has no extension, yet the expected written names carry the filter's,
        // so the dialog adds the selected filter's extension.
        ExportFileDialog dialog(
            nullptr, folder.path(), {u"out"_qs, u"Liabilities:JCB"_qs, u"Expenses:Food"_qs},
            ExportTexts::filters,
            [](const ExportTarget& chosen) {
                return accountRefusal(exportFormatOf(chosen.path),
                                      {chosen.cardAccount, chosen.expenseAccount});
            },
            [&](const QString& why) { shown.append(why); });
        dialog.selectNameFilter(ExportTexts::filters[filter]);
        // The explicit filterSelected emission after selectNameFilter makes the dialog react as it
        // would to a user's choice.
        emit dialog.filterSelected(ExportTexts::filters[filter]);
        dialog.show();
        auto* cardEdit = dialog.findChild<QLineEdit*>(ExportTexts::cardAccountName);
        QVERIFY(cardEdit);
        cardEdit->setText(card);
        // accept() consults the first callback; a non-empty refusal keeps result() from being
        // Accepted and passes exactly one message to shown.
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(shown.size(), accepted ? 0 : 1);
        // Checked in both outcomes: the card name as typed and the expense name from the initial
        // target.
        QCOMPARE(dialog.target(),
                 (ExportTarget{folder.filePath(written), card, u"Expenses:Food"_qs}));
    }

    // Each name's caption reaches its field by Alt and a letter, and names it for a screen reader.
    void accountFieldsAreLabelled() {
        ExportFileDialog dialog(
            nullptr, QDir::tempPath(), {}, ExportTexts::filters,
            [](const ExportTarget&) { return QString(); }, [](const QString&) {});
        int buddies = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Only line-edit buddies whose caption contains 勘定科目 count, and exactly two must
            // exist.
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
