/*
 * Table model of the stored statements for the history tab. setMonths swaps the whole list in one
 * reset and checks each file once then, so painting never touches the disk; m_gone runs parallel
 * to m_months, one flag per row.
 */
#include "library/LibraryList.h"

#include "core/text/NumberText.h"
#include "library/LibraryTexts.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// A time that does not parse as ISO 8601 is shown as stored.
QString timeText(const QString& iso) {
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm")) : iso;
}

} // namespace

void LibraryList::setMonths(std::vector<StoredMonth> months) {
    beginResetModel();
    m_months = std::move(months);
    m_gone.clear();
    for (const StoredMonth& month : m_months)
        m_gone.push_back(!QFileInfo(month.path).isFile());
    endResetModel();
}

int LibraryList::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_months.size());
}

int LibraryList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Column::count;
}

QVariant LibraryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const StoredMonth& month = m_months[size_t(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        const bool number =
            column == total || column == lines || column == ticked || column == tickedPaySum;
        // Counts and sums align right, text left.
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    // A tooltip shows the same text as the cell.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (column) {
    case payDate:
        return month.replaced ? month.payDate + LibraryTexts::replacedMark : month.payDate;
    case total:
        return groupedNumber(month.total);
    case lines:
        return groupedNumber(month.lines);
    case ticked:
        return groupedNumber(month.ticked);
    case tickedPaySum:
        return groupedNumber(month.tickedPaySum);
    case path:
        // The flag is the one setMonths found, not checked again here.
        return m_gone[size_t(index.row())] ? month.path + LibraryTexts::fileGone : month.path;
    case firstRead:
        return timeText(month.firstRead);
    case lastRead:
        return timeText(month.lastRead);
    default:
        return {};
    }
}

QVariant LibraryList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return LibraryTexts::captions.value(section);
}
