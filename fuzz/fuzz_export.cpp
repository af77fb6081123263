/*
 * Fuzzes the export writers. A statement file is built from the input and read with readStatement.
 * When it loads and no line is refused, it is written as an hledger journal, a Beancount file and
 * OFX. Each file is split at newlines and walked line by line by a reader for its format. That
 * reader checks the header, then each transaction's date, code or payee, its tags or metadata, and
 * postings against exportLines. Each reader keeps a cursor that must finish on the empty piece
 * after the file's final newline. check traps on any failed condition so the fuzzer records a
 * crash.
 */
#include "core/reports/ExportDocument.h"
#include "core/reports/ExportWriters.h"
#include "core/statement/StatementReader.h"
#include "library/LibraryExport.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <span>

// A statement of any lines, read as the program reads one, exported in each format with any
// account names: every file is read back by a small parser of its format's grammar, which finds
// each line once as one transaction of its amount, every account name the checks took as the
// programs read it, and no text longer than its reader takes.
namespace {

// Traps rather than returning, so a failed condition stops the run at the point it broke.
void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

// The input's first record: the two account names, the payment date and total; each further one
// a detail record. Records are cut at U+001E, fields at U+001F.
QByteArray statementOf(const QString& input, ExportAccounts& asked) {
    // For example, "A\x1fB\x1fD\x1f5\x1eX" gives head fields A, B, D and 5, and one detail record
    // "X". QStringList::value returns empty strings for missing fields, so even a one-field head
    // builds a file.
    const QStringList records = input.split(u'\x1e');
    const QStringList head = records.first().split(u'\x1f');
    asked = {head.value(0), head.value(1)};
    // Each field is wrapped in double quotes with inner quotes doubled, then the fields are joined
    // by commas.
    const auto quoted = [](const QStringList& fields) {
        QStringList out;
        for (const QString& field : fields)
            out << u'"' + QString(field).replace(u'"', u"\"\""_qs) + u'"';
        return out.join(u',');
    };
    // Summary rows carry the payment date (after a leading space) and the total. They are followed
    // by domestic and overseas totals fixed at 0, the details heading and the twelve column
    // captions.
    QStringList file{quoted({{}, {}, u"今回のお支払日"_qs, u' ' + head.value(2)}),
                     quoted({{}, {}, u"今回のお支払金額合計(￥)"_qs, head.value(3)}),
                     quoted({{}, {}, u"うち国内ご利用金額合計(￥)"_qs, u"0"_qs}),
                     quoted({{}, {}, u"うち海外ご利用金額合計(￥)"_qs, u"0"_qs}),
                     quoted({u"【ご利用明細】"_qs}),
                     quoted({u"ご利用者"_qs, u"カテゴリ"_qs, u"ご利用日"_qs, u"ご利用先など"_qs,
                             u"ご利用金額(￥)"_qs, u"支払区分"_qs, u"今回回数"_qs, u"訂正サイン"_qs,
                             u"お支払い金額(￥)"_qs, u"国内／海外"_qs, u"摘要"_qs, u"備考"_qs})};
    for (const QString& record : records.mid(1)) {
        // Fields past the twelfth are dropped and missing ones padded with empty strings, so every
        // detail row has the twelve cells the captions name.
        QStringList fields = record.split(u'\x1f').mid(0, 12);
        while (fields.size() < 12)
            fields << QString();
        file << quoted(fields);
    }
    // A UTF-8 byte order mark, then CRLF-separated rows, with a CRLF after the last one too.
    return "\xEF\xBB\xBF" + file.join(u"\r\n"_qs).toUtf8() + "\r\n";
}

bool isDate(QByteArrayView text, char separator) {
    // With a separator the date must be YYYY-MM-DD, 10 characters with the separator at 4 and 7;
    // without one it must be YYYYMMDD, 8 digits.
    const qsizetype size = separator ? 10 : 8;
    if (text.size() != size)
        return false;
    for (qsizetype at = 0; at < size; ++at) {
        const bool dash = separator && (at == 4 || at == 7);
        if (dash ? text[at] != separator : (text[at] < '0' || text[at] > '9'))
            return false;
    }
    return true;
}

QByteArray dateText(int date, char separator) {
    // Builds dates from their integer form: 20250127 becomes "2025-01-27" with '-' and stays
    // "20250127" with 0.
    QByteArray text = QByteArray::number(date);
    if (separator)
        text = text.left(4) + separator + text.mid(4, 2) + separator + text.right(2);
    return text;
}

// "-?digits" and nothing else: the number.
qint64 amountOf(QByteArrayView text) {
    // One optional leading minus, then at least one digit: "-" traps, while "-12" gives -12.
    // toLongLong also fails, and so traps, on a value beyond qint64.
    const qsizetype digits = text.startsWith('-') ? 1 : 0;
    check(text.size() > digits);
    for (const char c : text.sliced(digits))
        check(c >= '0' && c <= '9');
    bool read = false;
    const qint64 amount = QByteArray(text.data(), text.size()).toLongLong(&read);
    check(read);
    return amount;
}

// The account as hledger reads a posting: up to two blanks (any of Unicode's) or a tab, each
// of its other blanks read as a space.
QString journalAccount(const QString& posting) {
    qsizetype end = 0;
    // Stops at the first tab, or at the first blank that another blank follows. So "Food x  100
    // JPY" reads "Food x", and a single blank stays inside the account.
    while (end < posting.size() && posting[end] != u'\t' &&
           !(posting[end].isSpace() && end + 1 < posting.size() && posting[end + 1].isSpace()))
        ++end;
    const QString account = posting.left(end);
    // Any blank left inside the account must be a plain U+0020, so the name read back can only
    // match the written one if no other kind of blank was written.
    for (const QChar c : account)
        check(!c.isSpace() || c == u' ');
    return account;
}

void readJournal(const QByteArrayList& lines, std::span<const ExportLine> exported,
                 const ExportAccounts& accounts) {
    // The first line must be exactly this header.
    check(lines.first() == "; Quillmark: JCB statements as an hledger / ledger journal");
    qsizetype at = 1;
    // Consumes one posting line. It must have a four-space indent and an account that matches the
    // written name, does not start with *, !, ( or [, and has no ';'. Four spaces, the amount and
    // " JPY" follow. sliced(4, size - 8) drops those four spaces and the " JPY", so "    -500 JPY"
    // yields "-500".
    const auto posting = [&](const QString& account, qint64 amount) {
        const QString text = QString::fromUtf8(lines.value(at++));
        check(text.startsWith(u"    "_qs));
        const QString rest = text.sliced(4);
        const QString read = journalAccount(rest);
        check(read == account && !QStringView(u"*!([").contains(read.front()) &&
              !read.contains(u';'));
        const QString after = rest.sliced(read.size());
        check(after.startsWith(u"    "_qs) && after.endsWith(u" JPY"_qs));
        check(amountOf(after.sliced(4, after.size() - 8).toUtf8()) == amount);
    };
    for (const ExportLine& line : exported) {
        // Each transaction is preceded by one empty line.
        check(lines.value(at++).isEmpty());
        const QByteArray& first = lines.value(at++);
        // The first ten bytes must be a dashed date equal to the exported line's date.
        check(first.size() >= 10 && isDate(first.first(10), '-') &&
              first.first(10) == dateText(line.date, '-'));
        // The line number appears in parentheses after " * ". No ';' is allowed anywhere in this
        // line.
        const QByteArray code = " * (" + QByteArray::number(line.line) + ") ";
        check(first.sliced(10).startsWith(code) && !first.contains(';'));
        // Consumes tag lines of the form "    ; name: value"; sliced(6) drops the indent and "; ".
        for (; lines.value(at).startsWith("    ; "); ++at) {
            const QByteArray tag = lines[at].sliced(6);
            const qsizetype colon = tag.indexOf(": ");
            static const QByteArrayList names{"qmid", "paydate",  "usedate",  "instalment",
                                              "user", "category", "nopayment"};
            // colon > 0 requires a non-empty name, and it must be one of the seven listed.
            check(colon > 0 && names.contains(tag.first(colon)));
            // A comma would end the tag's value.
            check(!tag.sliced(colon + 2).contains(','));
        }
        // The expense takes the amount and the card its negation, so each transaction balances.
        posting(accounts.expense, line.amount);
        posting(accounts.card, -line.amount);
    }
    // After the last transaction only the empty piece that follows the final newline may remain.
    check(at == lines.size() - 1);
}

// A Beancount string at text's start: where it ends, or -1.
qsizetype stringEnd(QByteArrayView text) {
    // A backslash skips the next character, so an escaped quote does not end the string. `"a\"b"
    // x` returns 6, and an unterminated string returns -1.
    if (!text.startsWith('"'))
        return -1;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return -1;
}

// Beancount's account grammar with the default names of its five roots.
bool isBeancountAccount(QByteArrayView name) {
    // The first part must be one of the five roots, with at least one more part after it. Each
    // later part is non-empty, starts with an uppercase letter or digit, and holds only letters,
    // digits and '-'. So "Assets:Card" passes, while "Assets" and "Assets:card" fail.
    const QByteArrayList parts = QByteArray(name.data(), name.size()).split(':');
    static const QByteArrayList roots{"Assets", "Liabilities", "Equity", "Income", "Expenses"};
    if (parts.size() < 2 || !roots.contains(parts.first()))
        return false;
    for (const QByteArray& part : parts.mid(1)) {
        if (part.isEmpty())
            return false;
        const auto first = static_cast<unsigned char>(part.front());
        if (!std::isupper(first) && !std::isdigit(first))
            return false;
        for (const char c : part) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
                return false;
        }
    }
    return true;
}

