#include "core/settings/SettingsValues.h"

#include "core/text/AppTexts.h"

DisplayOptions SettingsValues::options() const {
    DisplayOptions options;
    for (const SettingEntry& entry : settingsSchema) {
        if (entry.flag)
            options.*entry.flag = flag(entry.setting);
        if (entry.index) {
            const int index = number(entry.setting);
            options.*entry.index = index >= 0 && index < AppTexts::styleNames.size() ? index : -1;
        }
    }
    return options;
}

void SettingsValues::setOptions(const DisplayOptions& options) {
    for (const SettingEntry& entry : settingsSchema) {
        if (entry.flag)
            setNumber(entry.setting, options.*entry.flag);
        if (entry.index)
            setNumber(entry.setting, options.*entry.index);
    }
}
