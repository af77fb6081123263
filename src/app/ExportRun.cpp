// --export, in the module of the statement library's runs: the transactions' identifiers come
// from the statements' keys in the library, worked out with its SHA-256.
#include "core/library/StatementKey.h"
#include "core/opening/MessageLog.h"
#include "core/reports/ExportWriters.h"
#include "core/sheets/Workspace.h"
#include "core/statement/RecordLayout.h"
#include "core/text/AmountText.h"
#include "core/text/ReplacedFile.h"

#include <algorithm>
#include <cstdio>

namespace {

void printError(const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}

std::vector<ExportStatement> statementsOf(const Workspace& workspace) {
    std::vector<ExportStatement> statements;
    for (const int sheet : workspace.pageOrder()) {
        const StatementSheet& page = workspace.sheet(sheet);
        if (page.hint.isEmpty() || page.payDate.isEmpty())
            continue;
        const int summaryRow = workspace.summaryRowOfStatement(sheet);
        statements.push_back(
            {page.hint, QDate::fromString(page.payDate.left(10), u"yyyy/MM/dd"),
             AmountToInt(workspace.summary().text(summaryRow, SummaryColumns::total)),
             statementKeyOfSheet(workspace, sheet), page.details.get()});
    }
    return statements;
}

} // namespace

// Reads the files as --json does and writes them whole, or nothing, to the request's file; the
// exit status as --json's.
extern "C" __attribute__((visibility("default"))) int
quillmark_run_export(const ExportRequest* request, ProcessExit* exit) {
    Workspace workspace;
    MessageLog log;
    const bool allLoaded = openQuietly(workspace, log, *exit, request->files);
    printError(log.takeAsLines());
    const std::vector<ExportStatement> statements = statementsOf(workspace);
    const std::vector<QString> keys = hexKeys(statements);
    const std::vector<ExportLine> lines = exportLines(statements, keys);
    QByteArray bytes;
    switch (request->format) {
    case ExportFormat::hledger:
        bytes = hledgerJournal(lines, request->accounts);
        break;
    case ExportFormat::beancount:
        bytes = beancountLedger(lines, request->accounts);
        break;
    case ExportFormat::ofx: {
        // Owed as of the last payment date; a run that read nothing says 1970-01-01, so that the
        // same input always gives the same bytes.
        qint64 balance = 0;
        QDate asOf(1970, 1, 1);
        for (const ExportStatement& statement : statements) {
            balance += statement.total;
            asOf = std::max(asOf, statement.payDate);
        }
        bytes = ofxStatement(lines, request->accounts, balance,
                             asOf.year() * 10000 + asOf.month() * 100 + asOf.day());
        break;
    }
    }
    // What the user spent is theirs alone: the file is readable by its owner only.
    const Result<void> written = replaceFile(request->out, bytes, 0600);
    if (!written) {
        printError("quillmark: " + request->out.toLocal8Bit() + ": " +
                   written.error().toLocal8Bit() + '\n');
        return 1;
    }
    return allLoaded ? 0 : 1;
}
