#include "core/shortcut/ShortcutTarget.h"

#include "core/shortcut/ShellLink.h"
#include "core/text/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace {

// Shortcuts are small; anything larger is no shortcut worth reading whole.
constexpr qint64 maxShortcutSize = 1 << 20;
// As many links in a row as the kernel follows before it gives up with ELOOP.
constexpr int maxSymlinkHops = 40;

// The path with its links followed to the end; the path itself when the chain loops or cannot
// be read. A chain that ends at a missing file gives that file's path.
QString followSymlinks(const QString& path) {
    QString current = path;
    for (int hop = 0; hop < maxSymlinkHops; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
        if (current.isEmpty())
            return path;
    }
    return path;
}

QString slashed(QString path) {
    return path.replace(u'\\', u'/');
}

QString shellLinkTarget(const ShellLinkData& link, const QString& linkPath) {
    if (!link.relativePath.isEmpty()) {
        // Joined by hand: QDir would take a path starting with ":" for a Qt resource.
        const QString candidate =
            QDir::cleanPath(QFileInfo(linkPath).absolutePath() + u'/' + slashed(link.relativePath));
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // A drive path such as C:/... names nothing here: the link itself is kept, so that the
    // reader names it. An absolute path is returned even when its file is gone, as the Windows
    // shell does, so that the reader names the missing file.
    const QString local = slashed(link.localBasePath + link.commonPathSuffix);
    return local.startsWith(u'/') ? local : linkPath;
}

// The value escapes of a desktop entry string; other backslashes stay for the Exec rules.
QString unescapeValue(QStringView value) {
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text.append(value[i]);
            continue;
        }
        switch (value[i + 1].unicode()) {
        case u's':
            text.append(u' ');
            break;
        case u'n':
            text.append(u'\n');
            break;
        case u't':
            text.append(u'\t');
            break;
        case u'r':
            text.append(u'\r');
            break;
        case u'\\':
            text.append(u'\\');
            break;
        default:
            text.append(value[i]);
            text.append(value[i + 1]);
            break;
        }
        ++i;
    }
    return text;
}

struct DesktopEntry {
    QString type;
    QString url;
    QString exec;
};

// The keys of the [Desktop Entry] group that can name a file; nothing when there is no such
// group.
std::optional<DesktopEntry> readDesktopEntry(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    std::optional<DesktopEntry> entry;
    bool inEntryGroup = false;
    bool hasType = false, hasUrl = false, hasExec = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inEntryGroup = line == u"[Desktop Entry]";
            if (inEntryGroup && !entry)
                entry.emplace();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inEntryGroup || equals < 0)
            continue;
        const QStringView key = line.first(equals).trimmed();
        const QString value = unescapeValue(line.sliced(equals + 1).trimmed());
        // A key given twice is an error in the file; the first one counts.
        if (key == u"Type" && !std::exchange(hasType, true))
            entry->type = value;
        else if (key == u"URL" && !std::exchange(hasUrl, true))
            entry->url = value;
        else if (key == u"Exec" && !std::exchange(hasExec, true))
            entry->exec = value;
    }
    return entry;
}

// Splits an Exec value into arguments: quotes undone, then field codes expanded to nothing,
// "%%" kept as "%". An unquoted argument that held only field codes disappears, as %F does
// when no file is given.
QStringList execArguments(QStringView exec) {
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    bool inQuotes = false;
    const auto finish = [&] {
        QString argument;
        for (qsizetype i = 0; i < current.size(); ++i) {
            if (current[i] != u'%' || i + 1 == current.size()) {
                argument.append(current[i]);
                continue;
            }
            if (current[i + 1] == u'%')
                argument.append(u'%');
            ++i;
        }
        if (quoted || !argument.isEmpty())
            arguments.append(argument);
        current.clear();
        inArgument = quoted = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"')
                inQuotes = false;
            else if (c == u'\\' && i + 1 < exec.size())
                current.append(exec[++i]);
            else
                current.append(c);
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument)
                finish();
        } else {
            inArgument = true;
            if (c == u'"')
                inQuotes = quoted = true;
            else
                current.append(c);
        }
    }
    if (inArgument)
        finish();
    return arguments;
}

// The file argument of a command: the first argument after the program that is an existing
// file given by an absolute path or a file URL.
QString execFileArgument(QStringView exec) {
    const QStringList arguments = execArguments(exec);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString candidate = arguments[i];
        if (candidate.startsWith(u"file:"))
            candidate = QUrl(candidate).toLocalFile();
        const QFileInfo info(candidate);
        if (candidate.startsWith(u'/') && info.exists() && !info.isDir())
            return candidate;
    }
    return QString();
}

// The entry itself when it names no file, so that the reader says so about the entry.
QString desktopEntryTarget(const DesktopEntry& entry, const QString& path) {
    if (entry.type == u"Link") {
        if (entry.url.startsWith(u'/'))
            return entry.url;
        const QUrl url(entry.url);
        return url.isLocalFile() ? url.toLocalFile() : path;
    }
    if (entry.type == u"Application") {
        const QString file = execFileArgument(entry.exec);
        return file.isEmpty() ? path : file;
    }
    return path;
}

} // namespace

QString shortcutTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return followSymlinks(path);
    if (!info.isFile())
        return path;
    const std::optional<QByteArray> start = readRegularFile(path, shellLinkSignatureSize);
    if (!start)
        return path;
    const bool shellLink = hasShellLinkSignature(*start);
    if (!shellLink && info.suffix().compare(u"desktop", Qt::CaseInsensitive) != 0)
        return path;
    const std::optional<QByteArray> bytes = readRegularFile(path, maxShortcutSize + 1);
    if (!bytes || bytes->size() > maxShortcutSize)
        return path;
    if (shellLink) {
        const std::optional<ShellLinkData> link = parseShellLink(*bytes);
        return link ? shellLinkTarget(*link, path) : path;
    }
    const std::optional<DesktopEntry> entry = readDesktopEntry(*bytes);
    return entry ? desktopEntryTarget(*entry, path) : path;
}
