/*
 * Finds the manual by walking from the program's folder up through each parent until a file named
 * after the program's base name plus .html exists, then falls back to the data folder.
 */
#include "core/help/HelpFile.h"

#include "core/help/HelpTexts.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString helpFileName(const QString& programPath) {
    // completeBaseName drops only the last suffix: a program named app.v2.exe gives app.v2.html.
    return QFileInfo(programPath).completeBaseName() + QStringLiteral(".html");
}

} // namespace

QString findHelpFile(const QString& programPath, const QString& dataFolder) {
    const QString name = helpFileName(programPath);
    QDir folder = QFileInfo(programPath).absoluteDir();
    while (true) {
        const QString candidate = folder.filePath(name);
        if (QFileInfo(candidate).isFile())
            return candidate;
        // cdUp fails at the root, which ends the walk.
        if (!folder.cdUp())
            break;
    }
    const QString installed = QDir(dataFolder).filePath(name);
    // An empty data folder is refused outright, since QDir with an empty path names the current
    // folder.
    return !dataFolder.isEmpty() && QFileInfo(installed).isFile() ? installed : QString();
}

QString helpFileNotFoundText(const QString& programPath) {
    return HelpTexts::helpNotFound + helpFileName(programPath);
}
