#include "core/print/PrintPage.h"
#include "core/sheets/ReportList.h"
#include "core/text/ToHalfWidth.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

using Texts = QList<QStringList>;

ReportColumn column(const QString& caption, Qt::Alignment alignment, int sortMark = 0,
                    int printMark = 0) {
    ReportColumn result{caption, alignment};
    result.imageIndex = sortMark;
    result.tag = printMark;
    return result;
}

QList<ReportColumn> detailColumns() {
    return {
        column(u"利用者"_qs, Qt::AlignLeft),      column(u"カテゴリ"_qs, Qt::AlignLeft),
        column(u"利用日"_qs, Qt::AlignHCenter),   column(u"利用先"_qs, Qt::AlignLeft),
        column(u"利用金額"_qs, Qt::AlignRight),   column(u"支払区分"_qs, Qt::AlignHCenter),
        column(u"今回回数"_qs, Qt::AlignHCenter), column(u"訂正サイン"_qs, Qt::AlignHCenter),
        column(u"支払金額"_qs, Qt::AlignRight),   column(u"国内海外"_qs, Qt::AlignHCenter),
        column(u"摘要"_qs, Qt::AlignLeft),        column(u"備考"_qs, Qt::AlignHCenter),
    };
}

// The columns a user keeps in the chooser most often: who, what, when, where and how much.
QList<ReportColumn> chosenDetailColumns() {
    QList<ReportColumn> columns = detailColumns();
    for (int c : {5, 6, 7, 9, 10, 11})
        columns[c].tag = -1;
    return columns;
}

const QString summaryCount3 = u"今回のお支払日 (3)"_qs;
const QString summaryCount1 = u"今回のお支払日 (1)"_qs;

std::unique_ptr<ReportList> makeList(const QList<ReportColumn>& columns, const Texts& rows) {
    auto list = std::make_unique<ReportList>(columns, true);
    for (const QStringList& texts : rows) {
        const int row = list->appendRow(texts.value(0));
        for (qsizetype i = 1; i < texts.size(); ++i)
            list->appendText(row, texts[i]);
    }
    return list;
}

QStringList detail(const QString& user, const QString& day, const QString& merchant,
                   const QString& amount, const QString& payment, const QString& kind = u"1回"_qs,
                   const QString& instalment = {}, const QString& correction = {},
                   const QString& note = {}) {
    return {user,       u"ショッピング"_qs, day,     merchant,   amount, kind,
            instalment, correction,         payment, u"国内"_qs, note,   {}};
}

// Six lines of a month, in the order of their day: 1, 1, 2, 3, 3, 3.
Texts monthByDay() {
    return {
        detail(u"本人"_qs, u"2024/12/01"_qs, u"ローソン"_qs, u"1,200"_qs, u"600"_qs, u"2回"_qs,
               u"1"_qs),
        detail(u"本人"_qs, u"2024/12/01"_qs, u"セブン－イレブン"_qs, u"800"_qs, u"800"_qs),
        detail(u"家族"_qs, u"2024/12/02"_qs, u"ユニクロ"_qs, u"3,990"_qs, u"3,990"_qs),
        detail(u"本人"_qs, u"2024/12/03"_qs, u"AMAZON.CO.JP"_qs, u"2,500"_qs, u"2,500"_qs),
        detail(u"本人"_qs, u"2024/12/03"_qs, u"NETFLIX.COM"_qs, u"1,200"_qs, u"1,200"_qs),
        detail(u"本人"_qs, u"2024/12/03"_qs, u"ローソン"_qs, u"-300"_qs, u"-300"_qs, u"1回"_qs, {},
               u"訂正"_qs, u"返品"_qs),
    };
}

PrintRequest detailsRequest(const ReportList& list, const QStringList& summaryRow) {
    PrintRequest request;
    request.document = PrintDocument::MonthDetails;
    request.list = &list;
    request.summaryColumn0Caption = summaryCount1;
    request.summaryCaptions = {summaryCount1, u"今回のお支払金額合計(￥)"_qs, u"明細件数"_qs,
                               u"うち国内ご利用金額合計(￥)"_qs, u"うち海外ご利用金額合計(￥)"_qs};
    request.summaryRow = summaryRow;
    request.sourceFileName = u"202501meisai.csv"_qs;
    request.programFileName = u"quillmark"_qs;
    request.iconPath = u"/tmp/tmpAbC123.ico"_qs;
    request.computerName = u"kakeibo-pc"_qs;
    request.userName = u"hanako"_qs;
    request.generatedAt = QDateTime(QDate(2025, 1, 10), QTime(9, 5, 7));
    request.madeAt = QDateTime(QDate(2025, 1, 10), QTime(9, 5, 8));
    return request;
}

