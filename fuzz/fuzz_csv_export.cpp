#include "core/analysis/CsvCell.h"

#include <QString>
#include <QStringTokenizer>

#include <cstddef>
#include <cstdint>

namespace {

bool isPlainAmount(QStringView text) {
    if (text.startsWith(u'-'))
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if ((c < u'0' || c > u'9') && c != u',')
            return false;
    }
    return true;
}

} // namespace

// Any text of a statement becomes a cell of the search export: none may start a formula in a
// spreadsheet, and an amount stays a number. Fields are cut at U+001F; every other is an amount.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    bool amount = false;
    for (const QStringView field : QStringTokenizer(input, u'\x1f')) {
        QString cell;
        appendCsvCell(cell, field, amount);
        if (cell.size() < 2 || !cell.startsWith(u'"') || !cell.endsWith(u'"'))
            __builtin_trap();
        const QStringView content = QStringView(cell).sliced(1, cell.size() - 2);
        const bool formula =
            !content.isEmpty() && QStringView(u"=+-@\t\r").contains(content.front());
        if (formula && !(amount && isPlainAmount(content)))
            __builtin_trap();
        amount = !amount;
    }
    return 0;
}
