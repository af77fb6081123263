// The month-details print page of a 100,000-line statement sorted by day, so that every day
// closes a group with its subtotal row.
#include "BenchSupport.h"
#include "StatementGenerator.h"

#include "core/opening/StatementLoader.h"
#include "core/print/PrintPage.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"
#include "services/Dialogs.h"
#include "services/ProcessExit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Number of detail lines generated and loaded in main; reportRows also multiplies it by the
// iteration count to give items processed.
constexpr int recordCount = 100000;
// Column passed to sortDetailsByColumn in main. The subtotal check before the benchmarks only
// passes when sorting on this column yields day groups.
constexpr int dayColumn = 2;

// Filled once in main before runBenchmarks starts. Each benchmark run only sets halfWidth, so
// every run prints the same sorted list.
PrintRequest request;

void reportRows(benchmark::State& state) {
    // Items count statement lines, not page bytes: 3 iterations report 300,000 items.
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// What the print command writes: the page file's bytes in one piece.
void BM_PageBytes(benchmark::State& state) {
    // The two registered arguments, 0 and 1, print the page at each width.
    request.halfWidth = state.range(0) != 0;
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = printPageBytes(request);
        // Only the last iteration's size is kept, so bytes processed assume every iteration's page
        // has the same size.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    reportRows(state);
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_PageBytes)->ArgName("halfWidth")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = writeGeneratedStatement(folder, recordCount);

    Workspace loaded;
    const int sheet = loadStatement(loaded, path, recordCount);
    ViewState view(loaded);
    // Sorting happens once before timing, so every print sees the details already in day order.
    ViewCommands(view).sortDetailsByColumn(sheet, dayColumn);

    const ReportList& summary = loaded.summary();
    request.document = PrintDocument::MonthDetails;
    request.list = loaded.sheet(sheet).details.get();
    request.summaryColumn0Caption = summary.column(0).caption;
    request.summaryCaptions = summary.captions();
    // With an empty summary, summaryRow keeps its default and the page is printed without it.
    if (summary.rows() > 0)
        request.summaryRow = summary.row(0).texts();
    request.sourceFileName = QStringLiteral("202501meisai.csv");
    request.programFileName = QStringLiteral("quillmark");
    request.iconPath = folder.filePath(QStringLiteral("tmp000000.ico"));
    request.computerName = QStringLiteral("bench-host");
    request.userName = QStringLiteral("bench");
    // Fixed names and times keep the page's bytes independent of the host and the clock.
    request.generatedAt = request.madeAt = QDateTime(QDate(2025, 1, 10), QTime(9, 0));
    // Checked once before any timing, so a run that would measure a page without subtotal rows
    // ends at start-up instead.
    if (!printPageBytes(request).contains(QStringLiteral("小計 (").toUtf8()))
        qFatal("the page has no subtotal rows; the list was not sorted by day");

    return runBenchmarks(argc, argv);
}
