#include "core/shortcut/DesktopEntry.h"

#include "core/shortcut/ShortcutTexts.h"

#include <QStringList>

#include <algorithm>

namespace {

// The characters that make an argument need quotes.
const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// The path as the message shows it: its control characters as their printable pictures, so that
// a line break in it does not read as the end of the path.
QString withVisibleControls(QString path) {
    for (QChar& c : path) {
        if (isControl(c))
            c = QChar(c.unicode() == 0x7f ? 0x2421 : 0x2400 + c.unicode());
    }
    return path;
}

QString execLine(const DesktopEntry& entry) {
    QStringList arguments;
    // GLib looks the program up by its path as written, before it reads "%%" back as "%": such a
    // program is started by the shell, which takes its path as an argument.
    if (entry.program.contains(u'%'))
        arguments = {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" \"$@\"")};
    arguments.append(entry.program);
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(desktopExecArgument(argument));
    if (entry.opensCsvFiles)
        quoted.append(QStringLiteral("%F"));
    return quoted.join(u' ');
}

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

Result<QByteArray> desktopEntryText(const DesktopEntry& entry) {
    for (const QString& path : {entry.program, entry.workingFolder}) {
        if (std::any_of(path.cbegin(), path.cend(), isControl))
            return Failure{ShortcutTexts::controlCharacter.arg(withVisibleControls(path))};
    }
    QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.4"),
        QStringLiteral("Name=") + desktopStringValue(entry.name),
        QStringLiteral("Comment=") + desktopStringValue(entry.comment),
        QStringLiteral("Exec=") + desktopStringValue(execLine(entry)),
        QStringLiteral("Path=") + desktopStringValue(entry.workingFolder),
        QStringLiteral("Icon=") + desktopStringValue(entry.icon),
        QStringLiteral("Terminal=false"),
    };
    if (entry.opensCsvFiles) {
        lines.append(QStringLiteral("MimeType=") + csvMimeType + u';');
        lines.append(QStringLiteral("NoDisplay=true"));
    }
    return QByteArray((lines.join(u'\n') + u'\n').toUtf8());
}
