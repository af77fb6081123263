/*
 * Carries out shell requests on a Linux desktop through its standard tools. It opens targets with
 * xdg-open and starts programs detached. It shows properties or a file's folder through the
 * freedesktop FileManager1 D-Bus service, with a local fallback. It also maps CSIDL folder numbers
 * to XDG folders, refreshes launchers and MIME defaults, and moves files to the trash. Failures go
 * to the Dialogs given at construction, as a prefix with a code, the system's text and the target
 * on CR LF separated lines. A private temporary folder is made on first need for xdg-open's error
 * output and removed when the shell is destroyed.
 */
#include "linux/LinuxShell.h"

#include "core/session/TempPageFiles.h"
#include "core/shortcut/ShortcutTarget.h"
#include "linux/FilePropertiesDialog.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace {

const QString lineBreak = QStringLiteral("\r\n");
const QString openFailed = QStringLiteral("Open Failed ");
const QString openByFailed = QStringLiteral("OpenBy Failed ");
const QString propertiesFailed = QStringLiteral("プロパティを表示できませんでした");
const QString specialFolderFailed = QStringLiteral("GetSpecialFolder Failed HRESULT=");
// E_INVALIDARG, the answer of Windows to a folder number it does not know.
constexpr qint32 invalidArgument = qint32(0x80070057);

// An empty path stays empty rather than becoming "/". Otherwise one slash is appended, as
// "/home/u/Desktop" gives "/home/u/Desktop/".
QString asFolder(const QString& path) {
    if (path.isEmpty() || path.endsWith(u'/'))
        return path;
    return path + u'/';
}

struct StartFailure {
    int code;
    QString text;
};

// QProcess words a failed start as "execvp: <system text>"; the number is recovered from the
// text so that the message reads as the system's own.
StartFailure startFailure(const QString& errorString) {
    const qsizetype colon = errorString.lastIndexOf(QStringLiteral(": "));
    const QString text = colon < 0 ? errorString : errorString.mid(colon + 2);
    // Tries codes 1 to 255 for one whose system text matches exactly. For example, "execvp: No
    // such file or directory" gives ENOENT's code with that text. With no match, the code is 0 and
    // the whole message is kept.
    for (int code = 1; code < 256; ++code) {
        if (qt_error_string(code) == text)
            return {code, text};
    }
    return {0, errorString};
}

QString lastNonEmptyLine(const QByteArray& output) {
    // Output ending in a newline leaves an empty last piece, so blank lines are skipped from the
    // end.
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray trimmed = line->trimmed();
        if (!trimmed.isEmpty())
            return QString::fromLocal8Bit(trimmed);
    }
    return {};
}

bool sameFolder(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so two missing folders never
    // count as the same.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// The folders a freedesktop trash may live in: the home trash, or on another disk
// $top/.Trash/$uid or $top/.Trash-$uid.
bool isTrashFolder(const QString& trash) {
    const QString uid = QString::number(getuid());
    const QFileInfo info(trash);
    // The $top/.Trash-$uid form.
    if (info.fileName() == QStringLiteral(".Trash-") + uid)
        return true;
    // The $top/.Trash/$uid form: the folder is named after the uid and its parent is named .Trash.
    if (info.fileName() == uid && QFileInfo(info.absolutePath()).fileName() == u".Trash")
        return true;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The home trash is compared by canonical path, so a symbolic link to it still matches.
    return !dataHome.isEmpty() && sameFolder(trash, dataHome + QStringLiteral("/Trash"));
}

} // namespace

LinuxShell::LinuxShell(Dialogs& dialogs, QObject* parent) : QObject(parent), m_dialogs(dialogs) {}

LinuxShell::~LinuxShell() {
    removeTempPageFolder(m_privateFolder);
}

QString LinuxShell::privateFolder() {
    // Made only once, on first need. If making it fails, it stays empty and is tried again on the
    // next call.
    if (m_privateFolder.isEmpty()) {
        const Result<QString> made =
            createRunFolder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
        if (made) {
            m_privateFolder = made.value();
            removeAtExit(m_privateFolder);
        }
    }
    return m_privateFolder;
}

