#pragma once

class ReportList;
struct ColumnChoice;

// The chooser's list is filled once, from the list it is first opened on, every column ticked.
void fillColumnChoiceOnce(ColumnChoice& choice, const ReportList& list);
// Row j's tick becomes column j's print mark: 0 printed, -1 left out.
void applyColumnChoice(const ColumnChoice& choice, ReportList& list);
int tickedCount(const ColumnChoice& choice);
