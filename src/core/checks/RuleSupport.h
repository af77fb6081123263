#pragma once

#include "core/checks/CheckBook.h"
#include "core/checks/Finding.h"

#include "core/text/NumberText.h"

#include <QString>

#include <initializer_list>
#include <vector>

// What the rules share: the statements in payment order, and the forms of their sentences.
namespace RuleSupport {

// Indexes into book.statements(), oldest payment date first (equal dates in the book's order).
std::vector<size_t> inPayOrder(const CheckBook& book);
// The runs [first, end) of order whose statements share a payment month, oldest first.
std::vector<std::pair<size_t, size_t>> payMonthRuns(const CheckBook& book,
                                                    const std::vector<size_t>& order);
// The pattern with %1, %2, ... replaced by the texts, in one pass: a long list of findings makes
// a sentence for each row it shows.
QString formatted(QStringView pattern, std::initializer_list<QStringView> texts);
// "1,234"
inline GroupedDigits yen(qint64 amount) {
    return GroupedDigits(amount);
}
// "2024/12/01"
QString dateText(int date);
// "2025年1月" of a CheckStatement::payMonth()
QString monthText(int payMonth);
// "2025年1月分"
QString statementMonthText(const CheckStatement& statement);
qint64 paySum(const CheckBook& book, const std::vector<FoundLine>& lines);

} // namespace RuleSupport
