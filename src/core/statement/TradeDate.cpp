/*
 * Checks and reformats the date fields of statements. write trims the text, checks length,
 * slashes, digits and calendar range, throws ReadFailure when any check fails, and writes 13
 * characters with the weekday in brackets. format and writeRecordDate both go through write, and
 * writeRecordDate first lets empty and year-month fields through as written. dateNumber and
 * yearMonthNumber never throw and turn dates into comparable integers, 0 when there is none.
 */
#include "core/statement/TradeDate.h"
#include "core/text/TrimmedText.h"

#include "core/statement/ReadFailure.h"
#include "core/statement/ReaderTexts.h"

namespace {

// A part of the date as an integer; false when it is not one.
bool toNumber(QStringView part, int& value) {
    // Only ASCII digits count: a sign, a blank or an empty part makes it no number.
    value = 0;
    if (part.isEmpty())
        return false;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

bool isLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must already be 1 to 12; February 2024 gives 29.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// 0 for Sunday, in the Gregorian calendar (Sakamoto's method).
int weekday(int year, int month, int day) {
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before. For 2025/01/10: year 2024,
    // 2024+506-20+5+0+10 = 2525, and 2525 % 7 = 5, a Friday.
    if (month < 3)
        --year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

void writeDigits(char16_t* out, int value, int width) {
    // Fills from the right with leading zeros: 7 at width 2 gives "07".
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

bool isYearMonth(QStringView text) {
    int year = 0;
    int month = 0;
    return text.size() == 7 && text[4] == u'/' && toNumber(text.first(4), year) &&
           toNumber(text.sliced(5, 2), month) && year >= 1 && month >= 1 && month <= 12;
}

} // namespace

namespace TradeDate {

int write(QStringView text, QChar* out) {
    text = trimmedText(text);
    if (text.size() != 10)
        throw ReadFailure(ReaderTexts::dateLength);
    if (text[4] != u'/' || text[7] != u'/')
        throw ReadFailure(ReaderTexts::dateForm);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!toNumber(text.first(4), year) || !toNumber(text.sliced(5, 2), month) ||
        !toNumber(text.sliced(8, 2), day))
        throw ReadFailure(QString());
    // The day is checked against its month: 2023/02/29 fails, 2024/02/29 passes.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw ReadFailure(ReaderTexts::dateRange);
    static constexpr char16_t weekdays[] = u"日月火水木金土";
    // No terminator is written, so out needs room for the 13 characters maxLength gives.
    char16_t formatted[13];
    writeDigits(formatted, year, 4);
    formatted[4] = u'/';
    writeDigits(formatted + 5, month, 2);
    formatted[7] = u'/';
    writeDigits(formatted + 8, day, 2);
    formatted[10] = u'(';
    formatted[11] = weekdays[weekday(year, month, day)];
    formatted[12] = u')';
    std::copy(formatted, formatted + 13, reinterpret_cast<char16_t*>(out));
    return 13;
}

QString format(QStringView text) {
    QString out(13, Qt::Uninitialized);
    out.truncate(write(text, out.data()));
    return out;
}

int dateNumber(QStringView text) {
    int year = 0;
    int month = 0;
    int day = 0;
    // Only the first ten characters are looked at, so a field that is already formatted with its
    // weekday still gives 20250110.
    if (text.size() < 10 || text[4] != u'/' || text[7] != u'/' || !toNumber(text.first(4), year) ||
        !toNumber(text.sliced(5, 2), month) || !toNumber(text.sliced(8, 2), day))
        return 0;
    return year * 10000 + month * 100 + day;
}

int yearMonthNumber(QStringView text) {
    int year = 0;
    int month = 0;
    // "2025/01" gives 202501; "2025/01/10" gives 0 because it is not seven characters long.
    return isYearMonth(text) && toNumber(text.first(4), year) && toNumber(text.sliced(5, 2), month)
               ? year * 100 + month
               : 0;
}

int writeRecordDate(QStringView text, QChar* out) {
    const QStringView trimmed = trimmedText(text);
    // Empty and year-month fields are copied as written. Anything else must be a full date and
    // throws through write when it is not.
    if (trimmed.isEmpty() || isYearMonth(trimmed)) {
        std::copy(trimmed.begin(), trimmed.end(), out);
        return int(trimmed.size());
    }
    return write(trimmed, out);
}

} // namespace TradeDate
