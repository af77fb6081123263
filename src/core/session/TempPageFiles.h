#pragma once

#include <QString>

// The files the print view writes: a page and its icon in a folder of their own in the
// temporary folder, made for one run of the program and readable by the user alone.
struct TempPageFiles {
    QString folder;
    QString html;
    QString icon;
    QString error; // set when the folder or the page could not be made
};

// Makes the folder (0700) and the empty page (0600), both exclusively.
TempPageFiles createTempPageFiles(const QString& tempFolder);

// Wipes the pages in a page folder, deletes them, the icon and the folder. Follows no link, and
// leaves alone a folder that is not the user's own.
void removeTempPageFolder(const QString& folder);

// Removes the page folders that earlier runs of this user left behind when they were killed:
// those whose program is gone.
void removeAbandonedPageFolders(const QString& tempFolder);

// Removes the page folder when the process exits normally without closing the window, as it
// does when the display connection is lost.
void removeAtExit(const QString& folder);
