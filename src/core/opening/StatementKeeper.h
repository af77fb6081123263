#pragma once

#include "core/statement/StatementReader.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A statement the window showed, for the window's statement library and checks.
struct ShownStatement {
    QString path;
    int sheet = 0;
    QByteArray bytes; // the file as it was read
    // As read, sharing its texts with the sheet's list: the keepers need not read it again.
    std::shared_ptr<const Statement> read;
};

// A statement read again from the bytes of a file, for the keepers that work on statements not
// on the window's tabs.
struct FileStatement {
    QString path;
    Statement statement;
};

// What keeps the statements the window shows: it is given each once it shows in its sheet.
class StatementKeeper {
public:
    virtual ~StatementKeeper() = default;
    virtual void keep(ShownStatement statement) = 0;
};