void readBeancount(const QByteArrayList& lines, std::span<const ExportLine> exported,
                   const ExportAccounts& accounts) {
    check(lines.first() == "; Quillmark: JCB statements for Beancount");
    qsizetype at = 1;
    // Both accounts opened on the first date, when there are lines.
    if (!exported.empty()) {
        // The opening date is the earliest line date, since exported lines need not be in date
        // order.
        int first = exported.front().date;
        for (const ExportLine& line : exported)
            first = std::min(first, line.date);
        check(lines.value(at++).isEmpty());
        // The card is opened first, then the expense account, each of which must itself fit the
        // grammar.
        for (const QString& account : {accounts.card, accounts.expense}) {
            check(isBeancountAccount(account.toUtf8()));
            check(lines.value(at++) == dateText(first, '-') + " open " + account.toUtf8() + " JPY");
        }
    }
    const auto posting = [&](const QString& account, qint64 amount) {
        // A posting has a two-space indent, the account, two spaces, the amount and " JPY".
        const QByteArray prefix = "  " + account.toUtf8() + "  ";
        const QByteArray& text = lines.value(at++);
        check(text.startsWith(prefix) && text.endsWith(" JPY"));
        check(amountOf(text.sliced(prefix.size(), text.size() - prefix.size() - 4)) == amount);
    };
    for (const ExportLine& line : exported) {
        check(lines.value(at++).isEmpty());
        const QByteArray& first = lines.value(at++);
        // The date and " * " take 13 bytes, which is why the payee is read from offset 13.
        check(first.startsWith(dateText(line.date, '-') + " * "));
        const QByteArrayView payee = QByteArrayView(first).sliced(13);
        const qsizetype end = stringEnd(payee);
        // The payee string must be followed by exactly one space and an empty string.
        check(end > 0 && payee.sliced(end) == " \"\"");
        const QByteArray expense = "  " + accounts.expense.toUtf8() + "  ";
        // Metadata lines run until the expense posting. Each is "key: " followed by one complete
        // string that fills the rest of the line.
        for (; lines.value(at).startsWith("  ") && !lines[at].startsWith(expense); ++at) {
            const QByteArrayView meta = QByteArrayView(lines[at]).sliced(2);
            const qsizetype colon = meta.indexOf(": ");
            check(colon > 0 && stringEnd(meta.sliced(colon + 2)) == meta.size() - colon - 2);
        }
        posting(accounts.expense, line.amount);
        posting(accounts.card, -line.amount);
    }
    check(at == lines.size() - 1);
}

