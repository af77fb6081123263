/*
 * Checks the print page's rules one at a time on small lists, mostly the three-column list from
 * threeColumns, by reading the main table back through mainTableRows. cellTexts covers how a
 * cell's text is escaped, broken and made half-width. subtotals covers when rows are grouped and
 * how a subtotal row reads. totalsAndAverages covers the arithmetic of the last two rows, and
 * labelPlacement covers which column takes their labels as columns are left out.
 */
#include "PrintPageFixture.h"

using namespace PrintPageFixture;

// The print page's rules for cells, subtotals, totals, averages and their labels.
class TestPrintRules : public QObject {
    Q_OBJECT

private slots:
    void cellTexts_data();
    void cellTexts();
    void subtotals_data();
    void subtotals();
    void totalsAndAverages_data();
    void totalsAndAverages();
    void labelPlacement_data();
    void labelPlacement();
};

void TestPrintRules::cellTexts_data() {
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("halfWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    QTest::newRow("CR LF becomes a break")
        << left << false << u"渋谷\r\n店"_qs << u"L:渋谷<br>店"_qs;
    QTest::newRow("lone CR and LF stay") << centre << false << u"a\rb\nc"_qs << u"C:a\rb\nc"_qs;
    // Only the CR LF pair becomes a break; the CR before it stays.
    QTest::newRow("CR CR LF") << left << false << u"a\r\r\nb"_qs << u"L:a\r<br>b"_qs;
    QTest::newRow("markup escaped") << left << false << u"<script>\"&\"</script>"_qs
                                    << u"L:&lt;script&gt;&quot;&amp;&quot;&lt;/script&gt;"_qs;
    QTest::newRow("markup escaped in amounts") << right << false << u"1<2"_qs << u"R:1&lt;2"_qs;
    // Every ampersand is escaped, so an entity in the text prints as text.
    QTest::newRow("entity stays text") << left << false << u"&amp;"_qs << u"L:&amp;amp;"_qs;
    QTest::newRow("not converted unless asked") << left << false << u" Ａ　"_qs << u"L: Ａ　"_qs;
    // The outer blanks are trimmed, the ideographic blank inside becomes one half-width blank, and
    // the letter and the kana take their half-width forms.
    QTest::newRow("left converted") << left << true << u" Ａ　ガ　"_qs << u"L:A ｶﾞ"_qs;
    QTest::newRow("centre converted") << centre << true << u"１２／０１"_qs << u"C:12/01"_qs;
    QTest::newRow("right never converted") << right << true << u"　Ａ　"_qs << u"R:　Ａ　"_qs;
    // Conversion comes before escaping, so full-width brackets end up escaped just like half-width
    // ones.
    QTest::newRow("full-width brackets converted, then escaped")
        << left << true << u"＜ｂ＞＆"_qs << u"L:&lt;b&gt;&amp;"_qs;
    QTest::newRow("break kept at the end, trimmed before it")
        << left << true << u"　Ａ\r\n"_qs << u"L:A<br>"_qs;
    // Trimming applies only to the ends of the whole text, so blanks next to a break are kept.
    QTest::newRow("blank around a break stays")
        << left << true << u"Ａ　\r\n　Ｂ"_qs << u"L:A <br> B"_qs;
    // A tab counts as a blank too, so the cell comes out empty.
    QTest::newRow("blanks only") << centre << true << u"　\t "_qs << u"C:"_qs;
    QTest::newRow("empty") << left << true << QString() << u"L:"_qs;
}

void TestPrintRules::cellTexts() {
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, halfWidth);
    QFETCH(QString, text);
    QFETCH(QString, cell);

    // The default marks leave the list unsorted, so no subtotal is printed and row 0 is the text
    // under test.
    const auto list = threeColumns(alignment, {{u"本人"_qs, text, u"1"_qs}});
    PrintRequest request = detailsRequest(*list, {});
    request.halfWidth = halfWidth;
    const QStringList rows = mainTableRows(pageLines(request));
    // Column 0 prints centred even though it is declared left-aligned.
    QCOMPARE(rows.value(0), u"C:本人|"_qs + cell + u"|R:1"_qs);
}

