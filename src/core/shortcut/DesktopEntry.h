#pragma once

#include "core/text/Result.h"

#include <QByteArray>
#include <QString>

// The type the "Open With" entry offers the program for.
inline const QString csvMimeType = QStringLiteral("text/csv");

// A launcher of the program as the desktop reads it (a Desktop Entry file, version 1.4).
struct DesktopEntry {
    QString name;
    QString comment;
    QString program; // the program's path, quoted for Exec here
    QString workingFolder;
    QString icon;
    // Offered for CSV files in the file manager's "Open With", and not in the menu.
    bool opensCsvFiles = false;
};

// One argument of an Exec line, quoted when it holds a character the desktop would read apart.
QString desktopExecArgument(const QString& argument);
// A string value of an entry, with backslashes and line breaks escaped.
QString desktopStringValue(const QString& value);
// The whole file, UTF-8 with LF line ends; refused when a path in it holds a control character,
// which no reader of entries takes back as written.
Result<QByteArray> desktopEntryText(const DesktopEntry& entry);
