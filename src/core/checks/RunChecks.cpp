#include "core/checks/CheckRules.h"

#include <algorithm>
#include <map>

QLatin1StringView kindName(FindingKind kind) {
    static constexpr QLatin1StringView names[] = {
        QLatin1StringView("double"), QLatin1StringView("recurring"),
        QLatin1StringView("new"),    QLatin1StringView("large"),
        QLatin1StringView("fee"),    QLatin1StringView("overseas"),
    };
    return names[int(kind)];
}

std::vector<Finding> runChecks(const CheckBook& book) {
    std::vector<Finding> findings;
    for (const auto rule : {findRepeatedCharges, findRecurringCharges, findNewMerchants,
                            findLargeAmounts, findFees, findOverseasUse}) {
        std::vector<Finding> found = rule(book);
        findings.insert(findings.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
    }
    // A line's place among all: its statement's payment date, the statement's place in the book
    // on a tie, then the line.
    std::map<int, std::pair<int, int>> placeOfSheet;
    for (size_t index = 0; index < book.statements().size(); ++index) {
        const CheckStatement& statement = book.statements()[index];
        placeOfSheet[statement.sheet] = {statement.payDate, int(index)};
    }
    const auto placeOf = [&](const FoundLine& line) {
        const auto [payDate, index] = placeOfSheet.at(line.sheet);
        return std::tuple(payDate, index, line.line);
    };
    using Place = std::tuple<int, int, int>;
    std::vector<std::pair<Place, size_t>> order;
    order.reserve(findings.size());
    for (size_t index = 0; index < findings.size(); ++index) {
        Place newest = placeOf(findings[index].lines.front());
        for (const FoundLine& line : findings[index].lines)
            newest = std::max(newest, placeOf(line));
        order.push_back({newest, index});
    }
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const FindingKind kindA = findings[a.second].kind;
        const FindingKind kindB = findings[b.second].kind;
        return kindA != kindB ? kindA < kindB : a.first > b.first;
    });
    std::vector<Finding> sorted;
    sorted.reserve(findings.size());
    for (const auto& [newest, index] : order)
        sorted.push_back(std::move(findings[index]));
    return sorted;
}
