#include "core/settings/SettingsValues.h"

#include "core/text/AppTexts.h"

DisplayOptions SettingsValues::options() const {
    DisplayOptions options;
    for (const SettingSpec& spec : settingsSchema) {
        if (spec.flag)
            options.*spec.flag = flag(spec.setting);
        if (spec.index) {
            const int index = number(spec.setting);
            options.*spec.index = index >= 0 && index < AppTexts::styleNames.size() ? index : -1;
        }
    }
    return options;
}

void SettingsValues::setOptions(const DisplayOptions& options) {
    for (const SettingSpec& spec : settingsSchema) {
        if (spec.flag)
            setNumber(spec.setting, options.*spec.flag);
        if (spec.index)
            setNumber(spec.setting, options.*spec.index);
    }
}
