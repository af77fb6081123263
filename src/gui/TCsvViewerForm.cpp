/*
 * Builds the main window and sends its events on to the model, the sheet pages, the context menu
 * and the batch opener. The constructor keeps a strict order: the form first, then the tabs,
 * texts, status bar, the first two lists, the sheet pages and the context menu, then the window
 * settings and the workspace bindings, and finally FormCreate, which loads the settings and queues
 * files named on the command line. Later steps use members made by earlier ones, such as
 * m_settingsTab in WindowSettings and m_menu in the bindings. Most handlers only forward to one
 * command. A close goes through FormCloseQuery, which asks m_life whether and how to close, then
 * stops the batch, saves the settings, destroys the further sheets and stops the clock.
 */
#include "gui/TCsvViewerForm.h"

#include "ui_TCsvViewerForm.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/checks/CheckTexts.h"
#include "core/opening/DroppedFiles.h"
#include "core/print/PrintView.h"
#include "core/session/SessionTexts.h"
#include "core/statement/ReaderTexts.h"
#include "core/text/AccessTexts.h"
#include "core/text/AppTexts.h"
#include "core/text/ClockText.h"
#include "gui/AfterFirstPaint.h"
#include "gui/AnalysisTab.h"
#include "gui/BatchProgress.h"
#include "gui/CheckTab.h"
#include "gui/ContextMenu.h"
#include "gui/FirstStartRoom.h"
#include "gui/HelpTab.h"
#include "gui/LibraryTab.h"
#include "gui/ReportListView.h"
#include "gui/ResizeHook.h"
#include "gui/SettingsTab.h"
#include "gui/SheetPages.h"
#include "gui/StatementMenu.h"
#include "gui/TabDragMover.h"
#include "gui/WindowKeys.h"
#include "gui/WindowModel.h"
#include "gui/WindowSettings.h"
#include "library/LibraryTexts.h"
#include "services/Clock.h"
#include "services/Dialogs.h"
#include "services/Environment.h"
#include "services/Shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTabBar>
#include <QTimer>

#include <map>

namespace {
// The clock panel's refresh period for Timer1, in milliseconds.
constexpr int clockInterval = 1009;
} // namespace

TCsvViewerForm::TCsvViewerForm(WindowModel& model, const FormServices& services,
                               const QStringList& arguments,
                               std::shared_ptr<StatementPrefetch> prefetched, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TCsvViewerForm>()), m_services(services),
      m_model(model), m_shortcuts(model.view, services.dialogs, services.shell,
                                  services.environment, services.clock) {
    // Must run first: every step below uses widgets made by setupUi.
    ui->setupUi(this);
    // Creates m_settingsTab, which WindowSettings takes by reference further down.
    setUpTabs();
    applyTexts();
    setUpStatusBar();
    // Keeps the support group at half the help tab's width whenever that tab is resized.
    onResize(ui->tsHelp1, [this] { tsHelp1Resize(); });
    // The summary list selects one row at a time, while sheet 1's list allows extended selection.
    ui->ListView0->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->ListView0->setReportList(&model.workspace.summary(), model.workspace.options());
    ui->ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->ListView1->setReportList(&model.workspace.details(1), model.workspace.options());
    // Sheet 1's design widgets, in the struct's field order page, list, panel, allItems, print;
    // the offer fields stay null until the SheetPages constructor adds the offer.
    m_pages = new SheetPages(
        model.view, ui->PageControl1,
        {ui->TabSheet1, ui->ListView1, ui->PanelSum1, ui->cbAllItem1, ui->btnPrintView1},
        ui->ListView0);
    new TabDragMover(ui->PageControl1->tabBar());
    setUpAccess();
    // The summary pane starts at its designed height and the rest goes to the sheets; the stretch
    // factor makes the sheet pane take any later growth.
    ui->Splitter1->setSizes({WindowSettings::designedSummaryHeight, height()});
    ui->Splitter1->setStretchFactor(1, 1);
    // m_menu must exist before bindWorkspace and bindPopupMenu, which connect to it.
    m_menu = new ContextMenu(*this, ui->ListView0, ui->ListView1, *m_pages, model, m_services);
    m_settings = std::make_unique<WindowSettings>(*this, *ui, *m_settingsTab, model.view,
                                                  model.batch, m_services);
    bindWorkspace();
    Timer1.setInterval(clockInterval);
    connect(&Timer1, &QTimer::timeout, this, &TCsvViewerForm::Timer1Timer);
    Timer1.start();
    connect(ui->btnOpenFile1, &QPushButton::clicked, this, &TCsvViewerForm::btnOpenFile1Click);
    // Runs after m_settings and the workspace bindings exist, because it loads the settings and
    // replays the options through them.
    FormCreate(arguments, std::move(prefetched));
    // The text dialog comes right after the window, sized from it.
    m_menu->createDialogs();
    new HelpTab(ui->GroupBox3, model.workspace, services.dialogs, services.shell,
                services.environment, services.clock);
}

