#pragma once

#include "core/statement/StatementReader.h"

#include <QByteArray>
#include <QString>

// A statement the window showed, for the window's statement library.
struct ShownStatement {
    QString path;
    int sheet = 0;
    QByteArray bytes; // the file as it was read
};

// A statement the library keeps, read again from its bytes.
struct StoredStatement {
    QString path;
    Statement statement;
    QByteArray key; // its key in the library
};

// What keeps the statements the window shows: it is given each once it shows in its sheet.
class StatementKeeper {
public:
    virtual ~StatementKeeper() = default;
    virtual void keep(ShownStatement statement) = 0;
};
