/*
 * Writes the export as a Beancount ledger: a marker comment, then an "open" directive for each of
 * the two accounts dated at the earliest transaction, then one cleared transaction for each detail
 * line. Each transaction carries metadata for its statement key and line, its payment date and its
 * notes, and is balanced by two postings. The tail writes nothing.
 */
#include "core/reports/ExportText.h"
#include "core/reports/ExportWriters.h"

namespace {

// Inside a Beancount string: quotes and backslashes escaped, on one line.
const char* stringUnit(char16_t c) {
    // Control characters become a space so the string stays on one line. Every other character
    // gets nullptr, the same answer plainUnit gives for all of them, and account names are written
    // with plainUnit.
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
    out << QLatin1StringView("  ") << name << QLatin1StringView(": ");
    quoted(out, value);
    out << '\n';
}

// account: the account's name as written.
void posting(ExportText& out, const QByteArray& account, qint64 amount) {
    out << QLatin1StringView("  ") << QLatin1StringView(account) << QLatin1StringView("  ")
        << amount << QLatin1StringView(" JPY\n");
}

constexpr QLatin1StringView mark("; Quillmark: JCB statements for Beancount\n");

void head(ExportText& out, const ExportFrame& frame) {
    out << mark;
    // A zero date means no transaction gave one, so no account is opened and the ledger holds the
    // mark alone.
    if (frame.firstDate == 0)
        return;
    for (const QString& account : {frame.accounts.card, frame.accounts.expense}) {
        out << '\n';
        out.date(frame.firstDate, '-');
        out << QLatin1StringView(" open ");
        out.text(account, plainUnit);
        out << QLatin1StringView(" JPY");
    }
    out << '\n';
}

void transactions(ExportText& out, std::span<const ExportLine> lines, const ExportFrame& frame) {
    // Both account names are converted once for the whole piece rather than once for each posting.
    const QByteArray expense = ExportText::bytes(frame.accounts.expense, plainUnit);
    const QByteArray card = ExportText::bytes(frame.accounts.card, plainUnit);
    for (const ExportLine& line : lines) {
        out << '\n';
        out.date(line.date, '-');
        out << QLatin1StringView(" * ");
        quoted(out, line.payee);
        out << QLatin1StringView(" \"\"\n  qmid: \"");
        // frame.keys follows the statements' order, so line.statement picks its own statement's
        // hex key. qmid reads as that key, "-", and the line number counted from 1.
        out << QLatin1StringView(frame.keys[size_t(line.statement)]);
        out << '-' << qint64(line.line) << QLatin1StringView("\"\n  paydate: \"");
        out.date(line.payDate, '-');
        out << QLatin1StringView("\"\n");
        forEachNote(line, [&](QLatin1StringView name, QStringView text) { meta(out, name, text); });
        // The expense takes the amount and the card its negation, so every transaction sums to
        // zero. A negative amount, such as a refund, flips both signs.
        posting(out, expense, line.amount);
        posting(out, card, -line.amount);
    }
}

void tail(ExportText&, const ExportFrame&) {}

} // namespace

// The mark also lets the export destination check recognise a file this writer made, before that
// file is replaced.
const ExportWriter beancountLedger{mark, head, transactions, tail};
