// The statement checks over twelve statements of 100,000 lines each: preparing their lines, and
// running every rule.
#include "StatementGenerator.h"

#include "core/checks/CheckRules.h"
#include "core/statement/StatementReader.h"

#include <benchmark/benchmark.h>

namespace {

// Lines in each generated statement.
constexpr int recordCount = 100000;
constexpr int statementCount = 12;

// Each month uses defaultSeed plus its index, so the twelve statements differ. All are read under
// the same file name.
std::vector<Statement> twelveMonths() {
    std::vector<Statement> statements;
    for (int month = 0; month < statementCount; ++month) {
        // Each month its own lines, from its own seed.
        statements.push_back(
            readStatement(StatementGenerator::statementBytes(
                              recordCount, StatementGenerator::defaultSeed + quint64(month)),
                          QStringLiteral("meisai.csv")));
    }
    return statements;
}

// Month index 0 becomes number 1 with the path /m/0.csv; the path is built from the index, not
// from the number.
CheckBook bookOf(const std::vector<Statement>& statements) {
    CheckBook book;
    for (size_t month = 0; month < statements.size(); ++month) {
        const QString payDate =
            QStringLiteral("2025/%1/10").arg(month + 1, 2, 10, QLatin1Char('0'));
        book.add({int(month) + 1, QStringLiteral("/m/%1.csv").arg(month), QString(), payDate},
                 statements[month].rows);
    }
    return book;
}

void prepareTwelve(benchmark::State& state) {
    // The statements are read once, outside the loop, so only building the book is timed.
    const std::vector<Statement> statements = twelveMonths();
    for (auto _ : state)
        benchmark::DoNotOptimize(bookOf(statements));
}

void checkTwelve(benchmark::State& state) {
    // The book is built once, so only runChecks is timed.
    const CheckBook book = bookOf(twelveMonths());
    size_t findings = 0;
    for (auto _ : state) {
        const std::vector<Finding> found = runChecks(book);
        findings = found.size();
        benchmark::DoNotOptimize(found);
    }
    // Reports the number of findings from the last iteration.
    state.counters["findings"] = double(findings);
}

} // namespace

BENCHMARK(prepareTwelve)->Unit(benchmark::kMillisecond);
BENCHMARK(checkTwelve)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
