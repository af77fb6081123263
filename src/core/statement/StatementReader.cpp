#include "core/statement/StatementReader.h"
#include "core/text/TrimmedText.h"

#include "core/runtime/FreedMemory.h"
#include "core/runtime/HugePages.h"
#include "core/runtime/Parallel.h"
#include "core/statement/CsvFields.h"
#include "core/statement/ReadFailure.h"
#include "core/statement/ReaderTexts.h"
#include "core/statement/RecordLayout.h"
#include "core/statement/SourceEncoding.h"
#include "core/statement/SpreadsheetResave.h"
#include "core/statement/StatementText.h"
#include "core/statement/TradeDate.h"

#include <algorithm>

namespace {

constexpr int summaryLines = 5;
constexpr int headingLine = 6;

QStringView lineAt(const StatementLines& lines, int number) {
    if (number > lines.size())
        throw ReadFailure(QString());
    return lines.line(number - 1);
}

// Lines 1 to 4: exactly four fields, the first two empty. Gives the trimmed label and value.
std::pair<QStringView, QStringView> summaryFields(CsvFieldSplitter& splitter, QStringView line,
                                                  const QString& failure) {
    const auto& fields = splitter.split(line);
    if (fields.size() != 4 || !fields[0].isEmpty() || !fields[1].isEmpty())
        throw ReadFailure(failure);
    return {trimmedText(fields[2]), trimmedText(fields[3])};
}

void readSummary(const StatementLines& lines, CsvFieldSplitter& splitter, Statement& statement) {
    const auto [label1, payDate] =
        summaryFields(splitter, lineAt(lines, 1), ReaderTexts::summaryLine1);
    statement.payDateText = payDate.toString();
    statement.summaryCaptions.append(label1.toString());
    statement.summaryRow.append(TradeDate::format(payDate));
    const QString* const failures[] = {&ReaderTexts::summaryLine2, &ReaderTexts::summaryLine3,
                                       &ReaderTexts::summaryLine4};
    for (int line = 2; line <= 4; ++line) {
        const auto [label, value] =
            summaryFields(splitter, lineAt(lines, line), *failures[line - 2]);
        statement.summaryCaptions.append(label.toString());
        statement.summaryRow.append(value.toString());
        if (line == 2)
            statement.summaryRow.append(QStringLiteral("0"));
    }
    if (splitter.split(lineAt(lines, summaryLines)).size() != 1)
        throw ReadFailure(ReaderTexts::summaryLine5);
}

void readHeading(const StatementLines& lines, CsvFieldSplitter& splitter, Statement& statement) {
    const auto& fields = splitter.split(lineAt(lines, headingLine));
    if (fields.size() != DetailColumns::count)
        throw ReadFailure(ReaderTexts::headingCount);
    for (QStringView field : fields) {
        const QStringView caption = trimmedText(field);
        if (caption.isEmpty())
            throw ReadFailure(ReaderTexts::headingEmpty);
        statement.detailCaptions.append(caption.toString());
    }
}

void writeRecordRow(const std::vector<QStringView>& fields, TextPool& pool, ReportRow& row) {
    constexpr int count = DetailColumns::count;
    qsizetype room = 0;
    for (int i = 0; i < count; ++i)
        room += i == DetailColumns::date ? TradeDate::maxLength(fields[size_t(i)].size())
                                         : fields[size_t(i)].size();
    QChar* const base = pool.take(room);
    QChar* end = base;
    int ends[count];
    for (int i = 0; i < count; ++i) {
        if (i == DetailColumns::date) {
            end += TradeDate::writeRecordDate(fields[size_t(i)], end);
        } else {
            const QStringView text = trimmedText(fields[size_t(i)]);
            end = std::copy(text.begin(), text.end(), end);
        }
        ends[i] = int(end - base);
    }
    pool.keep(end);
    row.point(base, ends, count);
}

// The rows of one part of the record lines, read side by side with the other parts.
struct RecordPart {
    QByteArrayView bytes;
    StatementLines lines;   // holds the line the head held back, for the first part
    qsizetype firstRow = 0; // where its rows go
    qsizetype rows = 0;
    TextPool pool;
    bool failed = false;
};

void readLines(const StatementLines& lines, qsizetype from, CsvFieldSplitter& splitter,
               RecordPart& part, ReportRows& rows) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        const auto& fields = splitter.split(lines.line(i));
        if (fields.size() != DetailColumns::count)
            throw ReadFailure(ReaderTexts::recordCount);
        writeRecordRow(fields, part.pool, rows.rows[size_t(part.firstRow + part.rows++)]);
    }
}

