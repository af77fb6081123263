/*
 * Wraps a ReportList in a ReportListDisplay proxy and a ReportListHeader, and keeps the selection,
 * the column widths and the clicks in step with the model. The flags m_followingModel and
 * m_applyingWidths mark changes the view makes on the model's behalf, so the selectionChanged and
 * sectionResized handlers do not send them back as user edits. setReportList has to come before
 * the selection methods, which use model() and selectionModel(). Space, Return, the menu keys and
 * the move keys lead to the same rowClicked signal a mouse click gives.
 */
#include "gui/ReportListView.h"

#include "core/sheets/CopiedLines.h"
#include "core/sheets/ReportList.h"
#include "gui/ReportListDisplay.h"
#include "gui/ReportListHeader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws the tick boxes but leaves every click to the view: a click on a tick box selects its
// line and goes through the row click like a click anywhere else on the line.
class TickBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Returning false for every event means the delegate never toggles a tick box; the view's
    // clicked signal handles the click instead.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }

protected:
    // A card holder's long name, kept narrow, shows its start and its end.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0)
            option->textElideMode = Qt::ElideMiddle;
    }
};

} // namespace

ReportListView::ReportListView(QWidget* parent)
    : QTableView(parent), m_header(new ReportListHeader(this)) {
    setItemDelegate(new TickBoxDelegate(this));
    setHorizontalHeader(m_header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the list instead of walking its cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are not sized by their content, so each line is the font's height plus 6 pixels, e.g.
    // 13 + 6 = 19.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(true);
    // A minimum of 0 lets applyWidths set any stored width, down to zero, without the header
    // raising it.
    horizontalHeader()->setMinimumSectionSize(0);
}

void ReportListView::setReportList(ReportList* list, const DisplayOptions& options) {
    m_list = list;
    // Each call makes a new proxy owned by the view and puts the list beneath it.
    setModel(new ReportListDisplay(options, this));
    static_cast<ReportListDisplay*>(model())->setSourceModel(list);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ReportListView::columnClicked);
    connect(this, &QAbstractItemView::clicked, this, &ReportListView::rowClicked);
    connect(list, &ReportList::selectionReset, this, &ReportListView::followModelSelection);
    // While rows go, the view moves its selection by itself; that is no choice of the user's.
    connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this] { m_followingModel = true; });
    connect(list, &QAbstractItemModel::rowsRemoved, this, [this] { m_followingModel = false; });
    // Selection changes made by hand go to the model as the new set of selected rows; changes made
    // while following the model are skipped, so they do not come back to it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_followingModel)
            return;
        m_list->takeSelection(selectedRowNumbers());
        emit selectionEdited();
    });
    connect(list, &ReportList::columnWidthChanged, this, [this](int column, int width) {
        // The flag keeps the sectionResized handler below from writing this width back to the
        // model.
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

std::vector<int> ReportListView::selectedRowNumbers() const {
    // Rows with any selected cell: after a sort the view may keep a row's cells only in part.
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // selectedIndexes gives one index per cell, so a row appears once per selected column; sorting
    // then unique leaves each row once, e.g. {2, 2, 0, 2} becomes {0, 2}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ReportListView::followModelSelection() {
    QItemSelection selection;
    int first = -1;
    const int last = model()->columnCount() - 1;
    // Runs one past the last row so that a run of selected rows reaching the end is closed: with
    // rows 1, 2 and 4 of 5 selected, the ranges 1 to 2 and 4 to 4 are added.
    for (int row = 0; row <= m_list->rows(); ++row) {
        const bool selected = row < m_list->rows() && m_list->isSelected(row);
        if (selected && first < 0)
            first = row;
        if (!selected && first >= 0) {
            selection.select(model()->index(first, 0), model()->index(row - 1, last));
            first = -1;
        }
    }
    // Raised so that the selectionChanged this causes does not send the same selection back to the
    // model.
    m_followingModel = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_followingModel = false;
}

void ReportListView::selectOnlyRow(int row) {
    m_followingModel = true;
    // No list or a row out of range clears the selection instead.
    if (!m_list || row < 0 || row >= m_list->rows()) {
        clearSelection();
    } else {
        const QModelIndex index = model()->index(row, 0);
        selectionModel()->select(index,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without changing the selection just made.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        scrollTo(index, QAbstractItemView::EnsureVisible);
    }
    m_followingModel = false;
}

void ReportListView::selectOnlyRows(const std::vector<int>& rows) {
    // No rows or a single row goes through selectOnlyRow, where -1 clears the selection.
    if (rows.size() <= 1) {
        selectOnlyRow(rows.empty() ? -1 : rows.front());
        return;
    }
    m_followingModel = true;
    QItemSelection selection;
    for (const int row : rows) {
        // Rows outside the list are left out of the selection.
        if (m_list && row >= 0 && row < m_list->rows())
            selection.select(model()->index(row, 0),
                             model()->index(row, model()->columnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex first = model()->index(rows.front(), 0);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    scrollTo(first, QAbstractItemView::EnsureVisible);
    m_followingModel = false;
}

// Copies each column's stored width into the header; runs when a list is set and on each model
// reset.
void ReportListView::applyWidths() {
    if (!m_list)
        return;
    m_applyingWidths = true;
    for (int c = 0; c < m_list->columnCount(); ++c)
        horizontalHeader()->resizeSection(c, m_list->column(c).width);
    m_applyingWidths = false;
}

void ReportListView::allowCaptionLines(int lines) {
    // The lines limit drives ReportListHeader's sizeHint, which updateGeometries reads again after
    // each section resize.
    m_header->setMostLines(lines);
    // The header's height follows its widest caption against its section.
    connect(m_header, &QHeaderView::sectionResized, this, [this] { updateGeometries(); });
}

int ReportListView::headerHeightFor(int captionLines) const {
    return m_header->heightFor(captionLines);
}

int ReportListView::headerWidthFor(const QString& caption) const {
    return m_header->sectionWidthFor(caption);
}

void ReportListView::keyPressEvent(QKeyEvent* event) {
    // Copy is handled here before the table's own key handling sees it.
    if (event->matches(QKeySequence::Copy)) {
        copySelectedRows();
        event->accept();
        return;
    }
    const int key = event->key();
    // The keypad flag is removed so that keys from the number pad match the same as the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Space && modifiers == Qt::NoModifier) {
        // With more than one whole row selected, Space asks to tick them all; otherwise it clicks
        // the current row.
        if (selectionModel()->selectedRows().size() > 1)
            emit tickSelectionRequested();
        else
            clickCurrentRow();
        event->accept();
        return;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        const QModelIndex current = currentIndex();
        const QRect line = current.isValid() ? visualRect(current) : QRect();
        // Without a current cell the menu opens at the point (0, 0).
        emit customContextMenuRequested(line.isValid() ? line.center() : QPoint(0, 0));
        event->accept();
        return;
    }
    // Return and Enter click only in click-on-move mode; otherwise they go on to the table.
    if (m_clickOnMove && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        clickCurrentRow();
        event->accept();
        return;
    }
    const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                       key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    // Only a move key that changed the current index clicks; at the first or last line a further
    // move leaves the row alone.
    if (m_clickOnMove && moves && currentIndex() != before)
        clickCurrentRow();
}

QModelIndex ReportListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Home and End go to the first and last line, as in a list, and stay in the column: the
    // table's own keys would go to the row's first or last cell and scroll the list sideways.
    if (action != MoveHome && action != MoveEnd)
        return QTableView::moveCursor(action, modifiers);
    // No model or an empty list gives an invalid index.
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0)
        return {};
    // Keeps the current column, or column 0 when no cell is current and the column is -1.
    return model()->index(action == MoveHome ? 0 : rows - 1, std::max(0, currentIndex().column()));
}

void ReportListView::clickCurrentRow() {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // As a click does: the line alone selected, then the click's command.
    selectionModel()->select(current,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit rowClicked();
}

void ReportListView::copySelectedRows() const {
    if (!m_list)
        return;
    const std::vector<int> rows = selectedRowNumbers();
    if (rows.empty())
        return;
    // Captions and cell texts reach copiedLines through callbacks, for the sorted, unique rows
    // from selectedRowNumbers.
    QGuiApplication::clipboard()->setText(copiedLines(
        m_list->columnCount(), [&](int column) { return m_list->column(column).caption; }, rows,
        [&](int row, int column) { return m_list->text(row, column).toString(); }));
}
