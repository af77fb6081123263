/*
 * Supports the benchmark programs by writing a generated statement into a temporary folder,
 * reading it into a workspace through OpenBatch, and running the Google Benchmark cases that the
 * command line selects. During the read, dialogs give fixed answers and the exit hook does
 * nothing. Any failure ends the process with qFatal, so no benchmark starts on a missing or partly
 * read sheet.
 */
#include "BenchSupport.h"

#include "StatementGenerator.h"

#include "core/opening/OpenBatch.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"

#include <QFile>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

QString writeGeneratedStatement(const QTemporaryDir& folder, int records) {
    if (!folder.isValid())
        qFatal("no temporary folder");
    const QByteArray bytes = StatementGenerator::statementBytes(records);
    const QString path = folder.filePath(QStringLiteral("202501meisai.csv"));
    QFile file(path);
    // A short write aborts just as a failed open does, so the statement is never read back
    // truncated.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

int loadStatement(Workspace& workspace, const QString& path, int records) {
    SilentDialogs dialogs;
    NoExit exit;
    OpenedFile opened;
    ViewState view(workspace);
    // The callback copies the opened file out; if it never runs, opened keeps its default values
    // for the check below.
    OpenBatch(view, dialogs, exit, {}).openCommandLine({path}, true, [&](const OpenedFile& file) {
        opened = file;
    });
    const int sheet = opened.sheetNumber;
    // The row count must equal records, so a sheet that read only part of the lines also aborts.
    if (!opened.loaded || workspace.sheet(sheet).details->rows() != records)
        qFatal("the generated statement did not load");
    return sheet;
}

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Unknown arguments return 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