QStringList readGolden(const QString& name) {
    QFile file(QStringLiteral(QUILLMARK_GOLDEN_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot read "_qs + file.fileName()};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Line by line, showing the first difference with a few lines around it.
void compareWithGolden(const QStringList& actual, const QString& name) {
    const QStringList expected = readGolden(name);
    const qsizetype common = std::min(actual.size(), expected.size());
    qsizetype first = 0;
    while (first < common && actual[first] == expected[first])
        ++first;
    if (first == common && actual.size() == expected.size())
        return;
    QString report = QStringLiteral("%1 differs from line %2 (expected %3 lines, got %4):\n")
                         .arg(name)
                         .arg(first + 1)
                         .arg(expected.size())
                         .arg(actual.size());
    for (qsizetype i = std::max<qsizetype>(0, first - 2); i < first + 4; ++i) {
        if (i < expected.size() && (i >= actual.size() || expected[i] != actual[i]))
            report += QStringLiteral("  -%1: %2\n").arg(i + 1).arg(expected[i]);
        if (i < actual.size() && (i >= expected.size() || expected[i] != actual[i]))
            report += QStringLiteral("  +%1: %2\n").arg(i + 1).arg(actual[i]);
        if (i < common && expected[i] == actual[i])
            report += QStringLiteral("   %1: %2\n").arg(i + 1).arg(actual[i]);
    }
    QFAIL(qPrintable(report));
}

// The rows of the main table in short: one text per row, its cells joined by "|", each cell as
// L:, C: or R: and its text, or "-" for an empty cell without alignment.
QStringList mainTableRows(const QStringList& lines) {
    const qsizetype body = lines.lastIndexOf(u"<tbody>"_qs);
    QStringList rows;
    QStringList cells;
    for (qsizetype i = body + 1; i < lines.size() && lines[i] != u"</tbody>"_qs; ++i) {
        const QString& line = lines[i];
        if (line == u"<tr>"_qs) {
            cells.clear();
        } else if (line == u"</tr>"_qs) {
            rows << cells.join(u'|');
        } else if (line == u"<td></td>"_qs) {
            cells << u"-"_qs;
        } else {
            static const QList<std::pair<QString, QString>> opens = {
                {u"<td align=\"left\">"_qs, u"L:"_qs},
                {u"<td align=\"center\">"_qs, u"C:"_qs},
                {u"<td align=\"right\">"_qs, u"R:"_qs}};
            QString cell = line;
            for (const auto& [open, shortName] : opens) {
                if (cell.startsWith(open))
                    cell = shortName + cell.mid(open.size());
            }
            if (cell.endsWith(u"</td>"_qs))
                cell.chop(5);
            cells << cell;
        }
    }
    return rows;
}

QStringList mainHeadings(const QStringList& lines) {
    const qsizetype head = lines.lastIndexOf(u"<thead>"_qs);
    const qsizetype end = lines.lastIndexOf(u"</thead>"_qs);
    return lines.mid(head + 1, end - head - 1);
}

// A list of three columns for the rules of one column: the caption, the column under test
// and an amount.
std::unique_ptr<ReportList> threeColumns(Qt::Alignment alignment, const Texts& rows,
                                         int sortMark = 0, int printMark = 0) {
    return makeList({column(u"利用者"_qs, Qt::AlignLeft),
                     column(u"利用日"_qs, alignment, sortMark, printMark),
                     column(u"利用金額"_qs, Qt::AlignRight)},
                    rows);
}

} // namespace

class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void goldenPages_data();
    void goldenPages();
    void monthList();
    void outsideTextsEscaped();
    void cellTexts_data();
    void cellTexts();
    void subtotals_data();
    void subtotals();
    void totalsAndAverages_data();
    void totalsAndAverages();
    void labelPlacement_data();
    void labelPlacement();
    void columnZeroHeading_data();
    void columnZeroHeading();
    void columnZeroMarkOtherThanZero();
    void noSummaryRow();
    void emptyListGivesNoPage();
    void encoding();
    void halfWidth_data();
    void halfWidth();
    void halfWidthAgreesWithUnicode();
};

void TestPrintPage::goldenPages_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QList<ReportColumn>>("columns");
    QTest::addColumn<Texts>("rows");
    QTest::addColumn<QStringList>("summaryRow");
    QTest::addColumn<bool>("halfWidth");

    const QStringList summary = {u"2025/01/10(金)"_qs, u"8,790"_qs, u"6"_qs, u"8,790"_qs, u"0"_qs};

    QList<ReportColumn> byDay = detailColumns();
    byDay[2].imageIndex = 1;
    QTest::newRow("sorted by day")
        << u"details_by_day.html"_qs << byDay << monthByDay() << summary << false;

    QList<ReportColumn> byAmount = chosenDetailColumns();
    byAmount[4].imageIndex = 2;
    const Texts month = monthByDay();
    QTest::newRow("sorted by amount")
        << u"details_by_amount.html"_qs << byAmount
        << Texts{month[2], month[3], month[0], month[4], month[1], month[5]} << summary << false;

    QList<ReportColumn> withoutCaption = chosenDetailColumns();
    withoutCaption[0].tag = -1;
    withoutCaption[2].imageIndex = 1;
    QTest::newRow("caption column left out")
        << u"details_without_caption.html"_qs << withoutCaption << monthByDay() << summary << false;

    QList<ReportColumn> byMerchant = chosenDetailColumns();
    byMerchant[3].imageIndex = 1;
    QTest::newRow("keys cut at the first blank")
        << u"details_key_cut.html"_qs << byMerchant
        << Texts{detail(u"本人"_qs, u"2024/12/05"_qs, u"AMAZON 123"_qs, u"1,000"_qs, u"1,000"_qs),
                 detail(u"本人"_qs, u"2024/12/09"_qs, u"AMAZON 456"_qs, u"2,345"_qs, u"2,345"_qs),
                 detail(u"本人"_qs, u"2024/12/07"_qs, u"NETFLIX.COM"_qs, u"1,490"_qs, u"1,490"_qs)}
        << QStringList{u"2025/01/10(金)"_qs, u"4,835"_qs, u"3"_qs, u"4,835"_qs, u"0"_qs} << false;

    QTest::newRow("half-width")
        << u"details_half_width.html"_qs << chosenDetailColumns()
        << Texts{detail(u"家族　Ａ"_qs, u"２０２４／１２／０１"_qs, u"Ａ　ガ"_qs, u"Ａ　ガ"_qs,
                        u"1,000"_qs),
                 detail(u"本人"_qs, u"2024/12/02"_qs, u"　パン屋　ヴィ　"_qs, u"500"_qs, u"500"_qs)}
        << QStringList{u"2025/01/10(金)"_qs, u"1,500"_qs, u"2"_qs, u"1,500"_qs, u"0"_qs} << true;
}

