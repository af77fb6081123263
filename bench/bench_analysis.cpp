// The analysis tab over a year of large statements: twelve of 100,000 lines, 1.2 million lines
// in all. A search across them, both charts made again as after a batch, and the indexing the
// first search pays.
#include "BenchSupport.h"
#include "StatementGenerator.h"

#include "core/analysis/AnalysisIndex.h"
#include "core/analysis/MonthlyBars.h"
#include "core/sheets/Workspace.h"
#include "gui/AnalysisCharts.h"

#include <QApplication>
#include <QChart>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int recordCount = 100000;
constexpr int months = 12;

Workspace* workspace = nullptr;
AnalysisIndex* analysisIndex = nullptr;

const char16_t* const queries[] = {u"amazon", u"ｾﾌﾞﾝ", u"ローソン", u"no such shop"};

void BM_SearchAcrossMonths(benchmark::State& state) {
    const QString query = QString::fromUtf16(queries[state.range(0)]);
    size_t found = 0;
    for (auto _ : state) {
        const SearchMatches matches = analysisIndex->find(query);
        found = matches.lines.size();
        benchmark::DoNotOptimize(matches.useSum);
    }
    state.SetLabel(QStringLiteral("%1: %2 lines").arg(query).arg(found).toStdString());
    state.SetItemsProcessed(state.iterations() * recordCount * months);
}
BENCHMARK(BM_SearchAcrossMonths)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The figures and the chart objects, as the tab redraws after a batch: the monthly chart and
// the breakdown of every statement by merchant.
void BM_RebuildCharts(benchmark::State& state) {
    QChart monthlyChart;
    QChart breakdownChart;
    AnalysisCharts::MonthlyChart monthly(&monthlyChart);
    for (auto _ : state) {
        monthly.show(monthlyBars(*workspace), false);
        AnalysisCharts::showBreakdown(
            &breakdownChart,
            analysisIndex->breakdown(analysisIndex->statementSheets(), GroupBy::merchant), false);
    }
}
BENCHMARK(BM_RebuildCharts)->Unit(benchmark::kMillisecond);

void BM_BreakdownByUser(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            analysisIndex->breakdown(analysisIndex->statementSheets(), GroupBy::user));
    state.SetItemsProcessed(state.iterations() * recordCount * months);
}
BENCHMARK(BM_BreakdownByUser)->Unit(benchmark::kMillisecond);

// Statements are indexed when first asked for: the first search after the year was read, which
// is what the tab's first showing costs. Each iteration indexes the year in a new index.
void BM_FirstSearchIndexesYear(benchmark::State& state) {
    const std::vector<int> sheets = analysisIndex->statementSheets();
    for (auto _ : state) {
        const AnalysisIndex fresh(*workspace);
        for (const int sheet : sheets)
            emit workspace->statementRead(sheet);
        benchmark::DoNotOptimize(fresh.find(u"amazon"_qs).useSum);
    }
    // The shared index heard the same signals and forgot its statements: index them again, so
    // that a benchmark run after this one times what it names.
    analysisIndex->find(u"amazon"_qs);
    state.SetItemsProcessed(state.iterations() * recordCount * months);
}
BENCHMARK(BM_FirstSearchIndexesYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// One statement per month of 2025, each its own lines.
QString writeMonth(const QTemporaryDir& folder, int month) {
    QString text = StatementGenerator::statementText(recordCount, StatementGenerator::defaultSeed +
                                                                      quint64(month));
    text.replace(u" 2025/01/10"_qs, u" 2025/%1/10"_qs.arg(month, 2, 10, QChar(u'0')));
    const QString path = folder.filePath(u"2025%1meisai.csv"_qs.arg(month, 2, 10, QChar(u'0')));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringEncoder("windows-31j").encode(text)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Workspace loaded;
    AnalysisIndex analysis(loaded);
    for (int month = 1; month <= months; ++month)
        loadStatement(loaded, writeMonth(folder, month), recordCount);
    workspace = &loaded;
    analysisIndex = &analysis;
    // Indexed before the searches are timed: the first search pays for it, and has a benchmark
    // of its own.
    analysis.find(u"amazon"_qs);
    return runBenchmarks(argc, argv);
}
