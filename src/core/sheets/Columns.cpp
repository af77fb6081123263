/*
 * Holds the fixed column tables of the detail and summary lists and turns them into the lists'
 * columns. The lookups index those tables directly, so a column must lie between 0 and the table's
 * count minus one. It also links a summary row's payment date to the caption of a statement's
 * sheet, matching on year and month alone.
 */
#include "core/sheets/Columns.h"

#include <array>

namespace {

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment right = Qt::AlignRight;
constexpr Qt::Alignment centre = Qt::AlignHCenter;

using Kind = CompareKind;

// Each entry gives the caption, the alignment, the sort kind, whether the totals sum it, the
// starting width and whether its width is fitted; the first column alone is not fitted.
constexpr std::array<ColumnSpec, DetailColumns::count> detailColumns{{
    {u"利用者", left, Kind::Locale, false, 50, false},
    {u"カテゴリ", left, Kind::CodeUnit, false, 50, true},
    {u"利用日", centre, Kind::CodeUnit, false, 50, true},
    {u"利用先", left, Kind::CodeUnit, false, 50, true},
    {u"利用金額", right, Kind::Number, true, 50, true},
    {u"支払区分", centre, Kind::CodeUnit, false, 50, true},
    {u"今回回数", centre, Kind::CodeUnit, false, 50, true},
    {u"訂正サイン", centre, Kind::CodeUnit, false, 50, true},
    {u"支払金額", right, Kind::Number, true, 50, true},
    {u"国内海外", centre, Kind::CodeUnit, false, 50, true},
    {u"摘要", left, Kind::CodeUnit, false, 50, true},
    {u"備考", centre, Kind::CodeUnit, false, 50, true},
}};

constexpr std::array<ColumnSpec, SummaryColumns::count> summaryColumns{{
    {u"今回のお支払日", left, Kind::Locale, false, 166, false},
    {u"今回のお支払金額合計(￥)", right, Kind::Number, true, 163, false},
    {u"明細件数", right, Kind::Number, false, 50, false},
    {u"うち国内ご利用金額合計(￥)", right, Kind::Number, true, 160, false},
    {u"うち海外ご利用金額合計(￥)", right, Kind::Number, true, 163, false},
}};

// The captions are copied out of the UTF-16 literals into QStrings; each column keeps the table's
// width and fitted flag.
template <size_t N> QList<ReportColumn> reportColumns(const std::array<ColumnSpec, N>& specs) {
    QList<ReportColumn> columns;
    for (const ColumnSpec& spec : specs)
        columns.append(
            {QString::fromUtf16(spec.caption), spec.alignment, spec.width, spec.autoWidth});
    return columns;
}

} // namespace

const ColumnSpec& detailColumn(int column) {
    return detailColumns[size_t(column)];
}

const ColumnSpec& summaryColumn(int column) {
    return summaryColumns[size_t(column)];
}

QList<ReportColumn> detailReportColumns() {
    return reportColumns(detailColumns);
}

QList<ReportColumn> summaryReportColumns() {
    return reportColumns(summaryColumns);
}

CompareKind detailColumnKind(int column) {
    return detailColumn(column).order;
}

CompareKind summaryColumnKind(int column) {
    return summaryColumn(column).order;
}

// The key is built from the caption's first six characters: "202405meisai" gives "2024/05/", which
// matches a row dated "2024/05/27(...)". The first matching row is taken.
int summaryRowOf(const ReportList& summary, QStringView sheetCaption) {
    QString key = sheetCaption.left(4).toString();
    key += u'/';
    key += sheetCaption.mid(4, 2);
    key += u'/';
    for (int row = 0; row < summary.rows(); ++row) {
        if (summary.text(row, SummaryColumns::payDate).startsWith(key))
            return row;
    }
    return -1;
}

// The day is dropped: "2024/05/27(...)" gives "2024" + "05" + "meisai", "202405meisai", so every
// date of one month gives the same caption.
QString sheetCaptionOf(QStringView payDate) {
    QString caption = payDate.left(4).toString();
    caption += payDate.mid(5, 2);
    caption += u"meisai";
    return caption;
}