TCsvViewerForm::~TCsvViewerForm() = default;

Workspace& TCsvViewerForm::workspace() {
    return m_model.workspace;
}

ViewState& TCsvViewerForm::view() {
    return m_model.view;
}

bool TCsvViewerForm::batchRunning() const {
    return m_model.batch.running();
}

void TCsvViewerForm::setUpTabs() {
    m_settingsTab =
        new SettingsTab(ui->tsFile1, m_model.workspace, m_model.commands, m_services.dialogs);
    // Button i registers the place at index i, so this order matches the buttons from "「送る」" to
    // "スタートアップ".
    const LauncherPlace places[] = {LauncherPlace::SendTo, LauncherPlace::Desktop,
                                    LauncherPlace::StartMenu, LauncherPlace::Startup};
    const QList<QPushButton*> launchers = m_settingsTab->shortcutButtons();
    for (int i = 0; i < int(launchers.size()); ++i) {
        connect(launchers[i], &QPushButton::clicked, this,
                [this, place = places[i]] { ButtonGroup1ItemsClick(place); });
    }
    m_analysisTab = new AnalysisTab(m_model.view, m_model.analysis, m_services.dialogs,
                                    &m_model.storedWorkspace);
    connect(m_analysisTab, &AnalysisTab::libraryWanted, this, [this] {
        // The statements are fetched asynchronously and fill the stored workspace when the
        // callback arrives.
        m_model.statementLibrary.fetchStatements(
            this, [this](std::vector<StoredStatement> statements) {
                m_model.storedWorkspace.fill(std::move(statements));
            });
    });
    connect(&m_model.statementLibrary, &LibraryKeeper::statementsChanged, m_analysisTab,
            &AnalysisTab::libraryChanged);
    // Inserting at the help tab's index puts each new tab just before Help, so Analysis, Checks
    // and Library end up in that order ahead of it.
    ui->PageControl0->insertTab(ui->PageControl0->indexOf(ui->tsHelp1), m_analysisTab,
                                AnalysisTexts::tab);
    connect(m_analysisTab, &AnalysisTab::statementChosen, this,
            &TCsvViewerForm::showSummaryRowStatement);
    connect(m_analysisTab, &AnalysisTab::lineChosen, this, &TCsvViewerForm::showStatementLine);
    auto* checks =
        new CheckTab(m_model.checks, m_model.statementLibrary, m_model.workspace, m_model.undo);
    ui->PageControl0->insertTab(ui->PageControl0->indexOf(ui->tsHelp1), checks, CheckTexts::tab);
    connect(checks, &CheckTab::linesChosen, this, &TCsvViewerForm::showStatementLines);
    connect(checks, &CheckTab::openCountChanged, this, [this, checks](int count) {
        // With open checks the tab's caption shows their count, for example
        // CheckTexts::tabWithCount with 3; with none it shows the plain caption.
        ui->PageControl0->setTabText(ui->PageControl0->indexOf(checks),
                                     count > 0 ? CheckTexts::tabWithCount.arg(count)
                                               : CheckTexts::tab);
    });
    auto* library = new LibraryTab(m_model.statementLibrary, m_model.batch, m_model.undo,
                                   m_services.dialogs, m_services.shell);
    ui->PageControl0->insertTab(ui->PageControl0->indexOf(ui->tsHelp1), library, LibraryTexts::tab);
    connect(library, &LibraryTab::told, &m_model.view, &ViewState::setStatusText);
    connect(library, &LibraryTab::opening, this,
            [this] { ui->PageControl0->setCurrentWidget(ui->tsListView1); });
    connect(&m_model.statementLibrary, &LibraryKeeper::problem, &m_model.view,
            &ViewState::setStatusText);
    // The library opens once the window is on screen: its start does not wait for the disk.
    afterFirstPaint(*this, [this, checks] {
        // The library starts before the checks, and dismissals are loaded last.
        m_model.statementLibrary.start();
        m_model.checks.start();
        checks->loadDismissals();
    });
}

