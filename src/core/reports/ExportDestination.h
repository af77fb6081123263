#pragma once

#include <QString>
#include <QStringList>

// Why an export must not replace the file it is to be written to.
enum class DestinationFault {
    none,
    isStatement, // one of the files read, under any name
    isCsvFile,   // a ".csv" file that exists, which is a statement's kind of file
    notAnExport, // a file that exists and is none of the exports' formats
};

// out: where the export goes; read: the files it is made from. Only the first bytes of out are
// read, and only when it is a regular file. A symbolic link at out is replaced, not followed, so
// only where it leads to one of the files read does it matter. An empty file holds nothing to
// lose.
DestinationFault exportDestinationFault(const QString& out, const QStringList& read);

// The window's message on an export that must not replace out; empty when it may.
QString destinationRefusal(const QString& out, const QStringList& read);
