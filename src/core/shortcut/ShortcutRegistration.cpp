/*
 * Creates, rewrites or deletes the program's desktop launcher in one of four special folders and
 * reports each outcome as a message and as status text. RegisterShortcut resolves the folder and
 * file name, stores the full path in m_shortCut1, and either asks what to do with an existing file
 * or writes a new one. writeLauncher builds the Desktop Entry text and writes it through
 * writeWhole, which replaces the file in a single rename. writeLauncher and askToOpenFolder read
 * m_shortCut1, so they only make sense after RegisterShortcut has set it. After any change the
 * shell is told through LauncherChanged before the user is informed.
 */
#include "core/shortcut/ShortcutRegistration.h"

#include "core/sheets/ViewState.h"
#include "core/shortcut/DesktopEntry.h"
#include "core/shortcut/ShortcutTexts.h"
#include "core/text/AppTexts.h"
#include "services/Clock.h"
#include "services/Dialogs.h"
#include "services/Environment.h"
#include "services/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// folderName refers to a ShortcutTexts string rather than holding a copy of it.
struct Place {
    int csidl;
    const QString& folderName;
    bool opensCsvFiles;
};

// Only the SendTo place opens CSV files.
Place placeOf(LauncherPlace place) {
    switch (place) {
    case LauncherPlace::SendTo:
        return {Csidl::sendTo, ShortcutTexts::sendToFolder, true};
    case LauncherPlace::Desktop:
        return {Csidl::desktop, ShortcutTexts::desktopFolder, false};
    case LauncherPlace::StartMenu:
        return {Csidl::programs, ShortcutTexts::startMenuFolder, false};
    case LauncherPlace::Startup:
        // Startup, and any value outside the enum, falls through to the startup folder after the
        // switch.
        break;
    }
    return {Csidl::startup, ShortcutTexts::startupFolder, false};
}

// The "Open With" entry has a name of its own, so that it never takes the menu entry's place in
// the same applications folder.
QString launcherFileName(LauncherPlace place) {
    // The SendTo entry gets a suffix before ".desktop"; every other place uses the plain title.
    return AppTexts::title + (place == LauncherPlace::SendTo ? QStringLiteral("-送る.desktop")
                                                             : QStringLiteral(".desktop"));
}

// Writes bytes to path through a file beside it, renamed into place, never through a link.
int writeWhole(const QString& path, const QByteArray& bytes, mode_t mode) {
    const QByteArray target = QFile::encodeName(path);
    // The temporary file sits beside the target, so the rename stays on one file system and
    // replaces the target in one step.
    const QByteArray temporary = target + ".new";
    // O_NOFOLLOW refuses a link planted at the temporary name, and O_TRUNC overwrites a leftover
    // from an interrupted run.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, mode);
    if (fd < 0)
        return errno;
    qsizetype written = 0;
    // Short writes continue from where they stopped, EINTR is retried, and a zero-byte write
    // counts as EIO so the loop cannot spin.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.constData());
            return error;
        }
        written += n;
    }
    // The mode asked for, whatever the user's umask made of it.
    if (::fchmod(fd, mode) != 0 || ::close(fd) != 0 ||
        ::rename(temporary.constData(), target.constData()) != 0) {
        // errno is saved before unlink, which could overwrite it.
        const int error = errno;
        ::unlink(temporary.constData());
        return error;
    }
    // 0 means written; any other value is an errno for the caller's message.
    return 0;
}

} // namespace

ShortcutRegistration::ShortcutRegistration(ViewState& view, Dialogs& dialogs, Shell& shell,
                                           Environment& environment, Clock& clock)
    : m_view(view), m_dialogs(dialogs), m_shell(shell), m_environment(environment), m_clock(clock) {
}

