#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <vector>

struct ReportColumn {
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft;
    int width = 50;
    bool autoWidth = false;
    int imageIndex = 0; // sort mark: -1 none, 0 empty, 1 ascending, 2 descending
    int tag = 0;        // print mark: 0 printed, -1 left out
};

// One row of a list: its texts (the first is the row's caption) kept in one buffer.
class ReportRow {
public:
    int count() const { return int(m_ends.size()); }
    QStringView text(int index) const;
    void append(QStringView text);
    // All texts at once: buffer holds them one after another, ends[i] is where text i ends.
    void assign(QString buffer, const int* ends, int count);
    void setText(int index, QStringView text);
    QStringList texts() const;

    bool checked = false;

private:
    QString m_buffer;
    QVarLengthArray<int, 12> m_ends;
};

// The model behind every list of the window: the summary list and each sheet's detail list.
class ReportList : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportList(QList<ReportColumn> columns, bool checkable, QObject* parent = nullptr);

    const QList<ReportColumn>& columns() const { return m_columns; }
    const ReportColumn& column(int index) const { return m_columns[index]; }
    void setColumns(const QList<ReportColumn>& columns);
    void setCaption(int column, const QString& caption);
    void setImageIndex(int column, int imageIndex);
    void setWidth(int column, int width);
    QStringList captions() const;

    int rows() const { return int(m_rows.size()); }
    QStringView text(int row, int column) const { return m_rows[size_t(row)].text(column); }
    const ReportRow& row(int index) const { return m_rows[size_t(index)]; }
    bool isChecked(int row) const { return m_rows[size_t(row)].checked; }
    void setChecked(int row, bool checked);

    int appendRow(QStringView caption);
    void appendText(int row, QStringView text);
    void setText(int row, int column, QStringView text);
    void appendRows(std::vector<ReportRow>&& rows);
    void removeRowAt(int row);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void columnWidthChanged(int column, int width);

private:
    QList<ReportColumn> m_columns;
    std::vector<ReportRow> m_rows;
    bool m_checkable;
};
