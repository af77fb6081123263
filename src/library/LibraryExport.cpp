/*
 * Turns stored statements into export entries, each pointing into a ReportList of its rows that
 * the result owns.
 */
#include "library/LibraryExport.h"

#include "core/sheets/Columns.h"
#include "core/statement/RecordLayout.h"

#include <QDate>

StoredExport exportStatementsOf(std::vector<StoredStatement> stored) {
    StoredExport out;
    for (StoredStatement& statement : stored) {
        auto list = std::make_unique<ReportList>(detailReportColumns(), true);
        list->appendRows(std::move(statement.statement.rows));
        // The date is the first ten characters of the pay date read as yyyy/MM/dd, and is invalid
        // otherwise; an unreadable total counts as 0.
        out.statements.push_back(
            {statement.path,
             QDate::fromString(
                 statement.statement.summaryRow.value(SummaryColumns::payDate).left(10),
                 u"yyyy/MM/dd"),
             paymentAmount(statement.statement.summaryRow.value(SummaryColumns::total)).value_or(0),
             statement.key, list.get()});
        // The entry's pointer stays valid after this move, because only the unique_ptr moves and
        // the list itself stays where it is.
        out.lists.push_back(std::move(list));
    }
    return out;
}
