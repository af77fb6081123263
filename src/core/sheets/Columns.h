#pragma once

#include "core/sheets/ListComparisons.h"
#include "core/sheets/ReportList.h"
#include "core/statement/RecordLayout.h"

#include <QStringView>

// The columns of the lists, in one table each (Columns.cpp), in the order of RecordLayout.h. A
// column added to a table is read, shown, sorted, totalled and printed from there.
struct ColumnSpec {
    const char16_t* caption;
    Qt::Alignment alignment;
    CompareKind order;
    bool amount; // summed by the totals
    int width;
    bool autoWidth;
};

const ColumnSpec& detailColumn(int column);
const ColumnSpec& summaryColumn(int column);
QList<ReportColumn> detailReportColumns();
QList<ReportColumn> summaryReportColumns();
CompareKind detailColumnKind(int column);
CompareKind summaryColumnKind(int column);

// The summary row of a statement's sheet: its caption "yyyymm..." against the row's payment date
// "yyyy/mm/dd(aaa)". -1 when there is none.
int summaryRowOf(const ReportList& summary, QStringView sheetCaption);
// The caption of the sheets of the statements paid on a summary row's date: "yyyymmmeisai".
QString sheetCaptionOf(QStringView payDate);
