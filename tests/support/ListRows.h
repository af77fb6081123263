#pragma once

#include "core/sheets/ReportList.h"

#include <QList>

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

// Sort marks with every column empty but one.
inline QList<int> marksWith(int columns, int column, int mark) {
    QList<int> result(columns, 0);
    result[column] = mark;
    return result;
}

} // namespace ListRows
