/*
 * Writes the months as JSON by hand on one line: texts go through appendJsonString, numbers
 * unquoted.
 */
#include "library/LibraryReport.h"

#include "core/text/JsonText.h"
#include "library/LibraryStore.h"

QByteArray libraryReport(const std::vector<StoredMonth>& months) {
    QByteArray out = "{\"months\": [";
    for (size_t i = 0; i < months.size(); ++i) {
        const StoredMonth& month = months[i];
        // A comma comes before every object but the first.
        out += i > 0 ? ", {\"payDate\": " : "{\"payDate\": ";
        appendJsonString(out, month.payDate);
        out += ", \"total\": " + QByteArray::number(month.total);
        out += ", \"lines\": " + QByteArray::number(month.lines);
        out += ", \"ticked\": " + QByteArray::number(month.ticked);
        out += ", \"tickedPaySum\": " + QByteArray::number(month.tickedPaySum);
        out += ", \"path\": ";
        appendJsonString(out, month.path);
        // Hex needs no escaping, so it is written between quotes directly.
        out += ", \"sha256\": \"" + month.key.toHex() + '"';
        out += ", \"firstRead\": ";
        appendJsonString(out, month.firstRead);
        out += ", \"lastRead\": ";
        appendJsonString(out, month.lastRead);
        // Only on a version a corrected statement replaced, so that other months read as before.
        if (month.replaced)
            out += ", \"replaced\": true";
        out += '}';
    }
    // An empty list gives {"months": [], "count": 0} and a newline.
    return out + "], \"count\": " + QByteArray::number(qsizetype(months.size())) + "}\n";
}
