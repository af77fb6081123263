/*
 * Qt item model that shows findings as a two-level tree. Top-level rows are runs of consecutive
 * open findings of one kind, and their children are those findings. setFindings builds m_rows, the
 * indexes of the open findings, and m_groups, each a slice of m_rows. Every index carries an
 * internal id: 0 for a group row, or its group's row plus one for a finding row. parent() and
 * finding() read the group back from that id. Only a pointer to the findings is kept, so they must
 * outlive the model's use until the next setFindings.
 */
#include "core/checks/FindingList.h"

#include "core/checks/CheckTexts.h"
#include "core/text/NumberText.h"

namespace {
// A kind's row has no parent; a finding's row keeps its group's number plus one.
constexpr quintptr kindRow = 0;
} // namespace

FindingList::FindingList(CaptionOf captionOf, QObject* parent)
    : QAbstractItemModel(parent), m_captionOf(std::move(captionOf)) {}

// open is read by the same index as findings and must be at least as long.
void FindingList::setFindings(const std::vector<Finding>* findings, const std::vector<bool>& open) {
    beginResetModel();
    m_findings = findings;
    m_rows.clear();
    m_groups.clear();
    // A null findings pointer leaves the model with no rows.
    for (size_t i = 0; findings && i < findings->size(); ++i) {
        if (!open[i])
            continue;
        const FindingKind kind = (*findings)[i].kind;
        // A group starts only where the kind differs from the previous open finding's. For
        // example, kinds fee, fee, large give {fee, first 0, count 2} and {large, first 2, count
        // 1}. A kind that comes back later would start a second group.
        if (m_groups.empty() || m_groups.back().kind != kind)
            m_groups.push_back({kind, m_rows.size(), 0});
        ++m_groups.back().count;
        m_rows.push_back(i);
    }
    endResetModel();
}

const Finding* FindingList::finding(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kindRow)
        return nullptr;
    // The id minus one is the group's row, and the index's row is the offset into that group's
    // slice of m_rows.
    const Group& group = m_groups[size_t(index.internalId() - 1)];
    return &(*m_findings)[m_rows[group.first + size_t(index.row())]];
}

QModelIndex FindingList::indexOfKind(FindingKind kind) const {
    for (size_t group = 0; group < m_groups.size(); ++group) {
        if (m_groups[group].kind == kind)
            return createIndex(int(group), 0, kindRow);
    }
    return {};
}

QModelIndex FindingList::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kindRow);
    // A child's id is its parent's row plus one, keeping 0 free to mark group rows.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex FindingList::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kindRow)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kindRow);
}

int FindingList::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_groups.size());
    // Finding rows, and group rows outside column 0, have no children.
    if (parent.internalId() != kindRow || parent.column() != 0)
        return 0;
    return int(m_groups[size_t(parent.row())].count);
}

int FindingList::columnCount(const QModelIndex&) const {
    return Column::count;
}

QString FindingList::placeText(const Finding& finding) const {
    const FoundLine& first = finding.lines.front();
    // Line numbers are shown from 1.
    QString text = CheckTexts::lineAt.arg(m_captionOf(first.sheet)).arg(first.line + 1);
    // For example, a finding on three lines shows the first line's place, then the count of 2
    // more.
    if (finding.lines.size() > 1)
        text += CheckTexts::moreLines.arg(finding.lines.size() - 1);
    return text;
}

QVariant FindingList::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = index.column();
    // Alignment is answered for every index, group rows included; only the amount column is
    // right-aligned.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (column == amount ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Finding* shown = finding(index);
    // A group row shows its kind's caption and count, and only in the reason column.
    if (!shown) {
        const Group& group = m_groups[size_t(index.row())];
        return column == reason ? CheckTexts::kindCaptions[int(group.kind)] +
                                      QStringLiteral(" (%1)").arg(group.count)
                                : QVariant();
    }
    switch (column) {
    case reason:
        return reasonOf(*shown);
    case amount:
        return groupedNumber(shown->amount);
    case lines:
        return placeText(*shown);
    default:
        return {};
    }
}

QVariant FindingList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // QList::value gives an empty value for a section beyond the captions.
    return CheckTexts::captions.value(section);
}