void TCsvViewerForm::applyTexts() {
    setWindowTitle(AppTexts::title);
    // Indexes 0 and 1 rely on the form placing the settings tab first and the view tab second.
    ui->PageControl0->setTabText(0, AppTexts::settingsTab);
    ui->PageControl0->setTabText(1, AppTexts::viewTab);
    ui->PageControl0->setTabText(ui->PageControl0->indexOf(ui->tsHelp1), AppTexts::helpTab);
    ui->btnOpenFile1->setText(AppTexts::openButton);
    ui->PageControl1->setTabText(0, ReaderTexts::designSheetCaption);
    ui->cbAllItem1->setText(ReaderTexts::designAllItemsCaption);
    ui->btnPrintView1->setText(ReaderTexts::printViewCaption);
    ui->GroupBox3->setTitle(AppTexts::supportGroup);
}

// Keys for every command, named in tooltips, and names for the controls that show no caption.
void TCsvViewerForm::setUpAccess() {
    new WindowKeys(ui->PageControl0, ui->tsHelp1, ui->tsListView1, ui->PageControl1,
                   {[this] { btnOpenFile1Click(); },
                    [this] {
                        const int active = m_model.view.activeSheet();
                        // Printing by key only happens when a sheet is active and its print button
                        // would be enabled.
                        if (active > 0 && m_model.workspace.sheet(active).printEnabled)
                            btnPrintView1Click(PrintDocument::MonthDetails);
                    },
                    [this] { m_model.undo.undo(); }, [this] { m_model.undo.redo(); }});
    QTabWidget* mainTabs = ui->PageControl0;
    for (int i = 0; i < mainTabs->count(); ++i)
        mainTabs->setTabToolTip(i, (mainTabs->widget(i) == ui->tsHelp1 ? AccessTexts::helpTabTip
                                                                       : AccessTexts::mainTabTip)
                                       .arg(i + 1));
    ui->PageControl1->tabBar()->setToolTip(AccessTexts::sheetTabsTip);
    ui->btnOpenFile1->setToolTip(AccessTexts::openFilesTip);
    ui->btnPrintView1->setToolTip(AccessTexts::printTip);
    mainTabs->setAccessibleName(AccessTexts::mainTabsName);
    ui->PageControl1->setAccessibleName(AccessTexts::sheetTabsName);
    ui->ListView0->setAccessibleName(AccessTexts::summaryListName);
    // An empty pay date for now; mirror sets the name from the sheet's pay date later.
    ui->ListView1->setAccessibleName(AccessTexts::detailListName({}));
    ui->PanelSum1->setAccessibleName(AccessTexts::totalsName);
}

