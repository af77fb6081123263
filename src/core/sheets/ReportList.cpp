/*
 * A table model for the lists. It has columns with caption, width, alignment and tag, and rows
 * whose texts lie packed in a shared pool, addressed by end offsets. Each row also carries the
 * line it was added at, a tick and a selection flag. Editing a text rebuilds that row's texts in
 * fresh pool space. The tick methods emit dataChanged on column 0 and tickChanged, and most of
 * them also emit ticksSet with the rows changed. Sorting moves the rows in place and then remaps
 * the persistent indexes.
 */
#include "core/sheets/ReportList.h"

#include "core/sheets/SortOrder.h"

#include <algorithm>
#include <numeric>

// A longer text keeps shownLength characters and gains an ellipsis; when the last kept character
// is a high surrogate, one fewer is kept, so its pair is never split.
QString ReportList::shownText(QStringView text) {
    if (text.size() <= shownLength)
        return text.toString();
    // Never half a surrogate pair.
    const qsizetype cut = text[shownLength - 1].isHighSurrogate() ? shownLength - 1 : shownLength;
    return text.first(cut).toString() + QChar(0x2026);
}

ReportList::ReportList(QList<ReportColumn> columns, bool checkable, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_checkable(checkable) {}

// An out-of-range column, or a caption that is already set, does nothing and emits nothing.
void ReportList::setCaption(int column, const QString& caption) {
    if (column < 0 || column >= m_columns.size() || m_columns[column].caption == caption)
        return;
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ReportList::setImageIndex(int column, int imageIndex) {
    if (column < 0 || column >= m_columns.size() || m_columns[column].imageIndex == imageIndex)
        return;
    m_columns[column].imageIndex = imageIndex;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ReportList::setWidth(int column, int width) {
    if (column < 0 || column >= m_columns.size())
        return;
    // Any width set here turns automatic fitting off, even an unchanged one; the signal is emitted
    // only when the width really changes.
    m_columns[column].autoWidth = false;
    if (m_columns[column].width == width)
        return;
    m_columns[column].width = width;
    emit columnWidthChanged(column, width);
}

QList<int> ReportList::widths() const {
    QList<int> result;
    for (const ReportColumn& column : m_columns)
        result.append(column.width);
    return result;
}

// Widths are applied by position: values past the last column are ignored by setWidth, and columns
// past the list's end keep their width.
void ReportList::setWidths(const QList<int>& widths) {
    for (int column = 0; column < widths.size(); ++column)
        setWidth(column, widths[column]);
}

void ReportList::setAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= m_columns.size() || m_columns[column].alignment == alignment)
        return;
    m_columns[column].alignment = alignment;
    emit headerDataChanged(Qt::Horizontal, column, column);
    // The header changes, and when there are rows, so does every cell of the column for the
    // alignment role.
    if (rows() > 0)
        emit dataChanged(index(0, column), index(rows() - 1, column), {Qt::TextAlignmentRole});
}

// Only the column is changed; no signal is emitted.
void ReportList::setTag(int column, int tag) {
    if (column >= 0 && column < m_columns.size())
        m_columns[column].tag = tag;
}

QStringList ReportList::captions() const {
    QStringList result;
    for (const ReportColumn& column : m_columns)
        result.append(column.caption);
    return result;
}

void ReportList::setChecked(int row, bool checked) {
    // The row is indexed without a check, so it must be a valid row.
    ReportRow& target = m_rows[size_t(row)];
    if (target.checked == checked)
        return;
    target.checked = checked;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit tickChanged();
    emit ticksSet({row}, checked);
}

// dataChanged and tickChanged are emitted whenever the list has rows, even when no tick changes;
// ticksSet is emitted only when some tick changes.
void ReportList::setAllChecked(bool checked) {
    if (m_rows.empty())
        return;
    std::vector<int> changed;
    for (int row = 0; row < rows(); ++row) {
        if (m_rows[size_t(row)].checked != checked)
            changed.push_back(row);
        m_rows[size_t(row)].checked = checked;
    }
    emit dataChanged(index(0, 0), index(rows() - 1, 0), {Qt::CheckStateRole});
    emit tickChanged();
    if (!changed.empty())
        emit ticksSet(changed, checked);
}

void ReportList::checkLines(const std::vector<int>& lines) {
    bool changed = false;
    for (ReportRow& row : m_rows) {
        if (!row.checked && std::binary_search(lines.cbegin(), lines.cend(), row.line + 1)) {
            row.checked = true;
            changed = true;
        }
    }
    if (!changed)
        return;
    // No ticksSet is emitted here, unlike the other tick methods.
    emit dataChanged(index(0, 0), index(rows() - 1, 0), {Qt::CheckStateRole});
    emit tickChanged();
}

void ReportList::setLinesChecked(std::vector<int> lines, bool checked) {
    // These lines count from 0 and are sorted on a copy, so they may be passed in any order.
    std::sort(lines.begin(), lines.end());
    std::vector<int> changed;
    for (int row = 0; row < rows(); ++row) {
        ReportRow& target = m_rows[size_t(row)];
        if (target.checked != checked &&
            std::binary_search(lines.cbegin(), lines.cend(), int(target.line))) {
            target.checked = checked;
            changed.push_back(row);
        }
    }
    if (changed.empty())
        return;
    emit dataChanged(index(0, 0), index(rows() - 1, 0), {Qt::CheckStateRole});
    emit tickChanged();
    emit ticksSet(changed, checked);
}

void ReportList::flipSelectedTicks() {
    // True when every selected row is ticked, and also when no row is selected. For a selection
    // that is ticked, unticked, ticked, the result is false, so only the unticked row gains a
    // tick. With nothing selected, nothing changes.
    const bool allTicked = std::all_of(m_rows.cbegin(), m_rows.cend(), [](const ReportRow& row) {
        return !row.selected || row.checked;
    });
    std::vector<int> changed;
    for (int row = 0; row < rows(); ++row) {
        ReportRow& target = m_rows[size_t(row)];
        if (target.selected && target.checked == allTicked) {
            target.checked = !allTicked;
            changed.push_back(row);
        }
    }
    if (changed.empty())
        return;
    emit dataChanged(index(0, 0), index(rows() - 1, 0), {Qt::CheckStateRole});
    emit tickChanged();
    emit ticksSet(changed, !allTicked);
}

int ReportList::firstSelectedRow() const {
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [](const ReportRow& row) { return row.selected; });
    // Gives -1 when no row is selected.
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

void ReportList::selectTicked() {
    for (ReportRow& row : m_rows)
        row.selected = row.checked;
    // The signal is emitted even when no flag changed.
    emit selectionReset();
}

void ReportList::takeSelection(const std::vector<int>& rows) {
    // Rows out of range are skipped; nothing is emitted.
    for (ReportRow& row : m_rows)
        row.selected = false;
    for (int row : rows) {
        if (row >= 0 && row < this->rows())
            m_rows[size_t(row)].selected = true;
    }
}

// Copies every text of the row into one fresh pool block, with the text at index replaced by text,
// and points the row at that block. The index may be at most the row's count; at the count, the
// row gains a text. The size asked for is the exact sum: for texts "ab" and "cde" with index 1 and
// text "x", the size is 3, the block holds "abx" and the ends are {2, 3}.
void ReportList::rewriteRow(ReportRow& row, int index, QStringView text) {
    const int count = std::max(row.count(), index + 1);
    qsizetype size = text.size();
    for (int i = 0; i < row.count(); ++i)
        size += i == index ? 0 : row.text(i).size();
    QChar* const base = m_pool.take(size);
    QChar* out = base;
    QVarLengthArray<int, 12> ends;
    for (int i = 0; i < count; ++i) {
        const QStringView part = i == index ? text : row.text(i);
        out = std::copy(part.begin(), part.end(), out);
        ends.append(int(out - base));
    }
    m_pool.keep(out);
    row.point(base, ends.constData(), count);
}

int ReportList::appendRow(QStringView caption) {
    const int row = rows();
    beginInsertRows({}, row, row);
    ReportRow& added = m_rows.emplace_back();
    // The line is the row's place when it is added, which later serves as file order.
    added.line = row;
    rewriteRow(added, 0, caption);
    endInsertRows();
    return row;
}

void ReportList::appendText(int row, QStringView text) {
    ReportRow& target = m_rows[size_t(row)];
    const int column = target.count();
    rewriteRow(target, column, text);
    // The new text goes after the row's last one; a signal is emitted only when it falls within
    // the list's columns.
    if (column < columnCount()) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

void ReportList::setText(int row, int column, QStringView text) {
    ReportRow& target = m_rows[size_t(row)];
    // Only an existing text can be replaced; any other column is ignored.
    if (column < 0 || column >= target.count())
        return;
    rewriteRow(target, column, text);
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void ReportList::appendRows(ReportRows&& rows) {
    if (rows.rows.empty())
        return;
    const int first = this->rows();
    beginInsertRows({}, first, first + int(rows.rows.size()) - 1);
    // The batch is numbered on from the current count, so line stays in file order across batches.
    int line = first;
    for (ReportRow& row : rows.rows)
        row.line = line++;
    // The batch's pool is adopted before the rows that point into it are moved in; an empty list
    // takes the batch's vector whole.
    m_pool.adopt(std::move(rows.pool));
    if (m_rows.empty()) {
        m_rows = std::move(rows.rows);
    } else {
        m_rows.reserve(m_rows.size() + rows.rows.size());
        std::move(rows.rows.begin(), rows.rows.end(), std::back_inserter(m_rows));
    }
    endInsertRows();
}

void ReportList::removeRowAt(int row) {
    if (row < 0 || row >= rows())
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ReportList::clear() {
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    // Releases the row vector's capacity as well as the pool.
    m_rows.shrink_to_fit();
    m_pool.clear();
    endResetModel();
}

void ReportList::sortBy(int column, CompareKind kind, bool descending) {
    const int count = rows();
    std::vector<QStringView> texts;
    texts.reserve(size_t(count));
    for (const ReportRow& row : m_rows)
        texts.push_back(row.text(column));
    // order[place] is the row that goes to place; newPlace is its inverse, so for order {2, 0, 1},
    // newPlace is {1, 2, 0}.
    const std::vector<int> order = stableSortOrder(texts, kind, descending);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPlace(static_cast<size_t>(count));
    for (int place = 0; place < count; ++place)
        newPlace[size_t(order[size_t(place)])] = place;
    // The rows move in place, cycle by cycle: a copy of a million rows would be fresh memory.
    std::vector<bool> placed(size_t(count), false);
    // Each cycle holds its start row aside and fills each place from order[place] until it comes
    // back to the start. For order {2, 0, 1}: row 0 is held; place 0 takes row 2, place 2 takes
    // row 1, and place 1 takes the held row 0.
    for (int start = 0; start < count; ++start) {
        if (placed[size_t(start)])
            continue;
        ReportRow first = std::move(m_rows[size_t(start)]);
        int place = start;
        for (int from = order[size_t(place)]; from != start; from = order[size_t(place)]) {
            // The rows of a long cycle lie anywhere: ask for the next ones ahead of the move.
            const int next = order[size_t(from)];
            __builtin_prefetch(&m_rows[size_t(order[size_t(next)])]);
            __builtin_prefetch(&m_rows[size_t(next)]);
            m_rows[size_t(place)] = std::move(m_rows[size_t(from)]);
            placed[size_t(place)] = true;
            place = from;
        }
        m_rows[size_t(place)] = std::move(first);
        placed[size_t(place)] = true;
    }
    // The persistent indexes are remapped after the rows have moved and before layoutChanged is
    // emitted, so that views keep their current and selected cells.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newPlace[size_t(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ReportList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows();
}

int ReportList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ReportList::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // Cell texts are shortened the same way the header captions are.
        return shownText(text(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return int(m_columns[index.column()].alignment | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        // Only column 0 of a checkable list reports a check state.
        if (m_checkable && index.column() == 0)
            return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant ReportList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return shownText(m_columns[section].caption);
    if (role == Qt::TextAlignmentRole)
        return int(m_columns[section].alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ReportList::flags(const QModelIndex& index) const {
    // The tick box is not toggled by the view (the model takes no data): a click anywhere on a
    // row goes through the row click, which reverses the tick. Checkable all the same, so that
    // a screen reader tells a line with a tick box.
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return m_checkable && index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

std::vector<int> ReportList::rowsInFileOrder() const {
    // Returns row indexes ordered by line; they are sorted only when the current order is not
    // already in that order.
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto inFileOrder = [this](int a, int b) {
        return m_rows[size_t(a)].line < m_rows[size_t(b)].line;
    };
    // A list not sorted since it was read is in file order already.
    if (!std::is_sorted(order.begin(), order.end(), inFileOrder))
        std::sort(order.begin(), order.end(), inFileOrder);
    return order;
}
