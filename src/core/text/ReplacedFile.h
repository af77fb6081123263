#pragma once

#include "core/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// A new file beside path, written piece by piece, that is renamed over path once whole: whatever
// was there, a planted symbolic link included, is replaced and never followed, and a failed write
// leaves it whole. The file gets mode less the umask.
class FileReplacement {
public:
    FileReplacement(const QString& path, mode_t mode);
    // Removes the new file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False once a write has failed; later ones write nothing.
    bool append(QByteArrayView bytes);
    // Puts the file on the disk and in path's place; the failure is the system's reason.
    Result<void> commit();

private:
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    off_t m_written = 0;
    int m_error = 0;
};

// The bytes as path's new content, by a FileReplacement.
Result<void> replaceFile(const QString& path, QByteArrayView bytes, mode_t mode);
