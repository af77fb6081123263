#pragma once

#include "core/checks/CheckBook.h"
#include "core/checks/Finding.h"

#include <QString>

#include <vector>

// What the rules share: the statements in payment order, and the forms of their sentences.
namespace RuleSupport {

// Indexes into book.statements(), oldest payment date first (equal dates in the book's order).
std::vector<size_t> inPayOrder(const CheckBook& book);
// "1,234"
QString yen(qint64 amount);
// "2024/12/01"
QString dateText(int date);
// "2025年1月" of a CheckStatement::payMonth()
QString monthText(int payMonth);
// "2025年1月分"
QString statementMonthText(const CheckStatement& statement);
qint64 paySum(const CheckBook& book, const std::vector<FoundLine>& lines);
const CheckLine& lineOf(const CheckBook& book, const FoundLine& found);

} // namespace RuleSupport
