// The statement library: storing a 100,000-line statement beside reading it, a tick, and
// listing 120 stored months.
#include "StatementGenerator.h"

#include "core/statement/StatementReader.h"
#include "library/LibraryStore.h"
#include "library/StatementKey.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

using StatementGenerator::statementBytes;

namespace {

constexpr int recordCount = 100000;
const QString now = QStringLiteral("2026-12-13T10:00:00+09:00");

// What reading costs, for the store's figure to be set against.
void readStatement100k(benchmark::State& state) {
    const QByteArray bytes = statementBytes(recordCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(readStatement(bytes, QStringLiteral("202501meisai.csv")));
}

// What the window's thread pays, as the rows go into their sheet, so that the library need not
// read the statement again: the rows shared with their texts.
void share100k(benchmark::State& state) {
    const Statement statement =
        readStatement(statementBytes(recordCount), QStringLiteral("202501meisai.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(statement.share());
}

// The key alone, on the library's thread, from the rows shared with the sheet.
void key100k(benchmark::State& state) {
    const Statement statement =
        readStatement(statementBytes(recordCount), QStringLiteral("202501meisai.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(statementKey(statement.summaryRow, statement.rows));
}

// The statement stored as the library's thread stores it after the sheet shows: its key worked
// out from the rows shared with the sheet while its bytes are written, in one transaction, into
// a new library each time. The commit alone (closed:0) is what the window waits for; with the
// library closed (closed:1) the journal goes into the file too, as it does later, once the
// journal has grown or the window closes.
void store100k(benchmark::State& state) {
    const QByteArray bytes = statementBytes(recordCount);
    const Statement statement = readStatement(bytes, QStringLiteral("202501meisai.csv"));
    const auto keyOf = [&] { return statementKey(statement.summaryRow, statement.rows); };
    const bool closed = state.range(0) == 1;
    int round = 0;
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<LibraryStore>(
            folder.filePath(QStringLiteral("library-%1.sqlite3").arg(++round)));
        store->open(LibraryStore::Mode::readWrite);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->store({{},
                                               bytes,
                                               QStringLiteral("/m/202501meisai.csv"),
                                               QStringLiteral("2025/01/10"),
                                               1,
                                               recordCount},
                                              keyOf, now));
        if (!closed)
            state.PauseTiming();
        store.reset();
        if (!closed)
            state.ResumeTiming();
    }
}

void oneTick(benchmark::State& state) {
    QTemporaryDir folder;
    LibraryStore store(folder.filePath(QStringLiteral("library.sqlite3")));
    store.open(LibraryStore::Mode::readWrite);
    store.store({QByteArray(32, 'a'), "b", QStringLiteral("/m/1.csv"), QStringLiteral("2025/01/10"),
                 1, recordCount},
                now);
    int line = 0;
    for (auto _ : state)
        store.setTicks(QByteArray(32, 'a'), {{++line % recordCount + 1, 100}}, line % 2 == 0);
}

// The history tab's query over ten years of statements of 300 lines, a third of them ticked.
void list120Months(benchmark::State& state) {
    QTemporaryDir folder;
    LibraryStore store(folder.filePath(QStringLiteral("library.sqlite3")));
    store.open(LibraryStore::Mode::readWrite);
    const QByteArray bytes = statementBytes(300);
    for (int month = 0; month < 120; ++month) {
        const QByteArray key(32, char(month));
        store.store({key, bytes, QStringLiteral("/m/%1.csv").arg(month),
                     QStringLiteral("%1/%2/10")
                         .arg(2015 + month / 12)
                         .arg(month % 12 + 1, 2, 10, QLatin1Char('0')),
                     1, 300},
                    now);
        std::vector<TickedLine> lines;
        for (int line = 1; line <= 100; ++line)
            lines.push_back({line * 3, 1000});
        store.setTicks(key, lines, true);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(store.months());
}

} // namespace

BENCHMARK(readStatement100k)->Unit(benchmark::kMillisecond);
BENCHMARK(share100k)->Unit(benchmark::kMillisecond);
BENCHMARK(key100k)->Unit(benchmark::kMillisecond);
BENCHMARK(store100k)->ArgName("closed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(oneTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(list120Months)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
