#pragma once

#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsValues.h"
#include "core/text/Result.h"

#include <QSize>

#include <map>

class IniFile;

// The window as it is before its settings are read: what the defaults that are not fixed are
// made from.
struct SettingsBasis {
    QSize workArea;
    std::map<Setting, int> window;          // the settings whose default is the window's own
    std::map<Setting, int> listClientWidth; // the lists of the column widths
};

// Every setting the file gives, the others at their defaults. Nothing in the file stops the
// reading: a value that is not an integer is a missing one.
SettingsValues readSettings(const IniFile& file, const SettingsBasis& basis);
// The file's whole content becomes the program's record and, for a full save, the window's
// placement, the options and the column widths.
void writeSettings(IniFile& file, const SettingsValues& values, SettingsSave save);
// The settings as a full save writes them: two are the same when these are.
QByteArray settingsBytes(const SettingsValues& values);

// Writes the settings file at path, making its folder; when the folder cannot be made, or no
// path is known, at fallbackPath instead. An existing file keeps its encoding. The path written,
// or the message that says which file could not be written and why.
Result<QString> saveSettingsFile(const QString& path, const QString& fallbackPath,
                                 SettingsValues values, SettingsSave save);

// The program's record: its file name and folder, its version, and the time of the close as the
// locale writes a date and time (short date, a blank, long time).
void recordProgram(SettingsValues& values, const QString& programPath, const QDateTime& closedAt,
                   const QLocale& locale);
