/*
 * Checks the library's file and its two journals before SQLite opens them by name. Every check
 * works from the descriptor of their folder that openFolder keeps, so openFolder comes first. Each
 * file is opened with openat without following a link at it or blocking, only to learn its type,
 * and refuse records why one is not taken. make remembers the device and inode of a file it
 * creates, so removeMadeIfEmpty later removes that file and no other.
 */
#include "library/LibraryFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The suffixes SQLite gives a WAL database's log and shared-memory files; find, make and
// removeMadeIfEmpty go through both in this order.
const char* const journals[] = {"-wal", "-shm"};
// Added to every probe: a link as the last name fails with ELOOP, a FIFO opens without waiting for
// a writer, and no descriptor passes to a child process.
constexpr int noLinkNoWait = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Makes the folders from the first missing one on, for the owner alone.
bool makeFolder(const QString& folder) {
    // An existing folder ends the recursion, so mkdir runs only from the first missing folder
    // down.
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    // The root is its own parent: reaching it while still missing stops the climb instead of
    // recursing for ever.
    if (parent == folder || !makeFolder(parent))
        return false;
    // Another process may make the same folder first; the mkdir then fails, but a folder now there
    // still counts. The mode is before the umask.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || QFileInfo(folder).isDir();
}

} // namespace

LibraryFiles::LibraryFiles(const QString& path)
    : m_folder(QFile::encodeName(QFileInfo(path).path())),
      m_name(QFile::encodeName(QFileInfo(path).fileName())) {}

LibraryFiles::~LibraryFiles() {
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

bool LibraryFiles::openFolder(bool make) {
    if (make && !makeFolder(QFile::decodeName(m_folder)))
        return false;
    m_folderFd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_folderFd >= 0) {
        // Only after a make, and only when the folder opened without following a link, so a link's
        // target keeps its mode.
        if (make)
            ::fchmod(m_folderFd, 0700);
        return true;
    }
    // A link: refused by O_NOFOLLOW as no folder.
    if (errno == ENOTDIR || errno == ELOOP)
        m_folderFd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_folderFd >= 0;
}

// Always false, so callers can return it. Error 0 stands for a file that opened but is no regular
// file.
bool LibraryFiles::refuse(const QByteArray& name, int error) {
    const QString file = QFile::decodeName(name);
    if (error == ELOOP)
        m_why = file + QStringLiteral(": a symbolic link, not followed");
    else if (error == 0)
        m_why = file + QStringLiteral(": not a regular file");
    else
        m_why = file + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    return false;
}

// An absent file is not a refusal; any other failure to open is one, keeping errno as the reason,
// e.g. ELOOP for a link.
LibraryFiles::Found LibraryFiles::look(const QByteArray& name, int flags) {
    const int fd = ::openat(m_folderFd, name.constData(), flags | noLinkNoWait);
    if (fd < 0) {
        if (errno == ENOENT)
            return Found::absent;
        refuse(name, errno);
        return Found::refused;
    }
    // The type is taken from the descriptor, not the name, so it is that of the very file opened.
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (regular)
        return Found::regular;
    refuse(name, 0);
    return Found::refused;
}

// The journals are looked at only when the main file is regular; an absent journal passes, a
// refused one refuses all three.
LibraryFiles::Found LibraryFiles::find() {
    const Found file = look(m_name, O_RDONLY);
    if (file != Found::regular)
        return file;
    for (const char* journal : journals) {
        if (look(m_name + journal, O_RDONLY) == Found::refused)
            return Found::refused;
    }
    return Found::regular;
}

bool LibraryFiles::make() {
    // Before the file, so that a refused journal leaves no new file behind.
    for (const char* journal : journals) {
        if (look(m_name + journal, O_RDONLY) == Found::refused)
            return false;
    }
    // O_EXCL tells whether this call made the file; only EEXIST falls back to opening the file
    // already there.
    int fd =
        ::openat(m_folderFd, m_name.constData(), O_RDWR | O_CREAT | O_EXCL | noLinkNoWait, 0600);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST)
        fd = ::openat(m_folderFd, m_name.constData(), O_RDWR | noLinkNoWait);
    if (fd < 0)
        return refuse(m_name, errno);
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // A file found there is narrowed to the owner too, not only a new one.
    if (regular)
        ::fchmod(fd, 0600);
    ::close(fd);
    if (!regular)
        return refuse(m_name, 0);
    // Recorded only for a file this call created, so an existing library is never removed.
    if (made) {
        m_made = true;
        m_madeDevice = status.st_dev;
        m_madeInode = status.st_ino;
    }
    return true;
}

// A missing file holds nothing; a link, a folder or any file with bytes does.
bool LibraryFiles::holdsNothing(const QByteArray& name) const {
    struct stat status {};
    if (::fstatat(m_folderFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_size == 0;
}

void LibraryFiles::removeMadeIfEmpty() {
    struct stat status {};
    // The file must still be the one made (same device and inode), still empty, and its log absent
    // or empty.
    if (!m_made || ::fstatat(m_folderFd, m_name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        status.st_dev != m_madeDevice || status.st_ino != m_madeInode || status.st_size != 0 ||
        !holdsNothing(m_name + "-wal"))
        return;
    // Journals go before the file, so no journal is left behind without its database.
    for (const char* journal : journals)
        ::unlinkat(m_folderFd, (m_name + journal).constData(), 0);
    ::unlinkat(m_folderFd, m_name.constData(), 0);
}
