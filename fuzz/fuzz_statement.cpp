#include "core/statement/StatementReader.h"

#include <cstddef>
#include <cstdint>

// Statement files are whatever the user drops: decoding, mending split records, cutting fields,
// the layout's checks and reading dates must take any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Statement statement =
        readStatement(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                      QStringLiteral("fuzz.csv"));
    for (const ReportRow& row : statement.rows.rows)
        (void)row.texts();
    return 0;
}
