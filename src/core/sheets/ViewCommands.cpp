/*
 * Carries out the user's list and tab actions on the workspace and the view state. The sort state
 * of each list is stored as a signed column number, and header marks are redrawn from it. Each
 * detail list's tick changes recount that sheet's totals and reselect its ticked rows. Summary
 * actions bring up, follow or remove a statement's sheet and row. Display options are copied,
 * changed and written back, and the three background options are kept mutually exclusive.
 */
#include "core/sheets/ViewCommands.h"

#include "core/sheets/Columns.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "core/text/AmountText.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A header click: the same column again reverses the order, another column sorts ascending.
int nextSortState(int state, int column) {
    // The state is ±(column+1): positive means ascending, negative descending, and 0 unsorted.
    // State 3 clicked on column 2 gives -3, and clicked on column 0 gives 1; the result is never
    // 0.
    return std::abs(state) == column + 1 ? -state : column + 1;
}

void markSortColumn(ReportList& list, int state) {
    // Every column's mark is reset to empty; only the sorted column then gets 1 (ascending) or 2
    // (descending).
    for (int c = 0; c < list.columnCount(); ++c)
        list.setImageIndex(c, 0);
    if (state != 0)
        list.setImageIndex(std::abs(state) - 1, state > 0 ? 1 : 2);
}

} // namespace

ViewCommands::ViewCommands(ViewState& view) : m_view(view), m_ws(view.workspace()) {
    for (int number = 1; number <= m_ws.pageCount(); ++number)
        followTicks(number);
    connect(&m_ws, &Workspace::sheetCreated, this, &ViewCommands::followTicks);
}

void ViewCommands::followTicks(int sheet) {
    connect(&m_ws.details(sheet), &ReportList::tickChanged, this,
            [this, sheet] { recountTotals(sheet); });
}

QString ViewCommands::totalsText(qint64 useCount, qint64 useSum, qint64 payCount, qint64 paySum) {
    return ReaderTexts::totalsPanel.arg(groupedNumber(useCount), groupedNumber(useSum),
                                        groupedNumber(payCount), groupedNumber(paySum));
}

void ViewCommands::sortDetailsByColumn(int sheet, int column) {
    const int state = nextSortState(m_view.ListViewSortCol1(), column);
    m_view.setListViewSortCol1(state);
    ReportList& list = m_ws.details(sheet);
    markSortColumn(list, state);
    const int sortColumn = std::abs(state) - 1;
    list.sortBy(sortColumn, detailColumnKind(sortColumn), state < 0);
}

void ViewCommands::recountTotals(int sheet) {
    // Every sheet's totals follow its own ticks, however they arrived: ticks restored to a sheet
    // not on screen must read right when it is shown.
    ReportList& list = m_ws.details(sheet);
    qint64 useCount = 0, useSum = 0, payCount = 0, paySum = 0;
    for (int row = 0; row < list.rows(); ++row) {
        if (!list.isChecked(row))
            continue;
        // An empty amount is neither counted nor summed.
        const QStringView use = list.text(row, DetailColumns::useAmount);
        if (!use.isEmpty()) {
            ++useCount;
            useSum += AmountToInt(use);
        }
        const QStringView pay = list.text(row, DetailColumns::payAmount);
        if (!pay.isEmpty()) {
            ++payCount;
            paySum += AmountToInt(pay);
        }
    }
    // After each recount the selection becomes the ticked rows.
    list.selectTicked();
    m_ws.setTotalsText(sheet, totalsText(useCount, useSum, payCount, paySum));
}

void ViewCommands::flipFirstSelectedTick(int sheet) {
    ReportList& list = m_ws.details(sheet);
    const int row = list.firstSelectedRow();
    if (row >= 0)
        list.setChecked(row, !list.isChecked(row));
}

void ViewCommands::flipSelectedTicks(int sheet) {
    m_ws.details(sheet).flipSelectedTicks();
}

void ViewCommands::tickAllLines(bool checked) {
    const int sheet = m_view.activeSheet();
    if (sheet == 0)
        return;
    m_ws.setAllItemsChecked(sheet, checked);
}

