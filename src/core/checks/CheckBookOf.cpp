/*
 * Fills a CheckBook from the workspace's tabs in tab order; a sheet without a file hint or a
 * payment date is left out.
 */
#include "core/checks/CheckBookOf.h"

#include "core/sheets/Workspace.h"

void addSheet(CheckBook& book, const Workspace& workspace, int sheet) {
    const StatementSheet& page = workspace.sheet(sheet);
    if (page.hint.isEmpty() || page.payDate.isEmpty())
        return;
    book.add({sheet, page.hint, page.caption, page.payDate}, *page.details);
}

CheckBook checkBookOf(const Workspace& workspace) {
    CheckBook book;
    for (const int sheet : workspace.pageOrder())
        addSheet(book, workspace, sheet);
    return book;
}
