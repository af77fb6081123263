#include "gui/TCsvViewerForm.h"

#include "ui_TCsvViewerForm.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/opening/DroppedFiles.h"
#include "core/print/PrintView.h"
#include "core/session/CloseProcedure.h"
#include "core/session/SessionTexts.h"
#include "core/session/TempPageFiles.h"
#include "core/sheets/ColumnWidthFit.h"
#include "core/statement/ReaderTexts.h"
#include "core/text/AppTexts.h"
#include "core/text/ClockText.h"
#include "gui/AfterFirstPaint.h"
#include "gui/AnalysisTab.h"
#include "gui/BatchProgress.h"
#include "gui/FontTextMeasure.h"
#include "gui/HelpTab.h"
#include "gui/ReportListView.h"
#include "gui/ResizeHook.h"
#include "gui/SettingsTab.h"
#include "gui/TForm2.h"
#include "gui/TForm3.h"
#include "gui/TabDragMover.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>

namespace {
constexpr int clockInterval = 1009;
} // namespace

TCsvViewerForm::TCsvViewerForm(const FormServices& services, const QStringList& arguments,
                               std::shared_ptr<StatementPrefetch> prefetched, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TCsvViewerForm>()), m_services(services),
      m_batch(
          m_workspace, services.dialogs, services.exit,
          [&shell = services.shell](const QString& path) { return shell.GetShortcutTarget(path); }),
      m_shortcuts(m_workspace, services.dialogs, services.shell, services.environment,
                  services.clock) {
    ui->setupUi(this);
    m_settingsTab = new SettingsTab(ui->tsFile1, m_workspace, m_commands, services.dialogs);
    const LauncherPlace places[] = {LauncherPlace::SendTo, LauncherPlace::Desktop,
                                    LauncherPlace::StartMenu, LauncherPlace::Startup};
    const QList<QPushButton*> launchers = m_settingsTab->shortcutButtons();
    for (int i = 0; i < int(launchers.size()); ++i) {
        connect(launchers[i], &QPushButton::clicked, this,
                [this, place = places[i]] { ButtonGroup1ItemsClick(place); });
    }
    m_analysisTab = new AnalysisTab(m_workspace, m_analysis, services.dialogs);
    ui->PageControl0->insertTab(ui->PageControl0->indexOf(ui->tsHelp1), m_analysisTab,
                                AnalysisTexts::tab);
    connect(m_analysisTab, &AnalysisTab::statementChosen, this,
            &TCsvViewerForm::showSummaryRowStatement);
    connect(m_analysisTab, &AnalysisTab::lineChosen, this, &TCsvViewerForm::showStatementLine);
    applyTexts();
    setUpStatusBar();
    onResize(ui->tsHelp1, [this] { tsHelp1Resize(); });
    ui->ListView0->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->ListView0->setReportList(&m_workspace.summary(), m_workspace.options());
    ui->ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->ListView1->setReportList(&m_workspace.details(1), m_workspace.options());
    m_pages.push_back(
        {ui->TabSheet1, ui->ListView1, ui->PanelSum1, ui->cbAllItem1, ui->btnPrintView1});
    new TabDragMover(ui->PageControl1->tabBar());
    ui->Splitter1->setSizes({designedSummaryHeight, height()});
    ui->Splitter1->setStretchFactor(1, 1);
    bindWorkspace();
    Timer1.setInterval(clockInterval);
    connect(&Timer1, &QTimer::timeout, this, &TCsvViewerForm::Timer1Timer);
    Timer1.start();
    connect(ui->btnOpenFile1, &QPushButton::clicked, this, &TCsvViewerForm::btnOpenFile1Click);
    FormCreate(arguments, std::move(prefetched));
    // The text dialog comes right after the window, sized from it.
    Form2 = new TForm2(this);
    Form3 = new TForm3(this, m_workspace.columnChoice());
    new HelpTab(ui->GroupBox3, m_workspace, services.dialogs, services.shell, services.environment,
                services.clock);
}

TCsvViewerForm::~TCsvViewerForm() = default;

