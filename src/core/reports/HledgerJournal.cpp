#include "core/reports/ExportText.h"
#include "core/reports/ExportWriters.h"

namespace {

// A text on one line that ends no field early: a semicolon starts a comment, and in a tag's
// value a comma ends it; both are written full width.
const char* payeeUnit(char16_t c) {
    return c < 0x20 ? " " : c == u';' ? "；" : nullptr;
}
const char* tagUnit(char16_t c) {
    return c == u',' ? "，" : payeeUnit(c);
}

// ledger refuses a file with a line over 4,095 bytes: 4,000 leave room for what goes before a
// text on its line.
constexpr TextLimit lineText{.bytes = 4000};

void tag(ExportText& out, QLatin1StringView name, QStringView value) {
    out << QLatin1StringView("    ; ") << name << QLatin1StringView(": ");
    out.text(value, tagUnit, lineText);
    out << '\n';
}

// account: the account's name as written.
void posting(ExportText& out, const QByteArray& account, qint64 amount) {
    out << QLatin1StringView("    ") << QLatin1StringView(account) << QLatin1StringView("    ")
        << amount << QLatin1StringView(" JPY\n");
}

constexpr QLatin1StringView mark("; Quillmark: JCB statements as an hledger / ledger journal\n");

void head(ExportText& out, const ExportFrame&) {
    out << mark;
}

void transactions(ExportText& out, std::span<const ExportLine> lines, const ExportFrame& frame) {
    const QByteArray expense = ExportText::bytes(frame.accounts.expense, payeeUnit);
    const QByteArray card = ExportText::bytes(frame.accounts.card, payeeUnit);
    for (const ExportLine& line : lines) {
        // The line's number as the transaction's code, so that a payee that begins with "(" is
        // not taken for one.
        out << '\n';
        out.date(line.date, '-');
        out << QLatin1StringView(" * (") << qint64(line.line) << QLatin1StringView(") ");
        out.text(line.payee, payeeUnit, lineText);
        out << QLatin1StringView("\n    ; qmid: ");
        out << QLatin1StringView(frame.keys[size_t(line.statement)]);
        out << '-' << qint64(line.line) << QLatin1StringView("\n    ; paydate: ");
        out.date(line.payDate, '-');
        out << '\n';
        forEachNote(line, [&](QLatin1StringView name, QStringView text) { tag(out, name, text); });
        posting(out, expense, line.amount);
        posting(out, card, -line.amount);
    }
}

void tail(ExportText&, const ExportFrame&) {}

} // namespace

const ExportWriter hledgerJournal{mark, head, transactions, tail};