void TestPrintRules::subtotals_data() {
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("sortMark");
    QTest::addColumn<int>("printMark");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("subtotals"); // "after row: cells"

    const Qt::Alignment centre = Qt::AlignHCenter;
    // Day 1 adds 100 and -1,334 to -1,234, printed as -(1,234). Day 3 adds 1, 2 and x, which
    // counts as 0, to (3). Day 2 has one row and gets no subtotal.
    const QStringList six = {u"100"_qs, u"-1,334"_qs, u"5"_qs, u"1"_qs, u"2"_qs, u"x"_qs};
    const QStringList days = {u"1"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"3"_qs, u"3"_qs};
    QTest::newRow("groups of two and three")
        << centre << 1 << 0 << days << six
        << QStringList{u"1: R:|C:小計 (2)|R:-(1,234)"_qs, u"5: R:|C:小計 (3)|R:(3)"_qs};
    QTest::newRow("descending mark groups too")
        << centre << 2 << 0 << days << six
        << QStringList{u"1: R:|C:小計 (2)|R:-(1,234)"_qs, u"5: R:|C:小計 (3)|R:(3)"_qs};
    QTest::newRow("left-aligned key")
        << Qt::Alignment(Qt::AlignLeft) << 1 << 0 << days << six
        << QStringList{u"1: R:|C:小計 (2)|R:-(1,234)"_qs, u"5: R:|C:小計 (3)|R:(3)"_qs};
    // A right-aligned key, a key column that is left out, or a list that is not sorted gives no
    // subtotals.
    QTest::newRow("right-aligned key")
        << Qt::Alignment(Qt::AlignRight) << 1 << 0 << days << six << QStringList();
    QTest::newRow("key column left out") << centre << 1 << -1 << days << six << QStringList();
    QTest::newRow("not sorted") << centre << 0 << 0 << days << six << QStringList();
    QTest::newRow("no sort mark") << centre << -1 << 0 << days << six << QStringList();
    // When one group covers the whole list, no subtotal is printed, not even for two rows.
    QTest::newRow("whole list one group")
        << centre << 1 << 0 << QStringList{u"1"_qs, u"1"_qs, u"1"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"3"_qs} << QStringList();
    QTest::newRow("two equal rows only") << centre << 1 << 0 << QStringList{u"1"_qs, u"1"_qs}
                                         << QStringList{u"1"_qs, u"2"_qs} << QStringList();
    QTest::newRow("group at the start")
        << centre << 1 << 0 << QStringList{u"1"_qs, u"1"_qs, u"2"_qs}
        << QStringList{u"1,000"_qs, u"2,000"_qs, u"4"_qs}
        << QStringList{u"1: R:|C:小計 (2)|R:(3,000)"_qs};
    // Keys are cut at the first half-width blank only. The ideographic blank does not cut, so the
    // third key differs from the first two.
    QTest::newRow("cut before the first blank")
        << centre << 1 << 0
        << QStringList{u"AMAZON 123"_qs, u"AMAZON 456 X"_qs, u"AMAZON\u3000789"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"4"_qs} << QStringList{u"1: R:|C:小計 (2)|R:(3)"_qs};
    QTest::newRow("case counts") << centre << 1 << 0
                                 << QStringList{u"amazon"_qs, u"AMAZON"_qs, u"AMAZON"_qs}
                                 << QStringList{u"1"_qs, u"2"_qs, u"4"_qs}
                                 << QStringList{u"2: R:|C:小計 (2)|R:(6)"_qs};
    // A leading blank cuts both keys to empty, and empty keys are equal, so the first two rows
    // form a group.
    QTest::newRow("blank first, empty keys equal")
        << centre << 1 << 0 << QStringList{u" a"_qs, u" b"_qs, u"c"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"4"_qs} << QStringList{u"1: R:|C:小計 (2)|R:(3)"_qs};
}

void TestPrintRules::subtotals() {
    QFETCH(Qt::Alignment, alignment);
    QFETCH(int, sortMark);
    QFETCH(int, printMark);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, subtotals);

    Texts rows;
    for (qsizetype i = 0; i < keys.size(); ++i)
        rows << QStringList{u"本人"_qs, keys[i], amounts[i]};
    const auto list = threeColumns(alignment, rows, sortMark, printMark);
    const QStringList printed = mainTableRows(pageLines(detailsRequest(*list, {})));

    // Data rows start with the caption cell; everything else before the total is a subtotal.
    QStringList found;
    // dataRow counts the data rows seen, so each subtotal is tagged with the index of the data row
    // above it.
    int dataRow = -1;
    // The last two printed rows are the total and the average.
    for (const QString& row : printed.first(printed.size() - 2)) {
        if (row.startsWith(u"C:本人"_qs))
            ++dataRow;
        else
            found << QString::number(dataRow) + u": "_qs + row;
    }
    QCOMPARE(found, subtotals);
}

