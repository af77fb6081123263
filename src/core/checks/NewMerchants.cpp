/*
 * Flags merchants seen on no line of an earlier payment month. This starts only once at least
 * newEarlierStatements earlier payment months exist. Each statement gives one finding per new
 * merchant, with the pay sum of its lines. Merchants with an empty label are skipped. seen is
 * updated only after a whole month, so a merchant new in two statements of one month is flagged in
 * each.
 */
#include "core/checks/CheckLimits.h"
#include "core/checks/CheckRules.h"
#include "core/checks/RuleSupport.h"

#include <map>
#include <set>

using namespace RuleSupport;

std::vector<Finding> findNewMerchants(const CheckBook& book) {
    const std::vector<size_t> order = inPayOrder(book);
    std::vector<bool> seen(size_t(book.texts().size()), false);
    std::set<int> earlierMonths;
    std::vector<Finding> findings;
    // Statements of one payment month are none the other's earlier month.
    for (const auto& [begin, end] : payMonthRuns(book, order)) {
        const int month = book.statements()[order[begin]].payMonth();
        // The count of distinct earlier payment months gates the check and becomes the finding's
        // figure.
        const int earlier = int(earlierMonths.size());
        // Before enough months exist no line is flagged, but the loop below still marks every
        // merchant seen.
        for (size_t i = begin; i < end && earlier >= CheckLimits::newEarlierStatements; ++i) {
            const CheckStatement& statement = book.statements()[order[i]];
            // The map groups a merchant's lines within the statement and orders the findings by
            // merchant number.
            std::map<int, std::vector<FoundLine>> newLines;
            for (const CheckLine& line : statement.lines) {
                if (!seen[size_t(line.merchant)] && !book.texts().label(line.merchant).isEmpty())
                    newLines[line.merchant].push_back({statement.sheet, line.line});
            }
            for (auto& [merchant, lines] : newLines) {
                const qint64 amount = paySum(book, lines);
                findings.push_back({.kind = FindingKind::newMerchant,
                                    .amount = amount,
                                    .lines = std::move(lines),
                                    .subject = book.texts().label(merchant),
                                    .figures = {earlier}});
            }
        }
        for (size_t i = begin; i < end; ++i) {
            for (const CheckLine& line : book.statements()[order[i]].lines)
                seen[size_t(line.merchant)] = true;
        }
        earlierMonths.insert(month);
    }
    return findings;
}
