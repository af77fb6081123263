/*
 * Builds a CheckBook from the workspace's sheets in page order, reading each sheet's rows through
 * an accessor into its details list.
 */
#include "core/checks/WorkspaceBook.h"

#include "core/sheets/Workspace.h"

void addSheet(CheckBook& book, const Workspace& workspace, int sheet) {
    const StatementSheet& page = workspace.sheet(sheet);
    // A sheet lacking either a hint or a pay date is left out of the book, so no check sees it.
    if (page.hint.isEmpty() || page.payDate.isEmpty())
        return;
    const ReportList& details = *page.details;
    book.add(sheet, page.hint, page.caption, page.payDate, details.rows(),
             [&](int row) -> const ReportRow& { return details.row(row); });
}

CheckBook checkBookOf(const Workspace& workspace) {
    CheckBook book;
    for (const int sheet : workspace.pageOrder())
        addSheet(book, workspace, sheet);
    return book;
}