void TCsvViewerForm::applyTexts() {
    setWindowTitle(AppTexts::title);
    ui->PageControl0->setTabText(0, AppTexts::settingsTab);
    ui->PageControl0->setTabText(1, AppTexts::viewTab);
    ui->PageControl0->setTabText(ui->PageControl0->indexOf(ui->tsHelp1), AppTexts::helpTab);
    ui->btnOpenFile1->setText(AppTexts::openButton);
    ui->PageControl1->setTabText(0, ReaderTexts::designSheetCaption);
    ui->cbAllItem1->setText(ReaderTexts::designAllItemsCaption);
    ui->btnPrintView1->setText(ReaderTexts::printViewCaption);
    ui->GroupBox3->setTitle(AppTexts::supportGroup);
}

void TCsvViewerForm::setUpStatusBar() {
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
    ui->StatusBar1->addWidget(m_statusPanel1, 1);
    ui->StatusBar1->setSizeGripEnabled(true);
    m_batchProgress = new BatchProgress(ui->StatusBar1);
    connect(&m_batch, &OpenBatch::batchStarted, m_batchProgress, &BatchProgress::started);
    connect(&m_batch, &OpenBatch::progress, m_batchProgress, &BatchProgress::progress);
    connect(&m_batch, &OpenBatch::batchFinished, m_batchProgress, &BatchProgress::finished);
    m_batch.setReadInBackground(true);
}

void TCsvViewerForm::bindWorkspace() {
    Workspace& ws = m_workspace;
    connect(&ws, &Workspace::sheetCreated, this, [this](int number) {
        m_pages.push_back(StatementSheetPage::createFurther(
            m_pages.front(), ui->PageControl1, m_workspace.sheet(number), m_workspace.options()));
        bindDetailList(number);
    });
    connect(&ws, &Workspace::sheetChanged, this, [this](int number) {
        m_pages[size_t(number - 1)].mirror(ui->PageControl1, m_workspace.sheet(number));
    });
    connect(&ws, &Workspace::activeSheetChanged, this, [this](int number) {
        const QSignalBlocker quiet(ui->PageControl1);
        if (number > 0)
            ui->PageControl1->setCurrentWidget(m_pages[size_t(number - 1)].page);
    });
    connect(&ws, &Workspace::columnFitRequested, this, &TCsvViewerForm::fitColumnWidths);
    // Tabs the user selects or drags; changes made by program come with signals blocked.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (const QWidget* page = ui->PageControl1->widget(index)) {
            m_workspace.setActiveSheet(sheetNumberOf(page));
            PageControl1Change();
        }
    });
    connect(ui->PageControl1->tabBar(), &QTabBar::tabMoved, this, [this] {
        std::vector<int> order;
        for (int i = 0; i < ui->PageControl1->count(); ++i)
            order.push_back(sheetNumberOf(ui->PageControl1->widget(i)));
        m_workspace.setPageOrder(std::move(order));
    });
    connect(ui->PageControl0, &QTabWidget::currentChanged, this, [this] {
        m_commands.setStatementsShown(ui->PageControl0->currentWidget() == ui->tsListView1);
    });
    connect(ui->ListView0, &ReportListView::columnClicked, this,
            [this](int column) { ListView0ColumnClick(column); });
    connect(ui->ListView0, &ReportListView::selectionEdited, this, [this] {
        const std::vector<int> rows = ui->ListView0->selectedRowNumbers();
        m_workspace.setSelectedSummaryRow(rows.empty() ? -1 : rows.front());
    });
    connect(ui->ListView0, &ReportListView::rowClicked, this, [this] { ListView0Click(); });
    // Tab goes between the summary list and the list of the sheet on show.
    ui->ListView0->setTabPartner([this]() -> QWidget* {
        const int active = m_workspace.activeSheet();
        return active > 0 ? m_pages[size_t(active - 1)].list : nullptr;
    });
    connect(&ws, &Workspace::optionsChanged, this, &TCsvViewerForm::applyDisplayOptions);
    bindDetailList(1);
    bindPopupMenu();
    connect(&ws, &Workspace::statusTextChanged, m_statusPanel1, &QLabel::setText);
    connect(&ws, &Workspace::summarySelectionChanged, ui->ListView0,
            &ReportListView::selectOnlyRow);
    connect(&ws, &Workspace::busyChanged, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void TCsvViewerForm::ListView0ColumnClick(int column) {
    m_commands.sortSummaryByColumn(column);
}

void TCsvViewerForm::ListView0Click() {
    m_commands.bringUpSelectedStatement();
}

void TCsvViewerForm::ListView1ColumnClick(int sheet, int column) {
    m_commands.sortDetailsByColumn(sheet, column);
}

void TCsvViewerForm::ListView1Click(int sheet) {
    m_commands.flipFirstSelectedTick(sheet);
}

void TCsvViewerForm::cbAllItem1Click(bool checked) {
    m_commands.tickAllLines(checked);
}

void TCsvViewerForm::PageControl1Change() {
    m_commands.followActiveSheet();
}

void TCsvViewerForm::showSummaryRowStatement(int summaryRow) {
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    m_workspace.setSelectedSummaryRow(summaryRow);
    m_commands.bringUpSelectedStatement();
}

void TCsvViewerForm::showStatementLine(int sheet, int line) {
    const int row = m_analysis.rowOfLine(sheet, line);
    if (row < 0)
        return;
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    m_workspace.setActiveSheet(sheet);
    m_commands.followActiveSheet();
    ReportListView* list = m_pages[size_t(sheet - 1)].list;
    list->selectOnlyRow(row);
    m_workspace.details(sheet).takeSelection({row});
    list->setFocus();
}

int TCsvViewerForm::sheetNumberOf(const QWidget* page) const {
    const auto found = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                    [page](const StatementSheetPage& p) { return p.page == page; });
    return int(found - m_pages.cbegin()) + 1;
}

