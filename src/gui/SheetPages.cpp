/*
 * Keeps one StatementSheetPage per workspace sheet in m_pages, indexed by sheet number minus one,
 * and turns each page's control events into signals tagged with that sheet number. Sheet 1's page
 * comes from the form's design and is bound in the constructor. Later pages are built and bound
 * when the workspace emits sheetCreated, and refreshed through mirror on sheetChanged. Tab changes
 * run both ways: the view's active sheet selects a tab with the tab widget's signals blocked, a
 * tab the user picks sets the view's active sheet, and a drag rewrites the workspace's page order.
 */
#include "gui/SheetPages.h"

#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "gui/ReportListView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

SheetPages::SheetPages(ViewState& view, QTabWidget* pageControl, const StatementSheetPage& design,
                       ReportListView* summary)
    : QObject(pageControl), m_view(view), m_workspace(view.workspace()), m_pageControl(pageControl),
      m_summary(summary) {
    m_pages.push_back(design);
    // Sheet 1 gets the same hidden replace offer that createFurther gives every later page.
    m_pages.front().addReplaceOffer();
    bindWorkspace();
    // Bound only after the push, because bindPage reads m_pages[0].
    bindPage(1);
}

std::vector<ReportListView*> SheetPages::lists() const {
    // The summary comes first, then the sheets in sheet order; with two sheets the result is
    // {summary, list 1, list 2}.
    std::vector<ReportListView*> result{m_summary};
    for (const StatementSheetPage& page : m_pages)
        result.push_back(page.list);
    return result;
}

void SheetPages::showRow(int sheet, int row) {
    ReportListView* shown = list(sheet);
    shown->selectOnlyRow(row);
    // The details are given the same single row, so the workspace's selection matches what the
    // list shows.
    m_workspace.details(sheet).takeSelection({row});
    shown->setFocus();
}

void SheetPages::selectRows(int sheet, const std::vector<int>& rows, bool focus) {
    ReportListView* shown = list(sheet);
    shown->selectOnlyRows(rows);
    m_workspace.details(sheet).takeSelection(rows);
    if (focus)
        shown->setFocus();
}

void SheetPages::destroyFurtherSheets() {
    // Counts down from the page count to 2, so sheet 1's design widgets stay; with three pages it
    // destroys m_pages[2] and then m_pages[1].
    for (int n = m_workspace.pageCount(); n >= 2; --n)
        m_pages[size_t(n - 1)].destroy();
}

void SheetPages::bindWorkspace() {
    connect(&m_workspace, &Workspace::sheetCreated, this, [this](int number) {
        // Appending puts the page at index number - 1 when sheets are created in number order,
        // which every m_pages lookup here relies on.
        m_pages.push_back(StatementSheetPage::createFurther(
            m_pages.front(), m_pageControl, m_workspace.sheet(number), m_workspace.options()));
        bindPage(number);
    });
    connect(&m_workspace, &Workspace::sheetChanged, this, [this](int number) {
        const StatementSheet& sheet = m_workspace.sheet(number);
        m_pages[size_t(number - 1)].mirror(
            m_pageControl, sheet,
            sheet.replaces > 0 ? m_workspace.sheet(sheet.replaces).payDate : QString());
    });
    connect(&m_view, &ViewState::activeSheetChanged, this, [this](int number) {
        // Blocking stops currentChanged from firing, so the program's own tab change is not sent
        // back to the view as a user choice.
        const QSignalBlocker quiet(m_pageControl);
        if (number > 0)
            m_pageControl->setCurrentWidget(m_pages[size_t(number - 1)].page);
    });
    // Tabs the user selects or drags; changes made by program come with signals blocked.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // widget returns null for index -1, which the tab widget reports once no tab is current;
        // then nothing is sent.
        if (const QWidget* page = m_pageControl->widget(index)) {
            m_view.setActiveSheet(sheetNumberOf(page));
            emit sheetChosen();
        }
    });
    connect(m_pageControl->tabBar(), &QTabBar::tabMoved, this, [this] {
        // Sheet numbers from left to right after the drag; moving sheet 3 in front of sheet 2
        // gives {1, 3, 2}.
        std::vector<int> order;
        for (int i = 0; i < m_pageControl->count(); ++i)
            order.push_back(sheetNumberOf(m_pageControl->widget(i)));
        m_workspace.setPageOrder(std::move(order));
    });
}

void SheetPages::bindPage(int sheet) {
    const StatementSheetPage& page = m_pages[size_t(sheet - 1)];
    ReportListView* list = page.list;
    connect(list, &ReportListView::columnClicked, this,
            [this, sheet](int column) { emit columnClicked(sheet, column); });
    connect(list, &ReportListView::rowClicked, this, [this, sheet] { emit rowClicked(sheet); });
    connect(list, &ReportListView::tickSelectionRequested, this,
            [this, sheet] { emit tickSelectionRequested(sheet); });
    // Tab goes in reading order: the summary list, the sheet tabs, then the sheet on show, whose
    // controls follow each other; the hidden sheets' are passed over.
    QWidget* before = sheet == 1 ? nullptr : m_pages[size_t(sheet - 2)].print;
    // Sheet 1 has no earlier print button, so its chain starts at the tab bar, which itself
    // follows the summary list.
    if (!before) {
        before = m_pageControl->tabBar();
        QWidget::setTabOrder(m_summary, before);
    }
    // Each sheet's print button becomes the start of the next sheet's chain.
    QWidget* const order[] = {list, page.panel, page.allItems, page.print};
    for (QWidget* next : order) {
        QWidget::setTabOrder(before, next);
        before = next;
    }
    connect(page.allItems, &QCheckBox::clicked, this, &SheetPages::allItemsClicked);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
        // The position arrives in viewport coordinates, so it is mapped from the viewport, not
        // from the list.
        emit contextMenuRequested(list, list->viewport()->mapToGlobal(at));
    });
    connect(page.print, &QPushButton::clicked, this, &SheetPages::printClicked);
    connect(page.replace, &QPushButton::clicked, this,
            [this, sheet] { emit replaceRequested(sheet); });
}

int SheetPages::sheetNumberOf(const QWidget* page) const {
    const auto found = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                    [page](const StatementSheetPage& p) { return p.page == page; });
    // The position in m_pages plus one gives the sheet number.
    return int(found - m_pages.cbegin()) + 1;
}
