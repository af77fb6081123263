#pragma once

// The options of the settings tab, with the values a first start has.
struct DisplayOptions {
    bool rbAlLeft1 = true;
    bool rbAtTop1 = true;
    bool cbAlterItem1 = false;
    bool cbAlterColumn1 = false;
    bool cbGridLine1 = false;
    bool cbZentoHan1 = false;
    bool cbCloseQuery1 = false;
    bool cbSaveStatus1 = true;
    int styleIndex = 0; // the chosen look; -1 when none is chosen
};
