#pragma once

#include "core/analysis/AnalysisIndex.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>

#include <vector>

class Workspace;

// The search list of the analysis tab: every line of the loaded statements whose merchant or note
// holds the query, with its payment month.
class SearchResults : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { payMonth, date, merchant, useAmount, payAmount, note, count };

    SearchResults(Workspace& workspace, const AnalysisIndex& index, QObject* parent = nullptr);

    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    // Searches again, as the loaded statements changed.
    void refresh();

    const LineMatch& lineAt(int row) const { return m_matches.lines[size_t(row)]; }
    QString text(int row, int column) const;
    // "該当 12 件　利用金額 34,567　支払金額 34,567"
    QString sumsText() const;
    // The rows with the captions first, as the lists copy them.
    QString copiedText(const std::vector<int>& rows) const;
    // Every shown line as a spreadsheet program opens it as it is: UTF-8 with a byte-order mark,
    // every field quoted, CR LF, the captions first.
    QByteArray csvBytes() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    // A line's text in the column, or for its month the payment date, which orders the months.
    QStringView sortText(int row, int column) const;
    void sortMatches();

    Workspace& m_workspace;
    const AnalysisIndex& m_index;
    QString m_query;
    SearchMatches m_matches;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
