#include "core/opening/CommandLineFiles.h"

#include <QDir>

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