void TestPrintPage::goldenPages() {
    QFETCH(QString, golden);
    QFETCH(QList<ReportColumn>, columns);
    QFETCH(Texts, rows);
    QFETCH(QStringList, summaryRow);
    QFETCH(bool, halfWidth);

    const auto list = makeList(columns, rows);
    PrintRequest request = detailsRequest(*list, summaryRow);
    request.halfWidth = halfWidth;
    compareWithGolden(buildPrintPage(request), golden);
}

void TestPrintPage::monthList() {
    QList<ReportColumn> columns = {
        column(summaryCount3, Qt::AlignLeft),
        column(u"今回のお支払金額合計(￥)"_qs, Qt::AlignRight),
        column(u"明細件数"_qs, Qt::AlignRight, 2),
        column(u"うち国内ご利用金額合計(￥)"_qs, Qt::AlignRight),
        column(u"うち海外ご利用金額合計(￥)"_qs, Qt::AlignRight),
    };
    const auto list = makeList(
        columns, {{u"2024/12/10(火)"_qs, u"52,000"_qs, u"41"_qs, u"50,000"_qs, u"2,000"_qs},
                  {u"2025/01/10(金)"_qs, u"8,790"_qs, u"41"_qs, u"8,790"_qs, u"0"_qs},
                  {u"2024/11/10(日)"_qs, u"45,210"_qs, u"38"_qs, u"45,210"_qs, u"0"_qs}});
    PrintRequest request = detailsRequest(*list, {});
    request.document = PrintDocument::MonthList;
    request.summaryColumn0Caption = summaryCount3;
    request.summaryCaptions.clear();
    request.sourceFileName.clear();
    compareWithGolden(buildPrintPage(request), u"month_list.html"_qs);
}

