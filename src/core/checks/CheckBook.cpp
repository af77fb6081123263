#include "core/checks/CheckBook.h"

#include "core/checks/CheckLimits.h"
#include "core/text/AmountText.h"
#include "core/text/TrimmedText.h"

#include <algorithm>

namespace {

bool digitsAt(QStringView text, qsizetype from, qsizetype count, int& value) {
    value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    return true;
}

bool holdsAny(QStringView text, const auto& words) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char16_t* word) { return text.contains(QStringView(word)); });
}

} // namespace

int CheckBook::dateNumber(QStringView text) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() < 10 || text[4] != u'/' || text[7] != u'/' || !digitsAt(text, 0, 4, year) ||
        !digitsAt(text, 5, 2, month) || !digitsAt(text, 8, 2, day))
        return 0;
    return year * 10000 + month * 100 + day;
}

CheckStatement& CheckBook::begin(const StatementHead& head, size_t count) {
    m_statements.push_back({head.sheet, head.path, head.caption, dateNumber(head.payDate), {}});
    m_statements.back().lines.resize(count);
    return m_statements.back();
}

void CheckBook::add(const StatementHead& head, const ReportList& details) {
    CheckStatement& statement = begin(head, size_t(details.rows()));
    for (int row = 0; row < details.rows(); ++row) {
        const ReportRow& texts = details.row(row);
        statement.lines[size_t(texts.line)] = prepare(texts, texts.line);
    }
}

void CheckBook::add(const StatementHead& head, const ReportRows& rows) {
    CheckStatement& statement = begin(head, rows.rows.size());
    for (size_t line = 0; line < rows.rows.size(); ++line)
        statement.lines[line] = prepare(rows.rows[line], int(line));
}

CheckLine CheckBook::prepare(const ReportRow& row, int place) {
    using namespace DetailColumns;
    const auto text = [&](int column) {
        return column < row.count() ? trimmedText(row.text(column)) : QStringView();
    };
    CheckLine line;
    line.line = place;
    line.use = AmountToInt(text(useAmount));
    line.pay = AmountToInt(text(payAmount));
    line.payEmpty = text(payAmount).isEmpty();
    line.merchant = m_texts.idOf(text(merchant));
    line.note = m_texts.idOf(text(note));
    line.user = m_texts.idOf(text(user));
    line.instalment = m_texts.idOf(text(instalment));
    const QStringView date = text(DetailColumns::date);
    line.date = dateNumber(date);
    int year = 0;
    int month = 0;
    if (line.date == 0 && date.size() == 7 && date[4] == u'/' && digitsAt(date, 0, 4, year) &&
        digitsAt(date, 5, 2, month))
        line.monthOnly = year * 100 + month;
    line.cancel = line.use < 0 || line.pay < 0 || holdsAny(text(correction), CheckLimits::cancelWords) ||
                  holdsAny(text(DetailColumns::note), CheckLimits::cancelWords) ||
                  holdsAny(text(remarks), CheckLimits::cancelWords);
    line.spread = text(payKind).contains(QStringView(CheckLimits::instalmentWord));
    line.overseas = text(region).contains(QStringView(CheckLimits::overseasWord));
    return line;
}

void CheckBook::remove(int sheet) {
    std::erase_if(m_statements,
                  [&](const CheckStatement& statement) { return statement.sheet == sheet; });
}