QString LinuxShell::GetSpecialFolder(int csidl) {
    switch (csidl) {
    case Csidl::desktop:
        return asFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case Csidl::programs:
    case Csidl::sendTo: // "Open With" entries are application entries too
        return asFolder(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    case Csidl::startup: {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // Without a known config folder the answer is empty, rather than a bare "/autostart".
        return config.isEmpty() ? QString() : asFolder(config + QStringLiteral("/autostart"));
    }
    case Csidl::appData:
        return asFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    // An unknown folder number is a failure rather than an empty answer. The HRESULT is written as
    // a signed decimal, which is negative because its high bit is set.
    throw ShellError(specialFolderFailed + QString::number(invalidArgument));
}

void LinuxShell::ShellOpen(const QString& target) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open the failure is reported at once as ENOENT with its system text.
    if (opener.isEmpty()) {
        m_dialogs.showMessage(openFailed + QString::number(ENOENT) + lineBreak +
                              qt_error_string(ENOENT) + lineBreak + target);
        return;
    }

    // The process is parented to the shell, and one of the two handlers below deletes it later.
    auto* process = new QProcess(this);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // What the opener starts may outlive it and keep writing: a file, unlike a pipe, does not
    // turn that into a broken-pipe signal once the opener has gone. The file lies in a folder of
    // the program's own, as what it says may name the user's files.
    QTemporaryFile* errors = nullptr;
    if (const QString folder = privateFolder(); !folder.isEmpty()) {
        // The error file is parented to the process, so it is deleted along with it.
        errors = new QTemporaryFile(folder + QStringLiteral("/xdg-open-XXXXXX"), process);
        // A file that cannot be opened leaves standard error on the null device, and the failure
        // message then has no reason line.
        if (!errors->open()) {
            delete errors;
            errors = nullptr;
        }
    }
    process->setStandardErrorFile(errors ? errors->fileName() : QProcess::nullDevice());

    connect(process, &QProcess::finished, this,
            [this, process, errors, target](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                // Success says nothing.
                if (status == QProcess::NormalExit && exitCode == 0)
                    return;
                QString reason;
                // A crash has no useful output, so Qt's error text is used. Otherwise the error
                // file is read back from its start and its last non-empty line is used.
                if (status == QProcess::CrashExit)
                    reason = process->errorString();
                else if (errors && errors->seek(0))
                    reason = lastNonEmptyLine(errors->readAll());
                m_dialogs.showMessage(openFailed + QString::number(exitCode) + lineBreak + reason +
                                      lineBreak + target);
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, target](QProcess::ProcessError error) {
                // Everything after a successful start ends in finished().
                if (error != QProcess::FailedToStart)
                    return;
                process->deleteLater();
                const StartFailure failure = startFailure(process->errorString());
                m_dialogs.showMessage(openFailed + QString::number(failure.code) + lineBreak +
                                      failure.text + lineBreak + target);
            });
    // A name starting with "-" would be read as an option.
    const QString argument = target.startsWith(u'-') ? QStringLiteral("./") + target : target;
    // start returns at once; the outcome arrives only through the two handlers above.
    process->start(opener, {argument});
}

void LinuxShell::ShellOpenBy(const QString& program, const QString& parameters) {
    QProcess process;
    process.setProgram(program);
    // splitCommand splits on spaces and honours quotes. A detached program is not watched, so only
    // a failure to start is reported, never its exit code.
    process.setArguments(QProcess::splitCommand(parameters));
    if (process.startDetached())
        return;
    const StartFailure failure = startFailure(process.errorString());
    m_dialogs.showMessage(openByFailed + QString::number(failure.code) + lineBreak + failure.text +
                          lineBreak + program + lineBreak + parameters);
}

void LinuxShell::ShowFileProperties(const QString& path) {
    // A missing file is reported at once, without asking the file manager.
    if (!QFileInfo::exists(path)) {
        m_dialogs.showMessage(propertiesFailed + lineBreak + path);
        return;
    }
    askFileManager(QStringLiteral("ShowItemProperties"), path,
                   [this, path] { showOwnProperties(path); });
}

void LinuxShell::ShowInFolder(const QString& path) {
    askFileManager(QStringLiteral("ShowItems"), path,
                   [this, path] { ShellOpen(QFileInfo(path).absolutePath()); });
}

void LinuxShell::LauncherChanged(const QString& path) {
    const QFileInfo launcher(path);
    const QString folder = launcher.absolutePath();
    // Compares absolute paths, so only a launcher placed directly in the desktop folder is marked
    // trusted.
    if (folder ==
        QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).absolutePath()) {
        // File managers run a launcher on the desktop only once it is marked trusted.
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        // execute waits for gio to finish, and a gio failure is ignored.
        if (!gio.isEmpty() && launcher.exists())
            QProcess::execute(gio, {QStringLiteral("set"), path,
                                    QStringLiteral("metadata::trusted"), QStringLiteral("true")});
        return;
    }
    // The "Open With" lists read the MIME types of an applications folder from its cache.
    const QString update =
        QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    // Only a .desktop file in a folder named applications rebuilds that folder's cache.
    if (!update.isEmpty() && launcher.fileName().endsWith(QStringLiteral(".desktop")) &&
        folder.endsWith(QStringLiteral("/applications")))
        QProcess::execute(update, {folder});
}