// A statement, its file name and the machine are outside input: none of it may become markup.
void TestPrintPage::outsideTextsEscaped() {
    QList<ReportColumn> columns = chosenDetailColumns();
    columns[3].caption = u"利用先<i>"_qs;
    columns[3].imageIndex = 1;
    const auto list = makeList(
        columns,
        {detail(u"本人"_qs, u"2024/12/04"_qs, u"<b>x</b>"_qs, u"800"_qs, u"800"_qs),
         detail(u"本人"_qs, u"2024/12/05"_qs, u"ローソン\r\n渋谷店"_qs, u"500"_qs, u"500"_qs)});
    PrintRequest request =
        detailsRequest(*list, {u"2025/01/10(金)"_qs, u"1,300"_qs, u"2"_qs, u"1,300"_qs, u"<0>"_qs});
    request.summaryCaptions[1] = u"お支払金額 <合計>"_qs;
    request.sourceFileName = u"202501meisai&.csv"_qs;
    request.programFileName = u"quillmark-->"_qs;
    request.iconPath = u"/tmp/q\"x&y.ico"_qs;
    request.computerName = u"PC<1>"_qs;
    request.userName = u"\"a&b\""_qs;
    compareWithGolden(buildPrintPage(request), u"details_escaped.html"_qs);
}

void TestPrintPage::cellTexts_data() {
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
    QTest::newRow("CR CR LF") << left << false << u"a\r\r\nb"_qs << u"L:a\r<br>b"_qs;
    QTest::newRow("markup escaped") << left << false << u"<script>\"&\"</script>"_qs
                                    << u"L:&lt;script&gt;&quot;&amp;&quot;&lt;/script&gt;"_qs;
    QTest::newRow("markup escaped in amounts") << right << false << u"1<2"_qs << u"R:1&lt;2"_qs;
    QTest::newRow("entity stays text") << left << false << u"&amp;"_qs << u"L:&amp;amp;"_qs;
    QTest::newRow("not converted unless asked") << left << false << u" Ａ　"_qs << u"L: Ａ　"_qs;
    QTest::newRow("left converted") << left << true << u" Ａ　ガ　"_qs << u"L:A ｶﾞ"_qs;
    QTest::newRow("centre converted") << centre << true << u"１２／０１"_qs << u"C:12/01"_qs;
    QTest::newRow("right never converted") << right << true << u"　Ａ　"_qs << u"R:　Ａ　"_qs;
    QTest::newRow("full-width brackets converted, then escaped")
        << left << true << u"＜ｂ＞＆"_qs << u"L:&lt;b&gt;&amp;"_qs;
    QTest::newRow("break kept at the end, trimmed before it")
        << left << true << u"　Ａ\r\n"_qs << u"L:A<br>"_qs;
    QTest::newRow("blank around a break stays")
        << left << true << u"Ａ　\r\n　Ｂ"_qs << u"L:A <br> B"_qs;
    QTest::newRow("blanks only") << centre << true << u"　\t "_qs << u"C:"_qs;
    QTest::newRow("empty") << left << true << QString() << u"L:"_qs;
}

void TestPrintPage::cellTexts() {
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, halfWidth);
    QFETCH(QString, text);
    QFETCH(QString, cell);

    const auto list = threeColumns(alignment, {{u"本人"_qs, text, u"1"_qs}});
    PrintRequest request = detailsRequest(*list, {});
    request.halfWidth = halfWidth;
    const QStringList rows = mainTableRows(buildPrintPage(request));
    QCOMPARE(rows.value(0), u"C:本人|"_qs + cell + u"|R:1"_qs);
}

