#include "core/checks/CheckLimits.h"
#include "core/checks/CheckRules.h"
#include "core/checks/RuleSupport.h"

#include <unordered_map>

using namespace RuleSupport;

namespace {

struct MonthCharge {
    int month = 0;
    qint64 amount = 0;
    std::vector<FoundLine> lines;
};

bool samePrice(qint64 before, qint64 now) {
    return qAbs(now - before) * 100 <= before * CheckLimits::recurringTolerancePercent;
}

// The months of a subscription ending with the merchant's newest one: consecutive, each at the
// price of the one before but for at most one change that then holds. Empty when too short.
struct Run {
    size_t first = 0;
    size_t change = 0; // the first month at the new price; 0 when the price held throughout
};

std::optional<Run> runToNewest(const std::vector<MonthCharge>& months) {
    size_t first = months.size() - 1;
    size_t change = 0;
    while (first > 0 && months[first - 1].month + 1 == months[first].month) {
        if (!samePrice(months[first - 1].amount, months[first].amount)) {
            if (change != 0 || months.size() - first < size_t(CheckLimits::priceChangeHolds))
                break;
            change = first;
        }
        --first;
    }
    if (months.size() - first < size_t(CheckLimits::recurringMonths))
        return std::nullopt;
    return Run{first, change};
}

} // namespace

std::vector<Finding> findRecurringCharges(const CheckBook& book) {
    std::unordered_map<int, std::vector<MonthCharge>> byMerchant;
    for (const size_t index : inPayOrder(book)) {
        const CheckStatement& statement = book.statements()[index];
        for (const CheckLine& line : statement.lines) {
            // Instalments of one purchase, cancellations and fee lines are no subscription.
            if (line.date == 0 || line.cancel || line.spread || line.pay <= 0)
                continue;
            std::vector<MonthCharge>& months = byMerchant[line.merchant];
            if (months.empty() || months.back().month != statement.payMonth())
                months.push_back({statement.payMonth(), 0, {}});
            months.back().amount += line.pay;
            months.back().lines.push_back({statement.sheet, line.line});
        }
    }
    std::vector<Finding> findings;
    for (const auto& [merchant, months] : byMerchant) {
        const std::optional<Run> run = runToNewest(months);
        if (!run)
            continue;
        Finding finding{.kind = FindingKind::recurring,
                        .amount = months.back().amount,
                        .subject = book.texts().label(merchant)};
        for (size_t month = run->first; month < months.size(); ++month)
            finding.lines.insert(finding.lines.end(), months[month].lines.begin(),
                                 months[month].lines.end());
        finding.figures = {months[run->first].month, qint64(months.size() - run->first),
                           months.back().amount};
        if (run->change != 0) {
            finding.sentence = 1;
            finding.figures[3] = months[run->change - 1].amount;
            finding.figures[4] = months[run->change].amount;
        }
        findings.push_back(std::move(finding));
    }
    return findings;
}
