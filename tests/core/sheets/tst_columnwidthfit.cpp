/*
 * Checks the two column-fitting rules against a measure where each character costs 10 pixels and
 * each fullwidth ASCII form costs 20. Summary fitting reads only the top row and leaves columns
 * that row lacks alone; detail fitting reads every row. In both, a caption plus the header extra
 * can set a wider width. Further cases check that huge texts are measured as cut for display, that
 * only a few of many texts are measured, that a long list still yields its widest text wherever it
 * sits, and how ReportList cuts a text for showing.
 */
#include "core/sheets/ColumnWidthFit.h"
#include "core/sheets/ReportList.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Ten pixels a character, twenty a full-width one; a header section needs its caption and 40
// more (margins and mark).
class TenPixels : public TextMeasure {
public:
    // Records the longest text and the number of calls, so tests can tell what the fitter
    // measured. U+FF01 to U+FF5E, the fullwidth forms of ASCII, count twice.
    int width(QStringView text) const override {
        longest = std::max(longest, text.size());
        ++measured;
        return int(text.size() + std::count_if(text.cbegin(), text.cend(),
                                               [](QChar c) {
                                                   return c.unicode() >= 0xFF01 &&
                                                          c.unicode() <= 0xFF5E;
                                               })) *
               10;
    }
    int headerWidth(QStringView caption) const override { return width(caption) + headerExtra; }

    static constexpr int headerExtra = 40;
    // Mutable because width is a const member, and the tests hold the measure as const.
    mutable qsizetype longest = 0;
    mutable int measured = 0;
};

// Selects fitSummaryColumns or fitDetailColumns for a row of fits.
enum class Fit { Summary, Detail };

// A list of three columns, 7 pixels wide before the fitting.
std::unique_ptr<ReportList> listOf(const QStringList& captions, const QList<QStringList>& rows) {
    // Every column starts 7 pixels wide, so a width of 7 in a result means the column was left
    // untouched.
    QList<ReportColumn> columns;
    for (const QString& caption : captions)
        columns.append({caption, Qt::AlignLeft, 7, false, -1, 0});
    auto list = std::make_unique<ReportList>(columns, false);
    for (const QStringList& texts : rows) {
        // The first text opens the row and the rest fill the following columns, so a shorter row
        // leaves its later columns empty.
        const int row = list->appendRow(texts.first());
        for (const QString& text : texts.sliced(1))
            list->appendText(row, text);
    }
    return list;
}

QString repeated(qsizetype count) {
    return QString(count, u'x');
}

} // namespace

// Needed for QTest::addColumn<Fit> and QFETCH to carry the enum.
Q_DECLARE_METATYPE(Fit)

class ColumnWidthFitTest : public QObject {
    Q_OBJECT
private slots:
    void fits_data();
    void fits();
    void hugeTextsAreMeasuredByWhatShows();
    void fewTextsOfManyAreMeasured();
    void widestTextCountsAnywhereInALongList_data();
    void widestTextCountsAnywhereInALongList();
    void shownText_data();
    void shownText();
};

void ColumnWidthFitTest::fits_data() {
    QTest::addColumn<Fit>("fit");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<int>>("widths");

    // Summary widths traced: "dddddd" is 60 pixels and gives 84 (60 plus 24), while "e" and "f"
    // give 68. In the next case the first column gets 50, the header width of "a" (10 + 40).
    QTest::newRow("summary: first column, text and two margins")
        << Fit::Summary << QStringList{"a", "b", "c"} << QList<QStringList>{{"dddddd", "e", "f"}}
        << QList<int>{84, 68, 68};
    QTest::newRow("summary: the top row only")
        << Fit::Summary << QStringList{"a", "b", "c"}
        << QList<QStringList>{{"d", "e", "f"}, {"dddddddddd", "eeeeeeeeee", "ffffffffff"}}
        << QList<int>{50, 68, 68};
    // "aaaaaaa" needs 70 + 40 = 110 and "bbbbbb" 60 + 40 = 100, both more than the 68 the top
    // row's letters give.
    QTest::newRow("summary: a caption with its mark wider than the rule's width")
        << Fit::Summary << QStringList{"aaaaaaa", "bbbbbb", "c"}
        << QList<QStringList>{{"d", "e", "f"}} << QList<int>{110, 100, 68};
    QTest::newRow("summary: columns the top row lacks keep their width")
        << Fit::Summary << QStringList{"a", "b", "c"} << QList<QStringList>{{"d", "e"}}
        << QList<int>{50, 68, 7};
    // Detail widths add 36 to the widest text of the first column and 18 to the others: "dddd" 40
    // gives 76, "eeeee" 50 gives 68, "ffffff" 60 gives 78.
    QTest::newRow("detail: widest text of every row, no minimum")
        << Fit::Detail << QStringList{"a", "b", "c"}
        << QList<QStringList>{{"d", "eeeee", "f"}, {"dddd", "e", "ffffff"}}
        << QList<int>{76, 68, 78};
    // "ｄｄｄ" measures 60 against 40 for "dddd" and gives 96. In the last column, the caption "c" at
    // 10 + 40 = 50 beats "f" at 10 + 18.
    QTest::newRow("detail: a full-width text wider than a longer plain one")
        << Fit::Detail << QStringList{"a", "b", "c"}
        << QList<QStringList>{{"dddd", "eeeee", "f"}, {"ｄｄｄ", "ｅｅ", "f"}}
        << QList<int>{96, 68, 50};
    // Nine and eight letters plus the header extra give 130 and 120.
    QTest::newRow("detail: caption with its mark wider than every text")
        << Fit::Detail << QStringList{"aaaaaaaaa", "bbbbbbbb", "c"}
        << QList<QStringList>{{"d", "e", "f"}} << QList<int>{130, 120, 50};
    QTest::newRow("detail: an empty list keeps its widths")
        << Fit::Detail << QStringList{"a", "b", "c"} << QList<QStringList>{} << QList<int>{7, 7, 7};
}

