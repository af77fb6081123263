// Reading a 100,000-line statement: the text stages alone, the whole reader, and the --json job.
#include "BenchSupport.h"
#include "StatementGenerator.h"

#include "app/HeadlessRun.h"
#include "core/statement/CsvFields.h"
#include "core/statement/StatementReader.h"
#include "core/statement/StatementText.h"
#include "services/ProcessExit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Lines in each generated statement; reportVolume multiplies it by the iteration count to give
// items.
constexpr int recordCount = 100000;

// Set in main before runBenchmarks; the in-memory stages read these bytes, and the headless job
// reads the file at statementPath.
QByteArray statementBytes;
QString statementPath;

void reportVolume(benchmark::State& state) {
    // Bytes per second are measured over the whole generated input, whatever the stage.
    state.SetBytesProcessed(state.iterations() * statementBytes.size());
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// Decoding, normalising and cutting into lines piece by piece through one buffer, as the
// reader does it; each piece is handed to use.
template <typename Use> void readPieces(const Use& use) {
    StatementLines lines;
    // Each piece runs from at to the cut that nextPieceCut picks near at + statementPieceSize, and
    // at then moves to that cut. The pieces therefore cover the bytes back to back with no
    // overlap.
    for (qsizetype at = 0; at < statementBytes.size();) {
        const qsizetype cut = nextPieceCut(statementBytes, at + statementPieceSize);
        lines.read(QByteArrayView(statementBytes).sliced(at, cut - at), false);
        // The same StatementLines object is fed every piece, and use sees it after each one.
        use(lines);
        at = cut;
    }
}

void BM_DecodeToLines(benchmark::State& state) {
    for (auto _ : state) {
        // The counter is reset each iteration, and DoNotOptimize keeps the summed line counts from
        // being discarded.
        qsizetype count = 0;
        readPieces([&](const StatementLines& lines) { count += lines.size(); });
        benchmark::DoNotOptimize(count);
    }
    reportVolume(state);
}
BENCHMARK(BM_DecodeToLines)->Unit(benchmark::kMillisecond);

// Qt's own converter on the same bytes, for comparison.
void BM_DecodeThroughConverter(benchmark::State& state) {
    for (auto _ : state) {
        // Decodes the whole buffer in one call instead of piece by piece, for comparison with
        // BM_DecodeToLines.
        QString text = StatementLines::decode(statementBytes, false);
        benchmark::DoNotOptimize(text.data());
    }
    reportVolume(state);
}
BENCHMARK(BM_DecodeThroughConverter)->Unit(benchmark::kMillisecond);

void BM_LinesAndFields(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh splitter each iteration, so no splitter state carries from one timed pass to the
        // next.
        CsvFieldSplitter splitter;
        size_t fields = 0;
        readPieces([&](StatementLines& lines) {
            // reassemble runs before the lines are indexed, and every line of the piece is then
            // split, so the field total covers all of them.
            lines.reassemble();
            for (qsizetype i = 0; i < lines.size(); ++i)
                fields += splitter.split(lines.line(i)).size();
        });
        benchmark::DoNotOptimize(fields);
    }
    reportVolume(state);
}
BENCHMARK(BM_LinesAndFields)->Unit(benchmark::kMillisecond);

void BM_StatementReader(benchmark::State& state) {
    for (auto _ : state) {
        const Statement statement = readStatement(statementBytes, QStringLiteral("statement.csv"));
        // A read that fails or yields a different number of rows than were generated stops the
        // benchmark through SkipWithError instead of timing a broken read.
        if (!statement.loaded() || statement.rows.rows.size() != size_t(recordCount)) {
            state.SkipWithError("the generated statement did not load");
            break;
        }
    }
    reportVolume(state);
}
BENCHMARK(BM_StatementReader)->Unit(benchmark::kMillisecond);

void BM_HeadlessJson(benchmark::State& state) {
    // Handed to runHeadless as its ProcessExit for every iteration.
    NoExit exit;
    const QStringList arguments{QStringLiteral("--json"), statementPath};
    qsizetype outputSize = 0;
    for (auto _ : state) {
        // Reset each iteration, so json_bytes reports the size of one run's output.
        outputSize = 0;
        const HeadlessResult result =
            runHeadless(parseCommandLine(arguments), exit, [&](QByteArrayView piece) {
                benchmark::DoNotOptimize(piece.data());
                outputSize += piece.size();
            });
        if (result.exitCode != 0) {
            state.SkipWithError("the --json run failed");
            break;
        }
    }
    reportVolume(state);
    state.counters["json_bytes"] = double(outputSize);
}
BENCHMARK(BM_HeadlessJson)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    // The file is written into the temporary folder, which lives until main returns, through all
    // benchmarks.
    statementPath = writeGeneratedStatement(folder, recordCount);
    statementBytes = StatementGenerator::statementBytes(recordCount);

    return runBenchmarks(argc, argv);
}
