/*
 * Decides what the context menu offers where it was opened, and runs its commands. setOpenedOn()
 * records the widget; prepare() classifies it, sets m_onSummary and enables the items through
 * menuEnabling(). The commands then act on the summary or on the active sheet's list.
 * fitColumnWidths and exportStatements use m_onSummary from prepare(), while chooseColumnsToPrint
 * compares m_component afresh. createDialogs() must run before chooseColumnsToPrint() or
 * showSourceText(), which use Form3 and Form2.
 */
#include "gui/ContextMenu.h"

#include "core/print/ColumnChoice.h"
#include "core/reports/ExportDocument.h"
#include "core/sheets/ColumnWidthFit.h"
#include "core/sheets/MenuRules.h"
#include "core/statement/SourceText.h"
#include "core/text/NumberText.h"
#include "core/text/TextDialogTexts.h"
#include "gui/CardHolderWidth.h"
#include "gui/ExportCommand.h"
#include "gui/FontTextMeasure.h"
#include "gui/FormServices.h"
#include "gui/ReportListView.h"
#include "gui/SheetPages.h"
#include "gui/StatementMenu.h"
#include "gui/TForm2.h"
#include "gui/TForm3.h"
#include "gui/WindowModel.h"
#include "library/StatementKey.h"
#include "linux/CalculatorProgram.h"
#include "services/Dialogs.h"
#include "services/Shell.h"

#include <QMainWindow>

#include <algorithm>

ContextMenu::ContextMenu(QMainWindow& window, ReportListView* summary, ReportListView* designList,
                         const SheetPages& pages, WindowModel& model, const FormServices& services)
    : QObject(&window), m_window(window), m_summary(summary), m_designList(designList),
      m_pages(pages), m_model(model), m_services(services), m_menu(new StatementMenu(&window)) {
    // Export-all always takes every visible sheet, wherever the menu was opened.
    connect(m_menu->pmExportAll1, &QAction::triggered, this, &ContextMenu::exportEveryStatement);
}

void ContextMenu::createDialogs() {
    // Both dialogs are parented to the window, which deletes them; Form3 works on the view's
    // column choice.
    Form2 = new TForm2(&m_window);
    Form3 = new TForm3(&m_window, m_model.view.columnChoice());
}

void ContextMenu::prepare() {
    const MenuOpenedOn openedOn = m_component == m_summary      ? MenuOpenedOn::SummaryList
                                  : m_component == m_designList ? MenuOpenedOn::DesignDetailList
                                                                : MenuOpenedOn::Elsewhere;
    m_onSummary = openedOn == MenuOpenedOn::SummaryList;
    const MenuEnabling enabling = menuEnabling(m_model.workspace, openedOn);
    // Every item first gets enabling.items. The three lines after the loop override it, so they
    // must stay after it; loading a CSV is always enabled.
    for (QAction* action : m_menu->actions())
        action->setEnabled(enabling.items);
    m_menu->pmLoadCsv1->setEnabled(true);
    m_menu->pmPrintView1->setEnabled(enabling.monthDetails);
    m_menu->pmShowCsv1->setEnabled(enabling.sourceCsv);
}

bool ContextMenu::openedOnSummary() const {
    return m_component == m_summary;
}

namespace {

// A long card holder's name would take the room of the amounts.
void fitDetailsKeepingTheCardHolderNarrow(ReportList& list, const ReportListView& view) {
    const FontTextMeasure measure(view);
    fitDetailColumns(list, measure);
    if (list.columnCount() == 0)
        return;
    // The cap is the larger of the header's width and eight characters' width, so the header is
    // never cut: with a header of 50 and a cap of 120, a column of 200 becomes 120, and one of 90
    // stays 90.
    const int most = std::max(measure.headerWidth(ReportList::shownText(list.column(0).caption)),
                              cardHolderColumnWidth(view.fontMetrics()));
    if (list.column(0).width > most)
        list.setWidth(0, most);
}

} // namespace

