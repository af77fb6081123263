#pragma once

#include "core/text/Result.h"

#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// Writes the bytes to a new file beside path and renames it over path: whatever was there, a
// planted symbolic link included, is replaced and never followed, and a failed write leaves it
// whole. The file gets mode less the umask. The failure is the system's reason.
Result<void> replaceFile(const QString& path, QByteArrayView bytes, mode_t mode);
