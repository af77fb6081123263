#pragma once

#include <QString>

// The settings file: appDataFolder/makerName/BASE/BASE.ini, BASE being the program's file name
// without its extension. Creates nothing.
QString GetIniFileName(const QString& appDataFolder, const QString& makerName,
                       const QString& programPath);
