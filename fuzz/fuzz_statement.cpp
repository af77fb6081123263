#include "core/statement/CsvFields.h"
#include "core/statement/ReadFailure.h"
#include "core/statement/StatementText.h"
#include "core/statement/TradeDate.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Statement files are whatever the user drops: decoding, mending split records, cutting fields
// and reading dates must take any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StatementLines lines = StatementLines::fromBytes(QByteArrayView(data, qsizetype(size)));
    lines.reassemble();
    CsvFieldSplitter splitter;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (QStringView field : splitter.split(lines.line(i))) {
            try {
                (void)TradeDate::format(field);
            } catch (const ReadFailure&) {
            }
            // Exactly the room the date rule promises, on the heap, so that writing past it is
            // caught.
            const auto out = std::make_unique<QChar[]>(size_t(TradeDate::maxLength(field.size())));
            try {
                (void)TradeDate::writeRecordDate(field, out.get());
            } catch (const ReadFailure&) {
            }
        }
    }
    return 0;
}
