#pragma once

#include <QByteArray>
#include <QString>

struct Statement;

// A statement the window showed, for the window's statement library.
struct ShownStatement {
    QString path;
    int sheet = 0;
    QByteArray key;
    QByteArray bytes; // the file as it was read
    QString payDate;  // as the statement writes it
    qint64 total = 0;
    int lines = 0;
};

// What keeps the statements the window shows: it names a statement read while its rows are
// still its own, and is given it once it shows in its sheet.
class StatementKeeper {
public:
    virtual ~StatementKeeper() = default;
    virtual QByteArray keyOf(const Statement& statement) const = 0;
    virtual void keep(ShownStatement statement) = 0;
};
