/*
 * Holds the view's state: the active sheet, the selected summary row and the status text. Each
 * setter emits a signal for the window to follow. setActiveSheet emits only on a real change,
 * while the other setters always emit.
 */
#include "core/sheets/ViewState.h"

#include "core/sheets/Workspace.h"

#include <algorithm>

ViewState::ViewState(Workspace& workspace, QObject* parent)
    : QObject(parent), m_workspace(workspace) {}

void ViewState::setActiveSheet(int number) {
    if (number == m_activeSheet)
        return;
    m_activeSheet = number;
    emit activeSheetChanged(number);
}

int ViewState::prepareSheetFor(const QString& path) {
    // The sheet becomes active before it is named after the file.
    const int number = m_workspace.sheetForNextFile();
    setActiveSheet(number);
    m_workspace.nameSheetAfter(number, path);
    return number;
}

void ViewState::removeSheet(int number) {
    const std::vector<int> before = m_workspace.visibleSheets();
    // The removed sheet's place among the visible sheets; it equals their count if the sheet was
    // not visible.
    const auto place = std::find(before.begin(), before.end(), number) - before.begin();
    m_workspace.removeSheet(number);
    if (number != m_activeSheet)
        return;
    const std::vector<int> after = m_workspace.visibleSheets();
    if (after.empty())
        setActiveSheet(0);
    else
        setActiveSheet(after[size_t(std::min<qsizetype>(place, qsizetype(after.size()) - 1))]);
}

void ViewState::setSelectedSummaryRow(int row) {
    m_selectedSummaryRow = row;
    emit summarySelectionChanged(row);
}

void ViewState::selectLastSummaryRowOfMany() {
    const int rows = m_workspace.summary().rows();
    // A single row is left unselected.
    if (rows >= 2)
        setSelectedSummaryRow(rows - 1);
}

void ViewState::setStatusText(const QString& text) {
    m_statusText = text;
    emit statusTextChanged(text);
}
