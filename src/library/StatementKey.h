#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Workspace;
struct ReportRows;

// A statement's key in the library: the SHA-256 of its content as read, the summary and every
// record's fields, so that the same statement saved with a byte-order mark, or again by a
// spreadsheet program, is the same statement.
QByteArray statementKey(const QStringList& summaryRow, const ReportRows& rows);
// Whose card a statement is, for telling a corrected statement from another card's of the same
// payment date: the summary names no card, so the user field of its first detail line does.
QString statementCard(const ReportRows& rows);
// The key of the statement read into a sheet of the workspace, from its summary row and its
// list, however sorted: the same as from the statement as read.
QByteArray statementKeyOfSheet(const Workspace& workspace, int sheet);