void ViewCommands::sortSummaryByColumn(int column) {
    const int state = nextSortState(m_view.ListViewSortCol0(), column);
    m_view.setListViewSortCol0(state);
    ReportList& summary = m_ws.summary();
    markSortColumn(summary, state);
    const int sortColumn = std::abs(state) - 1;
    const int selected = m_view.selectedSummaryRow();
    // Sorting moves rows, so the selected row is remembered by its first-column text and searched
    // for afterwards. When several rows share that text, the first one wins.
    const QString selectedDate = selected >= 0 ? summary.text(selected, 0).toString() : QString();
    summary.sortBy(sortColumn, summaryColumnKind(sortColumn), state < 0);
    // The selection moves with its row.
    if (selected >= 0) {
        for (int row = 0; row < summary.rows(); ++row) {
            if (summary.text(row, 0) == selectedDate) {
                m_view.setSelectedSummaryRow(row);
                break;
            }
        }
    }
}

void ViewCommands::bringUpSelectedStatement() {
    const int row = m_view.selectedSummaryRow();
    if (row < 0 || row >= m_ws.summary().rows())
        return;
    const QString name = sheetCaptionOf(m_ws.summary().text(row, SummaryColumns::payDate));
    // Every shown sheet of that name in turn: the last one stays active. A removed statement's
    // sheet is hidden and is not brought back as an empty page.
    for (int number : m_ws.pageOrder()) {
        if (m_ws.sheet(number).visible && m_ws.sheet(number).caption == name)
            m_view.setActiveSheet(number);
    }
    const int active = m_view.activeSheet();
    if (active == 0)
        return;
    // Counts and printing are updated only when some sheet ended up active.
    refreshActiveSheetCounts();
    m_ws.setPrintEnabled(active, true);
}

void ViewCommands::refreshActiveSheetCounts() {
    const int active = m_view.activeSheet();
    const StatementSheet& sheet = m_ws.sheet(active);
    m_ws.setAllItems(active, ReaderTexts::allItemsCaption.arg(groupedNumber(sheet.details->rows())),
                     sheet.allItemsEnabled);
    m_view.setStatusText(fileNamePart(sheet.hint));
}

void ViewCommands::followActiveSheet() {
    const int active = m_view.activeSheet();
    if (active == 0)
        return;
    m_view.setSelectedSummaryRow(summaryRowOf(m_ws.summary(), m_ws.sheet(active).caption));
    refreshActiveSheetCounts();
    // Only the stored sign flips and nothing is re-sorted, so the next header click on the same
    // column gives the direction stored before this flip.
    m_view.setListViewSortCol1(-m_view.ListViewSortCol1());
}

void ViewCommands::removeStatement(bool openedOnSummary) {
    // The statement goes with its own row and its own sheet: on the summary list the row the
    // menu was opened on (a right click selects without bringing up its sheet), elsewhere the
    // active sheet.
    int row = -1;
    int sheet = 0;
    if (openedOnSummary) {
        row = m_view.selectedSummaryRow();
        if (row < 0 || row >= m_ws.summary().rows())
            return;
        // If no sheet belongs to the row, only the row is removed below.
        sheet = m_ws.sheetOfSummaryRow(row);
    } else {
        sheet = m_view.activeSheet();
        if (sheet == 0)
            return;
        // Brings the summary selection and counts in line with the active sheet before looking up
        // its row.
        followActiveSheet();
        row = m_ws.summaryRowOfStatement(sheet);
        if (row < 0)
            return;
    }
    m_ws.summary().removeRowAt(row);
    // The removed row's index no longer names it, so the selection is cleared.
    m_view.setSelectedSummaryRow(-1);
    if (sheet > 0)
        m_view.removeSheet(sheet);
}

void ViewCommands::setOption(bool DisplayOptions::*option, bool value) {
    // The three background options go through chooseBackground, since ticking one unticks the
    // others.
    if (option == &DisplayOptions::cbAlterItem1 || option == &DisplayOptions::cbAlterColumn1 ||
        option == &DisplayOptions::cbGridLine1) {
        chooseBackground(option, value);
        return;
    }
    DisplayOptions options = m_ws.options();
    options.*option = value;
    m_ws.setOptions(options);
}

void ViewCommands::chooseBackground(bool DisplayOptions::*box, bool checked) {
    DisplayOptions options = m_ws.options();
    // Ticking one option clears all three first; unticking changes only that one.
    if (checked)
        options.cbAlterItem1 = options.cbAlterColumn1 = options.cbGridLine1 = false;
    options.*box = checked;
    m_ws.setOptions(options);
}
