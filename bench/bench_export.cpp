// Exporting a 100,000-line statement for the accounting programs: its lines prepared once, and
// each format written from them.
#include "BenchSupport.h"

#include "core/reports/ExportDocument.h"
#include "core/sheets/Workspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int recordCount = 100000;

Workspace* workspace = nullptr;
std::vector<ExportStatement>* statements = nullptr;

void BM_ExportLines(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(exportLines(*statements));
}
BENCHMARK(BM_ExportLines)->Unit(benchmark::kMillisecond);

// The whole document of each format, written in pieces to nowhere, the second half of the
// transactions on the second thread, as the export command writes it.
void BM_Write(benchmark::State& state) {
    qsizetype size = 0;
    for (auto _ : state) {
        size = 0;
        std::vector<ExportStatement> written = *statements;
        writeExportDocument(ExportFormat(state.range(0)), written, ExportAccounts(), nullptr,
                            [&](QByteArrayView bytes) {
                                size += bytes.size();
                                return true;
                            });
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_Write)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    Workspace loaded;
    const int sheet =
        loadStatement(loaded, writeGeneratedStatement(folder, recordCount), recordCount);
    std::vector<ExportStatement> read{{QStringLiteral("/m/202501meisai.csv"), QDate(2025, 1, 10), 0,
                                       QByteArray(32, 'a'), &loaded.details(sheet)}};
    workspace = &loaded;
    statements = &read;
    return runBenchmarks(argc, argv);
}
