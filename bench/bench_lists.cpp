// Working a detail list: sorting by each column, on 100,000 lines and on a million, and the box
// that ticks every line, with the totals recounted as the window does it.
#include "BenchSupport.h"

#include "core/sheets/ViewCommands.h"
#include "core/sheets/ViewState.h"
#include "core/sheets/Workspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct LoadedList {
    Workspace workspace;
    ViewState view{workspace};
    ViewCommands commands{view};
    int sheet = 0;

    ReportList& details() { return *workspace.sheet(sheet).details; }
};

// Each size is generated and read once, when a benchmark first asks for it.
LoadedList& listOf(int records) {
    static std::map<int, std::unique_ptr<LoadedList>> lists;
    std::unique_ptr<LoadedList>& list = lists[records];
    if (!list) {
        const QTemporaryDir folder;
        list = std::make_unique<LoadedList>();
        list->sheet =
            loadStatement(list->workspace, writeGeneratedStatement(folder, records), records);
    }
    return *list;
}

// The same header again reverses the order, so every click really moves the lines.
void BM_Sort(benchmark::State& state) {
    const int column = int(state.range(0));
    const int records = int(state.range(1));
    LoadedList& list = listOf(records);
    for (auto _ : state) {
        list.commands.sortDetailsByColumn(list.sheet, column);
        benchmark::DoNotOptimize(list.details().text(0, column).data());
    }
    state.SetLabel(list.details().column(column).caption.toStdString());
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_Sort)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 11, 1), {100000}})
    ->Unit(benchmark::kMillisecond);
// A million lines: ten times the lines should take a little over ten times as long.
BENCHMARK(BM_Sort)
    ->ArgsProduct({{0, 3, 4}, {1000000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

// One iteration ticks every line and clears them again: two clicks, two recounts.
void BM_AllItemsBox(benchmark::State& state) {
    LoadedList& list = listOf(100000);
    for (auto _ : state) {
        list.commands.tickAllLines(true);
        list.commands.tickAllLines(false);
    }
    if (list.workspace.sheet(list.sheet).totalsText !=
        QStringLiteral("利用金額 (0) 0  支払金額 (0) 0"))
        state.SkipWithError("the totals were not recounted");
    state.counters["clicks"] = benchmark::Counter(
        double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllItemsBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