void TCsvViewerForm::setUpStatusBar() {
    // Both panels are made alike here; only their names, widths and size policies differ below.
    for (QLabel** panel : {&m_statusPanel0, &m_statusPanel1}) {
        *panel = new QLabel(ui->StatusBar1);
        (*panel)->setAlignment(Qt::AlignCenter);
        (*panel)->setTextFormat(Qt::PlainText);
        (*panel)->setFrameShape(QFrame::StyledPanel);
    }
    m_statusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    // Room for the whole clock text, whatever the font.
    m_statusPanel0->setMinimumWidth(
        std::max(120, m_statusPanel0->fontMetrics().horizontalAdvance(
                          clockText(QDateTime(QDate(2000, 12, 30), QTime(20, 58, 58)))) +
                          16));
    m_statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    // The file panel takes the rest of the bar, so the window can still be made narrow.
    m_statusPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->StatusBar1->addWidget(m_statusPanel0);
    // The stretch factor 1 gives the file panel all the bar's leftover width.
    ui->StatusBar1->addWidget(m_statusPanel1, 1);
    ui->StatusBar1->setSizeGripEnabled(true);
    m_batchProgress = new BatchProgress(ui->StatusBar1);
    OpenBatch& batch = m_model.batch;
    connect(&batch, &OpenBatch::batchStarted, m_batchProgress, &BatchProgress::started);
    connect(&batch, &OpenBatch::progress, m_batchProgress, &BatchProgress::progress);
    connect(&batch, &OpenBatch::batchFinished, m_batchProgress, &BatchProgress::finished);
    // Files are read in the background, with progress shown by m_batchProgress.
    batch.setReadInBackground(true);
}

void TCsvViewerForm::bindWorkspace() {
    Workspace& ws = m_model.workspace;
    ViewState& view = m_model.view;
    // The sheet pages are bound first, before the summary list and the menu.
    bindSheetPages();
    connect(&view, &ViewState::columnFitRequested, m_menu, &ContextMenu::fitColumnWidths);
    connect(ui->ListView0, &ReportListView::columnClicked, this,
            [this](int column) { ListView0ColumnClick(column); });
    connect(ui->ListView0, &ReportListView::selectionEdited, this, [this] {
        const std::vector<int> rows = ui->ListView0->selectedRowNumbers();
        // -1 stands for no selection; otherwise the first selected row is taken.
        m_model.view.setSelectedSummaryRow(rows.empty() ? -1 : rows.front());
    });
    connect(ui->ListView0, &ReportListView::rowClicked, this, [this] { ListView0Click(); });
    ui->ListView0->setClickOnMove(true);
    ui->ListView0->allowCaptionLines(FirstStartRoom::captionLines);
    connect(&ws, &Workspace::optionsChanged, this, &TCsvViewerForm::applyDisplayOptions);
    bindPopupMenu();
    connect(&view, &ViewState::statusTextChanged, m_statusPanel1, &QLabel::setText);
    connect(&view, &ViewState::summarySelectionChanged, ui->ListView0,
            &ReportListView::selectOnlyRow);
    // The application's override cursors form a stack, so every busy true must be followed by a
    // busy false to bring the cursor back.
    connect(&view, &ViewState::busyChanged, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void TCsvViewerForm::bindSheetPages() {
    connect(m_pages, &SheetPages::sheetChosen, this, &TCsvViewerForm::PageControl1Change);
    connect(m_pages, &SheetPages::columnClicked, this, &TCsvViewerForm::ListView1ColumnClick);
    connect(m_pages, &SheetPages::rowClicked, this, &TCsvViewerForm::ListView1Click);
    connect(m_pages, &SheetPages::tickSelectionRequested, this,
            [this](int sheet) { m_model.commands.flipSelectedTicks(sheet); });
    connect(m_pages, &SheetPages::allItemsClicked, this, &TCsvViewerForm::cbAllItem1Click);
    connect(m_pages, &SheetPages::replaceRequested, this,
            [this](int sheet) { m_model.batch.replaceShown(sheet); });
    connect(m_pages, &SheetPages::contextMenuRequested, this, &TCsvViewerForm::popupMenuOn);
    connect(m_pages, &SheetPages::printClicked, this,
            [this] { btnPrintView1Click(PrintDocument::MonthDetails); });
}

void TCsvViewerForm::bindPopupMenu() {
    // Only the summary list and the sheet area are set up here; SheetPages wires each sheet's list
    // itself.
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->ListView0), static_cast<QWidget*>(ui->PageControl1)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) {
                    // A scroll area reports the position in its viewport's coordinates; any other
                    // widget reports it in its own.
                    const auto* view = qobject_cast<QAbstractScrollArea*>(widget);
                    popupMenuOn(widget, (view ? view->viewport() : widget)->mapToGlobal(at));
                });
    }
    StatementMenu* menu = m_menu->menu();
    connect(menu->pmLoadCsv1, &QAction::triggered, this, &TCsvViewerForm::btnOpenFile1Click);
    connect(menu->pmWidthAdjust1, &QAction::triggered, this, &TCsvViewerForm::pmWidthAdjust1Click);
    // m_menu is the receiver, so the connection ends when the context menu object is destroyed.
    connect(menu->pmToTop1, &QAction::triggered, m_menu, [this] { m_menu->scrollListTo(false); });
    connect(menu->pmToBottom1, &QAction::triggered, m_menu, [this] { m_menu->scrollListTo(true); });
    connect(menu->pmPrintView0, &QAction::triggered, this,
            [this] { btnPrintView1Click(PrintDocument::MonthList); });
    connect(menu->pmPrintView1, &QAction::triggered, this,
            [this] { btnPrintView1Click(PrintDocument::MonthDetails); });
    connect(menu->pmSelectColumn1, &QAction::triggered, this,
            &TCsvViewerForm::pmSelectColumn1Click);
    connect(menu->pmCalc1, &QAction::triggered, this, &TCsvViewerForm::pmCalc1Click);
    connect(menu->pmShowCsv1, &QAction::triggered, this, &TCsvViewerForm::pmShowCsv1Click);
    connect(menu->pmExport1, &QAction::triggered, m_menu, &ContextMenu::exportStatements);
    connect(menu->pmDeleteItem1, &QAction::triggered, this,
            [this] { pmDeleteItem1Click(m_menu->openedOnSummary()); });
}

