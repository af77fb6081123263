#pragma once

#include "core/text/Result.h"

#include <QString>

// A statement file's own text for reading on screen, decoded as the reader decodes it.
struct SourceText {
    QString text; // the lines, each ended by a line feed
    int lineCount = 0;
};

Result<SourceText> readSourceText(const QString& path);
