/*
 * Builds the settings file's path from the program's path, either in the maker's folder or beside
 * the program.
 */
#include "core/settings/IniFileName.h"

namespace {

QString joined(const QString& left, const QString& right) {
    return left.endsWith(u'/') ? left + right : left + u'/' + right;
}

} // namespace

QString GetIniFileName(const QString& appDataFolder, const QString& makerName,
                       const QString& programPath) {
    // For example /opt/app/quill.bin with appDataFolder /data and maker M gives
    // /data/M/quill/quill.ini; a name without a dot is used whole.
    const QString fileName = programPath.mid(programPath.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);
    return joined(joined(joined(appDataFolder, makerName), baseName),
                  baseName + QStringLiteral(".ini"));
}

QString fallbackIniFileName(const QString& programPath) {
    const qsizetype slash = programPath.lastIndexOf(u'/');
    const qsizetype dot = programPath.lastIndexOf(u'.');
    return (dot > slash ? programPath.left(dot) : programPath) + QStringLiteral(".ini");
}
