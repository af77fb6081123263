#pragma once

#include "core/checks/Finding.h"

#include <QAbstractItemModel>

#include <functional>

// The check tab's list: the open findings grouped by kind, each kind with its count, each finding
// with its reason, amount and where its lines are.
class FindingList : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { reason, amount, lines, count };
    using CaptionOf = std::function<QString(int sheet)>;

    explicit FindingList(CaptionOf captionOf, QObject* parent = nullptr);

    // findings stay valid until the next call; open tells which of them to show.
    void setFindings(const std::vector<Finding>* findings, const std::vector<bool>& open);
    int openCount() const { return int(m_rows.size()); }
    // The finding a row shows, or none for a kind's row.
    const Finding* finding(const QModelIndex& index) const;
    QModelIndex indexOfKind(FindingKind kind) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Group {
        FindingKind kind;
        size_t first; // into m_rows
        size_t count;
    };
    QString placeText(const Finding& finding) const;

    CaptionOf m_captionOf;
    const std::vector<Finding>* m_findings = nullptr;
    std::vector<size_t> m_rows; // the open findings, in the order given
    std::vector<Group> m_groups;
};
