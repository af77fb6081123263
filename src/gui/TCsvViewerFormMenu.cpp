/*
 * Builds the right-click menu for the summary list and the sheet area and carries out its
 * commands. A right click on either widget goes through popupMenuOn, which remembers the widget in
 * m_popupComponent, enables the items that fit it, and then shows the menu. The commands read
 * m_popupComponent later to decide whether they act on the summary list or on the active sheet, so
 * it must be set before the menu shows. The column choice and the source display do nothing while
 * the workspace's active sheet is 0.
 */
#include "gui/TCsvViewerForm.h"

#include "ui_TCsvViewerForm.h"

#include "core/print/ColumnChoice.h"
#include "core/sheets/MenuRules.h"
#include "core/statement/SourceText.h"
#include "core/text/NumberText.h"
#include "core/text/TextDialogTexts.h"
#include "gui/ReportListView.h"
#include "gui/StatementMenu.h"
#include "gui/TForm2.h"
#include "gui/TForm3.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/linux/CalculatorProgram.h"

// The context menu of the lists and the sheet area, and its commands.

void TCsvViewerForm::bindPopupMenu() {
    PopupMenu1 = new StatementMenu(this);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->ListView0), static_cast<QWidget*>(ui->PageControl1)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) {
                    // A scroll area reports the click in its viewport's coordinates, so the
                    // viewport maps the point to the screen; any other widget maps it itself.
                    const auto* view = qobject_cast<QAbstractScrollArea*>(widget);
                    popupMenuOn(widget, (view ? view->viewport() : widget)->mapToGlobal(at));
                });
    }
    StatementMenu* menu = PopupMenu1;
    connect(menu->pmLoadCsv1, &QAction::triggered, this, &TCsvViewerForm::btnOpenFile1Click);
    connect(menu->pmWidthAdjust1, &QAction::triggered, this, &TCsvViewerForm::pmWidthAdjust1Click);
    connect(menu->pmToTop1, &QAction::triggered, this, [this] { scrollPopupListTo(false); });
    connect(menu->pmToBottom1, &QAction::triggered, this, [this] { scrollPopupListTo(true); });
    connect(menu->pmPrintView0, &QAction::triggered, this,
            [this] { btnPrintView1Click(PrintDocument::MonthList); });
    connect(menu->pmPrintView1, &QAction::triggered, this,
            [this] { btnPrintView1Click(PrintDocument::MonthDetails); });
    connect(menu->pmSelectColumn1, &QAction::triggered, this,
            &TCsvViewerForm::pmSelectColumn1Click);
    connect(menu->pmCalc1, &QAction::triggered, this, &TCsvViewerForm::pmCalc1Click);
    connect(menu->pmShowCsv1, &QAction::triggered, this, &TCsvViewerForm::pmShowCsv1Click);
    connect(menu->pmDeleteItem1, &QAction::triggered, this,
            [this] { pmDeleteItem1Click(m_popupComponent == ui->ListView0); });
}

void TCsvViewerForm::popupMenuOn(QWidget* widget, const QPoint& globalPosition) {
    m_popupComponent = widget;
    PopupMenu1Popup();
    PopupMenu1->popup(globalPosition);
}

void TCsvViewerForm::PopupMenu1Popup() {
    const MenuOpenedOn openedOn = m_popupComponent == ui->ListView0 ? MenuOpenedOn::SummaryList
                                  : m_popupComponent == ui->ListView1
                                      ? MenuOpenedOn::DesignDetailList
                                      : MenuOpenedOn::Elsewhere;
    m_popupOnSummary = openedOn == MenuOpenedOn::SummaryList;
    const MenuEnabling enabling = menuEnabling(m_workspace, openedOn);
    // Every item first takes the general enabling, and the three lines below then override it; in
    // the other order the general setting would undo them, and loading a CSV would be disabled
    // with everything else.
    for (QAction* action : PopupMenu1->actions())
        action->setEnabled(enabling.items);
    PopupMenu1->pmLoadCsv1->setEnabled(true);
    PopupMenu1->pmPrintView1->setEnabled(enabling.monthDetails);
    PopupMenu1->pmShowCsv1->setEnabled(enabling.sourceCsv);
}

void TCsvViewerForm::scrollPopupListTo(bool last) {
    // Only a list with lines scrolls; the sheet area or an empty list does nothing.
    auto* list = qobject_cast<ReportListView*>(m_popupComponent);
    if (!list || list->model()->rowCount() == 0)
        return;
    const int row = last ? list->model()->rowCount() - 1 : 0;
    list->scrollTo(list->model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

void TCsvViewerForm::pmSelectColumn1Click() {
    const bool onSummary = m_popupComponent == ui->ListView0;
    const int active = m_workspace.activeSheet();
    // On the sheet area with no active sheet there is no list to choose columns for.
    if (!onSummary && active == 0)
        return;
    ReportList& list = onSummary ? m_workspace.summary() : m_workspace.details(active);
    fillColumnChoiceOnce(m_workspace.columnChoice(), list);
    // A cancelled column dialog applies nothing and opens no print view; otherwise the print view
    // opens for the list's own document, the month list for the summary and the month details for
    // a sheet.
    if (!Form3->choose(fileNamePart(m_workspace.CsvFileName1()), list.columnCount()))
        return;
    applyColumnChoice(m_workspace.columnChoice(), list);
    btnPrintView1Click(onSummary ? PrintDocument::MonthList : PrintDocument::MonthDetails);
}

void TCsvViewerForm::pmCalc1Click() {
    const QString program = calculatorProgram();
    // When no calculator program is found, "calc" is handed to the shell to open instead.
    if (program.isEmpty())
        m_services.shell.ShellOpen(QStringLiteral("calc"));
    else
        m_services.shell.ShellOpenBy(program, QString());
}

void TCsvViewerForm::pmShowCsv1Click() {
    const int active = m_workspace.activeSheet();
    if (active == 0)
        return;
    // The sheet's hint becomes the workspace's current file name, so the text shown is that
    // sheet's file, and saveSettings later stores this name as the last opened file.
    m_workspace.setCsvFileName1(m_workspace.sheet(active).hint);
    // Clearing first means that, when the read fails, the window shows empty rather than an
    // earlier file's text.
    Form2->clearText();
    const SourceText source = readSourceText(m_workspace.CsvFileName1());
    if (source.error.isEmpty()) {
        Form2->setText(source.text);
        Form2->setWindowTitle(fileNamePart(m_workspace.CsvFileName1()));
        Form2->setStatus(TextDialogTexts::lineCount.arg(groupedNumber(source.lineCount)));
    }
    // The window shows in any case; a failure to read follows once it is closed.
    Form2->exec();
    if (!source.error.isEmpty())
        m_services.dialogs.showError(source.error);
}

void TCsvViewerForm::pmDeleteItem1Click(bool openedOnSummary) {
    // openedOnSummary tells the command which list the menu was opened on.
    m_commands.removeStatement(openedOnSummary);
}
