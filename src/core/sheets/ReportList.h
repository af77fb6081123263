#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/sheets/ListComparisons.h"
#include "core/table/ReportRows.h"

#include <vector>

struct ReportColumn {
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft;
    int width = 50;
    bool autoWidth = false;
    int imageIndex = 0; // sort mark: -1 none, 0 empty, 1 ascending, 2 descending
    int tag = 0;        // print mark: 0 printed, -1 left out
};

// The model behind every list of the window: the summary list and each sheet's detail list.
class ReportList : public QAbstractTableModel {
    Q_OBJECT
public:
    // A list shows at most this many characters of a text and "…" after them: laying out a
    // field of megabytes would stall the window. The rows keep the whole text.
    static constexpr qsizetype shownLength = 4000;
    static QString shownText(QStringView text);

    ReportList(QList<ReportColumn> columns, bool checkable, QObject* parent = nullptr);

    const QList<ReportColumn>& columns() const { return m_columns; }
    const ReportColumn& column(int index) const { return m_columns[index]; }
    void setCaption(int column, const QString& caption);
    void setImageIndex(int column, int imageIndex);
    void setWidth(int column, int width);
    // Every column's width, as the settings keep them.
    QList<int> widths() const;
    void setWidths(const QList<int>& widths);
    void setAlignment(int column, Qt::Alignment alignment);
    void setTag(int column, int tag);
    QStringList captions() const;

    int rows() const { return int(m_rows.size()); }
    QStringView text(int row, int column) const { return m_rows[size_t(row)].text(column); }
    const ReportRow& row(int index) const { return m_rows[size_t(index)]; }
    // The rows in the order of their lines in the file, however the list is sorted.
    std::vector<int> rowsInFileOrder() const;
    bool isChecked(int row) const { return m_rows[size_t(row)].checked; }
    // Changing a tick tells tickChanged, for the totals to follow.
    void setChecked(int row, bool checked);
    // Every row at once, telling tickChanged once.
    void setAllChecked(bool checked);
    // Ticks the lines at these places in the file (from 1) and keeps the other ticks, telling
    // tickChanged once and ticksSet not: the ticks come from where they were kept.
    void checkLines(const std::vector<int>& lines);
    // Sets the ticks of the lines at these places in the file (from 0) as one change, told as the
    // user's: a change taken back or made again.
    void setLinesChecked(std::vector<int> lines, bool checked);
    // Ticks the selected lines, or unticks them when all are ticked already; one change.
    void flipSelectedTicks();

    bool isSelected(int row) const { return m_rows[size_t(row)].selected; }
    // -1 when no row is selected.
    int firstSelectedRow() const;
    // The selected rows become the ticked ones.
    void selectTicked();
    // The selection as the user made it in the view.
    void takeSelection(const std::vector<int>& rows);

    int appendRow(QStringView caption);
    void appendText(int row, QStringView text);
    void setText(int row, int column, QStringView text);
    void appendRows(ReportRows&& rows);
    void removeRowAt(int row);
    void clear();
    // Orders the rows by one column's texts, stably; rows keep their ticks and selection.
    void sortBy(int column, CompareKind kind, bool descending);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void columnWidthChanged(int column, int width);
    void tickChanged();
    // The user ticked or unticked these rows, in one change.
    void ticksSet(const std::vector<int>& rows, bool checked);
    // The selection changed by program; views follow it.
    void selectionReset();

private:
    // Writes a row's texts, the old ones with one replaced or one more, into the pool.
    void rewriteRow(ReportRow& row, int index, QStringView text);

    QList<ReportColumn> m_columns;
    TextPool m_pool;
    std::vector<ReportRow> m_rows;
    bool m_checkable;
};
