/*
 * Checks a file name and reads one statement into the summary list and a sheet's detail list, in
 * two steps with the file's reading between them. begin() refuses a file without a ".csv" name,
 * and at start-up ends the program over it. finish() appends a summary row, refuses a statement
 * whose payment date another row shows, or fills the row and the sheet and reports every failed
 * stage. A refused file of a shown date is marked to replace that date's sheet, for
 * OpenBatch::replaceShown.
 */
#include "core/opening/StatementLoader.h"

#include "core/sheets/Columns.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/statement/ReaderTexts.h"
#include "core/statement/StatementFile.h"
#include "core/statement/StatementReader.h"
#include "core/text/NumberText.h"
#include "services/Dialogs.h"
#include "services/ProcessExit.h"

bool hasCsvExtension(QStringView name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.CSV" and ".csv" pass; "a.csv.txt" fails at its last dot, and a name with no dot fails.
    return dot >= 0 && name.sliced(dot).compare(u".csv", Qt::CaseInsensitive) == 0;
}

namespace {

// The summary row whose payment date begins with payDate, other than newRow; -1 when none.
int rowOfKnownPayDate(const ReportList& summary, int newRow, const QString& payDate) {
    for (int row = 0; row < summary.rows(); ++row) {
        // Prefix match; the new, still empty row is skipped so it never matches itself.
        if (row != newRow && summary.text(row, SummaryColumns::payDate).startsWith(payDate))
            return row;
    }
    return -1;
}

// The captions of summary columns 0, 1, 3 and 4 as far as their lines passed; the count column
// takes its own caption once line 2 passed.
void applySummaryCaptions(ReportList& summary, const QStringList& captions) {
    // Caption i goes to the i-th column here: one caption sets only the payment date; two or more
    // also set the count column's own caption.
    static constexpr int columns[] = {SummaryColumns::payDate, SummaryColumns::total,
                                      SummaryColumns::domestic, SummaryColumns::overseas};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        summary.setCaption(columns[i], captions[i]);
        if (columns[i] == SummaryColumns::total)
            summary.setCaption(
                SummaryColumns::lineCount,
                QString::fromUtf16(summaryColumn(SummaryColumns::lineCount).caption));
    }
}

} // namespace

StatementLoader::StatementLoader(Workspace& workspace, Dialogs& dialogs, ProcessExit& exit,
                                 ViewState* view)
    : m_workspace(workspace), m_dialogs(dialogs), m_exit(exit), m_view(view) {}

Result<Statement> readStatementFromFile(const QString& fileName, bool keepOriginal) {
    Result<QByteArray> bytes = readStatementFile(fileName);
    if (!bytes)
        return Failure{bytes.error()};
    // Copied before the bytes are moved into the reader.
    const QByteArray original = keepOriginal ? bytes.value() : QByteArray();
    Statement statement = readStatement(std::move(bytes).value(), fileNamePart(fileName));
    statement.original = original;
    return statement;
}

bool StatementLoader::begin(const QString& fileName, int sheetNumber, bool windowShowing) {
    Workspace& ws = m_workspace;
    // Set before the check, so even a refused file counts as the last file named.
    ws.setCsvFileName1(fileName);
    const QString name = fileNamePart(fileName);
    const QString withName = ReaderTexts::lineBreak + name;

    if (!hasCsvExtension(name)) {
        // With a window, a non-CSV file is refused with a message; without one, the program is
        // asked to exit with 1.
        if (windowShowing) {
            m_dialogs.showMessage(ReaderTexts::notCsv + withName);
            return false;
        }
        m_dialogs.showMessage(ReaderTexts::notCsvAtStart + withName);
        m_exit.exitNow(1);
        return false;
    }
    if (m_view)
        m_view->setStatusText(name);
    // The sheet starts empty before the statement is read into it.
    ws.details(sheetNumber).clear();
    return true;
}

ReadResult StatementLoader::finish(const QString& fileName, int sheetNumber, Statement statement) {
    Workspace& ws = m_workspace;
    const QString name = fileNamePart(fileName);
    const QString withName = ReaderTexts::lineBreak + name;
    ReportList& details = ws.details(sheetNumber);
    ReportList& summary = ws.summary();
    // The row goes in first; fail() takes it out again and empties the sheet.
    const int newRow = summary.appendRow(QStringView());
    const auto fail = [&] {
        summary.removeRowAt(newRow);
        details.clear();
        return ReadResult::Failed;
    };
    // No check when repeats are allowed or the statement has no payment date text.
    const int knownRow = !m_repeatedPayDates && statement.payDateText
                             ? rowOfKnownPayDate(summary, newRow, *statement.payDateText)
                             : -1;
    const bool known = knownRow >= 0;
    // A refused file leaves the shown captions as they are.
    if (!known)
        applySummaryCaptions(summary, statement.summaryCaptions);
    if (known || !statement.summaryRead) {
        // A file refused before its summary says why; otherwise the summary's stage failed.
        m_dialogs.showMessage(known ? ReaderTexts::summaryStage + withName
                                    : statement.failures.first());
        if (!known)
            return fail();
        // The date's statement is shown: a corrected one may replace it, if the user says so.
        const int shown = ws.sheetOfSummaryRow(knownRow);
        fail();
        // Only a statement with no failed check may replace the shown one; sheet 0 means no sheet
        // shows that row.
        if (shown == 0 || !statement.failures.isEmpty())
            return ReadResult::Failed;
        // Recorded for replaceShown, which reads the shown sheet back from the refused one.
        ws.setReplaces(sheetNumber, shown);
        return ReadResult::SamePayDate;
    }
    // The first text sets column 0 and the rest follow in order.
    summary.setText(newRow, 0, statement.summaryRow.first());
    for (qsizetype c = 1; c < statement.summaryRow.size(); ++c)
        summary.appendText(newRow, statement.summaryRow[c]);

    for (int c = 0; c < details.columnCount(); ++c)
        details.setImageIndex(c, -1);
    for (int c = 0; c < statement.detailCaptions.size(); ++c)
        details.setCaption(c, statement.detailCaptions[c]);
    // One message per failed stage, all shown, before the row and sheet are undone.
    for (const QString& failure : statement.failures)
        m_dialogs.showMessage(failure);
    if (!statement.failures.isEmpty())
        return fail();

    details.appendRows(std::move(statement.rows));
    ws.setStatementRead(sheetNumber, statement.summaryRow.first());
    // Counted after the rows are in, and shown grouped in the count column and the all-items
    // caption.
    const QString count = groupedNumber(details.rows());
    summary.setText(newRow, SummaryColumns::lineCount, count);
    // The sheet read into is the active one, unless the user brought up another meanwhile.
    ws.setAllItems(sheetNumber, ReaderTexts::allItemsCaption.arg(count), true);
    if (m_view)
        m_view->requestColumnFit();
    ws.setPrintEnabled(sheetNumber, true);
    if (m_view) {
        // Both lists go back to sorting by column 0.
        m_view->setListViewSortCol0(0);
        m_view->setListViewSortCol1(0);
        m_view->setStatusText(name);
    }
    return ReadResult::Loaded;
}
