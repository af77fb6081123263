#pragma once

#include <QString>

// The maker's folder, which holds the settings folder of each of its programs.
inline const QString settingsMakerFolder = QStringLiteral("Sorlumen");

// The settings file: appDataFolder/makerName/BASE/BASE.ini, BASE being the program's file name
// without its extension. Creates nothing.
QString GetIniFileName(const QString& appDataFolder, const QString& makerName,
                       const QString& programPath);
// Where the settings are written when their folder cannot be made: beside the program, named
// like it with the extension ".ini". Never read.
QString fallbackIniFileName(const QString& programPath);
