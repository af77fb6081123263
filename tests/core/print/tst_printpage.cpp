/*
 * Prints ReportLists built with the fixture through printPageBytes and checks the result.
 * goldenPages, monthList and the escaping case compare whole pages with golden files. The other
 * cases pick out single lines or rows to check the column-0 heading taken from the summary
 * caption, a column 0 printed only as a heading, an empty summary table, the lack of a page for an
 * empty or missing list, and the raw bytes. Each case keeps its list in a local while the request
 * that points at it is printed.
 */
#include "PrintPageFixture.h"

using namespace PrintPageFixture;

// The print page against golden pages written by hand, and its heading, escaping and encoding.
class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void goldenPages_data();
    void goldenPages();
    void monthList();
    void outsideTextsEscaped();
    void columnZeroHeading_data();
    void columnZeroHeading();
    void columnZeroMarkOtherThanZero();
    void noSummaryRow();
    void emptyListGivesNoPage();
    void encoding();
};

void TestPrintPage::goldenPages_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QList<ReportColumn>>("columns");
    QTest::addColumn<Texts>("rows");
    QTest::addColumn<QStringList>("summaryRow");
    QTest::addColumn<bool>("halfWidth");

    // Five values for the five summary captions: 8,790 is the sum of monthByDay's payment amounts
    // over its 6 lines.
    const QStringList summary = {u"2025/01/10(金)"_qs, u"8,790"_qs, u"6"_qs, u"8,790"_qs, u"0"_qs};

    QList<ReportColumn> byDay = detailColumns();
    byDay[2].imageIndex = 1;
    QTest::newRow("sorted by day")
        << u"details_by_day.html"_qs << byDay << monthByDay() << summary << false;

    QList<ReportColumn> byAmount = chosenDetailColumns();
    // Sort mark 2 goes on the usage amount, with the rows given in falling amount order: 3,990,
    // 2,500, 1,200, 1,200, 800, -300. makeList keeps rows as given, so the order has to agree with
    // the mark.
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
    // Sorted by merchant. The first two keys match up to their first blank, so they are expected
    // to form one group; 4,835 is 1,000 + 2,345 + 1,490.
    byMerchant[3].imageIndex = 1;
    QTest::newRow("keys cut at the first blank")
        << u"details_key_cut.html"_qs << byMerchant
        << Texts{detail(u"本人"_qs, u"2024/12/05"_qs, u"AMAZON 123"_qs, u"1,000"_qs, u"1,000"_qs),
                 detail(u"本人"_qs, u"2024/12/09"_qs, u"AMAZON 456"_qs, u"2,345"_qs, u"2,345"_qs),
                 detail(u"本人"_qs, u"2024/12/07"_qs, u"NETFLIX.COM"_qs, u"1,490"_qs, u"1,490"_qs)}
        << QStringList{u"2025/01/10(金)"_qs, u"4,835"_qs, u"3"_qs, u"4,835"_qs, u"0"_qs} << false;

    // Full-width letters, digits and ideographic blanks go into the text columns. The merchant's
    // text is also put into the right-aligned usage amount, which the rules tests expect never to
    // be converted. 1,500 is 1,000 + 500.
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
    compareWithGolden(pageLines(request), golden);
}

void TestPrintPage::monthList() {
    // The month list's columns are the statement summary's captions. The count column carries sort
    // mark 2 over counts that fall 41, 41, 38, so the two rows with 41 share a key.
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
    // The golden month page is written for a request with no summary captions and no source file
    // name.
    request.summaryCaptions.clear();
    request.sourceFileName.clear();
    compareWithGolden(pageLines(request), u"month_list.html"_qs);
}

// A statement, its file name and the machine are outside input: none of it may become markup.
void TestPrintPage::outsideTextsEscaped() {
    QList<ReportColumn> columns = chosenDetailColumns();
    // Markup in a caption, in a cell and in the summary row, along with a CR LF inside a cell, all
    // go into one golden page.
    columns[3].caption = u"利用先<i>"_qs;
    columns[3].imageIndex = 1;
    const auto list = makeList(
        columns,
        {detail(u"本人"_qs, u"2024/12/04"_qs, u"<b>x</b>"_qs, u"800"_qs, u"800"_qs),
         detail(u"本人"_qs, u"2024/12/05"_qs, u"ローソン\r\n渋谷店"_qs, u"500"_qs, u"500"_qs)});
    PrintRequest request =
        detailsRequest(*list, {u"2025/01/10(金)"_qs, u"1,300"_qs, u"2"_qs, u"1,300"_qs, u"<0>"_qs});
    // Each outside text of the request gets a markup character: a bracket, an ampersand, a quote
    // or a comment end.
    request.summaryCaptions[1] = u"お支払金額 <合計>"_qs;
    request.sourceFileName = u"202501meisai&.csv"_qs;
    request.programFileName = u"quillmark-->"_qs;
    request.iconPath = u"/tmp/q\"x&y.ico"_qs;
    request.computerName = u"PC<1>"_qs;
    request.userName = u"\"a&b\""_qs;
    compareWithGolden(pageLines(request), u"details_escaped.html"_qs);
}

