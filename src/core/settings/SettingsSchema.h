#pragma once

#include "core/sheets/Columns.h"
#include "core/sheets/DisplayOptions.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

// Every value the settings file holds, in the order it is written. The options default to
// what DisplayOptions holds when first made.
enum class Setting {
    Name,
    Path,
    Version,
    IniFile,
    LastClose,
    Flags,
    ShowCmd,
    MaxX,
    MaxY,
    Left,
    Top,
    Right,
    Bottom,
    State,
    LeftJustify1,
    SheetTabAt1,
    ColorAlterItem1,
    ColorAlterColumn1,
    ColorGridLine1,
    ZenToHan1,
    CloseQuery,
    SaveStatus,
    StyleIndex,
    LastOpenFileName,
    SummaryWidths,
    Height0,
    DetailWidths,
};
inline constexpr int settingCount = int(Setting::DetailWidths) + 1;

enum class SettingsSection { Program, Position, Option, ListView0, ListView1 };

enum class SettingKind {
    Text,
    Integer,
    Boolean, // written 1 or 0, read as an integer: any other number is true
    Widths,  // one integer per list column: the key followed by the column's index
};

// Where a value comes from when the file has none, or none that reads as an integer.
enum class SettingDefault {
    Fixed,               // the table's value
    Window,              // what the window has before its settings are read
    WorkAreaWidthFifth,  // the work area's width div 5
    WorkAreaHeightFifth, // the work area's height div 5
    FourTimesBasis,      // four times the value of the table's basis, as read or defaulted
    ListWidthShare,      // the list's client width div its number of columns
    NeverRead,           // the program's own record, written at every close
};

struct SettingEntry {
    Setting setting;
    SettingsSection section;
    QLatin1StringView key;
    SettingKind kind;
    SettingDefault from;
    int value = 0;                     // the fixed default; for widths, the number of columns
    Setting basis = {};                // for FourTimesBasis
    const char* control = nullptr;     // the settings tab's control: chosen or ticked when true
    const char* otherChoice = nullptr; // the radio button chosen when false
    bool DisplayOptions::*flag = nullptr;
    int DisplayOptions::*index = nullptr;
};

