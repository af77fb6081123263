#pragma once

#include "core/statement/StatementText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Builds statement files the way the card service writes them: every field quoted, CR LF,
// code page 932.
namespace StatementFixture {

QString quoted(const QStringList& fields);
QStringList summaryBlock(const QString& payDate = QStringLiteral("2025/01/10"));
// The captions of the detail heading, and that heading as a line.
QStringList headingCaptions();
QString headingLine();
QString recordLine(const QString& date = QStringLiteral("2024/12/01"),
                   const QString& amount = QStringLiteral("1,234"),
                   const QString& merchant = QStringLiteral("セブン－イレブン"));
// A whole statement: summary block, heading and the given record lines.
QStringList statement(const QString& payDate, const QStringList& records);
// statement(payDate, {recordLine()}) as a spreadsheet program saves it again: fields quoted only
// where they must be, dates without their blank and leading zeros, amounts without separators.
QStringList resavedStatement(const QString& payDate = QStringLiteral("2025/1/10"));

QByteArray cp932(const QString& text);
QString joinLines(const QStringList& lines);
// Writes the file into folder and returns its full path.
QString write(const QString& folder, const QString& name, const QByteArray& bytes);
QString writeStatement(const QString& folder, const QString& name, const QStringList& lines);

// A statement's text cut into lines as the reader cuts a file's: through the UTF-8 it would read.
StatementLines linesOfText(const QString& text);

} // namespace StatementFixture
