#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

// The date rule of statements: "yyyy/mm/dd" becomes "yyyy/mm/dd(aaa)" with the Japanese short
// weekday name. Throws ReadFailure when the text is no valid date.
namespace TradeDate {

// Room a formatted date needs: "yyyy/mm/dd(aaa)" is 13 characters, a kept text its own length.
constexpr int maxLength(qsizetype textLength) {
    return int(std::max<qsizetype>(textLength, 13));
}

QString format(QStringView text);
// Writes the formatted date at out and returns its length.
int write(QStringView text, QChar* out);

// The date field of a record line. Real statements leave it empty on fee lines and give only
// year and month on annual fees; those are kept as written, anything else follows the rule.
int writeRecordDate(QStringView text, QChar* out);

// The "yyyy/mm/dd" a date field begins with as yyyymmdd, 0 when it begins with none; and a date
// of year and month only, "yyyy/mm", as yyyymm, 0 when it is none.
int dateNumber(QStringView text);
int yearMonthNumber(QStringView text);

} // namespace TradeDate