void TestPrintPage::subtotals_data() {
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("sortMark");
    QTest::addColumn<int>("printMark");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("subtotals"); // "after row: cells"

    const Qt::Alignment centre = Qt::AlignHCenter;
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
    QTest::newRow("right-aligned key")
        << Qt::Alignment(Qt::AlignRight) << 1 << 0 << days << six << QStringList();
    QTest::newRow("key column left out") << centre << 1 << -1 << days << six << QStringList();
    QTest::newRow("not sorted") << centre << 0 << 0 << days << six << QStringList();
    QTest::newRow("no sort mark") << centre << -1 << 0 << days << six << QStringList();
    QTest::newRow("whole list one group")
        << centre << 1 << 0 << QStringList{u"1"_qs, u"1"_qs, u"1"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"3"_qs} << QStringList();
    QTest::newRow("two equal rows only") << centre << 1 << 0 << QStringList{u"1"_qs, u"1"_qs}
                                         << QStringList{u"1"_qs, u"2"_qs} << QStringList();
    QTest::newRow("group at the start")
        << centre << 1 << 0 << QStringList{u"1"_qs, u"1"_qs, u"2"_qs}
        << QStringList{u"1,000"_qs, u"2,000"_qs, u"4"_qs}
        << QStringList{u"1: R:|C:小計 (2)|R:(3,000)"_qs};
    QTest::newRow("cut before the first blank")
        << centre << 1 << 0
        << QStringList{u"AMAZON 123"_qs, u"AMAZON 456 X"_qs, u"AMAZON\u3000789"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"4"_qs} << QStringList{u"1: R:|C:小計 (2)|R:(3)"_qs};
    QTest::newRow("case counts") << centre << 1 << 0
                                 << QStringList{u"amazon"_qs, u"AMAZON"_qs, u"AMAZON"_qs}
                                 << QStringList{u"1"_qs, u"2"_qs, u"4"_qs}
                                 << QStringList{u"2: R:|C:小計 (2)|R:(6)"_qs};
    QTest::newRow("blank first, empty keys equal")
        << centre << 1 << 0 << QStringList{u" a"_qs, u" b"_qs, u"c"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"4"_qs} << QStringList{u"1: R:|C:小計 (2)|R:(3)"_qs};
}

void TestPrintPage::subtotals() {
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
    const QStringList printed = mainTableRows(buildPrintPage(detailsRequest(*list, {})));

    // Data rows start with the caption cell; everything else before the total is a subtotal.
    QStringList found;
    int dataRow = -1;
    for (const QString& row : printed.first(printed.size() - 2)) {
        if (row.startsWith(u"C:本人"_qs))
            ++dataRow;
        else
            found << QString::number(dataRow) + u": "_qs + row;
    }
    QCOMPARE(found, subtotals);
}

void TestPrintPage::totalsAndAverages_data() {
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
    QTest::newRow("sums wrap at 32 bits") << QStringList{u"2,147,483,647"_qs, u"1"_qs}
                                          << u"-2,147,483,648"_qs << u"-1,073,741,823"_qs;
}

void TestPrintPage::totalsAndAverages() {
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QFETCH(QString, average);

    Texts rows;
    for (const QString& amount : amounts)
        rows << QStringList{u"本人"_qs, u"1"_qs, amount};
    const auto list = threeColumns(Qt::AlignHCenter, rows);
    const QStringList printed = mainTableRows(buildPrintPage(detailsRequest(*list, {})));
    const QString count = QString::number(amounts.size());
    QCOMPARE(printed.value(printed.size() - 2), u"C:合計 ("_qs + count + u")|-|R:"_qs + total);
    QCOMPARE(printed.value(printed.size() - 1), u"C:平均 ("_qs + count + u")|-|R:"_qs + average);
}

void TestPrintPage::labelPlacement_data() {
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("average");

    // Columns: 0 caption, 1 left, 2 right, 3 centre, 4 right.
    QTest::newRow("all printed") << QList<int>{} << u"C:合計 (2)|-|R:3|-|R:30"_qs
                                 << u"C:平均 (2)|-|R:2|-|R:15"_qs;
    QTest::newRow("caption left out")
        << QList<int>{0} << u"C:合計 (2)|R:3|-|R:30"_qs << u"C:平均 (2)|R:2|-|R:15"_qs;
    QTest::newRow("amount before the first text column")
        << QList<int>{0, 1} << u"R:3|-|R:30"_qs << u"R:2|-|R:15"_qs;
    QTest::newRow("only a centre column")
        << QList<int>{0, 1, 2, 4} << u"C:合計 (2)"_qs << u"C:平均 (2)"_qs;
    QTest::newRow("nothing printed") << QList<int>{0, 1, 2, 3, 4} << QString() << QString();
}

