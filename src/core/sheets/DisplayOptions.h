#pragma once

// The options of the settings tab.
struct DisplayOptions {
    // The values a first start has, from the settings table.
    DisplayOptions();

    bool rbAlLeft1;
    bool rbAtTop1;
    bool cbAlterItem1;
    bool cbAlterColumn1;
    bool cbGridLine1;
    bool cbZentoHan1;
    bool cbCloseQuery1;
    bool cbSaveStatus1;
    int styleIndex; // the chosen look; -1 when none is chosen
};
