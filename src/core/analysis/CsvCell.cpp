/*
 * Writes one CSV cell, always in double quotes with any inner quotes doubled. Text that would
 * begin a formula gets a leading apostrophe, unless it is an amount made only of digits and commas
 * after an optional minus.
 */
#include "core/analysis/CsvCell.h"

#include <algorithm>

namespace {

bool isPlainAmount(QStringView text) {
    if (text.startsWith(u'-'))
        text = text.sliced(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u',';
    });
}

bool startsFormula(QStringView text, bool amount) {
    static constexpr QStringView triggers = u"=+-@\t\r";
    // For example, "-1,234" stays as it is when it is an amount, but "-abc" is written as "'-abc".
    return !text.isEmpty() && triggers.contains(text.front()) && !(amount && isPlainAmount(text));
}

} // namespace

void appendCsvCell(QString& out, QStringView field, bool amount) {
    out += u'"';
    if (startsFormula(field, amount))
        out += u'\'';
    out += field.toString().replace(u'"', QStringLiteral("\"\""));
    out += u'"';
}