void ShortcutRegistration::RegisterShortcut(LauncherPlace place) {
    const Place where = placeOf(place);
    const QString& folderName = where.folderName;
    const QString name = launcherFileName(place);
    // Stored in the member because writeLauncher and askToOpenFolder read the same path.
    m_shortCut1 = m_shell.GetSpecialFolder(where.csidl) + name;

    if (QFileInfo(m_shortCut1).isFile()) {
        // Yes rewrites the launcher, No sends it to the recycle bin, and Cancel returns without
        // offering to open the folder.
        switch (m_dialogs.askYesNoCancel(ShortcutTexts::exists.arg(folderName, name))) {
        case Answer::Yes:
            if (const Result<void> written = writeLauncher(place, ShortcutTexts::updateFailed);
                !written) {
                m_dialogs.showError(written.error());
                return;
            }
            m_shell.LauncherChanged(m_shortCut1);
            m_dialogs.showMessage(ShortcutTexts::updated.arg(folderName, name));
            m_view.setStatusText(ShortcutTexts::updatedStatus.arg(folderName, name));
            break;
        case Answer::No:
            if (m_shell.DeleteToRecycleBin(m_shortCut1)) {
                m_shell.LauncherChanged(m_shortCut1);
                m_dialogs.showMessage(ShortcutTexts::deleted.arg(folderName, name));
                m_view.setStatusText(ShortcutTexts::deletedStatus.arg(folderName, name));
            } else {
                // A failed deletion still goes on to the offer to open the folder.
                m_dialogs.showMessage(ShortcutTexts::deleteFailed.arg(folderName, name));
                m_view.setStatusText(ShortcutTexts::deleteFailedStatus.arg(folderName, name));
            }
            break;
        case Answer::Cancel:
            return;
        }
    } else {
        if (const Result<void> written = writeLauncher(place, ShortcutTexts::createFailed);
            !written) {
            m_dialogs.showError(written.error());
            return;
        }
        m_shell.LauncherChanged(m_shortCut1);
        m_dialogs.showMessage(ShortcutTexts::created.arg(folderName, name));
        m_view.setStatusText(ShortcutTexts::createdStatus.arg(folderName, name));
    }
    askToOpenFolder(folderName);
}

Result<void> ShortcutRegistration::writeLauncher(LauncherPlace place,
                                                 const QString& failureText) const {
    const QString program = m_environment.programPath();
    DesktopEntry entry;
    entry.name = AppTexts::title;
    // The comment records when the launcher was written, the program's base name and the version.
    entry.comment = ShortcutTexts::description.arg(
        m_clock.now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
        QFileInfo(program).completeBaseName(), AppTexts::version);
    entry.program = program;
    entry.workingFolder = m_environment.tempFolder();
    entry.icon = AppTexts::iconName;
    entry.opensCsvFiles = place == LauncherPlace::SendTo;
    // A control character in the program path or temp folder stops here, before anything is pinned
    // or written.
    const Result<QByteArray> text = desktopEntryText(entry);
    if (!text)
        return Failure{text.error()};
    // Asked before the entry is there: once it is, the desktop may already take it as the
    // default for the files it opens.
    if (entry.opensCsvFiles)
        m_shell.PinDefaultApplication(csvMimeType, m_shortCut1);
    // A new account may not have the folder yet.
    QDir().mkpath(QFileInfo(m_shortCut1).absolutePath());
    // A launcher on the desktop runs only when it is executable.
    const mode_t mode = place == LauncherPlace::Desktop ? 0755 : 0644;
    // The failure text takes six arguments: folder name, program, an empty third, file name, error
    // number and its system text.
    if (const int error = writeWhole(m_shortCut1, text.value(), mode))
        return Failure{failureText.arg(placeOf(place).folderName, program, QString(),
                                       QFileInfo(m_shortCut1).fileName(), QString::number(error),
                                       QString::fromLocal8Bit(std::strerror(error)))};
    return {};
}

void ShortcutRegistration::askToOpenFolder(const QString& folderName) {
    if (!m_dialogs.askYesNo(ShortcutTexts::openFolder.arg(folderName)))
        return;
    // After a deletion the file is gone, so the folder itself is opened instead of the file being
    // shown in it.
    if (QFileInfo(m_shortCut1).isFile())
        m_shell.ShowInFolder(m_shortCut1);
    else
        m_shell.ShellOpen(QFileInfo(m_shortCut1).absolutePath());
}
