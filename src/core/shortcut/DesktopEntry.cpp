#include "core/shortcut/DesktopEntry.h"

#include <QStringList>

#include <algorithm>

namespace {

// The characters that make an argument need quotes.
const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

} // namespace

QString desktopExecArgument(const QString& argument) {
    QString quoted;
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.cbegin(), argument.cend(),
                                          [](QChar c) { return reserved.contains(c); });
    if (needsQuotes) {
        quoted += u'"';
        for (QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        quoted += u'"';
    } else {
        quoted = argument;
    }
    // A lone "%" would be read as a field code.
    return quoted.replace(u'%', QStringLiteral("%%"));
}

QString desktopStringValue(const QString& value) {
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u' ' && i == 0)
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QByteArray desktopEntryText(const DesktopEntry& entry) {
    QString exec = desktopExecArgument(entry.program);
    if (entry.opensCsvFiles)
        exec += QStringLiteral(" %F");
    QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.4"),
        QStringLiteral("Name=") + desktopStringValue(entry.name),
        QStringLiteral("Comment=") + desktopStringValue(entry.comment),
        QStringLiteral("Exec=") + desktopStringValue(exec),
        QStringLiteral("Path=") + desktopStringValue(entry.workingFolder),
        QStringLiteral("Icon=") + desktopStringValue(entry.icon),
        QStringLiteral("Terminal=false"),
    };
    if (entry.opensCsvFiles) {
        lines.append(QStringLiteral("MimeType=text/csv;"));
        lines.append(QStringLiteral("NoDisplay=true"));
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}
