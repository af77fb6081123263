#include "core/checks/CheckLimits.h"
#include "core/checks/CheckRules.h"
#include "core/checks/CheckTexts.h"
#include "core/checks/RuleSupport.h"

#include <algorithm>
#include <map>
#include <unordered_map>

using namespace RuleSupport;

namespace {

bool counts(const CheckLine& line) {
    return !line.cancel && line.pay > 0;
}

// The two largest payments of some lines, to tell each line the largest of the others.
struct TopTwo {
    qint64 first = 0;
    FoundLine firstLine;
    qint64 second = 0;

    void add(qint64 pay, FoundLine line) {
        if (pay > first) {
            second = first;
            first = pay;
            firstLine = line;
        } else if (pay > second) {
            second = pay;
        }
    }
    void add(const TopTwo& other) {
        add(other.first, other.firstLine);
        add(other.second, {});
    }
    qint64 largestBeside(FoundLine line) const { return line == firstLine ? second : first; }
};

// Twice the median, so that an even count needs no fraction.
qint64 twiceMedian(std::vector<qint64> amounts) {
    const size_t middle = amounts.size() / 2;
    std::nth_element(amounts.begin(), amounts.begin() + qsizetype(middle), amounts.end());
    if (amounts.size() % 2 == 1)
        return 2 * amounts[middle];
    const qint64 below = *std::max_element(amounts.begin(), amounts.begin() + qsizetype(middle));
    return below + amounts[middle];
}

} // namespace

std::vector<Finding> findLargeAmounts(const CheckBook& book) {
    const std::vector<size_t> order = inPayOrder(book);
    std::map<int, TopTwo> topOfMonth;
    for (const size_t index : order) {
        const CheckStatement& statement = book.statements()[index];
        TopTwo& top = topOfMonth[statement.payMonth()];
        for (const CheckLine& line : statement.lines)
            top.add(line.pay, {statement.sheet, line.line});
    }

    std::unordered_map<int, std::vector<qint64>> earlier;
    std::vector<Finding> findings;
    for (size_t begin = 0; begin < order.size();) {
        const int month = book.statements()[order[begin]].payMonth();
        size_t end = begin;
        while (end < order.size() && book.statements()[order[end]].payMonth() == month)
            ++end;
        TopTwo window;
        for (auto top = topOfMonth.lower_bound(month - CheckLimits::largeWindowMonths + 1);
             top != topOfMonth.end() && top->first <= month; ++top)
            window.add(top->second);
        std::unordered_map<int, qint64> usual; // twice the median, by merchant
        for (size_t i = begin; i < end; ++i) {
            const CheckStatement& statement = book.statements()[order[i]];
            for (const CheckLine& line : statement.lines) {
                if (!counts(line))
                    continue;
                const FoundLine found{statement.sheet, line.line};
                const QString& merchant = book.texts().label(line.merchant);
                QString reason;
                if (const auto known = earlier.find(line.merchant); known != earlier.end()) {
                    auto median = usual.find(line.merchant);
                    if (median == usual.end())
                        median = usual.emplace(line.merchant, twiceMedian(known->second)).first;
                    if (line.pay >= CheckLimits::largeLeast &&
                        2 * line.pay >= CheckLimits::largeTimesUsual * median->second)
                        reason = CheckTexts::largeThanUsual.arg(
                            merchant, yen(line.pay), yen(median->second / 2),
                            QString::number(CheckLimits::largeTimesUsual));
                } else {
                    const qint64 others = window.largestBeside(found);
                    if (others > 0 &&
                        line.pay * 100 > others * (100 + CheckLimits::largeAbovePercent))
                        reason = CheckTexts::largeThanAny.arg(
                            merchant, yen(line.pay),
                            QString::number(CheckLimits::largeWindowMonths), yen(others),
                            QString::number(CheckLimits::largeAbovePercent / 10));
                }
                if (!reason.isEmpty())
                    findings.push_back({FindingKind::large, reason, line.pay, {found}});
            }
        }
        for (size_t i = begin; i < end; ++i) {
            for (const CheckLine& line : book.statements()[order[i]].lines) {
                if (counts(line))
                    earlier[line.merchant].push_back(line.pay);
            }
        }
        begin = end;
    }
    return findings;
}
