#include "core/statement/StatementReader.h"

#include "core/text/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/ProcessExit.h"
#include "core/statement/CsvFields.h"
#include "core/statement/Parallel.h"
#include "core/statement/ReadFailure.h"
#include "core/statement/ReaderTexts.h"
#include "core/statement/StatementText.h"
#include "core/statement/TradeDate.h"
#include "core/sheets/Workspace.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int summaryLines = 5;
constexpr int headingLine = 6;
constexpr int detailColumns = 12;

bool hasCsvExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && QStringView(name).sliced(dot).compare(u".csv", Qt::CaseInsensitive) == 0;
}

QByteArray readWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw OpenFailure(ReaderTexts::cannotOpen.arg(fileName, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw OpenFailure(ReaderTexts::cannotOpen.arg(fileName, file.errorString()));
    return bytes;
}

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
    return {trimmedField(fields[2]), trimmedField(fields[3])};
}

void writeRecordRow(const std::vector<QStringView>& fields, TextPool& pool, ReportRow& row) {
    qsizetype room = 0;
    for (int i = 0; i < detailColumns; ++i)
        room += i == 2 ? TradeDate::maxLength(fields[2].size()) : fields[size_t(i)].size();
    QChar* const base = pool.take(room);
    QChar* end = base;
    int ends[detailColumns];
    for (int i = 0; i < detailColumns; ++i) {
        if (i == 2) {
            end += TradeDate::writeRecordDate(fields[2], end);
        } else {
            const QStringView text = trimmedField(fields[size_t(i)]);
            end = std::copy(text.begin(), text.end(), end);
        }
        ends[i] = int(end - base);
    }
    pool.keep(end);
    row.point(base, ends, detailColumns);
}

// The record lines from line 7 on, one row each; false at the first line that breaks a rule.
// A large statement's lines are cut into parts read side by side, each into its own pool.
bool recordRows(const StatementLines& lines, ReportRows& rows) {
    const qsizetype first = headingLine;
    const qsizetype count = std::max<qsizetype>(0, lines.size() - first);
    const int parts = partsFor(count, 20000);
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
                if (fields.size() != detailColumns)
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

StatementReader::StatementReader(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit)
    : m_workspace(workspace), m_dialogs(dialogs), m_exit(exit) {}

ReadResult StatementReader::LoadCsvFile1(const QString& fileName, int sheetNumber,
                                         bool windowShowing) {
    Workspace& ws = m_workspace;
    ws.CsvFileName1 = fileName;
    const QString name = fileNamePart(fileName);
    const QString withName = ReaderTexts::lineBreak + name;

    if (!hasCsvExtension(name)) {
        if (windowShowing) {
            m_dialogs.showMessage(ReaderTexts::notCsv + withName);
            return ReadResult::NotCsv;
        }
        m_dialogs.showMessage(ReaderTexts::notCsvAtStart + withName);
        m_exit.exitNow(1);
        return ReadResult::NotCsv;
    }

    ws.setBusy(true);
    struct BusyOff {
        Workspace& ws;
        ~BusyOff() { ws.setBusy(false); }
    } busyOff{ws};

    ws.setStatusText(name);
    ReportList& details = *ws.sheet(sheetNumber).details;
    details.clear();

    StatementLines lines = StatementLines::fromBytes(readWholeFile(fileName));
    lines.reassemble();

    ReportList& summary = ws.summary();
    CsvFieldSplitter splitter;
    const int newRow = summary.appendRow(QStringView());
    try {
        const auto [label1, payDate] =
            summaryFields(splitter, lineAt(lines, 1), ReaderTexts::summaryLine1);
        for (int row = 0; row < summary.rows(); ++row) {
            if (row != newRow && summary.text(row, 0).startsWith(payDate))
                throw ReadFailure(ReaderTexts::duplicateStatement + withName);
        }
        summary.setCaption(0, label1.toString());
        summary.setText(newRow, 0, TradeDate::format(payDate));

        const auto [label2, total] =
            summaryFields(splitter, lineAt(lines, 2), ReaderTexts::summaryLine2);
        summary.setCaption(1, label2.toString());
        summary.appendText(newRow, total);
        summary.setCaption(2, ReaderTexts::countCaption);
        summary.appendText(newRow, u"0");

        const auto [label3, domestic] =
            summaryFields(splitter, lineAt(lines, 3), ReaderTexts::summaryLine3);
        summary.setCaption(3, label3.toString());
        summary.appendText(newRow, domestic);

        const auto [label4, overseas] =
            summaryFields(splitter, lineAt(lines, 4), ReaderTexts::summaryLine4);
        summary.setCaption(4, label4.toString());
        summary.appendText(newRow, overseas);

        if (splitter.split(lineAt(lines, summaryLines)).size() != 1)
            throw ReadFailure(ReaderTexts::summaryLine5);
    } catch (const ReadFailure&) {
        m_dialogs.showMessage(ReaderTexts::summaryStage + withName);
        summary.removeRowAt(newRow);
        details.clear();
        return ReadResult::Failed;
    }

    bool failed = false;
    details.clear();
    for (int c = 0; c < details.columnCount(); ++c)
        details.setImageIndex(c, -1);
    try {
        const auto& fields = splitter.split(lineAt(lines, headingLine));
        if (fields.size() != detailColumns)
            throw ReadFailure(ReaderTexts::headingCount);
        for (int c = 0; c < details.columnCount(); ++c) {
            const QStringView caption = trimmedField(fields[size_t(c)]);
            if (caption.isEmpty())
                throw ReadFailure(ReaderTexts::headingEmpty);
            details.setCaption(c, caption.toString());
        }
    } catch (const ReadFailure&) {
        m_dialogs.showMessage(ReaderTexts::headingStage + withName);
        failed = true;
    }

    ReportRows rows;
    if (!recordRows(lines, rows)) {
        m_dialogs.showMessage(ReaderTexts::recordStage + withName);
        failed = true;
    }

    if (failed) {
        summary.removeRowAt(newRow);
        details.clear();
        return ReadResult::Failed;
    }

    details.appendRows(std::move(rows));
    const QString count = groupedNumber(details.rows());
    summary.setText(newRow, 2, count);
    const int active = ws.activeSheet();
    ws.setAllItems(active, ReaderTexts::allItemsCaption.arg(count), true);
    ws.adjustColumnWidths();
    ws.setPrintEnabled(active, true);
    ws.ListViewSortCol0 = 0;
    ws.ListViewSortCol1 = 0;
    ws.setStatusText(name);
    return ReadResult::Loaded;
}
