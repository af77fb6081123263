#pragma once

#include <QString>
#include <QStringView>

// Appends one quoted CSV cell for a spreadsheet. A text a spreadsheet would take for a formula
// (one starting with "=", "+", "-", "@", a tab or a carriage return) gets the apostrophe that
// keeps it text; an amount as the statements write it ("-1,234") stays a number.
void appendCsvCell(QString& out, QStringView field, bool amount);
