/*
 * Translates between the flat per-setting values and the two structures the window works with, the
 * display options and the window placement. The option members are reached through the schema's
 * member pointers, so any schema entry that carries a flag or an index pointer is read and written
 * here with no further code.
 */
#include "core/settings/SettingsValues.h"

#include "core/text/AppTexts.h"

DisplayOptions SettingsValues::options() const {
    DisplayOptions options;
    for (const SettingEntry& entry : settingsSchema) {
        if (entry.flag)
            options.*entry.flag = flag(entry.setting);
        if (entry.index) {
            const int index = number(entry.setting);
            // An index that is negative, or at or past the number of style names, reads as -1: no
            // look is chosen.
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

WindowPlacement SettingsValues::placement() const {
    WindowPlacement placement;
    placement.flags = number(Setting::Flags);
    placement.showCmd = number(Setting::ShowCmd);
    placement.maxX = number(Setting::MaxX);
    placement.maxY = number(Setting::MaxY);
    placement.left = number(Setting::Left);
    placement.top = number(Setting::Top);
    placement.right = number(Setting::Right);
    placement.bottom = number(Setting::Bottom);
    const int state = number(Setting::State);
    // Only the minimized and maximized states pass through; any other number read from the file
    // becomes normal.
    placement.state = state == WindowPlacement::Minimized || state == WindowPlacement::Maximized
                          ? state
                          : WindowPlacement::Normal;
    return placement;
}

void SettingsValues::setPlacement(const WindowPlacement& placement) {
    setNumber(Setting::Flags, placement.flags);
    setNumber(Setting::ShowCmd, placement.showCmd);
    setNumber(Setting::MaxX, placement.maxX);
    setNumber(Setting::MaxY, placement.maxY);
    setNumber(Setting::Left, placement.left);
    setNumber(Setting::Top, placement.top);
    setNumber(Setting::Right, placement.right);
    setNumber(Setting::Bottom, placement.bottom);
    setNumber(Setting::State, placement.state);
}
