#include "core/opening/CommandLineFiles.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

QStringList absoluteFilePaths(const QStringList& files) {
    QStringList absolute;
    for (const QString& file : files)
        absolute.append(QDir::cleanPath(QDir::current().absoluteFilePath(file)));
    return absolute;
}

QStringList openingOrder(const QStringList& paths) {
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ in case are different files here; only the same path twice is dropped.
    QStringList result = paths;
    result.removeDuplicates();
    // Ties of the collation keep a fixed order by code, whatever order the paths came in.
    std::sort(result.begin(), result.end(), [&](const QString& a, const QString& b) {
        if (const int order = collator.compare(a, b); order != 0)
            return order < 0;
        if (const int order = a.compare(b, Qt::CaseInsensitive); order != 0)
            return order < 0;
        return a < b;
    });
    return result;
}
