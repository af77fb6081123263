#include "core/reports/ExportLines.h"

#include "core/sheets/ReportList.h"
#include "core/statement/RecordLayout.h"
#include "core/statement/TradeDate.h"
#include "core/text/AmountText.h"
#include "core/text/TrimmedText.h"

namespace {

// "1回", full width or half.
bool paidAtOnce(QStringView payKind) {
    return payKind.size() == 2 && (payKind[0] == u'1' || payKind[0] == u'１') &&
           payKind[1] == u'回';
}

} // namespace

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
            line.amount = AmountToInt(text(payAmount));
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
        note += u'（';
        note += line.correction;
        note += u'）';
    }
    return note;
}

QString instalmentNote(const ExportLine& line) {
    if (line.instalment.isEmpty())
        return {};
    QString note = line.payKind.toString();
    note += u' ';
    note += line.instalment;
    return note;
}
