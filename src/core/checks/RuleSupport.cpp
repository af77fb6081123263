#include "core/checks/RuleSupport.h"

#include "core/checks/CheckTexts.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <numeric>

namespace RuleSupport {

std::vector<size_t> inPayOrder(const CheckBook& book) {
    std::vector<size_t> order(book.statements().size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return book.statements()[a].payDate < book.statements()[b].payDate;
    });
    return order;
}

QString yen(qint64 amount) {
    return groupedNumber(amount);
}

QString dateText(int date) {
    return QStringLiteral("%1/%2/%3")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

QString monthText(int payMonth) {
    return CheckTexts::month.arg(payMonth / 12).arg(payMonth % 12 + 1);
}

QString statementMonthText(const CheckStatement& statement) {
    const int month = statement.payMonth();
    return CheckTexts::statementMonth.arg(month / 12).arg(month % 12 + 1);
}

const CheckLine& lineOf(const CheckBook& book, const FoundLine& found) {
    const auto statement =
        std::find_if(book.statements().begin(), book.statements().end(),
                     [&](const CheckStatement& s) { return s.sheet == found.sheet; });
    return statement->lines[size_t(found.line)];
}

qint64 paySum(const CheckBook& book, const std::vector<FoundLine>& lines) {
    qint64 sum = 0;
    for (const FoundLine& found : lines)
        sum += lineOf(book, found).pay;
    return sum;
}

} // namespace RuleSupport
