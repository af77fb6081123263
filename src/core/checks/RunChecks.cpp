/*
 * Runs every check rule over a book and gathers their findings into one list, each rule's findings
 * newest first. The rules run split over parts whose count depends on the book's total line count,
 * and each part takes every parts-th rule. Each rule's result therefore lands in its own slot of
 * found, and no slot is written by two parts. Each part also sorts its own rules' findings, so the
 * merge afterwards only moves vectors across in the fixed rule order.
 */
#include "core/checks/CheckRules.h"

#include "core/runtime/Parallel.h"

#include <algorithm>
#include <array>

// The kind's integer value picks the entry, so the order of these names must match the order of
// FindingKind's values.
QLatin1StringView kindName(FindingKind kind) {
    static constexpr QLatin1StringView names[] = {
        QLatin1StringView("double"), QLatin1StringView("recurring"), QLatin1StringView("new"),
        QLatin1StringView("large"),  QLatin1StringView("fee"),       QLatin1StringView("overseas"),
    };
    return names[int(kind)];
}

namespace {

// Newest line first: the statement paid last, the later statement of the book on a tie, then the
// line last in it.
void sortNewestFirst(const CheckBook& book, std::vector<Finding>& findings) {
    using Place = std::tuple<int, int, int>;
    // A line's place is its payment date, then its statement's index found by pointer difference
    // (so statementOf must return a reference into book.statements() itself), then its line
    // number.
    const auto placeOf = [&](const FoundLine& line) {
        const CheckStatement& statement = book.statementOf(line.sheet);
        return Place(statement.payDate, int(&statement - book.statements().data()), line.line);
    };
    std::vector<std::pair<Place, size_t>> order;
    order.reserve(findings.size());
    for (size_t index = 0; index < findings.size(); ++index) {
        // A finding's place is that of its newest line; lines.front() seeds the maximum, so every
        // finding must hold at least one line.
        Place newest = placeOf(findings[index].lines.front());
        for (const FoundLine& line : findings[index].lines)
            newest = std::max(newest, placeOf(line));
        order.push_back({newest, index});
    }
    // Rules of one line per finding find them oldest first already.
    const auto older = [](const auto& a, const auto& b) { return a.first < b.first; };
    // When the places already ascend, a plain reversal gives newest first. Findings with equal
    // places then come out in reverse of their found order, while the stable sort below keeps such
    // ties in found order.
    if (std::is_sorted(order.begin(), order.end(), older)) {
        std::reverse(findings.begin(), findings.end());
        return;
    }
    // Stable descending sort on the places; each index then moves its finding into the new vector,
    // so no finding is copied.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Finding> sorted;
    sorted.reserve(findings.size());
    for (const auto& [newest, index] : order)
        sorted.push_back(std::move(findings[index]));
    findings = std::move(sorted);
}

} // namespace

std::vector<Finding> runChecks(const CheckBook& book) {
    // The rules side by side on a large book.
    constexpr std::array rules{
        findRepeatedCharges, findRecurringCharges, findNewMerchants, findLargeAmounts, findFees,
        findOverseasUse};
    qsizetype lineCount = 0;
    for (const CheckStatement& statement : book.statements())
        lineCount += qsizetype(statement.lines.size());
    // Any part count of one or more works with the loop below; counts above the six rules leave
    // the extra parts with nothing to run.
    const int parts = partsFor(lineCount, 100000);
    std::array<std::vector<Finding>, rules.size()> found;
    runParts(parts, [&](int part) {
        // Part p takes rules p, p+parts, and so on: with 2 parts, part 0 runs rules 0, 2 and 4,
        // and part 1 runs rules 1, 3 and 5.
        for (size_t rule = size_t(part); rule < rules.size(); rule += size_t(parts)) {
            found[rule] = rules[rule](book);
            sortNewestFirst(book, found[rule]);
        }
    });
    // Counted first so that the merged vector allocates once.
    size_t count = 0;
    for (const std::vector<Finding>& ofRule : found)
        count += ofRule.size();
    std::vector<Finding> findings;
    findings.reserve(count);
    // Rule order is kept: all of findRepeatedCharges' findings come first and findOverseasUse's
    // come last.
    for (std::vector<Finding>& ofRule : found)
        findings.insert(findings.end(), std::make_move_iterator(ofRule.begin()),
                        std::make_move_iterator(ofRule.end()));
    return findings;
}
