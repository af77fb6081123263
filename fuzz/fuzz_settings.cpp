#include "core/settings/IniFile.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsValues.h"

#include <QList>
#include <QRect>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// A settings file is whatever lies at its path: the window it places always fits the largest
// screen and lies on one, and every list's width and height lies within the screen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QRect workArea(0, 0, 1920, 1040);
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    SettingsBasis basis;
    basis.workArea = workArea.size();
    basis.window = {{Setting::State, 0}, {Setting::Height0, 105}};
    basis.listClientWidth = {{Setting::SummaryWidths, 600}, {Setting::DetailWidths, 1200}};
    const SettingsValues values = readSettings(
        IniFile::fromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))),
        basis);

    const QRect window = values.placement().screenGeometry(workArea, screens);
    const bool fits = window.width() <= 1920 && window.height() <= 1080;
    const bool onScreen = std::any_of(screens.cbegin(), screens.cend(), [&](const QRect& screen) {
        return screen.intersects(window);
    });
    if (!fits || !onScreen)
        __builtin_trap();
    for (const Setting list : {Setting::SummaryWidths, Setting::DetailWidths}) {
        for (const int width : values.widths(list)) {
            if (width < 1 || width > workArea.width())
                __builtin_trap();
        }
    }
    const int height = values.number(Setting::Height0);
    if (height < 1 || height > workArea.height())
        __builtin_trap();
    return 0;
}
