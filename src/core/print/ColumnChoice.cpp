/*
 * Keeps a column chooser's ticks in step with a report list: filled from the list's captions once,
 * then turned into the list's print marks.
 */
#include "core/print/ColumnChoice.h"

#include "core/sheets/ReportList.h"
#include "core/sheets/ViewState.h"

#include <algorithm>

void fillColumnChoiceOnce(ColumnChoice& choice, const ReportList& list) {
    if (!choice.captions.isEmpty())
        return;
    choice.captions = list.captions();
    choice.ticks = QList<bool>(choice.captions.size(), true);
}

void applyColumnChoice(const ColumnChoice& choice, ReportList& list) {
    // Only the columns that have a tick are marked; columns past the last tick keep their tag.
    for (int column = 0; column < choice.ticks.size(); ++column)
        list.setTag(column, choice.ticks[column] ? 0 : -1);
}

int tickedCount(const ColumnChoice& choice) {
    return int(std::count(choice.ticks.cbegin(), choice.ticks.cend(), true));
}
