#pragma once

#include <QStringList>

#include <optional>

// The files after the options; none when an unknown option stands among them.
std::optional<QStringList> filesFrom(QStringList arguments);

// The files the window opens: those after the options, or every argument when an unknown option
// stands among them, as the window takes any other argument as a file.
QStringList windowFiles(const QStringList& arguments);

// The program's arguments after its name, decoded as Qt decodes them; Qt's own options are still
// among them when this is called before the application object takes them out.
QStringList programArguments(int argc, char** argv);

// The files as absolute, clean paths from the current folder.
QStringList absoluteFilePaths(const QStringList& files);

// The order in which a batch opens files, whether named on the command line, dropped or chosen:
// ascending without regard to case; a path given twice is read once.
QStringList openingOrder(const QStringList& paths);
