#include "core/statement/StatementFile.h"

#include "core/runtime/HugePages.h"
#include "core/statement/ReaderTexts.h"
#include "core/text/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 maxStatementMiB = 256;
// Decades of statement lines stay far below it; anything larger is no statement and would
// only exhaust memory.
constexpr qint64 maxStatementSize = maxStatementMiB << 20;

QString systemReason(int error) {
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

Failure failure(const QString& text, const QString& path) {
    return {text + ReaderTexts::lineBreak + path};
}

// A FIFO would block the read for ever and a device may never end, so only a regular file of a
// size a statement can have is read.
Result<void> checkKind(const struct stat& status, const QString& path) {
    if (!S_ISREG(status.st_mode))
        return failure(ReaderTexts::cannotOpen.arg(ReaderTexts::notRegularFile), path);
    if (status.st_size > maxStatementSize)
        return failure(ReaderTexts::tooLarge.arg(maxStatementMiB), path);
    return {};
}

// Qt turns the bytes of a name that are not UTF-8 into U+FFFD, so such a file is never found
// under the name it was given; the folder above that name is all that can be shown truly.
QString folderAboveUndecodedName(const QString& path) {
    const qsizetype undecoded = path.indexOf(QChar::ReplacementCharacter);
    if (undecoded < 0)
        return QString();
    const qsizetype slash = path.lastIndexOf(u'/', undecoded);
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

// Reads the size the file had when it was checked; a file written to meanwhile is cut there.
Result<QByteArray> readAll(int fd, qint64 size, const QString& path) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    adviseHugePages(bytes.data(), bytes.size());
    const qsizetype filled = readFully(fd, bytes.data(), bytes.size());
    if (filled < 0)
        return failure(ReaderTexts::cannotRead.arg(systemReason(errno)), path);
    bytes.truncate(filled);
    return bytes;
}

} // namespace

Result<QByteArray> readStatementFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // Checked before opening, so that a device is never opened at all.
    if (::stat(name.constData(), &status) != 0) {
        const int error = errno;
        const QString folder = folderAboveUndecodedName(path);
        if (error == ENOENT && !folder.isEmpty())
            return failure(ReaderTexts::nameNotUtf8, folder);
        return failure(ReaderTexts::cannotOpen.arg(systemReason(error)), path);
    }
    if (Result<void> kind = checkKind(status, path); !kind)
        return Failure{kind.error()};
    // Without blocking, and checked again, in case a FIFO took the file's place meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(ReaderTexts::cannotOpen.arg(systemReason(errno)), path);
    const Descriptor descriptor{fd};
    if (::fstat(fd, &status) != 0)
        return failure(ReaderTexts::cannotOpen.arg(systemReason(errno)), path);
    if (Result<void> kind = checkKind(status, path); !kind)
        return Failure{kind.error()};
    return readAll(fd, status.st_size, path);
}
