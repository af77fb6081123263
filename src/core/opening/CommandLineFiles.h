#pragma once

#include <QStringList>

// How the window learns its files from its arguments, once Qt has taken its own options out.
using WindowFilesOf = QStringList (*)(const QStringList& arguments);

// The files as absolute, clean paths from the current folder.
QStringList absoluteFilePaths(const QStringList& files);

// The order in which a batch opens files, whether named on the command line, dropped or chosen:
// ascending without regard to case; a path given twice is read once.
QStringList openingOrder(const QStringList& paths);