void TCsvViewerForm::bindDetailList(int number) {
    const StatementSheetPage& sheetPage = m_pages[size_t(number - 1)];
    ReportListView* list = sheetPage.list;
    connect(list, &ReportListView::columnClicked, this,
            [this, number](int column) { ListView1ColumnClick(number, column); });
    connect(list, &ReportListView::rowClicked, this, [this, number] { ListView1Click(number); });
    list->setTabPartner([this] { return ui->ListView0; });
    connect(sheetPage.allItems, &QCheckBox::clicked, this,
            [this](bool checked) { cbAllItem1Click(checked); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
        popupMenuOn(list, list->viewport()->mapToGlobal(at));
    });
    connect(sheetPage.print, &QPushButton::clicked, this,
            [this] { btnPrintView1Click(PrintDocument::MonthDetails); });
}

void TCsvViewerForm::btnPrintView1Click(PrintDocument document) {
    if (TempHtmlFileName1.isEmpty()) {
        m_services.dialogs.showMessage(
            SessionTexts::printWithoutTempFolder.arg(m_services.environment.tempFolder()));
        return;
    }
    PrintView(m_workspace, m_services.dialogs, m_services.environment, m_services.clock)
        .writeAndOpen(document, {TempHtmlFileName1, TempIconFileName1, true}, m_services.shell);
}

void TCsvViewerForm::pmWidthAdjust1Click() {
    fitColumnWidths();
}

void TCsvViewerForm::fitColumnWidths() {
    const int active = m_workspace.activeSheet();
    if (m_popupOnSummary)
        fitSummaryColumns(m_workspace.summary(), FontTextMeasure(*ui->ListView0));
    else if (active > 0)
        fitDetailColumns(m_workspace.details(active),
                         FontTextMeasure(*m_pages[size_t(active - 1)].list));
}

void TCsvViewerForm::FormCreate(const QStringList& arguments,
                                std::shared_ptr<StatementPrefetch> prefetched) {
    Timer1Timer();
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    loadSettings();
    if (!arguments.isEmpty())
        m_batch.openCommandLine(arguments, m_windowShowing, {}, std::move(prefetched));
    m_workspace.selectLastSummaryRowOfMany();
    m_settingsTab->rbAlLeft1Click();
    m_settingsTab->rbAtTop1Click();
    m_commands.setOption(&DisplayOptions::cbGridLine1, m_workspace.options().cbGridLine1);
    m_settingsTab->ListBox1Click();
    ui->cbAllItem1->setContentsMargins(ui->PanelSum1->layout()->contentsMargins().left(), 0, 0, 0);
    formTempFileNames();
}

template <typename Action> void TCsvViewerForm::reportingShellErrors(const Action& action) {
    try {
        action();
    } catch (const ShellError& error) {
        m_services.dialogs.showError(error.text());
    }
}

void TCsvViewerForm::setOpenDialogFolder() {
    const QString& current = m_workspace.CsvFileName1();
    if (!current.isEmpty()) {
        m_batch.setDialogFolder(QFileInfo(current).path());
        return;
    }
    reportingShellErrors(
        [&] { m_batch.setDialogFolder(m_services.shell.GetSpecialFolder(Csidl::desktop)); });
}