// An SGML element's text: no markup, each "&" one of the three entities; decoded.
QString sgmlText(QByteArrayView text) {
    // Raw angle brackets are refused outright; only entities may stand for them.
    check(!text.contains('<') && !text.contains('>'));
    QByteArray decoded(text.data(), text.size());
    // Each '&' must start &amp;, &lt; or &gt; and is replaced by its character. The search resumes
    // just past the replaced character, so "&amp;lt;" decodes once to "&lt;" and is not decoded
    // again.
    for (qsizetype at = decoded.indexOf('&'); at >= 0; at = decoded.indexOf('&', at + 1)) {
        const QByteArrayView rest = QByteArrayView(decoded).sliced(at);
        const char* entity = rest.startsWith("&amp;")  ? "&"
                             : rest.startsWith("&lt;") ? "<"
                             : rest.startsWith("&gt;") ? ">"
                                                       : nullptr;
        check(entity != nullptr);
        // rest.indexOf(';') + 1 is the entity's length, the part replaced.
        decoded.replace(at, rest.indexOf(';') + 1, entity);
    }
    return QString::fromUtf8(decoded);
}

void readOfx(const QByteArrayList& lines, std::span<const ExportLine> exported,
             const ExportAccounts& accounts) {
    qsizetype at = 0;
    // Header lines run up to the first empty line; each must hold a ':' and none may be a tag.
    for (; !lines.value(at).isEmpty(); ++at)
        check(lines[at].contains(':') && !lines[at].startsWith('<'));
    // These tags open aggregates that carry no value and are closed by a matching end tag. Any
    // other tag is an element with its text on the same line.
    static const QByteArrayList aggregates{"OFX",      "SIGNONMSGSRSV1",     "SONRS",
                                           "STATUS",   "CREDITCARDMSGSRSV1", "CCSTMTTRNRS",
                                           "CCSTMTRS", "CCACCTFROM",         "BANKTRANLIST",
                                           "STMTTRN",  "LEDGERBAL"};
    QByteArrayList open;
    size_t transaction = 0;
    // ++at skips the empty line after the header, and the loop stops before the final empty piece.
    for (++at; at < lines.size() - 1; ++at) {
        const QByteArray& line = lines[at];
        check(line.startsWith('<') && line.contains('>'));
        const qsizetype close = line.indexOf('>');
        const QByteArray tag = line.sliced(1, close - 1);
        const QByteArrayView value = QByteArrayView(line).sliced(close + 1);
        if (tag.startsWith('/')) {
            // An end tag must carry no value and close the innermost open aggregate.
            check(value.isEmpty() && !open.isEmpty() && open.takeLast() == tag.sliced(1));
            continue;
        }
        if (aggregates.contains(tag)) {
            check(value.isEmpty());
            open << tag;
            if (tag == "STMTTRN")
                check(transaction++ < exported.size());
            continue;
        }
        const QString text = sgmlText(value);
        // Only NAME may be empty.
        check(!text.isEmpty() || tag == "NAME");
        const ExportLine* current =
            open.value(open.size() - 1) == "STMTTRN" ? &exported[transaction - 1] : nullptr;
        if (tag == "NAME")
            check(text.toUcs4().size() <= 32 && text.toUtf8().size() <= 96);
        else if (tag == "MEMO")
            check(text.toUcs4().size() <= 255 && text.toUtf8().size() <= 390);
        else if (tag == "ACCTID")
            check(text == accounts.card);
        else if (tag == "TRNAMT")
            check(current && amountOf(value) == -current->amount);
        else if (tag == "DTPOSTED")
            check(current && value == dateText(current->date, 0) + "000000");
        else if (tag.startsWith("DT"))
            check(value.endsWith("000000") && isDate(value.chopped(6), 0));
    }
    // Every aggregate must be closed, and each exported line must have had exactly one STMTTRN.
    check(open.isEmpty() && transaction == exported.size());
    check(at == lines.size() - 1 && lines[at].isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ExportAccounts asked;
    std::vector<StoredStatement> stored;
    stored.push_back({{u"/fuzz/202501meisai.csv"_qs,
                       readStatement(statementOf(input, asked), u"202501meisai.csv"_qs)},
                      QByteArray(32, '\x5a')});
    // Inputs that do not load as a statement are skipped rather than treated as failures.
    if (!stored.front().statement.loaded())
        return 0;
    StoredExport statements = exportStatementsOf(std::move(stored));
    // Statements with a refused line are not exported and are skipped as well.
    if (refusedLine(statements.statements))
        return 0;
    // The same exported lines are the reference for all three readers.
    const std::vector<ExportLine> exported = exportLines(statements.statements);
    for (const ExportFormat format :
         {ExportFormat::hledger, ExportFormat::beancount, ExportFormat::ofx}) {
        // Each name the format takes is written, the default instead of one it refuses.
        ExportAccounts accounts;
        // The asked card name is tried alongside the default expense, and the expense is then
        // tried alongside whichever card was chosen. So a refused card keeps its default while the
        // asked expense is still tried.
        if (!refusedAccountName(format, {asked.card, accounts.expense}))
            accounts.card = asked.card;
        if (!refusedAccountName(format, {accounts.card, asked.expense}))
            accounts.expense = asked.expense;
        QByteArray file;
        // Each piece is appended and true is returned so writing continues; the whole write must
        // succeed.
        check(writeExportDocument(format, statements.statements, accounts, nullptr,
                                  [&](QByteArrayView piece) {
                                      file += piece;
                                      return true;
                                  }));
        // Decoding and re-encoding must give back the same bytes, which holds only for valid
        // UTF-8. The file must also end in a newline.
        check(QString::fromUtf8(file).toUtf8() == file && file.endsWith('\n'));
        const QByteArrayList lines = file.split('\n');
        // One transaction a line of the file's, no text runs onto another.
        for (const QByteArray& line : lines) {
            // Lines are capped at 4095 bytes. Every byte must be at least 0x20, so no tab or
            // carriage return appears.
            check(line.size() <= 4095);
            for (const char c : line)
                check(static_cast<unsigned char>(c) >= 0x20);
        }
        // Each format's file goes to its own reader along with the accounts actually written.
        switch (format) {
        case ExportFormat::hledger:
            readJournal(lines, exported, accounts);
            break;
        case ExportFormat::beancount:
            readBeancount(lines, exported, accounts);
            break;
        case ExportFormat::ofx:
            readOfx(lines, exported, accounts);
            break;
        }
    }
    return 0;
}
