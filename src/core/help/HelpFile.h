#pragma once

#include <QString>

// Where the manual is: "<program's base name>.html" in the program's folder, else in each folder
// above it up to the root, else in the installed data folder. Empty when it is nowhere.
QString findHelpFile(const QString& programPath, const QString& dataFolder);
// What the user is told when there is none.
QString helpFileNotFoundText(const QString& programPath);