void ColumnWidthFitTest::fits() {
    QFETCH(Fit, fit);
    QFETCH(QStringList, captions);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, widths);
    const auto list = listOf(captions, rows);
    const TenPixels measure;
    if (fit == Fit::Summary)
        fitSummaryColumns(*list, measure);
    else
        fitDetailColumns(*list, measure);
    QList<int> fitted;
    for (const ReportColumn& column : list->columns())
        fitted.append(column.width);
    QCOMPARE(fitted, widths);
}

// A field of megabytes is measured as the list shows it: its start and "…".
void ColumnWidthFitTest::hugeTextsAreMeasuredByWhatShows() {
    // Five million characters. The second row's extra "y" must not change the width, because both
    // texts are cut to the same shown text.
    const QString huge = repeated(5'000'000);
    const auto list = listOf({repeated(20'000), "b"}, {{"a", huge}, {"a", huge + "y"}});
    const TenPixels measure;
    fitDetailColumns(*list, measure);
    // No measured text is longer than shownLength characters plus the ellipsis. The
    // 20,000-character caption is cut the same way, while the list's own text stays whole.
    QVERIFY(measure.longest <= ReportList::shownLength + 1);
    QCOMPARE(list->column(1).width, int(ReportList::shownLength + 1) * 10 + 18);
    QCOMPARE(list->column(0).width, int(ReportList::shownLength + 1) * 10 + TenPixels::headerExtra);
    QCOMPARE(list->text(0, 1).size(), huge.size());
}

// A column of thousands of distinct amounts is fitted by measuring the longest few.
void ColumnWidthFitTest::fewTextsOfManyAreMeasured() {
    QList<QStringList> rows;
    // 7919 shares no factor with 100,000, so the 5000 numbers are distinct and at most five digits
    // wide, giving 5 × 10 + 36.
    for (int i = 0; i < 5000; ++i)
        rows.append({QString::number(i * 7919 % 100'000)});
    const auto list = listOf({"a"}, rows);
    const TenPixels measure;
    fitDetailColumns(*list, measure);
    QCOMPARE(list->column(0).width, 5 * 10 + 36);
    // Fewer than 40 calls for 5000 texts shows that only a few of the longest are measured.
    QVERIFY2(measure.measured < 40, qPrintable(QString::number(measure.measured)));
}

// A long list is passed over in parts side by side.
void ColumnWidthFitTest::widestTextCountsAnywhereInALongList_data() {
    QTest::addColumn<int>("at");
    QTest::newRow("first row") << 0;
    // The one fullwidth text sits at the first row, at the first row of the second half, or at the
    // last row; in each place it must still set the width.
    QTest::newRow("first row of the second half") << 30'000;
    QTest::newRow("last row") << 59'999;
}

void ColumnWidthFitTest::widestTextCountsAnywhereInALongList() {
    QFETCH(int, at);
    QList<QStringList> rows;
    for (int i = 0; i < 60'000; ++i)
        rows.append({QString::number(i % 100'000), i == at ? u"ＷＩＤＥ"_qs : u"wide"_qs});
    const auto list = listOf({"a", "b"}, rows);
    const TenPixels measure;
    fitDetailColumns(*list, measure);
    // "ＷＩＤＥ" is four fullwidth letters, 80 pixels, plus 18; "wide" alone would give 40 plus 18.
    QCOMPARE(list->column(1).width, 8 * 10 + 18);
}

void ColumnWidthFitTest::shownText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A text of exactly shownLength characters is shown whole; one more character cuts it to
    // shownLength and adds U+2026.
    const QString full = repeated(ReportList::shownLength);
    const QString face = QStringLiteral("\U0001F600");
    QTest::newRow("short") << QStringLiteral("ローソン") << QStringLiteral("ローソン");
    QTest::newRow("just fits") << full << full;
    QTest::newRow("one more") << full + "y" << full + QChar(0x2026);
    // The emoji is a surrogate pair that would straddle the cut, so both halves are dropped, and
    // the result keeps one code unit fewer before the ellipsis.
    QTest::newRow("a pair across the cut stays whole")
        << full.left(ReportList::shownLength - 1) + face + "y"
        << full.left(ReportList::shownLength - 1) + QChar(0x2026);
}

void ColumnWidthFitTest::shownText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ReportList::shownText(text), shown);
}

// No QApplication is created; the measure is the test's own, so no font is needed.
QTEST_APPLESS_MAIN(ColumnWidthFitTest)
#include "tst_columnwidthfit.moc"
