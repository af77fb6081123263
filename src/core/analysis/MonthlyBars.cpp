/*
 * Turns the summary list into one chart bar per statement, in payment-date order, and averages the
 * bars' payment totals. monthlyBars sorts row numbers instead of rows, reads each row's three
 * amounts, then renames every bar whose month label it shares with another bar.
 */
#include "core/analysis/MonthlyBars.h"

#include "core/sheets/Columns.h"
#include "core/sheets/Workspace.h"
#include "core/text/AmountText.h"

#include <QHash>

#include <algorithm>
#include <numeric>

std::vector<MonthBar> monthlyBars(const Workspace& workspace) {
    const ReportList& summary = workspace.summary();
    std::vector<int> rows(size_t(summary.rows()));
    std::iota(rows.begin(), rows.end(), 0);
    // "yyyy/mm/dd(aaa)" orders by date as text; the list's own order breaks ties.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return summary.text(a, SummaryColumns::payDate) < summary.text(b, SummaryColumns::payDate);
    });
    std::vector<MonthBar> bars;
    bars.reserve(rows.size());
    for (int row : rows) {
        const QStringView payDate = summary.text(row, SummaryColumns::payDate);
        // The first seven characters of the pay date are the month label: "2025/01/10(金)" gives
        // "2025/01".
        bars.push_back({payDate.toString(), payDate.left(7).toString(),
                        AmountToInt(summary.text(row, SummaryColumns::domestic)),
                        AmountToInt(summary.text(row, SummaryColumns::overseas)),
                        AmountToInt(summary.text(row, SummaryColumns::total))});
    }
    // Two statements paid in one month would share a bar's name: name them by the whole date.
    QHash<QString, int> uses;
    // All uses are counted before any bar is renamed, so every bar of a shared month gets the
    // longer name, not just the later ones.
    for (const MonthBar& bar : bars)
        ++uses[bar.month];
    for (MonthBar& bar : bars) {
        if (uses.value(bar.month) > 1)
            bar.month = bar.payDate.left(10);
    }
    return bars;
}

double averageTotal(const std::vector<MonthBar>& bars) {
    if (bars.empty())
        return 0;
    // The qint64 start value keeps the running sum 64-bit.
    const qint64 sum =
        std::accumulate(bars.begin(), bars.end(), qint64(0),
                        [](qint64 total, const MonthBar& bar) { return total + bar.total; });
    // Totals of 30000 and 45000 give 37500.
    return double(sum) / double(bars.size());
}