void TestPrintPage::labelPlacement() {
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
    const auto list = makeList(columns, {{u"本人"_qs, u"A"_qs, u"1"_qs, u"1"_qs, u"10"_qs},
                                         {u"本人"_qs, u"B"_qs, u"2"_qs, u"1"_qs, u"20"_qs}});
    const QStringList printed = mainTableRows(buildPrintPage(detailsRequest(*list, {})));
    QCOMPARE(printed.mid(printed.size() - 2), (QStringList{total, average}));
}

void TestPrintPage::columnZeroHeading_data() {
    QTest::addColumn<QString>("summaryCaption");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("summaryHeading");

    QTest::newRow("cut at the summary's bracket")
        << summaryCount3 << u"利用者の氏名と部署とカード番号"_qs << u"利用者の氏名と部"_qs
        << u"今回のお支払日"_qs;
    QTest::newRow("shorter caption whole")
        << summaryCount3 << u"利用者"_qs << u"利用者"_qs << u"今回のお支払日"_qs;
    QTest::newRow("blanks trimmed, then escaped")
        << u"a<c&ef (2)"_qs << u" <a>   xyz"_qs << u"&lt;a&gt;"_qs << u"a&lt;c&amp;ef"_qs;
    QTest::newRow("summary without bracket")
        << u"今回のお支払日"_qs << u"利用者"_qs << QString() << QString();
    QTest::newRow("bracket first") << u"(3)"_qs << u"利用者"_qs << QString() << QString();
    QTest::newRow("full-width bracket does not count")
        << u"今回のお支払日（3）"_qs << u"利用者"_qs << QString() << QString();
}

void TestPrintPage::columnZeroHeading() {
    QFETCH(QString, summaryCaption);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(QString, summaryHeading);

    const auto list = makeList({column(caption, Qt::AlignLeft)}, {{u"本人"_qs}});
    PrintRequest request = detailsRequest(*list, {});
    request.summaryColumn0Caption = summaryCaption;
    request.summaryCaptions[0] = summaryCaption;
    const QStringList lines = buildPrintPage(request);
    const QString cell = u"<td align=\"center\">"_qs;
    QCOMPARE(mainHeadings(lines), QStringList{cell + heading + u"</td>"_qs});
    QCOMPARE(lines.value(lines.indexOf(u"<thead>"_qs) + 2), cell + summaryHeading + u"</td>"_qs);
}

// A column-0 mark that is neither 0 nor -1 prints the heading but none of the column's cells.
void TestPrintPage::columnZeroMarkOtherThanZero() {
    QList<ReportColumn> columns = {column(u"利用者"_qs, Qt::AlignLeft, 0, 1),
                                   column(u"利用日"_qs, Qt::AlignHCenter, 1),
                                   column(u"利用金額"_qs, Qt::AlignRight)};
    const auto list = makeList(columns, {{u"本人"_qs, u"1"_qs, u"5"_qs},
                                         {u"本人"_qs, u"1"_qs, u"6"_qs},
                                         {u"本人"_qs, u"2"_qs, u"7"_qs}});
    const QStringList lines = buildPrintPage(detailsRequest(*list, {}));
    QCOMPARE(mainHeadings(lines).size(), 3);
    QCOMPARE(mainTableRows(lines),
             (QStringList{u"C:1|R:5"_qs, u"C:1|R:6"_qs, u"C:小計 (2)|R:(11)"_qs, u"C:2|R:7"_qs,
                          u"C:合計 (3)|R:18"_qs, u"C:平均 (3)|R:6"_qs}));
}

// With no summary row for the statement the summary table keeps its headings and no row.
void TestPrintPage::noSummaryRow() {
    const auto list = threeColumns(Qt::AlignHCenter, {{u"本人"_qs, u"1"_qs, u"5"_qs}});
    const QStringList lines = buildPrintPage(detailsRequest(*list, {}));
    const qsizetype body = lines.indexOf(u"<tbody>"_qs);
    QCOMPARE(lines.value(body - 2), u"</tr>"_qs);
    QCOMPARE(lines.mid(body, 4),
             (QStringList{u"<tbody>"_qs, u"</tbody>"_qs, u"</table>"_qs, u"</div>"_qs}));
}

void TestPrintPage::emptyListGivesNoPage() {
    const auto list = makeList(detailColumns(), {});
    QVERIFY(buildPrintPage(detailsRequest(*list, {})).isEmpty());
    PrintRequest noList = detailsRequest(*list, {});
    noList.list = nullptr;
    QVERIFY(buildPrintPage(noList).isEmpty());
}