void LinuxShell::PinDefaultApplication(const QString& mimeType, const QString& launcher) {
    // xdg-mime answers as xdg-open chooses; without it there is no default to keep.
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (mime.isEmpty())
        return;
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // waitForFinished uses Qt's default 30 seconds. A timeout, crash or nonzero exit leaves the
    // default as it is.
    if (!query.waitForFinished() || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0)
        return;
    const QString current = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    // xdg-mime answers with a desktop file's name, so it is compared with the launcher's file
    // name. Nothing is done when there is no default or the launcher is already it.
    if (current.isEmpty() || current == QFileInfo(launcher).fileName())
        return;
    // Sets the current default again explicitly. For example, a current "other.desktop" leads to
    // running xdg-mime default other.desktop with this type.
    QProcess::execute(mime, {QStringLiteral("default"), current, mimeType});
}

void LinuxShell::askFileManager(const QString& method, const QString& path,
                                std::function<void()> otherwise) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the fallback runs at once.
    if (!bus.isConnected()) {
        otherwise();
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"), method);
    // File managers take URIs, percent-encoded.
    const QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // FileManager1 methods take a list of URIs and a startup id, which is left empty here.
    call << QStringList{QString::fromLatin1(uri.toEncoded())} << QString();
    // Asynchronous, so that a file manager that hangs never holds up the window.
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, int(m_fileManagerTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, otherwise = std::move(otherwise)] {
                // The watcher deletes itself after its one reply. otherwise is moved into the
                // handler because the caller's copy is gone by then.
                watcher->deleteLater();
                if (watcher->isError())
                    otherwise();
            });
}

void LinuxShell::showOwnProperties(const QString& path) {
    const QFileInfo file(path);
    // A widget dialog needs a QApplication. The file is checked again, since it may have gone
    // while the file manager was asked.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !file.exists()) {
        m_dialogs.showMessage(propertiesFailed + lineBreak + path);
        return;
    }
    // Non-modal and deleted on close, so several dialogs can stay open at once.
    auto* dialog = new FilePropertiesDialog(file, QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

QString LinuxShell::GetShortcutTarget(const QString& path) {
    return shortcutTarget(path);
}

bool LinuxShell::DeleteToRecycleBin(const QString& path) {
    const QFileInfo file(path);
    // An empty path or anything other than an existing regular file counts as done, with nothing
    // moved.
    if (path.isEmpty() || !file.isFile())
        return true;

    // Without the data folder Qt 6.4 falls back to the current folder as the "trash".
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Making the data folder beforehand lets Qt place the file in the home trash.
    if (!dataHome.isEmpty())
        QDir().mkpath(dataHome);
    const QDir here = QDir::current();
    // Records whether files and info already existed here, so that only folders the move itself
    // made are removed below.
    const bool hadFiles = here.exists(QStringLiteral("files"));
    const bool hadInfo = here.exists(QStringLiteral("info"));

    QString trashed;
    if (QFile::moveToTrash(path, &trashed)) {
        const QFileInfo inTrash(trashed);
        // The trash root is two levels above the trashed file, as ".../Trash/files/a.csv" gives
        // ".../Trash".
        const QString trash = QFileInfo(inTrash.absolutePath()).absolutePath();
        // The move stands only when the file sits in a files folder of a recognised trash.
        if (inTrash.dir().dirName() == u"files" && isTrashFolder(trash))
            return true;
        // Not a trash: put the file back and take away what was made around it.
        QFile::rename(trashed, file.absoluteFilePath());
        QDir trashDir(trash);
        // Removes the .trashinfo written beside the moved file.
        trashDir.remove(QStringLiteral("info/") + inTrash.fileName() +
                        QStringLiteral(".trashinfo"));
        // Only in the current folder, and only the folders that were not there before the move.
        if (sameFolder(trash, here.path())) {
            if (!hadFiles)
                trashDir.rmdir(QStringLiteral("files"));
            if (!hadInfo)
                trashDir.rmdir(QStringLiteral("info"));
        }
    }
    // Reached both when the move fails and after a move into a non-trash has been undone.
    m_dialogs.showMessage(QStringLiteral("Delete \"") + file.fileName() +
                          QStringLiteral("\" Failed."));
    return false;
}
