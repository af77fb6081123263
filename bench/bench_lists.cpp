// Working a 100,000-line detail list: sorting by an amount and by the user, and the box that
// ticks every line, with the totals recounted as the window does it.
#include "BenchSupport.h"
#include "StatementGenerator.h"

#include "core/opening/StatementLoader.h"
#include "core/sheets/ViewCommands.h"
#include "core/sheets/Workspace.h"
#include "platform/Dialogs.h"
#include "platform/ProcessExit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int recordCount = 100000;
constexpr int userColumn = 0;
constexpr int useAmountColumn = 4;

Workspace* workspace = nullptr;
ViewCommands* commands = nullptr;
int sheet = 0;

ReportList& details() {
    return *workspace->sheet(sheet).details;
}

// The same header again reverses the order, so every click really moves the lines.
void sortByColumn(benchmark::State& state, int column) {
    for (auto _ : state) {
        commands->sortDetailsByColumn(sheet, column);
        benchmark::DoNotOptimize(details().text(0, column).data());
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}

void BM_SortByAmount(benchmark::State& state) {
    sortByColumn(state, useAmountColumn);
}
BENCHMARK(BM_SortByAmount)->Unit(benchmark::kMillisecond);

void BM_SortByUser(benchmark::State& state) {
    sortByColumn(state, userColumn);
}
BENCHMARK(BM_SortByUser)->Unit(benchmark::kMillisecond);

// One iteration ticks every line and clears them again: two clicks, two recounts.
void BM_AllItemsBox(benchmark::State& state) {
    for (auto _ : state) {
        commands->tickAllLines(true);
        commands->tickAllLines(false);
    }
    if (workspace->sheet(sheet).totalsText != QStringLiteral("利用金額 (0) 0  支払金額 (0) 0"))
        state.SkipWithError("the totals were not recounted");
    state.counters["clicks"] = benchmark::Counter(
        double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllItemsBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = writeGeneratedStatement(folder, recordCount);

    Workspace loaded;
    ViewCommands viewCommands(loaded);
    sheet = loadStatement(loaded, path, recordCount);
    workspace = &loaded;
    commands = &viewCommands;

    return runBenchmarks(argc, argv);
}