void TestPrintPage::encoding() {
    QCOMPARE(encodePrintPage({u"<p>"_qs, u"印刷"_qs, QString()}),
             QByteArray("\xEF\xBB\xBF<p>\r\n\xE5\x8D\xB0\xE5\x88\xB7\r\n\r\n"));
    QCOMPARE(encodePrintPage({}), QByteArray("\xEF\xBB\xBF"));

    // The page made in one piece is the same file, line breaks inside texts included.
    const auto list = threeColumns(
        Qt::AlignLeft, {{u"a\r\nb"_qs, u"Ｃ\nガ\r\n"_qs, u"1"_qs}, {u"本人"_qs, u"x"_qs, u"2"_qs}});
    PrintRequest request = detailsRequest(*list, {u"2025/01/10(金)"_qs, u"3"_qs});
    request.halfWidth = true;
    const QByteArray bytes = printPageBytes(request);
    QVERIFY(bytes.contains("<td align=\"left\">C\n\xEF\xBD\xB6\xEF\xBE\x9E<br></td>\r\n"));
    QCOMPARE(bytes, encodePrintPage(buildPrintPage(request)));
    QVERIFY(printPageBytes(detailsRequest(*makeList(detailColumns(), {}), {})).isEmpty());
}

void TestPrintPage::halfWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ASCII stays") << u"Abc 1,234 ~"_qs << u"Abc 1,234 ~"_qs;
    QTest::newRow("full-width ASCII") << u"！ＡＺａｚ０９～"_qs << u"!AZaz09~"_qs;
    QTest::newRow("ideographic space, trimmed") << u"　Ａ　Ｂ　"_qs << u"A B"_qs;
    QTest::newRow("controls trimmed") << u"\t\r\nＡ\x01"_qs << u"A"_qs;
    QTest::newRow("voiced kana") << u"ガギグゲゴヴ"_qs << u"ｶﾞｷﾞｸﾞｹﾞｺﾞｳﾞ"_qs;
    QTest::newRow("semi-voiced kana") << u"パピプペポ"_qs << u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"_qs;
    QTest::newRow("small kana") << u"ァッャュョ"_qs << u"ｧｯｬｭｮ"_qs;
    QTest::newRow("wo, n, long mark") << u"ヲンー"_qs << u"ｦﾝｰ"_qs;
    QTest::newRow("punctuation") << u"「。」、・゛゜"_qs << u"｢｡｣､･ﾞﾟ"_qs;
    QTest::newRow("kana without a half-width form") << u"ヮヰヱヵヶ"_qs << u"ヮヰヱヵヶ"_qs;
    QTest::newRow("hiragana and kanji stay") << u"がぱ漢字"_qs << u"がぱ漢字"_qs;
    QTest::newRow("half-width stays") << u"ｶﾞｯﾂ"_qs << u"ｶﾞｯﾂ"_qs;
    QTest::newRow("yen sign stays") << u"￥１"_qs << u"￥1"_qs;
    QTest::newRow("mixed") << u"ＪＲ東日本　モバイルＳｕｉｃａ"_qs << u"JR東日本 ﾓﾊﾞｲﾙSuica"_qs;
}

void TestPrintPage::halfWidth() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToHalfWidth(text), expected);
}

// Unicode's compatibility forms are an independent record of the pairs: every half-width kana
// and punctuation mark, and every full-width ASCII character, must come back from its wide
// form.
void TestPrintPage::halfWidthAgreesWithUnicode() {
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
        const QString half(QChar{c});
        const QString wide = half.normalized(QString::NormalizationForm_KC);
        QCOMPARE(ToHalfWidth(wide), half);
    }
    for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) {
        const QString wide(QChar{c});
        QCOMPARE(ToHalfWidth(wide), wide.normalized(QString::NormalizationForm_KC));
    }
    // And a converted kana composes back into the one it came from.
    for (char16_t c = 0x30A1; c <= 0x30FC; ++c) {
        const QString wide(QChar{c});
        const QString half = ToHalfWidth(wide);
        if (half != wide)
            QCOMPARE(half.normalized(QString::NormalizationForm_KC), wide);
    }
}

QTEST_GUILESS_MAIN(TestPrintPage)
#include "tst_printpage.moc"
