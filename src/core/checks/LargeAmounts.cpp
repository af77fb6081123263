/*
 * Flags payments that are large for their merchant or their period. Each payment month's two
 * largest payments are gathered first. Months are then judged in payment order. A merchant with
 * history is compared with twice the median of its earlier months' amounts. A merchant without
 * history is compared with the largest other payment in the recent window of months. A month's
 * amounts join the history only after the whole month is judged, so lines of one month never serve
 * as one another's history.
 */
#include "core/checks/CheckLimits.h"
#include "core/checks/CheckRules.h"
#include "core/checks/RuleSupport.h"

#include <algorithm>
#include <map>

using namespace RuleSupport;

namespace {

// Cancellations and payments of zero or less are neither judged nor added to a merchant's history.
bool counts(const CheckLine& line) {
    return !line.cancel && line.pay > 0;
}

// The two largest payments of some lines, to tell each line the largest of the others.
struct TopTwo {
    qint64 first = 0;
    FoundLine firstLine;
    qint64 second = 0;

    // A payment equal to first counts only toward second. For example, adding 500, 800 and 800
    // gives first 800 on the first 800's line, and second 800.
    void add(qint64 pay, FoundLine line) {
        if (pay > first) {
            second = first;
            first = pay;
            firstLine = line;
        } else if (pay > second) {
            second = pay;
        }
    }
    // The other's leading line is kept so largestBeside still knows it; only the second's value
    // matters, so it is added with an empty line.
    void add(const TopTwo& other) {
        add(other.first, other.firstLine);
        add(other.second, {});
    }
    // For the top payment itself the largest other is the second; for any other line it is the
    // first.
    qint64 largestBeside(FoundLine line) const { return line == firstLine ? second : first; }
};

// Twice the median of sorted amounts, so that an even count needs no fraction.
qint64 twiceMedian(const std::vector<qint64>& sorted) {
    const size_t middle = sorted.size() / 2;
    // Callers pass only non-empty vectors. For example, {100, 300} gives 400 and {100, 200, 900}
    // gives 400, both twice a median of 200.
    return sorted.size() % 2 == 1 ? 2 * sorted[middle] : sorted[middle - 1] + sorted[middle];
}

} // namespace

std::vector<Finding> findLargeAmounts(const CheckBook& book) {
    const std::vector<size_t> order = inPayOrder(book);
    // The map is ordered by pay month, so lower_bound can start a window of months.
    std::map<int, TopTwo> topOfMonth;
    for (const size_t index : order) {
        const CheckStatement& statement = book.statements()[index];
        TopTwo& top = topOfMonth[statement.payMonth()];
        for (const CheckLine& line : statement.lines)
            top.add(line.pay, {statement.sheet, line.line});
    }

    // Each merchant's amounts of the months before, sorted.
    std::vector<std::vector<qint64>> earlier(size_t(book.texts().size()));
    std::vector<int> lastMonth(size_t(book.texts().size()), -1);
    std::vector<Finding> findings;
    for (const auto& [begin, end] : payMonthRuns(book, order)) {
        const int month = book.statements()[order[begin]].payMonth();
        // The window runs from largeWindowMonths - 1 months before through the current month. With
        // a window of 3 and month 10, it covers months 8, 9 and 10 where present.
        TopTwo window;
        for (auto top = topOfMonth.lower_bound(month - CheckLimits::largeWindowMonths + 1);
             top != topOfMonth.end() && top->first <= month; ++top)
            window.add(top->second);
        for (size_t i = begin; i < end; ++i) {
            const CheckStatement& statement = book.statements()[order[i]];
            for (const CheckLine& line : statement.lines) {
                if (!counts(line))
                    continue;
                const FoundLine found{statement.sheet, line.line};
                // Twice the usual amount, or the largest of the others.
                const std::vector<qint64>& known = earlier[size_t(line.merchant)];
                const qint64 against =
                    known.empty() ? window.largestBeside(found) : twiceMedian(known);
                // Without history, the pay must exceed against by more than largeAbovePercent;
                // with 50 and against 1000, pay must be over 1500. With history, since against is
                // twice the median, the pay must be at least largeLeast and at least
                // largeTimesUsual times the median.
                const bool large =
                    known.empty()
                        ? against > 0 &&
                              line.pay * 100 > against * (100 + CheckLimits::largeAbovePercent)
                        : line.pay >= CheckLimits::largeLeast &&
                              2 * line.pay >= CheckLimits::largeTimesUsual * against;
                if (!large)
                    continue;
                // Sentence 1 is the no-history case. Its second figure is the largest other
                // payment; otherwise it is the median, halved back from twice its value with
                // integer division.
                findings.push_back({.kind = FindingKind::large,
                                    .amount = line.pay,
                                    .lines = {found},
                                    .subject = book.texts().label(line.merchant),
                                    .sentence = known.empty() ? 1 : 0,
                                    .figures = {line.pay, known.empty() ? against : against / 2}});
            }
        }
        // The month's amounts join each merchant's sorted ones.
        std::vector<std::pair<int, size_t>> grown; // merchant, its count before the month
        // This pass runs only after the whole month has been judged above.
        for (size_t i = begin; i < end; ++i) {
            for (const CheckLine& line : book.statements()[order[i]].lines) {
                if (!counts(line))
                    continue;
                std::vector<qint64>& amounts = earlier[size_t(line.merchant)];
                // A merchant's count before the month is recorded on its first line of the month
                // only, so each merchant is re-sorted once.
                if (lastMonth[size_t(line.merchant)] != month) {
                    lastMonth[size_t(line.merchant)] = month;
                    grown.push_back({line.merchant, amounts.size()});
                }
                amounts.push_back(line.pay);
            }
        }
        for (const auto& [merchant, before] : grown) {
            std::vector<qint64>& amounts = earlier[size_t(merchant)];
            const auto middle = amounts.begin() + qsizetype(before);
            // Only the month's new tail is sorted and then merged into the already sorted earlier
            // part.
            std::sort(middle, amounts.end());
            std::inplace_merge(amounts.begin(), middle, amounts.end());
        }
    }
    return findings;
}
