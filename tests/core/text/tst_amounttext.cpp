/*
 * Checks AmountToInt on amount texts: digits with comma separators, one optional leading sign, and
 * ASCII blanks or line breaks around them. The first group of rows converts, including both int
 * limits. The second group all gives 0. Because a rejected text and the text "0" both yield 0, the
 * result alone cannot tell them apart.
 */
#include "core/text/AmountText.h"

#include <QtTest>

class AmountTextTest : public QObject {
    Q_OBJECT
private slots:
    void amountToInt_data();
    void amountToInt();
};

void AmountTextTest::amountToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("separators, blanks around") << QStringLiteral("  1,234 ") << 1234;
    QTest::newRow("negative") << QStringLiteral("-5,000") << -5000;
    QTest::newRow("two separators") << QStringLiteral("1,234,567") << 1234567;
    QTest::newRow("plus sign") << QStringLiteral("+42") << 42;
    QTest::newRow("tab and line break around") << QStringLiteral("\t300\r\n") << 300;
    // Commas are dropped wherever they stand, even before the sign or out of their grouping, as
    // this row and the next expect.
    QTest::newRow("separator before the sign") << QStringLiteral(",-7") << -7;
    QTest::newRow("separator in the wrong place") << QStringLiteral("12,34") << 1234;
    QTest::newRow("largest") << QStringLiteral("2,147,483,647") << 2147483647;
    // The minimum is written as a 64-bit literal and cast, because 2147483648 does not fit int
    // before the minus is applied.
    QTest::newRow("smallest") << QStringLiteral("-2,147,483,648") << int(-2147483648LL);
    QTest::newRow("leading zeros") << QStringLiteral("000000000000000012") << 12;

    // Every row from here expects 0. These texts are empty, hold characters other than ASCII
    // digits, one sign, commas and ASCII blanks, or fall outside int.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0;
    QTest::newRow("separators only") << QStringLiteral(",,") << 0;
    QTest::newRow("sign only") << QStringLiteral("-") << 0;
    QTest::newRow("decimal point") << QStringLiteral("12.5") << 0;
    QTest::newRow("full-width yen sign") << QStringLiteral("￥100") << 0;
    QTest::newRow("full-width digits") << QStringLiteral("１２３") << 0;
    QTest::newRow("blank inside") << QStringLiteral("1, 234") << 0;
    QTest::newRow("blank after the sign") << QStringLiteral("- 5") << 0;
    QTest::newRow("two signs") << QStringLiteral("--5") << 0;
    QTest::newRow("ideographic space around") << QStringLiteral("\u3000100") << 0;
    // Values just one past either int limit give 0 rather than a wrapped number.
    QTest::newRow("one above the largest") << QStringLiteral("2147483648") << 0;
    QTest::newRow("one below the smallest") << QStringLiteral("-2147483649") << 0;
    QTest::newRow("far out of range") << QStringLiteral("99999999999999999999999") << 0;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 0;
}

void AmountTextTest::amountToInt() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(AmountToInt(text), value);
}

QTEST_APPLESS_MAIN(AmountTextTest)
#include "tst_amounttext.moc"
