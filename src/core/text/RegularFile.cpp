/*
 * Reads the start of a regular file with plain POSIX calls. The file is opened without blocking,
 * fstat confirms it is a regular file, and a buffer is sized to the smaller of limit and the
 * file's size. readFully then fills that buffer, retrying interrupted reads and stopping early at
 * end of file.
 */
#include "core/text/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

qsizetype readFully(int fd, char* data, qsizetype size) {
    qsizetype filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, data + filled, size_t(size - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // A file that shrank after fstat is cut to what was read, and one that grew is read only
        // up to its earlier size.
        bytes.emplace(qsizetype(std::min<qint64>(limit, status.st_size)), Qt::Uninitialized);
        const qsizetype filled = readFully(fd, bytes->data(), bytes->size());
        if (filled < 0)
            bytes.reset();
        else
            bytes->truncate(filled);
    }
    ::close(fd);
    return bytes;
}
