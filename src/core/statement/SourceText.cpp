/*
 * Reads a statement file, decodes it as the statement reader does, and rebuilds it with every line
 * ended by one line feed while counting the lines. A failed file read is passed on as it is, and
 * an encoding failure gets the path after a line break.
 */
#include "core/statement/SourceText.h"

#include "core/statement/ReaderTexts.h"
#include "core/statement/SourceEncoding.h"
#include "core/statement/StatementFile.h"
#include "core/statement/StatementText.h"

Result<SourceText> readSourceText(const QString& path) {
    Result<QByteArray> bytes = readStatementFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    const Result<ReadableBytes> readable = readableBytes(std::move(bytes).value());
    if (!readable)
        return Failure{readable.error() + ReaderTexts::lineBreak + path};
    const QString decoded = StatementLines::decode(readable.value().text(), readable.value().utf8);
    // Lines end at CR LF, CR or LF; a break at the very end makes no empty last line.
    SourceText result;
    result.text.reserve(decoded.size());
    const qsizetype n = decoded.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = decoded[i];
        if (c != u'\r' && c != u'\n')
            continue;
        result.text.append(QStringView(decoded).sliced(start, i - start)).append(u'\n');
        ++result.lineCount;
        // A CR directly followed by LF is one break, so i steps over the LF; for "a\r\nb" line a
        // ends at the CR, b starts at index 3, and lineCount ends at two.
        if (c == u'\r' && i + 1 < n && decoded[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n) {
        result.text.append(QStringView(decoded).sliced(start)).append(u'\n');
        ++result.lineCount;
    }
    return result;
}
