/*
 * Gives one finding per statement that has overseas lines, in payment order. Each finding gathers
 * those lines and sums their pay into amount. Its figures are the line count and that sum.
 * Statements without such lines give nothing.
 */
#include "core/checks/CheckRules.h"
#include "core/checks/RuleSupport.h"

using namespace RuleSupport;

std::vector<Finding> findOverseasUse(const CheckBook& book) {
    std::vector<Finding> findings;
    for (const size_t index : inPayOrder(book)) {
        const CheckStatement& statement = book.statements()[index];
        Finding finding{.kind = FindingKind::overseas};
        for (const CheckLine& line : statement.lines) {
            if (line.overseas) {
                finding.lines.push_back({statement.sheet, line.line});
                finding.amount += line.pay;
            }
        }
        if (finding.lines.empty())
            continue;
        finding.figures = {qint64(finding.lines.size()), finding.amount};
        findings.push_back(std::move(finding));
    }
    return findings;
}