void TCsvViewerForm::ButtonGroup1ItemsClick(LauncherPlace place) {
    reportingShellErrors([&] { m_shortcuts.RegisterShortcut(place); });
}

void TCsvViewerForm::btnOpenFile1Click() {
    reportingShellErrors([this] { m_batch.openWithDialog(m_services.shell); });
}

void TCsvViewerForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void TCsvViewerForm::dropEvent(QDropEvent* event) {
    const QByteArray uriList = event->mimeData()->data(QStringLiteral("text/uri-list"));
    event->acceptProposedAction();
    WMDropFiles1(uriList);
}

void TCsvViewerForm::WMDropFiles1(QByteArrayView uriList) {
    ui->PageControl0->setCurrentWidget(ui->tsListView1);
    const DroppedFiles dropped = parseUriList(uriList);
    for (const QString& address : dropped.otherAddresses)
        m_services.dialogs.showMessage(ReaderTexts::notLocalFile + ReaderTexts::lineBreak +
                                       address);
    if (!dropped.localFiles.isEmpty())
        m_batch.openDropped(dropped.localFiles);
}

void TCsvViewerForm::applyDisplayOptions() {
    const DisplayOptions& options = m_workspace.options();
    ui->PageControl1->setTabPosition(options.rbAtTop1 ? QTabWidget::North : QTabWidget::South);
    // Stripes are read when a list paints; grid lines are the lists' own.
    std::vector<ReportListView*> lists{ui->ListView0};
    for (const StatementSheetPage& page : m_pages)
        lists.push_back(page.list);
    for (ReportListView* list : lists) {
        list->setShowGrid(options.cbGridLine1);
        list->viewport()->update();
    }
}

void TCsvViewerForm::tsHelp1Resize() {
    ui->GroupBox3->setFixedWidth(ui->tsHelp1->width() / 2);
}

void TCsvViewerForm::formTempFileNames() {
    const QString tempFolder = m_services.environment.tempFolder();
    afterFirstPaint(*this, [tempFolder] { removeAbandonedPageFolders(tempFolder); });
    const TempPageFiles files = createTempPageFiles(tempFolder);
    if (!files.error.isEmpty()) {
        m_services.dialogs.showError(files.error);
        return;
    }
    removeAtExit(files.folder);
    m_tempPageFolder = files.folder;
    TempHtmlFileName1 = files.html;
    TempIconFileName1 = files.icon;
    setAcceptDrops(true);
}

void TCsvViewerForm::Timer1Timer() {
    m_statusPanel0->setText(clockText(m_services.clock.now()));
}

void TCsvViewerForm::showEvent(QShowEvent* event) {
    m_windowShowing = true;
    QMainWindow::showEvent(event);
}

void TCsvViewerForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TCsvViewerForm::endSession() {
    if (m_closed)
        return;
    FQueryEndSession = true;
    m_sessionEnding = true;
    if (m_askingToClose) {
        // The question is showing: end it; the close goes on from there without it.
        if (QWidget* question = QApplication::activeModalWidget())
            question->close();
        return;
    }
    close();
}

void TCsvViewerForm::FormCloseQuery(bool& canClose) {
    const auto ask = [this] {
        m_askingToClose = true;
        const bool yes = m_services.dialogs.askYesNo(AppTexts::closeQuestion);
        m_askingToClose = false;
        return yes;
    };
    CloseDecision decision = decideClose(FQueryEndSession, m_workspace.options(), ask);
    // The session ended while the question showed: it closes the window whatever the answer.
    if (!decision.close && FQueryEndSession)
        decision = decideClose(FQueryEndSession, m_workspace.options(), ask);
    if (!decision.close) {
        canClose = false;
        return;
    }
    // A file still being read is not put into a sheet any more.
    m_batch.stop();
    saveSettings(decision.save);
    destroyRuntimeSheets();
    removeTempPageFolder(m_tempPageFolder);
    Timer1.stop();
    m_closed = true;
    canClose = true;
}

void TCsvViewerForm::destroyRuntimeSheets() {
    for (int n = m_workspace.pageCount(); n >= 2; --n)
        m_pages[size_t(n - 1)].destroy();
}
