#include "core/reports/ExportText.h"
#include "core/reports/ExportWriters.h"

#include <algorithm>

namespace {

// Inside a Beancount string: quotes and backslashes escaped, on one line.
const char* stringUnit(char16_t c) {
    return c < 0x20 ? " " : c == u'"' ? "\\\"" : c == u'\\' ? "\\\\" : nullptr;
}
const char* plainUnit(char16_t) {
    return nullptr;
}

void quoted(ExportText& out, QStringView text) {
    out << '"';
    out.text(text, stringUnit);
    out << '"';
}

void meta(ExportText& out, QLatin1StringView name, QStringView value) {
    if (value.isEmpty())
        return;
    out << QLatin1StringView("  ") << name << QLatin1StringView(": ");
    quoted(out, value);
    out << '\n';
}

void posting(ExportText& out, const QString& account, qint64 amount) {
    out << QLatin1StringView("  ");
    out.text(account, plainUnit);
    out << QLatin1StringView("  ") << amount << QLatin1StringView(" JPY\n");
}

} // namespace

QByteArray beancountLedger(const std::vector<ExportLine>& lines, const ExportAccounts& accounts) {
    ExportText out(qsizetype(lines.size()) * 400);
    out << QLatin1StringView("; Quillmark: JCB statements for Beancount\n");
    if (!lines.empty()) {
        const int first =
            std::min_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
                return a.date < b.date;
            })->date;
        for (const QString& account : {accounts.card, accounts.expense}) {
            out << '\n';
            out.date(first, '-');
            out << QLatin1StringView(" open ");
            out.text(account, plainUnit);
            out << QLatin1StringView(" JPY");
        }
        out << '\n';
    }
    for (const ExportLine& line : lines) {
        out << '\n';
        out.date(line.date, '-');
        out << QLatin1StringView(" * ");
        quoted(out, line.payee);
        out << QLatin1StringView(" \"\"\n  qmid: \"");
        out.text(line.key, stringUnit);
        out << '-' << qint64(line.line) << QLatin1StringView("\"\n  paydate: \"");
        out.date(line.payDate, '-');
        out << QLatin1StringView("\"\n");
        meta(out, QLatin1StringView("usedate"), line.useDate);
        meta(out, QLatin1StringView("instalment"), instalmentNote(line));
        meta(out, QLatin1StringView("user"), line.user);
        meta(out, QLatin1StringView("category"), line.category);
        meta(out, QLatin1StringView("nopayment"), noPaymentNote(line));
        posting(out, accounts.expense, line.amount);
        posting(out, accounts.card, -line.amount);
    }
    return out.take();
}
