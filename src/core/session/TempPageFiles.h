#pragma once

#include "core/text/Result.h"

#include <QString>

// The files the print view writes: a page and its icon in a folder of their own in the
// temporary folder, made for one run of the program and readable by the user alone.
struct TempPageFiles {
    QString folder;
    QString html;
    QString icon;
    QString error; // set when the folder or the page could not be made
};

// Makes a folder of this run in the temporary folder, exclusively, that only the user may enter
// (0700); a later run removes it once this one is gone.
Result<QString> createRunFolder(const QString& tempFolder);

// Makes a run folder and the empty page in it (0600), exclusively.
TempPageFiles createTempPageFiles(const QString& tempFolder);

// Wipes the pages in a run folder, deletes them, every other file in it and the folder. Follows no
// link, and leaves alone a folder that is not the user's own.
void removeTempPageFolder(const QString& folder);

// Removes the page folders that earlier runs of this user left behind when they were killed:
// those whose program is gone.
void removeAbandonedPageFolders(const QString& tempFolder);

// Removes the page folder when the process exits normally without closing the window, as it
// does when the display connection is lost.
void removeAtExit(const QString& folder);
