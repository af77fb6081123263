#include "core/statement/StatementReader.h"
#include "core/text/TrimmedText.h"

#include "core/sheets/Columns.h"
#include "core/statement/CsvFields.h"
#include "core/statement/HugePages.h"
#include "core/statement/Parallel.h"
#include "core/statement/ReadFailure.h"
#include "core/statement/ReaderTexts.h"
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

// The record lines from line 7 on, one row each; false at the first line that breaks a rule.
// A large statement's lines are cut into parts read side by side, each into its own pool.
bool readRecords(const StatementLines& lines, ReportRows& rows) {
    const qsizetype first = headingLine;
    const qsizetype count = std::max<qsizetype>(0, lines.size() - first);
    const int parts = partsFor(count, 20000);
    rows.rows.reserve(size_t(count));
    adviseHugePages(rows.rows.data(), count * qsizetype(sizeof(ReportRow)));
    rows.rows.resize(size_t(count));
    std::vector<TextPool> pools(static_cast<size_t>(parts));
    std::vector<char> partFailed(size_t(parts), false);
    runParts(parts, [&](int part) {
        CsvFieldSplitter splitter;
        TextPool& pool = pools[size_t(part)];
        const qsizetype from = count * part / parts;
        const qsizetype to = count * (part + 1) / parts;
        try {
            for (qsizetype i = from; i < to; ++i) {
                const auto& fields = splitter.split(lines.line(first + i));
                if (fields.size() != DetailColumns::count)
                    throw ReadFailure(ReaderTexts::recordCount);
                writeRecordRow(fields, pool, rows.rows[size_t(i)]);
            }
        } catch (const ReadFailure&) {
            partFailed[size_t(part)] = true;
        }
    });
    for (TextPool& pool : pools)
        rows.pool.adopt(std::move(pool));
    return std::find(partFailed.cbegin(), partFailed.cend(), true) == partFailed.cend();
}

} // namespace

Statement readStatement(QByteArray bytes, const QString& fileName) {
    const QString withName = ReaderTexts::lineBreak + fileName;
    StatementLines lines = StatementLines::fromBytes(std::exchange(bytes, {}));
    lines.reassemble();
    Statement statement;
    CsvFieldSplitter splitter;
    // Each check fails with its own numbered text; the user sees the stage's message instead.
    try {
        readSummary(lines, splitter, statement);
        statement.summaryRead = true;
    } catch (const ReadFailure&) {
        statement.failures.append(ReaderTexts::summaryStage + withName);
        return statement;
    }
    try {
        readHeading(lines, splitter, statement);
    } catch (const ReadFailure&) {
        statement.failures.append(ReaderTexts::headingStage + withName);
    }
    if (!readRecords(lines, statement.rows)) {
        statement.failures.append(ReaderTexts::recordStage + withName);
        statement.rows = {};
    }
    return statement;
}
