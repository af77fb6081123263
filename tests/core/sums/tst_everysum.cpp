/*
 * Loads one statement whose lines for one merchant sum past the 32-bit range, then checks that the
 * same 64-bit sum comes out of each place that totals lines. Those places are the ticked-lines
 * totals text, the printed page's subtotal and column totals, the merchant breakdown, and the
 * search with its sums text. setUp and tearDown run around each data row, so each row loads into a
 * fresh workspace. Within a row the checks run in order on one loaded sheet, and the sort done for
 * the print step comes before the page is built.
 */
#include "../analysis/AnalysisFixture.h"

#include "core/analysis/SearchResults.h"
#include "core/print/PrintPage.h"
#include "core/sheets/Columns.h"
#include "core/text/NumberText.h"

using namespace SheetsFixture;

// The same lines summed by every place that sums: the totals panel, the print page's subtotal
// and total, the breakdown, and the search with its sums line. A sum past 32 bits must not wrap.
class TestEverySum : public QObject, private AnalysisWorkspace {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Each sum lies outside int32. Three times 2,000,000,000 is 6,000,000,000. 2,147,483,647 + 1
    // is one past the maximum. Two minimums plus -5 give -4,294,967,301, below the minimum.
    void everyPlaceSumsIn64Bits_data() {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<qint64>("sum");
        QTest::newRow("three of two billion")
            << QStringList{u"2,000,000,000"_qs, u"2,000,000,000"_qs, u"2,000,000,000"_qs}
            << qint64(6000000000);
        QTest::newRow("just past the 32-bit range")
            << QStringList{u"2,147,483,647"_qs, u"1"_qs} << qint64(2147483648);
        QTest::newRow("refunds below it")
            << QStringList{u"-2,147,483,648"_qs, u"-2,147,483,648"_qs, u"-5"_qs}
            << qint64(-4294967301);
    }
    void everyPlaceSumsIn64Bits() {
        QFETCH(QStringList, amounts);
        QFETCH(qint64, sum);
        QStringList records;
        // Each amount fills both amount fields of its record, so the use and pay sums checked
        // later both equal sum.
        for (const QString& amount : amounts)
            records.append(record(u"本人"_qs, u"2024/12/01"_qs, amount, amount, u"ローソン"_qs));
        // A second merchant, so that sorting by merchant prints a subtotal.
        records.append(record(u"本人"_qs, u"2024/12/02"_qs, u"0"_qs, u"0"_qs, u"ドトール"_qs));
        // A failed load fails the row at once. The second merchant's zero line adds a line but
        // nothing to the sum.
        QVERIFY(load(u"202501meisai.csv"_qs, u"2025/01/10"_qs, records));
        showSheet(1);
        const QString text = groupedNumber(sum);
        // lines counts only the first merchant's records, so the totals below expect one more for
        // the zero line.
        const auto lines = qint64(amounts.size());

        // With every line ticked, both count-and-sum pairs expect lines + 1 and the sum. For
        // example, the two-billion row gives 4 lines and 6,000,000,000.
        m_commands->tickAllLines(true);
        QCOMPARE(m_ws->sheet(1).totalsText,
                 ViewCommands::totalsText(lines + 1, sum, lines + 1, sum));

        // Sorting by merchant groups the lines so the printed page carries a subtotal per
        // merchant; the first merchant's subtotal is the whole sum.
        m_commands->sortDetailsByColumn(1, merchantColumn);
        PrintRequest request;
        request.document = PrintDocument::MonthDetails;
        request.list = &details(1);
        request.summaryColumn0Caption = m_ws->summary().captions().value(0);
        // The page comes back as UTF-8 bytes and is decoded so grouped numbers and Japanese
        // captions compare as text.
        const QString page = QString::fromUtf8(printPageBytes(request));
        // A negative subtotal puts the minus outside the parentheses: the refunds row expects
        // -(4,294,967,301), not (-4,294,967,301).
        const QString subtotal =
            sum < 0 ? u"-("_qs + groupedNumber(-sum) + u')' : u'(' + text + u')';
        // Bracketing the number with '>' and '<' requires it to be a whole element text, not part
        // of a longer number.
        QVERIFY2(page.contains(u'>' + subtotal + u'<'), qPrintable(subtotal));
        QCOMPARE(page.count(u'>' + text + u'<'), 2); // the total of each amount column

        // The breakdown of sheet 1 grouped by merchant must hold the first merchant with the full
        // 64-bit amount.
        const std::vector<BreakdownItem> breakdown = m_index->breakdown({1}, GroupBy::merchant);
        const auto found = std::find_if(breakdown.begin(), breakdown.end(), [](const auto& item) {
            return item.label == u"ローソン"_qs;
        });
        QVERIFY(found != breakdown.end());
        QCOMPARE(found->amount, sum);

        // find works on the index alone. SearchResults then builds the sums text for the same
        // query from workspace and index, and that text must end with the pay-amount caption and
        // the grouped sum.
        const SearchMatches matches = m_index->find(u"ローソン"_qs);
        QCOMPARE(matches.useSum, sum);
        QCOMPARE(matches.paySum, sum);
        SearchResults results(*m_ws, *m_index);
        results.setQuery(u"ローソン"_qs);
        QVERIFY2(results.sumsText().endsWith(u"支払金額 "_qs + text),
                 qPrintable(results.sumsText()));
    }
};

QTEST_GUILESS_MAIN(TestEverySum)
#include "tst_everysum.moc"
