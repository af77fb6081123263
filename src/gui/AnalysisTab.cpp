/*
 * The analysis tab makes its widgets the first time it shows: a vertical splitter holds the two
 * charts above the search panel, inside a scroll area. Statement, sheet and palette changes go
 * through redrawWhenShown, which redraws at once if the tab is visible, or else sets m_stale so
 * that showEvent refreshes everything once. The scope box picks the active sheet, all statements,
 * or the library's statements. The library scope emits libraryWanted, and libraryFilled then puts
 * a model built over the library's workspace into the table. Search, copy and export all read
 * results(), the model of the current scope.
 */
#include "gui/AnalysisTab.h"

#include "core/analysis/AnalysisTexts.h"
#include "core/analysis/SearchExport.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/text/AccessTexts.h"
#include "gui/AnalysisCharts.h"
#include "library/LibraryWorkspace.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The QChartView takes ownership of the new QChart, so the chart goes away with its view.
QChartView* makeChartView(QWidget* parent, const QString& name) {
    auto* view = new QChartView(new QChart, parent);
    view->setAccessibleName(name);
    view->viewport()->setAccessibleName(name);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

// No child widgets are made here, only the layout and the connections, so m_scope and the views
// stay null until the first show.
AnalysisTab::AnalysisTab(ViewState& view, AnalysisIndex& index, Dialogs& dialogs,
                         LibraryWorkspace* libraryWorkspace, QWidget* parent)
    : QWidget(parent), m_view(view), m_workspace(view.workspace()), m_index(index),
      m_dialogs(dialogs), m_model(m_workspace, index), m_libraryWorkspace(libraryWorkspace) {
    // Without a library workspace there is no third scope, and showsLibrary is always false.
    if (libraryWorkspace)
        connect(libraryWorkspace, &LibraryWorkspace::filled, this, &AnalysisTab::libraryFilled);
    setObjectName(QStringLiteral("tsAnalysis1"));
    new QVBoxLayout(this);
    connect(&index, &AnalysisIndex::changed, this, &AnalysisTab::followStatements);
    // Only the active scope (index 0) depends on which sheet is active, so the other scopes skip
    // the redraw.
    connect(&view, &ViewState::activeSheetChanged, this, [this] {
        // Sheets change on the view tab: the active statement's breakdown follows on return.
        if (m_scope && m_scope->currentIndex() == 0)
            redrawWhenShown(&AnalysisTab::redrawBreakdown);
    });
}

// This is called once, from showEvent. m_charts stays empty until makeCharts, and placeCharts
// needs both the splitter and the layout in place.
void AnalysisTab::makeContents() {
    m_charts = new QSplitter(Qt::Horizontal);
    m_panes = new QSplitter(Qt::Vertical);
    m_panes->addWidget(m_charts);
    m_panes->addWidget(makeSearchPanel());
    // A window too small for legible charts scrolls the tab instead of squeezing them.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("AnalysisScroll1"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(AnalysisTexts::tab);
    scroll->viewport()->setAccessibleName(AnalysisTexts::tab);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_panes);
    layout()->addWidget(scroll);
    makeCharts();
    placeCharts();
}

// For example, a font 16 px high gives a least chart size of 288 by 208.
QSize AnalysisTab::leastChartSize() const {
    // Room for an axis of amounts, a title and a few bars with their labels.
    const int line = fontMetrics().height();
    return {18 * line, 13 * line};
}

// This returns early until makeContents has made the splitter. For example, a least width of 288,
// a 5 px handle and margins of 9 and 9 give 599, so a tab 600 wide puts the charts side by side.
void AnalysisTab::placeCharts() {
    if (!m_charts)
        return;
    // Side by side while both keep their least width, else one above the other.
    const int sideBySide = 2 * leastChartSize().width() + m_charts->handleWidth() +
                           layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const Qt::Orientation orientation = width() >= sideBySide ? Qt::Horizontal : Qt::Vertical;
    // Without a change of orientation, any sizes the user dragged the splitter to are kept. Only a
    // flip resets it to two equal halves.
    if (m_charts->orientation() == orientation)
        return;
    m_charts->setOrientation(orientation);
    m_charts->setSizes({1, 1});
}

void AnalysisTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCharts();
}

// This fills the splitters that makeContents made, so it must run after them.
void AnalysisTab::makeCharts() {
    m_monthlyView = makeChartView(this, AnalysisTexts::monthlyTitle);
    m_monthlyView->setMinimumSize(leastChartSize());
    m_monthlyView->setObjectName(QStringLiteral("MonthlyChart1"));
    m_monthly = new AnalysisCharts::MonthlyChart(m_monthlyView->chart(), this);
    connect(m_monthly, &AnalysisCharts::MonthlyChart::barClicked, this,
            [this](const MonthBar& bar) {
                // A negative row means no summary row has that pay date, and the click is ignored.
                if (const int row = m_workspace.summaryRowOfPayDate(bar.payDate); row >= 0)
                    emit statementChosen(row);
            });
    m_charts->addWidget(m_monthlyView);
    m_charts->addWidget(makeBreakdownPanel());
    // The charts take three fifths of the tab, side by side.
    m_panes->setSizes({height() * 3 / 5, height() * 2 / 5});
    m_charts->setSizes({width() / 2, width() / 2});
}

