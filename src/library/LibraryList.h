#pragma once

#include "library/LibraryStore.h"

#include <QAbstractTableModel>

#include <vector>

// The history tab's list: the stored statements, newest payment date first, each with its
// ticked lines and whether its file is still there.
class LibraryList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { payDate, total, lines, ticked, tickedPaySum, path, firstRead, lastRead, count };

    using QAbstractTableModel::QAbstractTableModel;
    void setMonths(std::vector<StoredMonth> months);
    const StoredMonth& month(int row) const { return m_months[size_t(row)]; }
    bool fileGone(int row) const { return m_gone[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<StoredMonth> m_months;
    std::vector<bool> m_gone;
};
