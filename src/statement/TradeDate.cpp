/*
 * Validates a statement date written as yyyy/mm/dd and appends it with its weekday character in
 * parentheses. The two helpers read and write fixed-width ASCII digit fields. appendFormatted
 * checks length, separators, digits and calendar range before appending anything, so a thrown
 * ReadFailure leaves the output untouched. format and appendRecordDate both build on it.
 */
#include "statement/TradeDate.h"

#include "statement/CsvFields.h"
#include "statement/ReadFailure.h"
#include "statement/ReaderTexts.h"

#include <QDate>

namespace {

// A part of the date as an integer; false when it is not one.
bool toNumber(QStringView part, int& value) {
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

// Fills from the right, so 7 with width 2 gives "07"; digits above width are dropped, and width
// may be at most 4, the array's size.
void appendDigits(QString& out, int value, int width) {
    char16_t digits[4];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out.append(QStringView(digits, width));
}

bool isYearMonth(QStringView text) {
    int year = 0;
    int month = 0;
    // The length is tested first, so first(4) and sliced(5, 2) never run past a shorter text;
    // "2024/12" passes.
    return text.size() == 7 && text[4] == u'/' && toNumber(text.first(4), year) &&
           toNumber(text.sliced(5, 2), month) && year >= 1 && month >= 1 && month <= 12;
}

} // namespace

namespace TradeDate {

void appendFormatted(QStringView text, QString& out) {
    text = trimmedField(text);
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
    // For example, 2025/02/31 fails because QDate gives February 2025 only 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > QDate(year, month, 1).daysInMonth())
        throw ReadFailure(ReaderTexts::dateRange);
    static constexpr char16_t weekdays[] = u"月火水木金土日";
    appendDigits(out, year, 4);
    out.append(u'/');
    appendDigits(out, month, 2);
    out.append(u'/');
    appendDigits(out, day, 2);
    out.append(u'(');
    // QDate numbers Monday 1 to Sunday 7, so 2025/02/14, a Friday, gives 5 and index 4, appending
    // "2025/02/14(金)".
    out.append(QChar(weekdays[QDate(year, month, day).dayOfWeek() - 1]));
    out.append(u')');
}

QString format(QStringView text) {
    QString out;
    appendFormatted(text, out);
    return out;
}

void appendRecordDate(QStringView text, QString& out) {
    const QStringView trimmed = trimmedField(text);
    if (trimmed.isEmpty() || isYearMonth(trimmed))
        out.append(trimmed);
    else
        appendFormatted(trimmed, out);
}

} // namespace TradeDate
