/*
 * Enables the context menu's items from whether the reference list has rows.
 */
#include "core/sheets/MenuRules.h"

#include "core/sheets/Workspace.h"

MenuEnabling menuEnabling(const Workspace& workspace, MenuOpenedOn openedOn) {
    const bool onSummary = openedOn == MenuOpenedOn::SummaryList;
    // Any other opening, including elsewhere, takes sheet 1's list.
    const ReportList& reference = onSummary ? workspace.summary() : *workspace.sheet(1).details;
    const bool items = reference.rows() > 0;
    return {items, items && !onSummary, items && !onSummary};
}
