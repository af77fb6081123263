#pragma once

#include "core/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>

// A statement file's bytes in one of the two encodings the reader decodes.
struct ReadableBytes {
    QByteArray bytes;
    qsizetype skip = 0; // the byte-order mark
    bool utf8 = false;  // else code page 932

    QByteArrayView text() const { return QByteArrayView(bytes).sliced(skip); }
};

// Code page 932, unless the bytes tell otherwise. UTF-8 after its byte-order mark, or valid UTF-8
// holding non-ASCII bytes: spreadsheet programs re-save statements so. Code page 932 after a
// UTF-8 byte-order mark when what follows is no UTF-8: some tools put the mark before whatever
// they save. UTF-16 after its byte-order mark is turned into UTF-8; without the mark it fails,
// naming what was found.
Result<ReadableBytes> readableBytes(QByteArray bytes);
