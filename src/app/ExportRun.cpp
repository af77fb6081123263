// --export, in the module of the statement library's runs: the transactions' identifiers come
// from the statements' keys in the library, worked out with its SHA-256.
#include "core/opening/MessageLog.h"
#include "core/reports/ExportDestination.h"
#include "core/reports/ExportDocument.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "core/text/ReplacedFile.h"
#include "library/StatementKey.h"

#include <cstdio>

namespace {

void printError(const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}

// Why the file named as OUT is left alone; empty when the export may replace it.
QByteArray destinationError(const ExportRequest& request) {
    const QByteArray out = "quillmark: " + request.out.toLocal8Bit() + ": ";
    switch (exportDestinationFault(request.out, request.files)) {
    case DestinationFault::isStatement:
        return out + "is one of the files to read; nothing written\n";
    case DestinationFault::isCsvFile:
        return out + "exists and is a .csv file; not replaced\n";
    case DestinationFault::notAnExport:
        return out + "exists and is no export of Quillmark; not replaced\n";
    case DestinationFault::none:
        break;
    }
    return {};
}

// Why the line keeps its statements from being written; path names the statement's file.
QByteArray lineError(const RefusedLine& refused, const QString& path) {
    QByteArray where = "quillmark: " + path.toLocal8Bit() + ": ";
    if (refused.line != 0)
        where += "detail line " + QByteArray::number(refused.line) + ": ";
    const QByteArray text = '"' + refused.text.toLocal8Bit() + '"';
    switch (refused.fault) {
    case RefusedLine::Fault::payment:
        return where + "the payment " + text + " is no amount; nothing written\n";
    case RefusedLine::Fault::useDate:
        return where + "the use date " + text +
               " is before 1400, which ledger does not read; nothing written\n";
    case RefusedLine::Fault::payDate:
        break;
    }
    return where + "the payment date " + text +
           " is before 1400, which ledger does not read; nothing written\n";
}

} // namespace

// Reads the files as --json does and writes them whole, or nothing, to the request's file; the
// exit status as --json's, 2 when that file is one it must not replace.
extern "C" __attribute__((visibility("default"))) int
quillmark_run_export(const ExportRequest* request, ProcessExit* exit) {
    if (const QByteArray error = destinationError(*request); !error.isEmpty()) {
        printError(error);
        return 2;
    }
    Workspace workspace;
    ViewState view(workspace);
    MessageLog log;
    const bool allLoaded = openQuietly(view, log, *exit, request->files);
    printError(log.takeAsLines());
    std::vector<ExportStatement> statements = exportStatementsOf(workspace, workspace.pageOrder());
    if (statements.empty()) {
        printError("quillmark: " + request->out.toLocal8Bit() +
                   ": no statement was read; nothing written\n");
        return 1;
    }
    if (const std::optional<RefusedLine> refused = refusedLine(statements)) {
        printError(lineError(*refused, statements[size_t(refused->statement)].path));
        return 1;
    }
    // What the user spent is theirs alone: the file is readable by its owner only.
    FileReplacement file(request->out, 0600);
    writeExportDocument(
        request->format, statements, request->accounts,
        [&](const ExportStatement& statement) {
            return statementKeyOfSheet(workspace, statement.sheet);
        },
        [&](QByteArrayView bytes) { return file.append(bytes); });
    const Result<void> written = file.commit();
    if (!written) {
        printError("quillmark: " + request->out.toLocal8Bit() + ": " +
                   written.error().toLocal8Bit() + '\n');
        return 1;
    }
    return allLoaded ? 0 : 1;
}