void TCsvViewerForm::FormCreate(const QStringList& arguments,
                                std::shared_ptr<StatementPrefetch> prefetched) {
    // The clock shows at once instead of after the first timer tick.
    Timer1Timer();
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    m_settings->load();
    // The names are checked before the window shows; the files then load behind the shown
    // window, with the progress a dialog's files have.
    if (!arguments.isEmpty() && m_model.batch.commandLineNamesCsvFiles(arguments, prefetched.get()))
        QTimer::singleShot(0, this, [this, arguments, prefetched = std::move(prefetched)] {
            m_model.batch.openCommandLine(arguments, m_windowShowing, {}, prefetched);
        });
    m_model.view.selectLastSummaryRowOfMany();
    // Replays the restored options as clicks would apply them: list alignment, tab position, grid
    // lines, then the style list.
    m_settingsTab->rbAlLeft1Click();
    m_settingsTab->rbAtTop1Click();
    // Sets cbGridLine1 to the value it already holds, going through the commands as a change
    // would.
    m_model.commands.setOption(&DisplayOptions::cbGridLine1,
                               m_model.workspace.options().cbGridLine1);
    m_settingsTab->ListBox1Click();
    // The box's left margin matches the panel layout's left margin.
    ui->cbAllItem1->setContentsMargins(ui->PanelSum1->layout()->contentsMargins().left(), 0, 0, 0);
    // Drops are accepted only when the temporary page files could be created.
    if (m_life.createTempPageFiles(*this))
        setAcceptDrops(true);
}

// The lists, the tabs and the menu, each routed to what does it.

void TCsvViewerForm::ListView0ColumnClick(int column) {
    m_model.commands.sortSummaryByColumn(column);
}

void TCsvViewerForm::ListView0Click() {
    m_model.commands.bringUpSelectedStatement();
}

void TCsvViewerForm::ListView1ColumnClick(int sheet, int column) {
    m_model.commands.sortDetailsByColumn(sheet, column);
}

void TCsvViewerForm::ListView1Click(int sheet) {
    m_model.commands.flipFirstSelectedTick(sheet);
}

void TCsvViewerForm::cbAllItem1Click(bool checked) {
    m_model.commands.tickAllLines(checked);
}

