// Exporting a 100,000-line statement for the accounting programs: its lines prepared once, and
// each format written from them.
#include "BenchSupport.h"

#include "core/reports/ExportWriters.h"
#include "core/sheets/Workspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int recordCount = 100000;

Workspace* workspace = nullptr;
std::vector<ExportStatement>* statements = nullptr;

void BM_ExportLines(benchmark::State& state) {
    const std::vector<QString> keys = hexKeys(*statements);
    for (auto _ : state)
        benchmark::DoNotOptimize(exportLines(*statements, keys));
}
BENCHMARK(BM_ExportLines)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
    const std::vector<QString> keys = hexKeys(*statements);
    const std::vector<ExportLine> lines = exportLines(*statements, keys);
    const ExportAccounts accounts;
    size_t size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        switch (ExportFormat(state.range(0))) {
        case ExportFormat::hledger:
            bytes = hledgerJournal(lines, accounts);
            break;
        case ExportFormat::beancount:
            bytes = beancountLedger(lines, accounts);
            break;
        case ExportFormat::ofx:
            bytes = ofxStatement(lines, accounts, 0, 20250110);
            break;
        }
        size = size_t(bytes.size());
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
