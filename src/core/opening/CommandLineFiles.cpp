#include "core/opening/CommandLineFiles.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

std::optional<QStringList> filesFrom(QStringList arguments) {
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("--"))
        return arguments.mid(1);
    if (std::any_of(arguments.cbegin(), arguments.cend(),
                    [](const QString& file) { return file.startsWith(u"--"); }))
        return std::nullopt;
    return arguments;
}

QStringList windowFiles(const QStringList& arguments) {
    // "--" before the files lets a file's name begin with "-".
    return filesFrom(arguments).value_or(arguments);
}

QStringList programArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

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
