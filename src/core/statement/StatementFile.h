#pragma once

#include "core/text/Result.h"

#include <QByteArray>
#include <QString>

// The bytes of a statement file; a failure when it cannot be opened or read, is no regular
// file, is too large to be a statement or has a name that is not UTF-8. Never blocks.
Result<QByteArray> readStatementFile(const QString& path);