void readPart(RecordPart& part, bool utf8, ReportRows& rows) {
    // The part's texts in one piece: they take about as many characters as its lines have
    // bytes, or fewer; more only takes another piece.
    part.pool.reserve(part.bytes.size());
    CsvFieldSplitter splitter;
    try {
        for (qsizetype at = 0; at < part.bytes.size();) {
            const qsizetype cut = nextLineEnd(part.bytes, at + statementPieceSize);
            part.lines.read(part.bytes.sliced(at, cut - at), utf8);
            part.lines.reassemble(cut < part.bytes.size());
            readLines(part.lines, 0, splitter, part, rows);
            at = cut;
        }
    } catch (const ReadFailure&) {
        part.failed = true;
    }
}

// The record lines: those of the head's piece from line 7 on, then the bytes after it, one row
// each; false at the first line that breaks a rule. A large statement's records are cut into
// parts read side by side.
bool readRecords(StatementLines& head, QByteArrayView rest, bool utf8, ReportRows& rows) {
    const int parts = partsFor(rest.size(), 1 << 20);
    std::vector<RecordPart> readParts(size_t(parts) + 1);
    head.passHeldBackTo(readParts[1].lines);
    qsizetype start = 0;
    qsizetype room = std::max<qsizetype>(0, head.size() - headingLine);
    for (int i = 1; i <= parts; ++i) {
        const qsizetype end =
            i == parts ? rest.size() : nextPieceCut(rest, rest.size() * i / parts);
        readParts[size_t(i)].bytes = rest.sliced(start, end - start);
        readParts[size_t(i)].firstRow = room;
        // The line the head held back may make one more row in the first part.
        room += maxRecordCount(readParts[size_t(i)].bytes) + (i == 1);
        start = end;
    }
    rows.rows.reserve(size_t(room));
    adviseHugePages(rows.rows.data(), room * qsizetype(sizeof(ReportRow)));
    rows.rows.resize(size_t(room));
    RecordPart& headPart = readParts.front();
    try {
        CsvFieldSplitter splitter;
        readLines(head, headingLine, splitter, headPart, rows);
    } catch (const ReadFailure&) {
        return false;
    }
    runParts(parts, [&](int part) { readPart(readParts[size_t(part) + 1], utf8, rows); });
    // Each part's rows follow the last part's, closing the room it did not need.
    auto end = rows.rows.begin();
    for (RecordPart& part : readParts) {
        if (part.failed)
            return false;
        const auto first = rows.rows.begin() + part.firstRow;
        // Rows already in place stay: moving a row onto itself would empty it.
        end = first == end ? end + part.rows : std::move(first, first + part.rows, end);
        rows.pool.adopt(std::move(part.pool));
    }
    rows.rows.erase(end, rows.rows.end());
    return true;
}

} // namespace

Statement readStatement(QByteArray bytes, const QString& fileName) {
    const QString withName = ReaderTexts::lineBreak + fileName;
    Statement statement;
    Result<ReadableBytes> readable = readableBytes(std::move(bytes));
    if (!readable) {
        statement.failures.append(readable.error() + withName);
        return statement;
    }
    ReadableBytes& source = readable.value();
    if (std::optional<QByteArray> cardForm = cardServiceForm(source.text())) {
        source.bytes.swap(*cardForm);
        source.skip = 0;
        statement.resaved = true;
        // The rows are yet to be made: the file as it came must not stay in memory beside them.
        cardForm.reset();
        giveBackFreedMemory();
    }
    const bool utf8 = source.utf8;
    const QByteArrayView text = source.text();
    // The head's piece holds the summary, the heading and at least one line more, or all.
    StatementLines head;
    qsizetype headEnd = 0;
    do {
        headEnd = nextLineEnd(text, headEnd + statementPieceSize);
        head = StatementLines();
        head.read(text.first(headEnd), utf8);
        head.reassemble(headEnd < text.size());
    } while (head.size() <= headingLine && headEnd < text.size());
    CsvFieldSplitter splitter;
    // Each check fails with its own numbered text; the user sees the stage's message instead.
    try {
        readSummary(head, splitter, statement);
        statement.summaryRead = true;
    } catch (const ReadFailure&) {
        statement.failures.append(ReaderTexts::summaryStage + withName);
        return statement;
    }
    try {
        readHeading(head, splitter, statement);
    } catch (const ReadFailure&) {
        statement.failures.append(ReaderTexts::headingStage + withName);
    }
    if (!readRecords(head, text.sliced(headEnd), utf8, statement.rows)) {
        statement.failures.append(ReaderTexts::recordStage + withName);
        statement.rows = {};
    }
    return statement;
}

Statement Statement::share() const {
    Statement shared;
    shared.payDateText = payDateText;
    shared.summaryCaptions = summaryCaptions;
    shared.summaryRow = summaryRow;
    shared.summaryRead = summaryRead;
    shared.resaved = resaved;
    shared.detailCaptions = detailCaptions;
    shared.rows = rows.share();
    shared.failures = failures;
    return shared;
}