void ContextMenu::fitColumnWidths() {
    Workspace& workspace = m_model.workspace;
    const int active = m_model.view.activeSheet();
    if (m_onSummary)
        fitSummaryColumns(workspace.summary(), FontTextMeasure(*m_summary));
    else if (active > 0)
        fitDetailsKeepingTheCardHolderNarrow(workspace.details(active), *m_pages.list(active));
}

void ContextMenu::scrollListTo(bool last) {
    // Only a list with lines scrolls; the sheet area or an empty list does nothing.
    auto* list = qobject_cast<ReportListView*>(m_component);
    if (!list || list->model()->rowCount() == 0)
        return;
    const int row = last ? list->model()->rowCount() - 1 : 0;
    list->scrollTo(list->model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

std::optional<PrintDocument> ContextMenu::chooseColumnsToPrint() {
    Workspace& workspace = m_model.workspace;
    const bool onSummary = openedOnSummary();
    const int active = m_model.view.activeSheet();
    if (!onSummary && active == 0)
        return std::nullopt;
    ReportList& list = onSummary ? workspace.summary() : workspace.details(active);
    fillColumnChoiceOnce(m_model.view.columnChoice(), list);
    // When cancelled, this returns before applyColumnChoice(), so the list's columns stay as they
    // were.
    if (!Form3->choose(fileNamePart(workspace.CsvFileName1()), list.columnCount()))
        return std::nullopt;
    applyColumnChoice(m_model.view.columnChoice(), list);
    return onSummary ? PrintDocument::MonthList : PrintDocument::MonthDetails;
}

void ContextMenu::openCalculator() {
    const QString program = calculatorProgram();
    // An empty program name means none was found; the shell is then asked to open "calc".
    // Otherwise, the program runs without arguments.
    if (program.isEmpty())
        m_services.shell.ShellOpen(QStringLiteral("calc"));
    else
        m_services.shell.ShellOpenBy(program, QString());
}

void ContextMenu::exportStatements() {
    Workspace& workspace = m_model.workspace;
    std::vector<int> sheets;
    const ViewState& view = m_model.view;
    // Precedence: the active sheet when not opened on the summary; then the selected summary row,
    // if it maps to a sheet; otherwise every visible sheet. For example, opened on the summary
    // with a row that maps to sheet 3, only sheet 3 is written.
    if (!m_onSummary && view.activeSheet() > 0)
        sheets = {view.activeSheet()};
    else if (const int row = view.selectedSummaryRow();
             row >= 0 && workspace.sheetOfSummaryRow(row) > 0)
        sheets = {workspace.sheetOfSummaryRow(row)};
    else
        sheets = workspace.visibleSheets();
    exportSheets(sheets);
}

void ContextMenu::exportEveryStatement() {
    exportSheets(m_model.workspace.visibleSheets());
}

void ContextMenu::exportSheets(const std::vector<int>& sheets) {
    Workspace& workspace = m_model.workspace;
    writeExport(
        exportStatementsOf(workspace, sheets),
        [&](const ExportStatement& statement) {
            // Each statement's library key is looked up from its sheet as the export writes it;
            // status messages go to the view.
            return statementKeyOfSheet(workspace, statement.sheet);
        },
        m_services.dialogs, m_model.statementLibrary,
        [this](const QString& text) { m_model.view.setStatusText(text); });
}

void ContextMenu::showSourceText() {
    Workspace& workspace = m_model.workspace;
    const int active = m_model.view.activeSheet();
    if (active == 0)
        return;
    // The sheet's hint becomes CsvFileName1, which the read and the window title then use.
    workspace.setCsvFileName1(workspace.sheet(active).hint);
    // The text is cleared first, so a failed read shows an empty window rather than the previous
    // file's text.
    Form2->clearText();
    const Result<SourceText> source = readSourceText(workspace.CsvFileName1());
    if (source) {
        Form2->setText(source.value().text);
        Form2->setWindowTitle(fileNamePart(workspace.CsvFileName1()));
        Form2->setStatus(TextDialogTexts::lineCount.arg(groupedNumber(source.value().lineCount)));
    }
    // The window shows in any case; a failure to read follows once it is closed.
    Form2->exec();
    if (!source)
        m_services.dialogs.showError(source.error());
}
