/*
 * Tests the analysis index over statements loaded into a workspace: search that folds width, case
 * and kana form, breakdowns of pay amounts by merchant, category or user, monthly bars, and the
 * SearchResults list with its CSV export. Each test gets a fresh workspace and index, because init
 * and cleanup call the fixture's setUp and tearDown. Statements are built from Line values, turned
 * into CSV records and loaded under a file name and a pay date. Found lines are mapped back
 * through rowOfLine to the merchant text shown in the details sheet, so the checks still hold
 * after the view is sorted.
 */
#include "AnalysisFixture.h"

#include "core/analysis/FoldedText.h"
#include "core/analysis/MonthlyBars.h"
#include "core/analysis/SearchResults.h"

#include <QSignalSpy>

#include <algorithm>

using namespace SheetsFixture;

namespace {

// One statement line; unless a test sets them, use and pay are both 1,000, with the default
// category and user.
struct Line {
    Line(QString merchant, QString use = u"1,000"_qs, QString pay = u"1,000"_qs, QString note = {},
         QString category = u"ショッピング"_qs, QString user = u"本人"_qs)
        : merchant(std::move(merchant)), use(std::move(use)), pay(std::move(pay)),
          note(std::move(note)), category(std::move(category)), user(std::move(user)) {}
    QString merchant, use, pay, note, category, user;
};

// A line whose use amount is far from what it pays this month, as an installment's is.
Line paid(const QString& merchant, const QString& pay, const QString& category = u"ショッピング"_qs,
          const QString& user = u"本人"_qs) {
    // The use amount stays 1,234,567 whatever is paid, so a breakdown that summed use instead of
    // pay would show at once.
    return Line(merchant, u"1,234,567"_qs, pay, {}, category, user);
}

// Every record shares one use date, so lines differ only in the fields a test sets.
QStringList records(const QList<Line>& lines) {
    QStringList result;
    for (const Line& line : lines)
        result.append(record(line.user, u"2024/12/01"_qs, line.use, line.pay, line.merchant,
                             line.category, line.note));
    return result;
}

QStringList labels(const std::vector<BreakdownItem>& items) {
    QStringList result;
    for (const BreakdownItem& item : items)
        result.append(item.label);
    return result;
}

QList<qint64> amounts(const std::vector<BreakdownItem>& items) {
    QList<qint64> result;
    for (const BreakdownItem& item : items)
        result.append(item.amount);
    return result;
}

} // namespace

class TestAnalysis : public QObject, private AnalysisWorkspace {
    Q_OBJECT

