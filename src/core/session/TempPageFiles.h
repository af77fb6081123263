#pragma once

#include <QString>

// The files the print view writes: a page and its icon in the temporary folder, made once at
// start, readable by the user alone.
struct TempPageFiles {
    QString html;
    QString icon;
    QString error; // set when the page file could not be made
};

TempPageFiles createTempPageFiles(const QString& tempFolder);
