/*
 * Builds the checks' view of statements: each statement added gets one CheckLine per detail line,
 * placed by the line's place in the file, with texts trimmed, amounts parsed, merchants, users and
 * instalment counts numbered through the book's TextDictionary, and cancel, instalment, overseas
 * and fee marks found. Each add and remove rebuilds the sheet-to-statement index that statementOf
 * reads.
 */
#include "core/checks/CheckBook.h"

#include "core/analysis/FoldedText.h"
#include "core/checks/CheckLimits.h"
#include "core/statement/TradeDate.h"
#include "core/text/AmountText.h"
#include "core/text/TrimmedText.h"

#include <algorithm>

namespace {

// An empty text holds no word.
bool holdsAny(QStringView text, const auto& words) {
    return !text.isEmpty() && std::any_of(std::begin(words), std::end(words),
                                          [&](QStringView word) { return text.contains(word); });
}

// Characters whose folded form may be an ideograph of another code: radicals, enclosed and
// compatibility forms, and anything beyond the basic plane.
bool mayFoldToIdeograph(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x2FFF) || (u >= 0x3200 && u <= 0x33FF) ||
           (u >= 0xF900 && u <= 0xFAFF) || c.isSurrogate();
}

// Words are tried in feeWords order, so an earlier one wins: "遅延損害金" gives that word's place
// before "損害金" is tried.
int firstWordIn(QStringView text) {
    for (int word = 0; word < int(std::size(CheckLimits::feeWords)); ++word) {
        if (text.contains(CheckLimits::feeWords[word]))
            return word;
    }
    return -1;
}

// The first fee word the text holds in folded form, or -1.
int feeWordIn(QStringView text) {
    // The fee words are plain ideographs, which folding leaves as they are: only a text with a
    // character that folds into one needs folding first.
    if (std::any_of(text.begin(), text.end(), mayFoldToIdeograph))
        return firstWordIn(foldedText(text));
    return firstWordIn(text);
}

} // namespace

CheckStatement& CheckBook::begin(const StatementHead& head, size_t count) {
    m_statements.push_back(
        {head.sheet, head.path, head.caption, TradeDate::dateNumber(head.payDate), {}});
    m_statements.back().lines.resize(count);
    // Rebuilt after every push_back, as the new statement needs its slot.
    indexSheets();
    return m_statements.back();
}

void CheckBook::add(const StatementHead& head, const ReportList& details) {
    CheckStatement& statement = begin(head, size_t(details.rows()));
    for (int row = 0; row < details.rows(); ++row) {
        const ReportRow& texts = details.row(row);
        // Placed by the row's line, not its row, so a sorted list still fills the lines in file
        // order; each line is assumed to lie below the row count.
        statement.lines[size_t(texts.line)] = prepare(texts, texts.line);
    }
}

void CheckBook::add(const StatementHead& head, const ReportRows& rows) {
    CheckStatement& statement = begin(head, rows.rows.size());
    // Rows as read are in file order, so the position is the line.
    for (size_t line = 0; line < rows.rows.size(); ++line)
        statement.lines[line] = prepare(rows.rows[line], int(line));
}

CheckLine CheckBook::prepare(const ReportRow& row, int place) {
    using namespace DetailColumns;
    const auto text = [&](int column) {
        // A column the row lacks reads as empty; every text is trimmed first.
        return column < row.count() ? trimmedText(row.text(column)) : QStringView();
    };
    CheckLine line;
    line.line = place;
    line.use = AmountToInt(text(useAmount));
    line.pay = AmountToInt(text(payAmount));
    // Judged on the trimmed text, so a payment of blanks alone counts as empty.
    line.payEmpty = text(payAmount).isEmpty();
    line.merchant = m_texts.idOf(text(merchant));
    // An empty note is not searched.
    line.noteFeeWord = text(note).isEmpty() ? -1 : feeWordIn(text(note));
    // An empty user or instalment count still gets a number, the empty text's, so such lines share
    // it.
    line.user = m_texts.idOf(text(user));
    line.instalment = m_texts.idOf(text(instalment));
    const QStringView date = text(DetailColumns::date);
    line.date = TradeDate::dateNumber(date);
    line.monthOnly = TradeDate::yearMonthNumber(date);
    // A negative amount, or a cancel word in the correction, note or remarks column, marks a
    // cancellation.
    line.cancel = line.use < 0 || line.pay < 0 ||
                  holdsAny(text(correction), CheckLimits::cancelWords) ||
                  holdsAny(text(DetailColumns::note), CheckLimits::cancelWords) ||
                  holdsAny(text(remarks), CheckLimits::cancelWords);
    line.spread = text(payKind).contains(CheckLimits::instalmentWord);
    line.overseas = text(region).contains(CheckLimits::overseasWord);
    return line;
}

void CheckBook::remove(int sheet) {
    // Every statement of that sheet goes.
    std::erase_if(m_statements,
                  [&](const CheckStatement& statement) { return statement.sheet == sheet; });
    indexSheets();
}

void CheckBook::indexSheets() {
    // Slots of sheets not in the book hold -1; if two statements share a sheet, the later one is
    // indexed.
    m_indexOfSheet.clear();
    for (size_t index = 0; index < m_statements.size(); ++index) {
        const size_t sheet = size_t(m_statements[index].sheet);
        if (m_indexOfSheet.size() <= sheet)
            m_indexOfSheet.resize(sheet + 1, -1);
        m_indexOfSheet[sheet] = int(index);
    }
}
