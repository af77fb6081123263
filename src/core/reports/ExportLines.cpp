/*
 * Turns the statements' detail lists into export lines and finds what the export could not write.
 * refusedLine returns the first payment that is no amount, or the first date too early.
 * exportLines makes one line per detail row and keeps the row's texts as views; only a line paid
 * at once is dated by its use date. The note helpers build the texts that forEachNote passes on.
 */
#include "core/reports/ExportLines.h"

#include "core/sheets/ReportList.h"
#include "core/statement/RecordLayout.h"
#include "core/statement/TradeDate.h"
#include "core/text/TrimmedText.h"

#include <limits>

namespace {

// "1回", full width or half.
bool paidAtOnce(QStringView payKind) {
    // The kind must be exactly two characters, so "10回" does not count.
    return payKind.size() == 2 && (payKind[0] == u'1' || payKind[0] == u'１') &&
           payKind[1] == u'回';
}

// ledger reads no earlier year, and the formats write years of four digits.
constexpr int earliestYear = 1400;

} // namespace

std::optional<qint64> paymentAmount(QStringView text) {
    // For example, ",-5,000" skips the leading comma, takes the sign, then reads 5, 0, 0, 0 past
    // the next comma, giving -5000. "-" or "," alone holds no digit and gives none.
    text = trimmedText(text);
    qsizetype at = 0;
    // Thousands separators go first, so a sign may follow one, as the window's sums read them.
    while (at < text.size() && text[at] == u',')
        ++at;
    const bool negative = at < text.size() && text[at] == u'-';
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    qint64 magnitude = 0;
    bool anyDigit = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c == u',')
            continue;
        // Any other character is rejected, and so is any digit that would push the magnitude past
        // the qint64 maximum. Because the magnitude never exceeds that maximum, negating it cannot
        // overflow.
        if (c < u'0' || c > u'9' ||
            magnitude > (std::numeric_limits<qint64>::max() - (c - u'0')) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

std::optional<RefusedLine> refusedLine(const std::vector<ExportStatement>& statements) {
    using namespace DetailColumns;
    using Fault = RefusedLine::Fault;
    for (size_t index = 0; index < statements.size(); ++index) {
        const ExportStatement& statement = statements[index];
        if (statement.payDate.year() < earliestYear)
            return RefusedLine{Fault::payDate, int(index), 0,
                               statement.payDate.toString(u"yyyy/MM/dd")};
        const ReportList& details = *statement.details;
        for (const int row : details.rowsInFileOrder()) {
            const auto text = [&](int column) { return trimmedText(details.text(row, column)); };
            const int line = details.row(row).line + 1;
            const QStringView pay = text(payAmount);
            // An empty payment passes, since such a line is written as having no payment.
            if (!pay.isEmpty() && !paymentAmount(pay))
                return RefusedLine{Fault::payment, int(index), line, pay.toString()};
            const int used = TradeDate::dateNumber(text(date));
            // A use date matters only when the line is paid at once, because only then is it the
            // transaction's date. dateNumber's 0 means no usable date, and the year is the number
            // divided by 10000.
            if (used != 0 && used / 10000 < earliestYear && paidAtOnce(text(payKind)))
                return RefusedLine{Fault::useDate, int(index), line,
                                   text(date).first(10).toString()};
        }
    }
    return std::nullopt;
}

// The keys stay in statement order, so ExportLine::statement indexes them.
std::vector<QByteArray> hexKeys(const std::vector<ExportStatement>& statements) {
    std::vector<QByteArray> keys;
    for (const ExportStatement& statement : statements)
        keys.push_back(statement.key.toHex());
    return keys;
}

std::vector<ExportLine> exportLines(const std::vector<ExportStatement>& statements) {
    using namespace DetailColumns;
    std::vector<ExportLine> lines;
    size_t count = 0;
    // Reserving the sum of all rows keeps push_back from reallocating.
    for (const ExportStatement& statement : statements)
        count += size_t(statement.details->rows());
    lines.reserve(count);
    for (size_t index = 0; index < statements.size(); ++index) {
        const ExportStatement& statement = statements[index];
        const ReportList& details = *statement.details;
        const int payDate = statement.payDate.year() * 10000 + statement.payDate.month() * 100 +
                            statement.payDate.day();
        for (const int row : details.rowsInFileOrder()) {
            const auto text = [&](int column) { return trimmedText(details.text(row, column)); };
            ExportLine line;
            const int used = TradeDate::dateNumber(text(date));
            const bool atOnce = used != 0 && paidAtOnce(text(payKind));
            // A line not paid at once, or without a readable date, takes the statement's payment
            // date. It keeps the written use date as a note, cut before its weekday in
            // parentheses.
            line.date = atOnce ? used : payDate;
            line.payDate = payDate;
            if (!atOnce) {
                const QStringView written = text(date);
                const qsizetype weekday = written.indexOf(u'(');
                line.useDate = weekday < 0 ? written : written.first(weekday);
                line.payKind = text(payKind);
                line.instalment = text(instalment);
            }
            line.payee = text(merchant);
            // A text that is no amount gives 0 here, while noPayment is set only for an empty one.
            line.amount = paymentAmount(text(payAmount)).value_or(0);
            line.noPayment = text(payAmount).isEmpty();
            line.correction = text(correction);
            line.user = text(user);
            line.category = text(category);
            line.statement = int(index);
            line.line = details.row(row).line + 1;
            lines.push_back(line);
        }
    }
    return lines;
}

QString noPaymentNote(const ExportLine& line) {
    if (!line.noPayment)
        return {};
    QString note = QStringLiteral("今回のお支払いなし");
    if (!line.correction.isEmpty()) {
        // The correction sign follows the note in full-width parentheses.
        note += u'（';
        note += line.correction;
        note += u'）';
    }
    return note;
}

QString instalmentNote(const ExportLine& line) {
    // Lines paid at once never set instalment, so they get no note.
    if (line.instalment.isEmpty())
        return {};
    QString note = line.payKind.toString();
    note += u' ';
    note += line.instalment;
    return note;
}
