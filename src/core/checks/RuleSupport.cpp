/*
 * Helpers the check rules share: statement indexes in payment-date order, and runs of one payment
 * month over that order. Also pay sums of found lines, and texts for dates and months. formatted
 * builds a pattern's text in one allocation.
 */
#include "core/checks/RuleSupport.h"

#include "core/checks/CheckTexts.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace RuleSupport {

std::vector<size_t> inPayOrder(const CheckBook& book) {
    std::vector<size_t> order(book.statements().size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort is stable, so statements with equal payDate keep their order in the book.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return book.statements()[a].payDate < book.statements()[b].payDate;
    });
    return order;
}

// Replaces each %1 to %9 with the matching text, in two passes. The first records where each mark
// stands and the final size; the second copies into a string of exactly that size. A mark whose
// digit has no text, such as %0, stays as written, as does any mark after the ninth. For example,
// "%1/%2" with "2024" and "3" gives size 5 + 2 - 1 = 6, "2024/3".
QString formatted(QStringView pattern, std::initializer_list<QStringView> texts) {
    // Where each "%n" stands, and so the size of the whole.
    struct Mark {
        qsizetype at;
        QStringView text;
    };
    std::array<Mark, 9> marks;
    size_t markCount = 0;
    qsizetype size = pattern.size();
    for (qsizetype i = 0; i + 1 < pattern.size() && markCount < marks.size(); ++i) {
        const int number = pattern[i + 1].unicode() - u'1';
        if (pattern[i] != u'%' || number < 0 || number >= int(texts.size()))
            continue;
        marks[markCount++] = {i, texts.begin()[number]};
        size += texts.begin()[number].size() - 2;
        // The digit is skipped so it is not scanned as the start of another mark.
        ++i;
    }
    QString out(size, Qt::Uninitialized);
    QChar* to = out.data();
    qsizetype from = 0;
    for (size_t m = 0; m < markCount; ++m) {
        to = std::copy(pattern.begin() + from, pattern.begin() + marks[m].at, to);
        to = std::copy(marks[m].text.begin(), marks[m].text.end(), to);
        from = marks[m].at + 2;
    }
    std::copy(pattern.begin() + from, pattern.end(), to);
    return out;
}

// Returns half-open ranges into order, one for each stretch of equal payMonth. order must already
// be sorted by pay date so that equal months sit together.
std::vector<std::pair<size_t, size_t>> payMonthRuns(const CheckBook& book,
                                                    const std::vector<size_t>& order) {
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t begin = 0; begin < order.size();) {
        const int month = book.statements()[order[begin]].payMonth();
        size_t end = begin;
        while (end < order.size() && book.statements()[order[end]].payMonth() == month)
            ++end;
        runs.push_back({begin, end});
        begin = end;
    }
    return runs;
}

// The date is read as yyyymmdd, so 20240315 becomes 2024/03/15.
QString dateText(int date) {
    return QStringLiteral("%1/%2/%3")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

// payMonth is read as year times 12 plus the month from 0, so 24290 gives year 2024 and month 3.
QString monthText(int payMonth) {
    return formatted(CheckTexts::month,
                     {QString::number(payMonth / 12), QString::number(payMonth % 12 + 1)});
}

QString statementMonthText(const CheckStatement& statement) {
    const int month = statement.payMonth();
    return formatted(CheckTexts::statementMonth,
                     {QString::number(month / 12), QString::number(month % 12 + 1)});
}

qint64 paySum(const CheckBook& book, const std::vector<FoundLine>& lines) {
    qint64 sum = 0;
    for (const FoundLine& found : lines)
        sum += book.lineOf(found.sheet, found.line).pay;
    return sum;
}

} // namespace RuleSupport
