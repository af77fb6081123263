#pragma once

#include <QByteArray>
#include <QString>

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
// The whole file, UTF-8 with LF line ends.
QByteArray desktopEntryText(const DesktopEntry& entry);
