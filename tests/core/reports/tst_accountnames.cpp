/*
 * Runs each export format's account-name check on names of many shapes and expects
 * refusedAccountName and accountRefusal to agree. A name is taken when the first returns false and
 * the second an empty text. The rows cover hledger journals, Beancount and OFX. The name goes into
 * both accounts, except with OFX, whose second account is a hyphen.
 */
#include "core/reports/ExportWriters.h"

#include <QTest>

// Lets ExportFormat serve as a test-data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ExportFormat)

// The account names each format is written with: a name the program would misread is refused
// before anything is written.
class AccountNamesTest : public QObject {
    Q_OBJECT

private slots:
    void takenAsTheProgramReadsThem_data() {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        const auto hledger = ExportFormat::hledger;
        QTest::newRow("journal: Japanese") << hledger << u"負債:JCBカード"_qs << true;
        QTest::newRow("journal: one blank") << hledger << u"Liabilities:JCB Card"_qs << true;
        // One ASCII blank inside a name is taken, but an ideographic blank, two blanks or a mix
        // with another space character is refused.
        QTest::newRow("journal: one ideographic blank, hledger's space")
            << hledger << u"Liabilities:JCB\u3000Card"_qs << false;
        QTest::newRow("journal: a star inside") << hledger << u"Expenses:A*B!"_qs << true;
        QTest::newRow("journal: two ideographic blanks")
            << hledger << u"Liabilities:JCB\u3000\u3000Card"_qs << false;
        QTest::newRow("journal: two no-break spaces")
            << hledger << u"Expenses:\u00a0\u00a0Food"_qs << false;
        QTest::newRow("journal: a blank and an em space")
            << hledger << u"Expenses: \u2003Food"_qs << false;
        QTest::newRow("journal: two blanks") << hledger << u"Expenses:A  B"_qs << false;
        QTest::newRow("journal: a status mark, cleared") << hledger << u"*Liabilities"_qs << false;
        QTest::newRow("journal: a status mark, pending") << hledger << u"!Liabilities"_qs << false;
        QTest::newRow("journal: virtual") << hledger << u"(Liabilities)"_qs << false;
        QTest::newRow("journal: a line break inside") << hledger << u"Expenses:A\nB"_qs << false;
        QTest::newRow("journal: a control character") << hledger << u"Expenses:A\u0001"_qs << false;
        QTest::newRow("journal: a trailing line break")
            << hledger << u"Liabilities:JCB\n"_qs << false;
        QTest::newRow("journal: a trailing ideographic blank")
            << hledger << u"Liabilities:JCB\u3000"_qs << false;
        QTest::newRow("journal: a comment") << hledger << u"Liabilities:JCB;x"_qs << false;
        QTest::newRow("journal: an empty part") << hledger << u"Liabilities::JCB"_qs << false;
        // Each あ takes three bytes in UTF-8, so 1,333 of them make 3,999 bytes and 1,334 make
        // 4,002; the limit lies between the two.
        QTest::newRow("journal: 3,999 bytes") << hledger << QString(1333, u'あ') << true;
        QTest::newRow("journal: 4,002 bytes") << hledger << QString(1334, u'あ') << false;
        const auto beancount = ExportFormat::beancount;
        QTest::newRow("Beancount: usual") << beancount << u"Expenses:Food-2:A1"_qs << true;
        QTest::newRow("Beancount: a trailing line break")
            << beancount << u"Liabilities:JCB\n"_qs << false;
        QTest::newRow("Beancount: a leading line break")
            << beancount << u"\nLiabilities:JCB"_qs << false;
        // Beancount needs at least two parts and refuses a part that starts with a lower-case
        // letter.
        QTest::newRow("Beancount: lower case part") << beancount << u"Liabilities:jcb"_qs << false;
        QTest::newRow("Beancount: no part") << beancount << u"Liabilities"_qs << false;
        const auto ofx = ExportFormat::ofx;
        QTest::newRow("OFX: an account number") << ofx << u"1234-5678-9012"_qs << true;
        QTest::newRow("OFX: a trailing line break") << ofx << u"1234\n"_qs << false;
        // OFX refuses 23 characters, while a 14-character number is taken.
        QTest::newRow("OFX: 23 characters") << ofx << QString(23, u'9') << false;
        QTest::newRow("OFX: markup") << ofx << u"A<B"_qs << false;
    }
    void takenAsTheProgramReadsThem() {
        QFETCH(ExportFormat, format);
        QFETCH(QString, name);
        QFETCH(bool, taken);
        // OFX writes the card's account alone.
        const ExportAccounts accounts{name, format == ExportFormat::ofx ? u"-"_qs : name};
        QCOMPARE(!refusedAccountName(format, accounts), taken);
        QCOMPARE(accountRefusal(format, accounts).isEmpty(), taken);
    }
};

QTEST_GUILESS_MAIN(AccountNamesTest)
#include "tst_accountnames.moc"
