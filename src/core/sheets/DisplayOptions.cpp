#include "core/sheets/DisplayOptions.h"

#include "core/settings/SettingsSchema.h"

DisplayOptions::DisplayOptions() {
    for (const SettingSpec& spec : settingsSchema) {
        if (spec.flag)
            this->*spec.flag = spec.value != 0;
        if (spec.index)
            this->*spec.index = spec.value;
    }
}
