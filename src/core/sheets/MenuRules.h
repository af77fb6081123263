#pragma once

class Workspace;

// Where the shared context menu was opened: the list it takes its enabling from.
enum class MenuOpenedOn { SummaryList, DesignDetailList, Elsewhere };

struct MenuEnabling {
    bool items = false;        // every item but "CSV読込み", which is always enabled
    bool monthDetails = false; // "当月明細表示"
    bool sourceCsv = false;    // "元CSV表示"
};

// The items are enabled when the reference list has lines: the summary list when opened on it,
// else the design-time sheet's list, whichever sheet is showing.
MenuEnabling menuEnabling(const Workspace& workspace, MenuOpenedOn openedOn);