QWidget* AnalysisTab::makeBreakdownPanel() {
    auto* panel = new QWidget;
    m_scope = new QComboBox(panel);
    m_scope->setObjectName(QStringLiteral("cbBreakdownScope1"));
    // Scope indices are 0 for the active sheet, 1 for all statements, and 2 for the library, which
    // exists only when a library workspace was given. showsLibrary and redrawBreakdown test these
    // numbers.
    m_scope->addItems({AnalysisTexts::activeScope, AnalysisTexts::allScope});
    if (m_libraryWorkspace)
        m_scope->addItem(AnalysisTexts::libraryScope);
    m_by = new QComboBox(panel);
    m_by->setObjectName(QStringLiteral("cbBreakdownBy1"));
    // redrawBreakdown casts this box's index to GroupBy, so the item order must follow that enum.
    m_by->addItems({AnalysisTexts::byMerchant, AnalysisTexts::byCategory, AnalysisTexts::byUser});
    m_breakdownView = makeChartView(panel, AnalysisTexts::breakdownTitle);
    m_breakdownView->setObjectName(QStringLiteral("BreakdownChart1"));
    m_breakdownView->setMinimumSize(leastChartSize());
    // These are connected after the items are added, so filling the boxes triggers no redraw
    // before the views exist.
    connect(m_by, &QComboBox::currentIndexChanged, this, &AnalysisTab::redrawBreakdown);
    connect(m_scope, &QComboBox::currentIndexChanged, this, &AnalysisTab::scopeChanged);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_scope);
    choices->addWidget(m_by);
    choices->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);
    layout->addWidget(m_breakdownView);
    return panel;
}

QWidget* AnalysisTab::makeSearchPanel() {
    auto* panel = new QWidget;
    m_query = new QLineEdit(panel);
    m_query->setObjectName(QStringLiteral("edSearch1"));
    m_query->setPlaceholderText(AnalysisTexts::searchPlaceholder);
    m_query->setAccessibleName(AnalysisTexts::searchPlaceholder);
    m_query->setClearButtonEnabled(true);
    connect(m_query, &QLineEdit::textChanged, this, &AnalysisTab::searchChanged);

    m_results = new QTableView(panel);
    m_results->setObjectName(QStringLiteral("lvSearch1"));
    m_results->setModel(&m_model);
    m_results->setAccessibleName(AccessTexts::searchResultsName);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->verticalHeader()->hide();
    m_results->verticalHeader()->setDefaultSectionSize(m_results->fontMetrics().height() + 6);
    // The -1 leaves no column sorted, so enabling sorting keeps the model's order until a header
    // is clicked.
    m_results->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_results->setSortingEnabled(true);
    m_results->horizontalHeader()->setSectionResizeMode(SearchResults::merchant,
                                                        QHeaderView::Stretch);
    connect(m_results, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A line of the library's statements has no sheet on the tabs.
        if (showsLibrary())
            return;
        const LineMatch& line = m_model.lineAt(index.row());
        emit lineChosen(line.sheet, line.line);
    });
    // WidgetWithChildrenShortcut makes Copy act only while the result table has focus.
    auto* copy = new QShortcut(QKeySequence::Copy, m_results, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &AnalysisTab::copySelectedLines);

    m_sums = new QLabel(panel);
    m_sums->setObjectName(QStringLiteral("lbSearchSums1"));
    m_export = new QPushButton(AnalysisTexts::exportButton, panel);
    m_export->setObjectName(QStringLiteral("btnSearchExport1"));
    connect(m_export, &QPushButton::clicked, this, &AnalysisTab::exportResults);
    auto* footer = new QHBoxLayout;
    footer->addWidget(m_sums, 1);
    footer->addWidget(m_export);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_query);
    layout->addWidget(m_results);
    layout->addLayout(footer);
    return panel;
}

// The contents are made before refreshAll, which needs the widgets. m_stale starts true, so the
// first show always fills the tab.
void AnalysisTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Made when first shown: a window that never shows the tab starts without its widgets.
    if (!m_panes)
        makeContents();
    if (m_stale)
        refreshAll();
    // The library flag is cleared even when another scope is shown. Choosing the library scope
    // later asks for the library again through scopeChanged.
    if (std::exchange(m_libraryStale, false) && showsLibrary())
        emit libraryWanted();
}

void AnalysisTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new look: the charts take its light or dark theme.
    const QEvent::Type type = event->type();
    if (type != QEvent::PaletteChange && type != QEvent::ApplicationPaletteChange &&
        type != QEvent::StyleChange)
        return;
    // A palette or style change redraws only the charts when visible. When hidden, it falls back
    // on the full refresh at the next show.
    redrawWhenShown(&AnalysisTab::redrawCharts);
}

// A hidden tab keeps no record of which redraw was asked for. The flag always leads to a full
// refreshAll.
void AnalysisTab::redrawWhenShown(void (AnalysisTab::*redraw)()) {
    if (isVisible())
        (this->*redraw)();
    else
        m_stale = true;
}

void AnalysisTab::followStatements() {
    redrawWhenShown(&AnalysisTab::refreshAll);
}

void AnalysisTab::refreshAll() {
    // The flag is cleared first, then the model is refreshed before searchChanged reads its sums
    // and before the charts are drawn.
    m_stale = false;
    m_model.refresh();
    searchChanged();
    redrawCharts();
}

bool AnalysisTab::showsLibrary() const {
    // This is false before the first show, while m_scope is still null.
    return m_libraryWorkspace && m_scope && m_scope->currentIndex() == 2;
}

SearchResults& AnalysisTab::results() {
    // Between choosing the library and its filling, the loaded statements' model is returned.
    return showsLibrary() && m_libraryModel ? *m_libraryModel : m_model;
}

void AnalysisTab::scopeChanged() {
    if (showsLibrary()) {
        emit libraryWanted();
        return;
    }
    // Leaving the library scope puts the loaded statements' model back in the table. This redraws
    // both charts, because the monthly chart followed the library too.
    if (m_results && m_results->model() != &m_model) {
        m_results->setModel(&m_model);
        searchChanged();
        redrawCharts();
        return;
    }
    redrawBreakdown();
}

void AnalysisTab::libraryChanged() {
    // Read again now when shown, else when the tab next shows.
    if (showsLibrary() && isVisible())
        emit libraryWanted();
    else
        m_libraryStale = true;
}

void AnalysisTab::libraryFilled() {
    // A new model is built on each fill, even when another scope is shown, so that results() can
    // use it once the library scope is chosen.
    m_libraryModel = std::make_unique<SearchResults>(m_libraryWorkspace->workspace(),
                                                     m_libraryWorkspace->index());
    if (!showsLibrary() || !m_results)
        return;
    m_results->setModel(m_libraryModel.get());
    searchChanged();
    redrawCharts();
}

void AnalysisTab::redrawCharts() {
    if (!m_monthlyView)
        return;
    // The monthly chart follows the scope's workspace, the library's or the loaded one, for the
    // "all" and "active" scopes alike.
    const Workspace& statements = showsLibrary() ? m_libraryWorkspace->workspace() : m_workspace;
    m_monthly->show(monthlyBars(statements), AnalysisCharts::darkPalette());
    redrawBreakdown();
}

void AnalysisTab::redrawBreakdown() {
    if (!m_breakdownView)
        return;
    const AnalysisIndex& index = showsLibrary() ? m_libraryWorkspace->index() : m_index;
    // The active scope breaks down the active sheet only. The other two scopes cover every
    // statement sheet of the chosen index.
    const std::vector<int> sheets = m_scope->currentIndex() == 0
                                        ? std::vector<int>{m_view.activeSheet()}
                                        : index.statementSheets();
    const std::vector<BreakdownItem> items = index.breakdown(sheets, GroupBy(m_by->currentIndex()));
    // A line of each group's name above its bar, under the title and over the amounts: the tab
    // scrolls rather than pressing them together.
    const int line = m_breakdownView->fontMetrics().lineSpacing();
    // For example, 10 groups give 10*11/5+5 = 27 lines, and at 16 px that is 432 px. Three groups
    // give 33/5+5 = 11 lines in integer division.
    m_breakdownView->setMinimumHeight(
        std::max(leastChartSize().height(), (int(items.size()) * 11 / 5 + 5) * line));
    AnalysisCharts::showBreakdown(m_breakdownView->chart(), items, AnalysisCharts::darkPalette());
}

void AnalysisTab::searchChanged() {
    SearchResults& shown = results();
    // setQuery runs only on a new text, so refreshAll's call does not repeat a search for the same
    // query.
    if (m_query->text() != shown.query())
        shown.setQuery(m_query->text());
    m_sums->setText(shown.sumsText());
    m_export->setEnabled(shown.rowCount() > 0);
}

void AnalysisTab::copySelectedLines() {
    std::vector<int> rows;
    for (const QModelIndex& index : m_results->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty())
        return;
    // The selection model returns rows in the order they were selected. Sorting them copies the
    // lines in the list's order.
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(results().copiedText(rows));
}

void AnalysisTab::exportResults() {
    // The dialog starts in the folder of the loaded workspace's CSV file, even when the library is
    // shown.
    exportSearchResults(results(), m_dialogs, QFileInfo(m_workspace.CsvFileName1()).absolutePath());
}
