#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads into data until size bytes are in or the file ends, through interrupted calls: the
// number of bytes read, or -1 with errno set.
qsizetype readFully(int fd, char* data, qsizetype size);

// Up to limit bytes from the start of a regular file; none when it cannot be opened or is no
// regular file. Opened without blocking, so a FIFO never holds the caller up, and with plain
// system calls, so it makes no Qt object and may run on any thread.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit);
