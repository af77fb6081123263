#pragma once

#include "core/opening/StatementKeeper.h"

#include <QByteArray>

// A statement the library keeps, read again from its bytes.
struct StoredStatement : FileStatement {
    QByteArray key; // its key in the library
};