void TCsvViewerForm::PageControl1Change() {
    m_model.commands.followActiveSheet();
}

void TCsvViewerForm::popupMenuOn(QWidget* widget, const QPoint& globalPosition) {
    m_menu->setOpenedOn(widget);
    PopupMenu1Popup();
    // The menu is prepared for the widget it opens on before it shows.
    m_menu->menu()->popup(globalPosition);
}

void TCsvViewerForm::PopupMenu1Popup() {
    m_menu->prepare();
}

void TCsvViewerForm::pmWidthAdjust1Click() {
    m_menu->fitColumnWidths();
}

void TCsvViewerForm::pmCalc1Click() {
    m_menu->openCalculator();
}

void TCsvViewerForm::pmShowCsv1Click() {
    m_menu->showSourceText();
}

void TCsvViewerForm::pmDeleteItem1Click(bool openedOnSummary) {
    m_model.commands.removeStatement(openedOnSummary);
}

void TCsvViewerForm::pmSelectColumn1Click() {
    // When chooseColumnsToPrint gives no document, nothing is printed.
    if (const std::optional<PrintDocument> document = m_menu->chooseColumnsToPrint())
        btnPrintView1Click(*document);
}

void TCsvViewerForm::btnPrintView1Click(PrintDocument document) {
    // Without a temporary HTML file name nothing is written; the message names the temp folder
    // instead.
    if (tempHtmlFileName1().isEmpty()) {
        m_services.dialogs.showMessage(
            SessionTexts::printWithoutTempFolder.arg(m_services.environment.tempFolder()));
        return;
    }
    PrintView(m_model.view, m_services.dialogs, m_services.environment, m_services.clock)
        .writeAndOpen(document, {tempHtmlFileName1(), tempIconFileName1(), true}, m_services.shell);
}

void TCsvViewerForm::showSummaryRowStatement(int summaryRow) {
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    m_model.view.setSelectedSummaryRow(summaryRow);
    m_model.commands.bringUpSelectedStatement();
}

void TCsvViewerForm::showStatementLine(int sheet, int line) {
    // A negative row means the line is not shown; then the window is left as it is.
    const int row = m_model.analysis.rowOfLine(sheet, line);
    if (row < 0)
        return;
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    m_model.view.setActiveSheet(sheet);
    // The view follows the active sheet before the row is selected, so the sheet's list is the one
    // shown.
    m_model.commands.followActiveSheet();
    m_pages->showRow(sheet, row);
}

void TCsvViewerForm::showStatementLines(const std::vector<FoundLine>& lines, bool bringUp) {
    // Each sheet's lines selected there; the sheet of the newest line brought up when asked.
    std::map<int, std::vector<int>> rowsOfSheet;
    // Only lines with a row are kept, and only on sheets whose hint is not empty.
    for (const FoundLine& line : lines) {
        const int row = m_model.analysis.rowOfLine(line.sheet, line.line);
        if (row >= 0 && !m_model.workspace.sheet(line.sheet).hint.isEmpty())
            rowsOfSheet[line.sheet].push_back(row);
    }
    // The map runs in ascending sheet number, selecting each sheet's rows without moving the
    // focus.
    for (const auto& [sheet, rows] : rowsOfSheet)
        m_pages->selectRows(sheet, rows, false);
    // The newest line is the last in the list; an empty list gives 0, which is never a key of the
    // map, so nothing is brought up. For lines on sheets 2, 1 and 2, newest is 2.
    const int newest = lines.empty() ? 0 : lines.back().sheet;
    if (!bringUp || !rowsOfSheet.count(newest))
        return;
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    m_model.view.setActiveSheet(newest);
    m_model.commands.followActiveSheet();
    // Selected again with focus true, so the newest sheet's list takes the focus.
    m_pages->selectRows(newest, rowsOfSheet[newest], true);
}

void TCsvViewerForm::ButtonGroup1ItemsClick(LauncherPlace place) {
    try {
        // A ShellError becomes an error dialog instead of leaving the slot.
        m_shortcuts.RegisterShortcut(place);
    } catch (const ShellError& error) {
        m_services.dialogs.showError(error.text());
    }
}

