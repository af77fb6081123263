#pragma once

#include <QByteArray>
#include <QStringList>

struct ReportRows;

// A statement's key in the library: the SHA-256 of its content as read, the summary and every
// record's fields, so that the same statement saved with a byte-order mark, or again by a
// spreadsheet program, is the same statement.
QByteArray statementKey(const QStringList& summaryRow, const ReportRows& rows);

// The key as 64 lower-case hex digits, and back (either case); none for anything else.
QString keyText(const QByteArray& key);
QByteArray keyFromText(QStringView text);
