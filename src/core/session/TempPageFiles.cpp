/*
 * Makes and removes the per-run folders that hold the print view's page and icon. Folder names
 * carry the process ID and six random characters from mkdtemp, which removeAbandonedPageFolders
 * matches to find folders whose process is gone. removeFolder works through a descriptor opened
 * without following links, checks the owner, wipes .html pages and unlinks entries before rmdir.
 * Folders passed to removeAtExit sit in a static list walked by an atexit handler;
 * removeTempPageFolder takes its folder off that list.
 */
#include "core/session/TempPageFiles.h"

#include "core/session/CloseProcedure.h"
#include "core/session/SessionTexts.h"
#include "core/text/AppTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The process that made a folder is in its name, so that a later run can tell when it is gone.
const QString folderPrefix = QStringLiteral("quillmark-");
const QString folderSuffix = QStringLiteral("-XXXXXX");
const QByteArray pageExtension = QByteArrayLiteral(".html");

QString failure(const QString& tempFolder, int error) {
    return SessionTexts::tempFolderFailed.arg(tempFolder, qt_error_string(error));
}

QByteArray readAll(int fd) {
    QByteArray bytes;
    // Reads to end of file, retrying on EINTR; any other error returns what was read so far.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            bytes.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            return bytes;
    }
}

void wipeAt(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const QByteArray wiped = wipedPage(readAll(fd));
    // The file is truncated to the wiped length only after the whole wiped text was written at
    // offset 0.
    if (::pwrite(fd, wiped.constData(), size_t(wiped.size()), 0) == wiped.size()) {
        [[maybe_unused]] const int truncated = ::ftruncate(fd, wiped.size());
    }
    ::close(fd);
}

// Wipes the pages in the open folder and deletes every file and link in it, without following
// any link or entering a folder.
void emptyFolder(int folder) {
    // The folder descriptor itself stays open for the fstatat, openat and unlinkat calls;
    // removeFolder closes it.
    const int listing = ::dup(folder); // the listing takes this descriptor over
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        struct stat status = {};
        // Entries that vanished or cannot be stat'ed are skipped, and so are folders; every other
        // entry, links included, is unlinked, but only regular .html files are wiped first.
        if (name == "." || name == ".." ||
            ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(status.st_mode))
            continue;
        if (S_ISREG(status.st_mode) && name.endsWith(pageExtension))
            wipeAt(folder, entry->d_name);
        ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

void removeFolder(const QByteArray& path) {
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat status = {};
    if (::fstat(folder, &status) == 0 && status.st_uid == ::geteuid()) {
        emptyFolder(folder);
        ::rmdir(path.constData());
    }
    ::close(folder);
}

std::vector<QByteArray>& foldersToRemoveAtExit() {
    static std::vector<QByteArray> folders;
    return folders;
}

pid_t registeringProcess = 0;

void removeFoldersAtExit() {
    // A child forked without exec that exits leaves the program's folders alone.
    if (::getpid() != registeringProcess)
        return;
    for (const QByteArray& folder : foldersToRemoveAtExit())
        removeFolder(folder);
}

bool processIsGone(pid_t pid) {
    // Signal 0 only probes; ESRCH means no such process, while EPERM means one exists under
    // another user, so its folder is kept.
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

} // namespace

Result<QString> createRunFolder(const QString& tempFolder) {
    // An empty name would put the folder in the current folder.
    if (tempFolder.isEmpty())
        return Failure{failure(tempFolder, ENOENT)};
    // For example process 4242 in /tmp gives /tmp/quillmark-4242-XXXXXX before mkdtemp fills in
    // the Xs.
    QByteArray folder = QFile::encodeName(
        QDir(tempFolder).filePath(folderPrefix + QString::number(::getpid()) + folderSuffix));
    if (!::mkdtemp(folder.data()))
        return Failure{failure(tempFolder, errno)};
    return QFile::decodeName(folder);
}

TempPageFiles createTempPageFiles(const QString& tempFolder) {
    const Result<QString> made = createRunFolder(tempFolder);
    if (!made)
        return {{}, {}, {}, made.error()};
    const QByteArray folder = QFile::encodeName(made.value());
    QByteArray page = folder + '/' + QFile::encodeName(AppTexts::tempPagePattern);
    // The suffix length makes mkostemps leave the pattern's last five characters, the length of
    // .html, unchanged.
    const int fd = ::mkostemps(page.data(), int(pageExtension.size()), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        ::rmdir(folder.constData());
        return {{}, {}, {}, failure(tempFolder, error)};
    }
    ::close(fd);
    const QString html = QFile::decodeName(page);
    // Chopping four characters removes html but keeps the dot, so the icon is the page's name
    // ending in .ico.
    return {made.value(), html, html.chopped(pageExtension.size() - 1) + QStringLiteral("ico"), {}};
}

void removeTempPageFolder(const QString& folder) {
    if (folder.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(folder);
    removeFolder(path);
    std::erase(foldersToRemoveAtExit(), path);
}

void removeAbandonedPageFolders(const QString& tempFolder) {
    if (tempFolder.isEmpty())
        return;
    static const QRegularExpression ownName(QRegularExpression::anchoredPattern(
        folderPrefix + QStringLiteral("([0-9]{1,9})-[A-Za-z0-9]{6}")));
    const QDir folder(tempFolder);
    for (const QString& name :
         folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = ownName.match(name);
        if (!match.hasMatch())
            continue;
        // At most nine digits keeps toInt from overflowing, and a pid of 0 is skipped since kill
        // would then probe the process group.
        const pid_t pid = match.captured(1).toInt();
        if (pid > 0 && processIsGone(pid))
            removeFolder(QFile::encodeName(folder.filePath(name)));
    }
}

void removeAtExit(const QString& folder) {
    // The list is made before the handler is registered, so it is still there when it runs.
    std::vector<QByteArray>& folders = foldersToRemoveAtExit();
    // The static registers the handler once per process; if that failed, no folder is listed.
    static const bool registered = std::atexit(removeFoldersAtExit) == 0;
    registeringProcess = ::getpid();
    if (registered)
        folders.push_back(QFile::encodeName(folder));
}
