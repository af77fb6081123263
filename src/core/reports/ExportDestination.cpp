/*
 * Decides whether an export may overwrite its destination. First the destination is compared by
 * device and inode, following links, with every statement file read. Then the path itself is
 * judged: a missing file or a symbolic link passes, a .csv file is refused, and any other existing
 * file passes only when it is empty or begins with one of the three writers' marks.
 */
#include "core/reports/ExportDestination.h"

#include "core/reports/ExportTexts.h"
#include "core/reports/ExportWriters.h"
#include "core/text/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {

bool statusOf(const QString& path, struct stat& status) {
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

bool holdsAnExport(const QString& path) {
    const ExportWriter* writers[] = {&hledgerJournal, &beancountLedger, &ofxStatement};
    // Only as many bytes as the longest mark are read, which is enough to compare against each
    // mark.
    qsizetype longest = 0;
    for (const ExportWriter* writer : writers)
        longest = std::max(longest, writer->mark.size());
    const std::optional<QByteArray> head = readRegularFile(path, longest);
    // When readRegularFile gives nothing, the file counts as not an export; an empty file counts
    // as one.
    return head && (head->isEmpty() || std::any_of(std::begin(writers), std::end(writers),
                                                   [&](const ExportWriter* writer) {
                                                       return head->startsWith(writer->mark);
                                                   }));
}

} // namespace

DestinationFault exportDestinationFault(const QString& out, const QStringList& read) {
    struct stat target {};
    // stat follows links, so a hard link or a symbolic link to a statement is caught under any
    // name.
    if (statusOf(out, target)) {
        for (const QString& file : read) {
            struct stat source {};
            if (statusOf(file, source) && source.st_dev == target.st_dev &&
                source.st_ino == target.st_ino)
                return DestinationFault::isStatement;
        }
    }
    struct stat here {};
    // lstat does not follow the link. A path that does not exist, or is a link itself, has nothing
    // of its own to lose.
    if (::lstat(QFile::encodeName(out).constData(), &here) != 0 || S_ISLNK(here.st_mode))
        return DestinationFault::none;
    if (QFileInfo(out).suffix().compare(u"csv", Qt::CaseInsensitive) == 0)
        return DestinationFault::isCsvFile;
    return holdsAnExport(out) ? DestinationFault::none : DestinationFault::notAnExport;
}

QString destinationRefusal(const QString& out, const QStringList& read) {
    switch (exportDestinationFault(out, read)) {
    case DestinationFault::isStatement:
        return ExportTexts::outIsStatement.arg(out);
    case DestinationFault::isCsvFile:
        return ExportTexts::outIsCsvFile.arg(out);
    case DestinationFault::notAnExport:
        return ExportTexts::outNotAnExport.arg(out);
    case DestinationFault::none:
        break;
    }
    return {};
}