void TCsvViewerForm::btnOpenFile1Click() {
    try {
        m_model.batch.openWithDialog(m_services.shell);
    } catch (const ShellError& error) {
        m_services.dialogs.showError(error.text());
    }
}

void TCsvViewerForm::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags carrying a URI list are accepted; any other drag is refused.
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void TCsvViewerForm::dropEvent(QDropEvent* event) {
    const QByteArray uriList = event->mimeData()->data(QStringLiteral("text/uri-list"));
    // The drop is accepted before its files are handled.
    event->acceptProposedAction();
    WMDropFiles1(uriList);
}

void TCsvViewerForm::WMDropFiles1(QByteArrayView uriList) {
    // The view tab is shown first, so the opened files appear at once.
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    const DroppedFiles dropped = parseUriList(uriList);
    // Each address that is not a local file gets its own message.
    for (const QString& address : dropped.otherAddresses)
        m_services.dialogs.showMessage(ReaderTexts::notLocalFile + ReaderTexts::lineBreak +
                                       address);
    if (!dropped.localFiles.isEmpty())
        m_model.batch.openDropped(dropped.localFiles);
}

void TCsvViewerForm::applyDisplayOptions() {
    const DisplayOptions& options = m_model.workspace.options();
    // rbAtTop1 puts the sheet tabs at the top, otherwise at the bottom.
    ui->PageControl1->setTabPosition(options.rbAtTop1 ? QTabWidget::North : QTabWidget::South);
    // Stripes are read when a list paints; grid lines are the lists' own.
    for (ReportListView* list : m_pages->lists()) {
        list->setShowGrid(options.cbGridLine1);
        // Repainting the viewport makes the lists paint their stripes again with the new options.
        list->viewport()->update();
    }
}

void TCsvViewerForm::tsHelp1Resize() {
    // The support group takes half of the help tab's width.
    ui->GroupBox3->setFixedWidth(ui->tsHelp1->width() / 2);
}

void TCsvViewerForm::Timer1Timer() {
    m_statusPanel0->setText(clockText(m_services.clock.now()));
}

// The window's life: shown, closed, and the end of the desktop session.

void TCsvViewerForm::showEvent(QShowEvent* event) {
    // Set on show; FormCreate's queued open passes it to the batch when it runs.
    m_windowShowing = true;
    QMainWindow::showEvent(event);
}

void TCsvViewerForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // FormCloseQuery sets canClose to false to keep the window open.
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TCsvViewerForm::endSession() {
    // Once the window has closed, nothing more is done.
    if (m_life.closed())
        return;
    // Set before close(), so FormCloseQuery's decision knows the session is ending.
    FQueryEndSession = true;
    // The window is only closed when m_life agrees to end the session.
    if (m_life.endSession())
        close();
}

void TCsvViewerForm::displayLost() {
    if (m_life.closed())
        return;
    bool sessionEnds = true;
    // Only the save part of this decision is used; the window is never asked to close.
    const CloseDecision decision =
        decideClose(sessionEnds, m_model.workspace.options(), [] { return true; });
    m_model.batch.stop();
    // Saved as at a session end.
    m_settings->save(decision.save, true);
    // The process ends without taking the window apart: the ticks still queued are written now.
    m_model.statementLibrary.waitUntilIdle();
    m_life.finish();
}

void TCsvViewerForm::FormCloseQuery(bool& canClose) {
    const CloseDecision decision =
        m_life.decideClose(FQueryEndSession, m_model.workspace.options());
    canClose = decision.close;
    if (!canClose)
        return;
    // A file still being read is not put into a sheet any more.
    m_model.batch.stop();
    m_settings->save(decision.save, m_life.sessionEnding());
    // Destroys the widgets of sheets 2 and up; sheet 1's design widgets go with the form.
    m_pages->destroyFurtherSheets();
    m_life.finish();
    // The clock stops last, once closing is certain.
    Timer1.stop();
}
