#include "core/reports/ExportText.h"
#include "core/reports/ExportWriters.h"

#include <QString>

#include <algorithm>

namespace {

// The standard's lengths, in characters; libofx keeps 96 and 390 bytes of them.
constexpr TextLimit nameLimit{32, 96};
constexpr TextLimit memoLimit{255, 390};

// SGML text: the characters that start markup escaped, on one line.
const char* sgmlUnit(char16_t c) {
    return c < 0x20 ? " " : c == u'&' ? "&amp;" : c == u'<' ? "&lt;" : c == u'>' ? "&gt;" : nullptr;
}

void element(ExportText& out, QLatin1StringView name, QStringView value) {
    out << '<' << name << '>';
    out.text(value, sgmlUnit);
    out << '\n';
}

// A day as the standard's midnight: libofx warns of a date without its time, and takes midnight
// for the day alone, as it took the date.
void dateElement(ExportText& out, QLatin1StringView name, int date) {
    out << '<' << name << '>';
    out.date(date, 0);
    out << QLatin1StringView("000000\n");
}

// The payee, the notes and the payment date, cut whole as one text when longer than the memo
// takes; they are written in one piece first, as they nearly always fit.
void memo(ExportText& out, const ExportLine& line) {
    out << QLatin1StringView("<MEMO>");
    const QStringView payDate(u" / お支払日 ");
    const qsizetype most = line.payee.size() + line.useDate.size() + line.payKind.size() +
                           line.instalment.size() + line.user.size() + line.category.size() +
                           line.correction.size() + 64;
    const qsizetype start = out.hold(most * 8);
    qsizetype units = line.payee.size() + payDate.size() + 10;
    out.text(line.payee, sgmlUnit);
    forEachNote(line, [&](QLatin1StringView, QStringView text) {
        out << QLatin1StringView(" / ");
        out.text(text, sgmlUnit);
        units += 3 + text.size();
    });
    out.text(payDate, sgmlUnit);
    out.date(line.payDate, '/');
    if (out.writtenSince(start) > memoLimit.bytes || units > memoLimit.characters) {
        out.takeBack(start);
        QString whole = line.payee.toString();
        forEachNote(line, [&](QLatin1StringView, QStringView text) {
            whole += QStringView(u" / ");
            whole += text;
        });
        whole += payDate;
        whole += QString::asprintf("%d/%02d/%02d", line.payDate / 10000, line.payDate / 100 % 100,
                                   line.payDate % 100);
        out.text(whole, sgmlUnit, memoLimit);
    }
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
        // The memo has the name whole, as far as it takes it.
        out.text(line.payee, sgmlUnit, nameLimit);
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
