#pragma once

#include "core/settings/SettingsSchema.h"
#include "core/sheets/WindowPlacement.h"

#include <QList>
#include <QString>

#include <array>

// One value for each setting of the table: a text, a number, or a list's column widths.
class SettingsValues {
public:
    const QString& text(Setting setting) const { return at(setting).text; }
    int number(Setting setting) const { return at(setting).number; }
    bool flag(Setting setting) const { return number(setting) != 0; }
    const QList<int>& widths(Setting setting) const { return at(setting).widths; }

    void setText(Setting setting, const QString& text) { at(setting).text = text; }
    void setNumber(Setting setting, int number) { at(setting).number = number; }
    void setWidths(Setting setting, const QList<int>& widths) { at(setting).widths = widths; }

    // The options of the settings tab; a look outside the list is no look.
    DisplayOptions options() const;
    void setOptions(const DisplayOptions& options);
    // The window's placement; a state other than the three known is normal.
    WindowPlacement placement() const;
    void setPlacement(const WindowPlacement& placement);

private:
    struct Value {
        QString text;
        int number = 0;
        QList<int> widths;
    };
    const Value& at(Setting setting) const { return m_values[size_t(setting)]; }
    Value& at(Setting setting) { return m_values[size_t(setting)]; }

    std::array<Value, settingCount> m_values;
};
