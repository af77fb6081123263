/*
 * Joins the data home and a fixed tail into the library's path.
 */
#include "library/LibraryLocation.h"

#include <QDir>

QString libraryPath(const QString& dataHome, const QString& home) {
    // An empty or relative value is not absolute, so it falls back to home.
    const QString base =
        QDir::isAbsolutePath(dataHome) ? dataHome : home + QStringLiteral("/.local/share");
    // cleanPath drops doubled slashes, e.g. from a data home ending in one.
    return QDir::cleanPath(base + QStringLiteral("/Sorlumen/quillmark/library.sqlite3"));
}

QString libraryPath() {
    return libraryPath(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}
