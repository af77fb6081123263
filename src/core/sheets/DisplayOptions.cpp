/*
 * Every flag and index the schema points at takes that entry's fixed value.
 */
#include "core/sheets/DisplayOptions.h"

#include "core/settings/SettingsSchema.h"

DisplayOptions::DisplayOptions() {
    for (const SettingEntry& entry : settingsSchema) {
        if (entry.flag)
            this->*entry.flag = entry.value != 0;
        if (entry.index)
            this->*entry.index = entry.value;
    }
}
