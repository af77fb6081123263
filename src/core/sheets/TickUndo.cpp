/*
 * Turns each ticksSet report of a sheet's detail list into an undo step. The step keeps the sheet
 * number, the statement path and the file lines of the rows. Undoing or redoing sets those lines'
 * ticks through setLinesChecked. Sheets that exist at construction are watched, and so are sheets
 * created later.
 */
#include "core/sheets/TickUndo.h"

#include "core/sheets/UndoSteps.h"
#include "core/sheets/Workspace.h"

TickUndo::TickUndo(Workspace& workspace, UndoSteps& steps, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_steps(steps) {
    // Sheets are numbered from 1 through pageCount.
    for (int sheet = 1; sheet <= workspace.pageCount(); ++sheet)
        watchSheet(sheet);
    connect(&workspace, &Workspace::sheetCreated, this, &TickUndo::watchSheet);
}

void TickUndo::watchSheet(int sheet) {
    connect(&m_workspace.details(sheet), &ReportList::ticksSet, this,
            [this, sheet](const std::vector<int>& rows, bool checked) {
                record(sheet, rows, checked);
            });
}

void TickUndo::record(int sheet, const std::vector<int>& rows, bool checked) {
    // setLinesChecked reports its change as the user's, so without this check taking a step back
    // would record a new step and clear the redo list.
    if (m_steps.replaying())
        return;
    // By their lines in the file: the list may be sorted otherwise when the step is taken back.
    const ReportList& details = m_workspace.details(sheet);
    std::vector<int> lines;
    lines.reserve(rows.size());
    for (const int row : rows)
        lines.push_back(details.row(row).line);
    // setLines compares this path, so a step stays tied to the statement it was made on if the
    // sheet number later shows another one.
    const QString path = m_workspace.sheet(sheet).hint;
    m_steps.record(
        {[this, sheet, path, lines, checked] { return setLines(sheet, path, lines, !checked); },
         [this, sheet, path, lines, checked] { return setLines(sheet, path, lines, checked); }});
}

bool TickUndo::setLines(int sheet, const QString& path, const std::vector<int>& lines,
                        bool checked) {
    const StatementSheet& shown = m_workspace.sheet(sheet);
    // False makes UndoSteps forget this step and try the next one.
    if (!shown.visible || shown.hint != path)
        return false;
    m_workspace.details(sheet).setLinesChecked(lines, checked);
    return true;
}
