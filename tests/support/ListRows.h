#pragma once

#include "core/sheets/ReportList.h"

#include <QList>
#include <QStringList>

// What a list holds, as the tests compare it.
namespace ListRows {

inline QList<int> tickedRows(const ReportList& list) {
    QList<int> rows;
    for (int row = 0; row < list.rows(); ++row) {
        if (list.isChecked(row))
            rows.append(row);
    }
    return rows;
}

inline QList<int> selectedRows(const ReportList& list) {
    QList<int> rows;
    for (int row = 0; row < list.rows(); ++row) {
        if (list.isSelected(row))
            rows.append(row);
    }
    return rows;
}

inline QStringList columnTexts(const ReportList& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.rows(); ++row)
        texts.append(list.text(row, column).toString());
    return texts;
}

// The sort mark of each column.
inline QList<int> marks(const ReportList& list) {
    QList<int> result;
    for (const ReportColumn& column : list.columns())
        result.append(column.imageIndex);
    return result;
}

// Sort marks with every column empty but one.
inline QList<int> marksWith(int columns, int column, int mark) {
    QList<int> result(columns, 0);
    result[column] = mark;
    return result;
}

} // namespace ListRows
