/*
 * Three-way comparisons; the number comparison returns doubled values.
 */
#include "core/sheets/ListComparisons.h"

#include <algorithm>

int compareCodeUnits(QStringView a, QStringView b) {
    const int order = a.compare(b, Qt::CaseSensitive);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int compareNumberText(QStringView a, QStringView b) {
    // Length decides first: "980" is before "1,200". Equal lengths fall back to the code units.
    if (a.size() != b.size())
        return a.size() < b.size() ? -2 : 2;
    const int order = compareCodeUnits(a, b);
    return order * 2;
}