void TestPrintRules::totalsAndAverages_data() {
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("average");

    QTest::newRow("negative average rounds toward zero")
        << QStringList{u"-1,500"_qs, u"0"_qs, u"0"_qs} << u"-1,500"_qs << u"-499"_qs;
    QTest::newRow("half rounds up")
        << QStringList{u"1,000"_qs, u"1,001"_qs} << u"2,001"_qs << u"1,001"_qs;
    QTest::newRow("below a half rounds down")
        << QStringList{u"1"_qs, u"1"_qs, u"2"_qs} << u"4"_qs << u"1"_qs;
    QTest::newRow("texts that are no number count as 0")
        << QStringList{u"abc"_qs, u" 5 "_qs, u"1.5"_qs} << u"5"_qs << u"2"_qs;
    QTest::newRow("one row") << QStringList{u"-1,234,567"_qs} << u"-1,234,567"_qs
                             << u"-1,234,566"_qs;
    QTest::newRow("sums past 32 bits")
        << QStringList{u"2,147,483,647"_qs, u"1"_qs} << u"2,147,483,648"_qs << u"1,073,741,824"_qs;
}

void TestPrintRules::totalsAndAverages() {
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QFETCH(QString, average);

    Texts rows;
    for (const QString& amount : amounts)
        rows << QStringList{u"本人"_qs, u"1"_qs, amount};
    // Every key is 1, so one group holds the list and no subtotal appears. The day column's cell
    // in the last rows is empty and has no alignment.
    const auto list = threeColumns(Qt::AlignHCenter, rows);
    const QStringList printed = mainTableRows(pageLines(detailsRequest(*list, {})));
    const QString count = QString::number(amounts.size());
    QCOMPARE(printed.value(printed.size() - 2), u"C:合計 ("_qs + count + u")|-|R:"_qs + total);
    QCOMPARE(printed.value(printed.size() - 1), u"C:平均 ("_qs + count + u")|-|R:"_qs + average);
}

void TestPrintRules::labelPlacement_data() {
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("average");

    // Columns: 0 caption, 1 left, 2 right, 3 centre, 4 right.
    QTest::newRow("all printed") << QList<int>{} << u"C:合計 (2)|-|R:3|-|R:30"_qs
                                 << u"C:平均 (2)|-|R:2|-|R:15"_qs;
    // With column 0 left out, the labels move to the left-aligned column 1.
    QTest::newRow("caption left out")
        << QList<int>{0} << u"C:合計 (2)|R:3|-|R:30"_qs << u"C:平均 (2)|R:2|-|R:15"_qs;
    // A right-aligned amount is now the first printed column, so no label is printed.
    QTest::newRow("amount before the first text column")
        << QList<int>{0, 1} << u"R:3|-|R:30"_qs << u"R:2|-|R:15"_qs;
    QTest::newRow("only a centre column")
        << QList<int>{0, 1, 2, 4} << u"C:合計 (2)"_qs << u"C:平均 (2)"_qs;
    QTest::newRow("nothing printed") << QList<int>{0, 1, 2, 3, 4} << QString() << QString();
}

void TestPrintRules::labelPlacement() {
    QFETCH(QList<int>, leftOut);
    QFETCH(QString, total);
    QFETCH(QString, average);

    QList<ReportColumn> columns = {
        column(u"利用者"_qs, Qt::AlignLeft),    column(u"利用先"_qs, Qt::AlignLeft),
        column(u"利用金額"_qs, Qt::AlignRight), column(u"利用日"_qs, Qt::AlignHCenter, 1),
        column(u"支払金額"_qs, Qt::AlignRight),
    };
    for (int c : leftOut)
        columns[c].tag = -1;
    // The day column is sorted, but both keys are 1, so no subtotal appears; the means 1.5 and 15
    // print as 2 and 15.
    const auto list = makeList(columns, {{u"本人"_qs, u"A"_qs, u"1"_qs, u"1"_qs, u"10"_qs},
                                         {u"本人"_qs, u"B"_qs, u"2"_qs, u"1"_qs, u"20"_qs}});
    const QStringList printed = mainTableRows(pageLines(detailsRequest(*list, {})));
    QCOMPARE(printed.mid(printed.size() - 2), (QStringList{total, average}));
}

QTEST_GUILESS_MAIN(TestPrintRules)
#include "tst_printrules.moc"
