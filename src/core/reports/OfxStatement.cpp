#include "core/reports/ExportText.h"
#include "core/reports/ExportWriters.h"

#include <algorithm>

namespace {

constexpr qsizetype nameLength = 32;

// SGML text: the characters that start markup escaped, on one line.
const char* sgmlUnit(char16_t c) {
    return c < 0x20 ? " " : c == u'&' ? "&amp;" : c == u'<' ? "&lt;" : c == u'>' ? "&gt;" : nullptr;
}

void element(ExportText& out, QLatin1StringView name, QStringView value) {
    out << '<' << name << '>';
    out.text(value, sgmlUnit);
    out << '\n';
}

void dateElement(ExportText& out, QLatin1StringView name, int date) {
    out << '<' << name << '>';
    out.date(date, 0);
    out << '\n';
}

// The payee and the notes, for the memo.
void memo(ExportText& out, const ExportLine& line) {
    out << QLatin1StringView("<MEMO>");
    out.text(line.payee, sgmlUnit);
    forEachNote(line, [&](QLatin1StringView, QStringView text) {
        out << QLatin1StringView(" / ");
        out.text(text, sgmlUnit);
    });
    out << QLatin1StringView(" / \xE3\x81\x8A\xE6\x94\xAF\xE6\x89\x95\xE6\x97\xA5 ");
    out.date(line.payDate, '/');
    out << '\n';
}

// The header and the sign-on's start, the same in every file.
constexpr QLatin1StringView mark("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\n"
                                 "ENCODING:UTF-8\nCHARSET:NONE\nCOMPRESSION:NONE\n"
                                 "OLDFILEUID:NONE\nNEWFILEUID:NONE\n\n"
                                 "<OFX>\n<SIGNONMSGSRSV1>\n<SONRS>\n"
                                 "<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>\n");

void head(ExportText& out, const ExportFrame& frame) {
    const bool lines = frame.firstDate != 0;
    out << mark;
    dateElement(out, QLatin1StringView("DTSERVER"), frame.balanceDate);
    out << QLatin1StringView("<LANGUAGE>JPN\n</SONRS>\n</SIGNONMSGSRSV1>\n"
                             "<CREDITCARDMSGSRSV1>\n<CCSTMTTRNRS>\n<TRNUID>0\n"
                             "<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>\n"
                             "<CCSTMTRS>\n<CURDEF>JPY\n<CCACCTFROM>\n");
    element(out, QLatin1StringView("ACCTID"), frame.accounts.card);
    out << QLatin1StringView("</CCACCTFROM>\n<BANKTRANLIST>\n");
    dateElement(out, QLatin1StringView("DTSTART"),
                lines ? std::min(frame.firstDate, frame.balanceDate) : frame.balanceDate);
    dateElement(out, QLatin1StringView("DTEND"),
                lines ? std::max(frame.lastDate, frame.balanceDate) : frame.balanceDate);
}

void transactions(ExportText& out, std::span<const ExportLine> lines, const ExportFrame& frame) {
    for (const ExportLine& line : lines) {
        // A charge is owed, so it lowers the card account's balance.
        const qint64 amount = -line.amount;
        out << QLatin1StringView("<STMTTRN>\n<TRNTYPE>")
            << (amount < 0   ? QLatin1StringView("DEBIT")
                : amount > 0 ? QLatin1StringView("CREDIT")
                             : QLatin1StringView("OTHER"))
            << '\n';
        dateElement(out, QLatin1StringView("DTPOSTED"), line.date);
        out << QLatin1StringView("<TRNAMT>") << amount << QLatin1StringView("\n<FITID>");
        out << QLatin1StringView(frame.keys[size_t(line.statement)]);
        out << '-' << qint64(line.line) << QLatin1StringView("\n<NAME>");
        // The standard's name is 32 characters at most; the memo has it whole.
        if (line.payee.size() > nameLength) {
            out.text(line.payee.first(nameLength - 1), sgmlUnit);
            out << QLatin1StringView("\xE2\x80\xA6");
        } else {
            out.text(line.payee, sgmlUnit);
        }
        out << '\n';
        memo(out, line);
        out << QLatin1StringView("</STMTTRN>\n");
    }
}

void tail(ExportText& out, const ExportFrame& frame) {
    out << QLatin1StringView("</BANKTRANLIST>\n<LEDGERBAL>\n<BALAMT>") << -frame.balance << '\n';
    dateElement(out, QLatin1StringView("DTASOF"), frame.balanceDate);
    out << QLatin1StringView("</LEDGERBAL>\n</CCSTMTRS>\n</CCSTMTTRNRS>\n"
                             "</CREDITCARDMSGSRSV1>\n</OFX>\n");
}

} // namespace

const ExportWriter ofxStatement{mark, head, transactions, tail};