void TestPrintPage::columnZeroHeading_data() {
    QTest::addColumn<QString>("summaryCaption");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("summaryHeading");

    // The main heading is column 0's caption cut at the index of the summary caption's half-width
    // bracket, then trimmed and escaped; the summary heading is the text before that bracket,
    // trimmed. Here the bracket sits at index 8, after seven characters and a blank, so the
    // caption keeps its first eight characters.
    QTest::newRow("cut at the summary's bracket")
        << summaryCount3 << u"利用者の氏名と部署とカード番号"_qs << u"利用者の氏名と部"_qs
        << u"今回のお支払日"_qs;
    QTest::newRow("shorter caption whole")
        << summaryCount3 << u"利用者"_qs << u"利用者"_qs << u"今回のお支払日"_qs;
    // The bracket is at index 7. The caption's first seven characters trim to <a>, and the summary
    // part loses its blank; both are then escaped.
    QTest::newRow("blanks trimmed, then escaped")
        << u"a<c&ef (2)"_qs << u" <a>   xyz"_qs << u"&lt;a&gt;"_qs << u"a&lt;c&amp;ef"_qs;
    // With no half-width bracket, or with one at index 0, both headings are empty; a full-width
    // bracket does not count as one.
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
    const QStringList lines = pageLines(request);
    const QString cell = u"<td align=\"center\">"_qs;
    // The main heading is a single centred cell, even though the column is left-aligned.
    QCOMPARE(mainHeadings(lines), QStringList{cell + heading + u"</td>"_qs});
    // Two lines after the first <thead>, past its <tr>, is the summary table's first heading cell.
    QCOMPARE(lines.value(lines.indexOf(u"<thead>"_qs) + 2), cell + summaryHeading + u"</td>"_qs);
}

// A column-0 mark that is neither 0 nor -1 prints the heading but none of the column's cells.
void TestPrintPage::columnZeroMarkOtherThanZero() {
    // Print mark 1 on column 0 and sort mark 1 on the day column. The day-1 rows subtotal 5 + 6 =
    // 11, the total is 18 and the average is 18 / 3 = 6, and the labels go in the day column
    // because column 0 prints no cells.
    QList<ReportColumn> columns = {column(u"利用者"_qs, Qt::AlignLeft, 0, 1),
                                   column(u"利用日"_qs, Qt::AlignHCenter, 1),
                                   column(u"利用金額"_qs, Qt::AlignRight)};
    const auto list = makeList(columns, {{u"本人"_qs, u"1"_qs, u"5"_qs},
                                         {u"本人"_qs, u"1"_qs, u"6"_qs},
                                         {u"本人"_qs, u"2"_qs, u"7"_qs}});
    const QStringList lines = pageLines(detailsRequest(*list, {}));
    QCOMPARE(mainHeadings(lines).size(), 3);
    QCOMPARE(mainTableRows(lines),
             (QStringList{u"C:1|R:5"_qs, u"C:1|R:6"_qs, u"C:小計 (2)|R:(11)"_qs, u"C:2|R:7"_qs,
                          u"C:合計 (3)|R:18"_qs, u"C:平均 (3)|R:6"_qs}));
}

// With no summary row for the statement the summary table keeps its headings and no row.
void TestPrintPage::noSummaryRow() {
    const auto list = threeColumns(Qt::AlignHCenter, {{u"本人"_qs, u"1"_qs, u"5"_qs}});
    const QStringList lines = pageLines(detailsRequest(*list, {}));
    // The first tbody belongs to the summary table. The line two above it closes the heading row,
    // and the body closes with no row inside.
    const qsizetype body = lines.indexOf(u"<tbody>"_qs);
    QCOMPARE(lines.value(body - 2), u"</tr>"_qs);
    QCOMPARE(lines.mid(body, 4),
             (QStringList{u"<tbody>"_qs, u"</tbody>"_qs, u"</table>"_qs, u"</div>"_qs}));
}

void TestPrintPage::emptyListGivesNoPage() {
    const auto list = makeList(detailColumns(), {});
    QVERIFY(pageLines(detailsRequest(*list, {})).isEmpty());
    PrintRequest noList = detailsRequest(*list, {});
    noList.list = nullptr;
    QVERIFY(pageLines(noList).isEmpty());
}

void TestPrintPage::encoding() {
    // UTF-8 led by a byte-order mark, every line ended by CR LF, line breaks inside texts kept.
    const auto list = threeColumns(
        Qt::AlignLeft, {{u"a\r\nb"_qs, u"Ｃ\nガ\r\n"_qs, u"1"_qs}, {u"本人"_qs, u"x"_qs, u"2"_qs}});
    // halfWidth converts the left-aligned column 1, and the summary row has only two values for
    // five captions.
    PrintRequest request = detailsRequest(*list, {u"2025/01/10(金)"_qs, u"3"_qs});
    request.halfWidth = true;
    const QByteArray bytes = printPageBytes(request);
    // Column 1's lone LF stays inside the line and its trailing CR LF becomes <br>, while the
    // cell's line itself ends in CR LF.
    QVERIFY(bytes.contains("<td align=\"left\">C\n\xEF\xBD\xB6\xEF\xBE\x9E<br></td>\r\n"));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<"));
    QVERIFY(bytes.endsWith(">\r\n"));
    // An empty list gives no bytes at all, not even the byte-order mark.
    QVERIFY(printPageBytes(detailsRequest(*makeList(detailColumns(), {}), {})).isEmpty());
}

QTEST_GUILESS_MAIN(TestPrintPage)
#include "tst_printpage.moc"
