/*
 * Sets up a read-only table that selects whole rows and keeps its column widths in step with a
 * ReportList in both directions. The model's width signal and a model reset push widths into the
 * header, and a section the user drags is written back through setWidth. m_applyingWidths is
 * raised while the view resizes sections itself, so those resizes are not echoed back to the
 * model.
 */
#include "views/ReportListView.h"

#include "statement/ReportList.h"

#include <QHeaderView>

ReportListView::ReportListView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font's line height plus 6 pixels, and the Fixed mode keeps the user from
    // resizing rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(true);
    // A minimum of 0 lets a width of 0 from the model be applied as it is, not raised to a header
    // minimum.
    horizontalHeader()->setMinimumSectionSize(0);
}

void ReportListView::setReportList(ReportList* list) {
    m_list = list;
    setModel(list);
    connect(list, &ReportList::columnWidthChanged, this, [this](int column, int width) {
        // Without the flag, resizeSection would emit sectionResized and write the same width
        // straight back to the model.
        m_applyingWidths = true;
        horizontalHeader()->resizeSection(column, width);
        m_applyingWidths = false;
    });
    connect(list, &QAbstractItemModel::modelReset, this, &ReportListView::applyWidths);
    // A width the user drags is the column's width from then on.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (!m_applyingWidths && m_list)
                    m_list->setWidth(column, width);
            });
    applyWidths();
}

void ReportListView::selectOnlyRow(int row) {
    // With no list, or a row outside it, nothing is left selected.
    if (!m_list || row < 0 || row >= m_list->rows()) {
        clearSelection();
        return;
    }
    const QModelIndex index = m_list->index(row, 0);
    selectionModel()->select(index,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index to the row without changing the selection just made.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ReportListView::applyWidths() {
    if (!m_list)
        return;
    m_applyingWidths = true;
    for (int c = 0; c < m_list->columnCount(); ++c)
        horizontalHeader()->resizeSection(c, m_list->column(c).width);
    m_applyingWidths = false;
}
