#pragma once

#include <QString>
#include <QStringView>

// The date rule of statements: "yyyy/mm/dd" becomes "yyyy/mm/dd(aaa)" with the Japanese short
// weekday name. Throws ReadFailure when the text is no valid date.
namespace TradeDate {
QString format(QStringView text);
void appendFormatted(QStringView text, QString& out);

// The date field of a record line. Real statements leave it empty on fee lines and give only
// year and month on annual fees; those are kept as written, anything else follows the rule.
void appendRecordDate(QStringView text, QString& out);
} // namespace TradeDate