    bool loadLines(const QString& name, const QString& payDate, const QList<Line>& lines) {
        return load(name, payDate, records(lines));
    }
    // Each match gives a sheet and a line number; rowOfLine turns the line into the row it now
    // shows in, and the merchant column's text at that row is read.
    QStringList foundMerchants(const QString& query) {
        QStringList found;
        for (const LineMatch& match : m_index->find(query).lines)
            found.append(details(match.sheet)
                             .text(m_index->rowOfLine(match.sheet, match.line), merchantColumn)
                             .toString());
        return found;
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void matchIgnoresWidthCaseAndKanaForm_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("merchant");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("found");
        QTest::newRow("half-width query, full-width text")
            << u"amazon"_qs << u"ＡＭＡＺＯＮ．ＣＯ．ＪＰ"_qs << QString() << true;
        QTest::newRow("upper against lower")
            << u"AMAZON"_qs << u"amazon.co.jp"_qs << QString() << true;
        QTest::newRow("half-width kana query")
            << u"ｱﾏｿﾞﾝ"_qs << u"アマゾン"_qs << QString() << true;
        QTest::newRow("half-width kana text")
            << u"マゾン"_qs << u"ｱﾏｿﾞﾝﾏｰｹｯﾄ"_qs << QString() << true;
        QTest::newRow("ideographic blank is a blank")
            << u"山田 太郎"_qs << u"ﾔﾏﾀﾞ"_qs << u"山田　太郎様"_qs << true;
        QTest::newRow("blank is an ordinary character")
            << u"セブン "_qs << u"セブンイレブン"_qs << QString() << false;
        QTest::newRow("in the note only") << u"年会費"_qs << u"ＪＣＢ"_qs << u"年会費"_qs << true;
        QTest::newRow("not across the two fields")
            << u"jcbnen"_qs << u"ＪＣＢ"_qs << u"ＮＥＮ"_qs << false;
        QTest::newRow("hiragana is not katakana")
            << u"あまぞん"_qs << u"アマゾン"_qs << QString() << false;
        QTest::newRow("empty query finds nothing")
            << QString() << u"ローソン"_qs << QString() << false;
    }
    // A second line that never matches is loaded too, so a query matching everything would list
    // two merchants.
    void matchIgnoresWidthCaseAndKanaForm() {
        QFETCH(QString, query);
        QFETCH(QString, merchant);
        QFETCH(QString, note);
        QFETCH(bool, found);
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                          {Line(merchant, u"1"_qs, u"1"_qs, note), Line(u"他"_qs)}));
        // An empty query must find nothing, not every line.
        QCOMPARE(foundMerchants(query), found ? QStringList{merchant} : QStringList());
    }

    // Code page 932 has no letter that folds to two, so UTF-8 statements show it: "ß" is "ss".
    void foldingIsFull_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("sharp s") << u"Straße"_qs << u"strasse"_qs;
        QTest::newRow("capital sharp s") << u"ẞ"_qs << u"ss"_qs;
        QTest::newRow("ligature, by NFKC") << u"ﬁle"_qs << u"file"_qs;
        QTest::newRow("full-width and half-width kana") << u"ＡＢｶﾞ"_qs << u"abガ"_qs;
    }
    void foldingIsFull() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldedText(text), folded);
    }

    // February is loaded before January, and its two matches are expected first.
    void searchCoversEveryStatementInTabOrderAndSums() {
        QVERIFY(loadLines(u"202502meisai.csv"_qs, u"2025/02/10"_qs,
                          {{u"ローソン 渋谷"_qs, u"1,200"_qs, u"1,200"_qs},
                           {u"ローソン 返品"_qs, u"-300"_qs, u"-300"_qs},
                           {u"ドトール"_qs}}));
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                          {{u"ﾛｰｿﾝ"_qs, u"2,147,483,647"_qs, u"不明"_qs},
                           {u"ローソン"_qs, u"2,147,483,647"_qs, u"10"_qs}}));
        const SearchMatches matches = m_index->find(u"ローソン"_qs);
        QCOMPARE(
            foundMerchants(u"ローソン"_qs),
            (QStringList{u"ローソン 渋谷"_qs, u"ローソン 返品"_qs, u"ﾛｰｿﾝ"_qs, u"ローソン"_qs}));
        // Sums go past 32 bits; a text that is no number counts 0.
        QCOMPARE(matches.useSum, 1200 - 300 + 2 * qint64(2147483647));
        QCOMPARE(matches.paySum, 1200 - 300 + 10);
        QCOMPARE(matches.lines[2].line, 0);
    }

    void searchFindsLinesAfterTheListIsSorted() {
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                          {{u"B店"_qs, u"1"_qs}, {u"A店"_qs, u"3"_qs}, {u"C店"_qs, u"2"_qs}}));
        // Sorting moves the rows, but find still reports loaded lines B, A, C, since rowOfLine
        // does the mapping to rows.
        m_commands->sortDetailsByColumn(1, merchantColumn);
        QCOMPARE(foundMerchants(u"店"_qs), (QStringList{u"B店"_qs, u"A店"_qs, u"C店"_qs}));
    }

    // Shops pay 100 to 1200; ＳＨＯＰ and shop fold together to 1200 over 2 lines; 店12 nets 1200 -
    // 1150 = 50, and the empty pay adds 0 to 店1's 100.
    void breakdownGroupsFoldedTextsAndKeepsTheRest() {
        QList<Line> lines;
        for (int shop = 1; shop <= 12; ++shop)
            lines.append(paid(u"店%1"_qs.arg(shop), QString::number(shop * 100)));
        lines.append(paid(u"ＳＨＯＰ"_qs, u"500"_qs));
        lines.append(paid(u"shop"_qs, u"700"_qs));
        lines.append(paid(u"店12"_qs, u"-1,150"_qs)); // a refund takes from its merchant
        lines.append(paid(u"店1"_qs, {}));            // a cancelled purchase pays nothing
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs, lines));
        const std::vector<BreakdownItem> items = m_index->breakdown({1}, GroupBy::merchant);
        // The ten largest groups come by amount, descending; 店2 at 200, 店1 at 100 and 店12 at 50
        // fall into the last item: 350 over 5 lines, two each for 店1 and 店12 and one for 店2.
        QCOMPARE(labels(items), (QStringList{u"ＳＨＯＰ"_qs, u"店11"_qs, u"店10"_qs, u"店9"_qs,
                                             u"店8"_qs, u"店7"_qs, u"店6"_qs, u"店5"_qs, u"店4"_qs,
                                             u"店3"_qs, u"その他"_qs}));
        QCOMPARE(amounts(items), (QList<qint64>{1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300,
                                                100 + 200 + 50}));
        QCOMPARE(items.front().lines, 2);
        QCOMPARE(items.back().lines, 5);
    }

    void breakdownByColumnAndScope_data() {
        QTest::addColumn<int>("by");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qint64>>("amounts");
        // The active statement is the one loaded last, so it holds 300 and 200; across all
        // statements, 家族 gets 5000 + 200 = 5200.
        QTest::newRow("category, active statement")
            << int(GroupBy::category) << false
            << QStringList{u"ショッピング"_qs, u"キャッシング"_qs} << QList<qint64>{300, 200};
        QTest::newRow("user, every statement")
            << int(GroupBy::user) << true << QStringList{u"家族"_qs, u"本人"_qs}
            << QList<qint64>{5200, 300};
    }
    void breakdownByColumnAndScope() {
        QFETCH(int, by);
        QFETCH(bool, all);
        QFETCH(QStringList, labels);
        QFETCH(QList<qint64>, amounts);
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                          {paid(u"a"_qs, u"5,000"_qs, u"ショッピング"_qs, u"家族"_qs)}));
        QVERIFY(loadLines(
            u"202502meisai.csv"_qs, u"2025/02/10"_qs,
            {paid(u"b"_qs, u"300"_qs), paid(u"c"_qs, u"200"_qs, u"キャッシング"_qs, u"家族"_qs)}));
        // With all set, every statement sheet is given; otherwise only the active sheet is.
        const std::vector<int> sheets =
            all ? m_index->statementSheets() : std::vector<int>{m_view->activeSheet()};
        const std::vector<BreakdownItem> items = m_index->breakdown(sheets, GroupBy(by));
        QCOMPARE(::labels(items), labels);
        QCOMPARE(::amounts(items), amounts);
    }

    void chartsFollowRemovalAndOrder() {
        QVERIFY(loadLines(u"202503meisai.csv"_qs, u"2025/03/10"_qs, {{u"x"_qs}}));
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs, {{u"x"_qs}}));
        QVERIFY(loadLines(u"202502meisai.csv"_qs, u"2025/02/10"_qs, {{u"x"_qs}}));
        const auto months = [&] {
            QStringList result;
            for (const MonthBar& bar : monthlyBars(*m_ws))
                result.append(bar.month);
            return result;
        };
        // Loaded March, January, February, yet the bars come in month order.
        QCOMPARE(months(), (QStringList{u"2025/01"_qs, u"2025/02"_qs, u"2025/03"_qs}));
        QCOMPARE(averageTotal(monthlyBars(*m_ws)), 12345.0);

        QSignalSpy changed(m_index.get(), &AnalysisIndex::changed);
        // Sheet 1 is the statement loaded first, March; removing it emits changed once, and leaves
        // sheets 2 and 3 with two matching lines.
        showSheet(1);
        m_commands->removeStatement(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(months(), (QStringList{u"2025/01"_qs, u"2025/02"_qs}));
        QCOMPARE(m_index->statementSheets(), (std::vector<int>{2, 3}));
        QCOMPARE(m_index->find(u"x"_qs).lines.size(), size_t(2));

        // Reordering pages emits changed again, and statementSheets follows the new page order.
        m_ws->setPageOrder({3, 2, 1});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_index->statementSheets(), (std::vector<int>{3, 2}));
    }

    // A line's month as a person writes it, ordered by date: October after September.
    void searchListShowsAndSortsPaymentMonths() {
        QVERIFY(loadLines(u"202410meisai.csv"_qs, u"2024/10/10"_qs, {{u"店"_qs}}));
        QVERIFY(loadLines(u"202409meisai.csv"_qs, u"2024/09/10"_qs, {{u"店"_qs}}));
        SearchResults results(*m_ws, *m_index);
        results.setQuery(u"店"_qs);
        for (const auto order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // As plain text the October label would sort first, since "1" precedes "9", so this
            // checks that months sort by date; descending, reversed back, must give the same list.
            results.sort(SearchResults::payMonth, order);
            QStringList months{results.text(0, SearchResults::payMonth),
                               results.text(1, SearchResults::payMonth)};
            if (order == Qt::DescendingOrder)
                std::reverse(months.begin(), months.end());
            QCOMPARE(months, (QStringList{u"2024年9月"_qs, u"2024年10月"_qs}));
        }
    }

    void exportWritesEveryShownLineQuoted() {
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs,
                          {{u"店 \"本店\""_qs, u"1,234"_qs, u"1,234"_qs, u"a,b"_qs},
                           {u"他"_qs},
                           {u"店2"_qs, u"-5"_qs, u"-5"_qs}}));
        SearchResults results(*m_ws, *m_index);
        results.setQuery(u"店"_qs);
        // Sorted by use ascending, the -5 line comes first; the line without the query is left
        // out; the sums are 1234 - 5 = 1229.
        results.sort(SearchResults::useAmount, Qt::AscendingOrder);
        QCOMPARE(results.sumsText(), u"該当 2 件　利用金額 1,229　支払金額 1,229"_qs);
        // Every field is quoted, even an empty note; inner quotes are doubled, commas stay inside
        // the quotes, and rows end with CRLF.
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "\"お支払月\",\"利用日\",\"利用先\",\"利用金額\",\"支払金額\",\"摘要\"\r\n"
            "\"2025年1月\",\"2024/12/01(日)\",\"店2\",\"-5\",\"-5\",\"\"\r\n"
            "\"2025年1月\",\"2024/12/01(日)\",\"店 "
            "\"\"本店\"\"\",\"1,234\",\"1,234\",\"a,b\"\r\n";
        QCOMPARE(results.csvBytes(), expected);
    }

    void exportKeepsFormulasAsText_data() {
        QTest::addColumn<QString>("merchant");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("line");
        QTest::newRow("=") << u"=1+1 店"_qs << u"100"_qs << u"\"'=1+1 店\",\"100\",\"100\""_qs;
        QTest::newRow("+") << u"+81 店"_qs << u"100"_qs << u"\"'+81 店\",\"100\",\"100\""_qs;
        QTest::newRow("- in a text") << u"-店"_qs << u"100"_qs << u"\"'-店\",\"100\",\"100\""_qs;
        QTest::newRow("@") << u"@SUM(店)"_qs << u"100"_qs << u"\"'@SUM(店)\",\"100\",\"100\""_qs;
        QTest::newRow("a refund stays a number")
            << u"店"_qs << u"-1,234"_qs << u"\"店\",\"-1,234\",\"-1,234\""_qs;
    }
    // Cells a spreadsheet would take for formulas are kept text by a leading apostrophe.
    void exportKeepsFormulasAsText() {
        QFETCH(QString, merchant);
        QFETCH(QString, amount);
        QFETCH(QString, line);
        // The amount is used for both use and pay, so a refund's minus sign shows in both columns.
        QVERIFY(loadLines(u"202501meisai.csv"_qs, u"2025/01/10"_qs, {{merchant, amount, amount}}));
        SearchResults results(*m_ws, *m_index);
        results.setQuery(u"店"_qs);
        // Texts starting with =, +, - or @ get an apostrophe in front, while a negative amount is
        // written as a plain number.
        const QString csv = QString::fromUtf8(results.csvBytes());
        QVERIFY2(csv.contains(line), qPrintable(csv));
    }
};

// No window is made, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
