// --export, in the module of the statement library's runs: the transactions' identifiers come
// from the statements' keys in the library, worked out with its SHA-256.
#include "core/library/StatementKey.h"
#include "core/opening/MessageLog.h"
#include "core/reports/ExportDocument.h"
#include "core/sheets/Workspace.h"
#include "core/text/ReplacedFile.h"

#include <cstdio>

namespace {

void printError(const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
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
    const QByteArray bytes = exportDocument(
        request->format,
        exportStatementsOf(workspace, workspace.pageOrder(),
                           [&](int sheet) { return statementKeyOfSheet(workspace, sheet); }),
        request->accounts);
    // What the user spent is theirs alone: the file is readable by its owner only.
    const Result<void> written = replaceFile(request->out, bytes, 0600);
    if (!written) {
        printError("quillmark: " + request->out.toLocal8Bit() + ": " +
                   written.error().toLocal8Bit() + '\n');
        return 1;
    }
    return allLoaded ? 0 : 1;
}