// The settings file, section by section, keys in their written order.
inline constexpr std::array<SettingEntry, settingCount> settingsSchema{{
    {Setting::Name, SettingsSection::Program, QLatin1StringView("Name"), SettingKind::Text,
     SettingDefault::NeverRead},
    {Setting::Path, SettingsSection::Program, QLatin1StringView("Path"), SettingKind::Text,
     SettingDefault::NeverRead},
    {Setting::Version, SettingsSection::Program, QLatin1StringView("Version"), SettingKind::Text,
     SettingDefault::NeverRead},
    {Setting::IniFile, SettingsSection::Program, QLatin1StringView("IniFile"), SettingKind::Text,
     SettingDefault::NeverRead},
    {Setting::LastClose, SettingsSection::Program, QLatin1StringView("LastClose"),
     SettingKind::Text, SettingDefault::NeverRead},

    {Setting::Flags, SettingsSection::Position, QLatin1StringView("Flags"), SettingKind::Integer,
     SettingDefault::Fixed, 0},
    {Setting::ShowCmd, SettingsSection::Position, QLatin1StringView("ShowCmd"),
     SettingKind::Integer, SettingDefault::Fixed, 1},
    {Setting::MaxX, SettingsSection::Position, QLatin1StringView("MaxX"), SettingKind::Integer,
     SettingDefault::Fixed, -1},
    {Setting::MaxY, SettingsSection::Position, QLatin1StringView("MaxY"), SettingKind::Integer,
     SettingDefault::Fixed, -1},
    {Setting::Left, SettingsSection::Position, QLatin1StringView("Left"), SettingKind::Integer,
     SettingDefault::WorkAreaWidthFifth},
    {Setting::Top, SettingsSection::Position, QLatin1StringView("Top"), SettingKind::Integer,
     SettingDefault::WorkAreaHeightFifth},
    {Setting::Right, SettingsSection::Position, QLatin1StringView("Right"), SettingKind::Integer,
     SettingDefault::FourTimesBasis, 0, Setting::Left},
    {Setting::Bottom, SettingsSection::Position, QLatin1StringView("Bottom"), SettingKind::Integer,
     SettingDefault::FourTimesBasis, 0, Setting::Top},
    {Setting::State, SettingsSection::Position, QLatin1StringView("State"), SettingKind::Integer,
     SettingDefault::Window},

    {Setting::LeftJustify1,
     SettingsSection::Option,
     QLatin1StringView("LeftJustify1"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.rbAlLeft1),
     {},
     "rbAlLeft1",
     "rbalCenter1",
     &DisplayOptions::rbAlLeft1},
    {Setting::SheetTabAt1,
     SettingsSection::Option,
     QLatin1StringView("SheetTabAt1"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.rbAtTop1),
     {},
     "rbAtTop1",
     "rbAtBottom1",
     &DisplayOptions::rbAtTop1},
    {Setting::ColorAlterItem1,
     SettingsSection::Option,
     QLatin1StringView("ColorAlterItem1"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.cbAlterItem1),
     {},
     "cbAlterItem1",
     nullptr,
     &DisplayOptions::cbAlterItem1},
    {Setting::ColorAlterColumn1,
     SettingsSection::Option,
     QLatin1StringView("ColorAlterColumn1"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.cbAlterColumn1),
     {},
     "cbAlterColumn1",
     nullptr,
     &DisplayOptions::cbAlterColumn1},
    {Setting::ColorGridLine1,
     SettingsSection::Option,
     QLatin1StringView("ColorGridLine1"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.cbGridLine1),
     {},
     "cbGridLine1",
     nullptr,
     &DisplayOptions::cbGridLine1},
    {Setting::ZenToHan1,
     SettingsSection::Option,
     QLatin1StringView("ZenToHan1"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.cbZentoHan1),
     {},
     "cbZentoHan1",
     nullptr,
     &DisplayOptions::cbZentoHan1},
    {Setting::CloseQuery,
     SettingsSection::Option,
     QLatin1StringView("CloseQuery"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.cbCloseQuery1),
     {},
     "cbCloseQuery1",
     nullptr,
     &DisplayOptions::cbCloseQuery1},
    {Setting::SaveStatus,
     SettingsSection::Option,
     QLatin1StringView("SaveStatus"),
     SettingKind::Boolean,
     SettingDefault::Fixed,
     int(DisplayOptions{}.cbSaveStatus1),
     {},
     "cbSaveStatus1",
     nullptr,
     &DisplayOptions::cbSaveStatus1},
    {Setting::StyleIndex,
     SettingsSection::Option,
     QLatin1StringView("StyleIndex"),
     SettingKind::Integer,
     SettingDefault::Fixed,
     int(DisplayOptions{}.styleIndex),
     {},
     "ListBox1",
     nullptr,
     nullptr,
     &DisplayOptions::styleIndex},
    // The statement file opened last (CsvFileName1).
    {Setting::LastOpenFileName, SettingsSection::Option, QLatin1StringView("LastOpenFileName"),
     SettingKind::Text, SettingDefault::Fixed},

    // The summary list ListView0 and the height of its panel Panel5.
    {Setting::SummaryWidths, SettingsSection::ListView0, QLatin1StringView("Width"),
     SettingKind::Widths, SettingDefault::ListWidthShare, SummaryColumns::count},
    {Setting::Height0, SettingsSection::ListView0, QLatin1StringView("Height0"),
     SettingKind::Integer, SettingDefault::Window},

    // Saved from the active sheet's list, applied to the design-time list ListView1, which
    // later sheets copy.
    {Setting::DetailWidths, SettingsSection::ListView1, QLatin1StringView("Width"),
     SettingKind::Widths, SettingDefault::ListWidthShare, DetailColumns::count},
}};

constexpr const SettingEntry& settingEntry(Setting setting) {
    return settingsSchema[size_t(setting)];
}

static_assert(std::all_of(settingsSchema.cbegin(), settingsSchema.cend(),
                          [](const SettingEntry& entry) {
                              return &entry == &settingEntry(entry.setting);
                          }),
              "the settings table lists every setting once, in the order of the enum");

constexpr QLatin1StringView sectionName(SettingsSection section) {
    switch (section) {
    case SettingsSection::Program:
        return QLatin1StringView("PROGRAM");
    case SettingsSection::Position:
        return QLatin1StringView("POSITION");
    case SettingsSection::Option:
        return QLatin1StringView("OPTION");
    case SettingsSection::ListView0:
        return QLatin1StringView("LISTVIEW0");
    case SettingsSection::ListView1:
        break;
    }
    return QLatin1StringView("LISTVIEW1");
}
