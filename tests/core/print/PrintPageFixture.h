/*
 * Builds the lists, requests and page readers the print-page tests share. makeList turns rows of
 * texts into a ReportList, and detailsRequest wraps that list in a PrintRequest whose outside
 * texts and times are fixed, so the golden pages stay the same byte for byte. pageLines runs
 * printPageBytes and splits its bytes into lines. compareWithGolden checks those lines against a
 * golden file, while mainTableRows and mainHeadings cut them down to the main table. The request
 * points at its list, so the list must outlive the request.
 */
#pragma once

#include "core/print/PrintPage.h"
#include "core/sheets/ReportList.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace PrintPageFixture {

using Texts = QList<QStringList>;

// The sort mark goes into imageIndex and the print mark into tag. The tests use 1 or 2 for a
// sorted column and a tag of -1 to leave a column out of the page.
ReportColumn column(const QString& caption, Qt::Alignment alignment, int sortMark = 0,
                    int printMark = 0) {
    ReportColumn result{caption, alignment};
    result.imageIndex = sortMark;
    result.tag = printMark;
    return result;
}

// Twelve columns in the order detail() fills a row: index 2 is the day, 3 the merchant, 4 the
// usage amount and 8 the payment amount.
inline QList<ReportColumn> detailColumns() {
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
inline QList<ReportColumn> chosenDetailColumns() {
    QList<ReportColumn> columns = detailColumns();
    // Leaves out 5, 6, 7, 9, 10 and 11, so columns 0 to 4 and the payment amount at 8 stay
    // printed.
    for (int c : {5, 6, 7, 9, 10, 11})
        columns[c].tag = -1;
    return columns;
}

// Summary captions that end in a count in half-width brackets; the column-0 heading tests expect
// the heading to be cut at that bracket.
const QString summaryCount3 = u"今回のお支払日 (3)"_qs;
const QString summaryCount1 = u"今回のお支払日 (1)"_qs;

inline std::unique_ptr<ReportList> makeList(const QList<ReportColumn>& columns, const Texts& rows) {
    auto list = std::make_unique<ReportList>(columns, true);
    for (const QStringList& texts : rows) {
        // appendRow takes the first text and returns the row's index. An empty text list still
        // makes a row, because value(0) yields an empty string.
        const int row = list->appendRow(texts.value(0));
        for (qsizetype i = 1; i < texts.size(); ++i)
            list->appendText(row, texts[i]);
    }
    return list;
}

inline QStringList detail(const QString& user, const QString& day, const QString& merchant,
                          const QString& amount, const QString& payment,
                          const QString& kind = u"1回"_qs, const QString& instalment = {},
                          const QString& correction = {}, const QString& note = {}) {
    // The payment amount lands at index 8 although it is the fifth argument. The category and the
    // domestic mark are fixed, and the last column stays empty.
    return {user,       u"ショッピング"_qs, day,     merchant,   amount, kind,
            instalment, correction,         payment, u"国内"_qs, note,   {}};
}

// Six lines of a month, in the order of their day: 1, 1, 2, 3, 3, 3.
inline Texts monthByDay() {
    // The payment amounts add up to 8,790 (600 + 800 + 3,990 + 2,500 + 1,200 - 300), the figure
    // the golden pages' summary row uses.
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

inline PrintRequest detailsRequest(const ReportList& list, const QStringList& summaryRow) {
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

inline QStringList readGolden(const QString& name) {
    QFile file(QStringLiteral(QUILLMARK_GOLDEN_DIR "/") + name);
    // An unreadable file gives one line that names it, so the comparison fails and shows that
    // name.
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot read "_qs + file.fileName()};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Drops the empty element a final newline leaves, so a golden file may end like any text file.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The page the program writes, as its lines without their CR LF; none when there is no page.
inline QStringList pageLines(const PrintRequest& request) {
    const QByteArray bytes = printPageBytes(request);
    if (bytes.isEmpty())
        return {};
    // After the byte-order mark.
    QStringList lines = QString::fromUtf8(bytes.sliced(3)).split(u"\r\n"_qs);
    // The page ends with CR LF, so the split leaves an empty last element. Only CR LF splits
    // lines; a lone LF inside a cell stays within its line.
    lines.removeLast();
    return lines;
}

// Line by line, showing the first difference with a few lines around it.
inline void compareWithGolden(const QStringList& actual, const QString& name) {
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
    // Shows two lines before the first difference and three after it, numbered from 1; a
    // difference at index 5 lists indexes 3 to 8.
    for (qsizetype i = std::max<qsizetype>(0, first - 2); i < first + 4; ++i) {
        // Lines that differ, or exist on one side only, are marked - for expected and + for
        // actual; equal lines appear once.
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
inline QStringList mainTableRows(const QStringList& lines) {
    // The main table is the page's last tbody; the summary table's tbody comes earlier.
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
            // At most one of these openings matches a line. For example, <td
            // align="right">1,200</td> becomes R:1,200 once the closing tag is chopped below.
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

inline QStringList mainHeadings(const QStringList& lines) {
    // The main table's heading cells, one per line, between its <thead> and </thead>.
    const qsizetype head = lines.lastIndexOf(u"<thead>"_qs);
    const qsizetype end = lines.lastIndexOf(u"</thead>"_qs);
    return lines.mid(head + 1, end - head - 1);
}

// A list of three columns for the rules of one column: the caption, the column under test
// and an amount.
inline std::unique_ptr<ReportList> threeColumns(Qt::Alignment alignment, const Texts& rows,
                                                int sortMark = 0, int printMark = 0) {
    // Column 1 carries the alignment and marks under test. Column 0 is the caption cell, and
    // column 2 is a right-aligned amount that the totals and subtotals add up.
    return makeList({column(u"利用者"_qs, Qt::AlignLeft),
                     column(u"利用日"_qs, alignment, sortMark, printMark),
                     column(u"利用金額"_qs, Qt::AlignRight)},
                    rows);
}

} // namespace PrintPageFixture
