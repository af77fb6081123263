#include "core/statement/SpreadsheetResave.h"

#include "core/statement/RecordLayout.h"

#include <utility>

namespace {

// Lines counted from 0: the payment date's, the three amounts', the first record's.
constexpr int payDateLine = 0;
constexpr int lastAmountLine = 3;
constexpr int firstRecordLine = 6;
constexpr int summaryValue = 3;

bool isBreak(char c) {
    return c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && uchar(text.front()) <= ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && uchar(text.back()) <= ' ')
        text.chop(1);
    return text;
}

// Digits from pos, at least one and at most most; their count, or 0.
qsizetype digitsAt(QByteArrayView text, qsizetype pos, qsizetype most) {
    qsizetype count = 0;
    while (pos + count < text.size() && isDigit(text[pos + count]) && count <= most)
        ++count;
    return count <= most ? count : 0;
}

// Walks the text as a spreadsheet program writes CSV: a quoted field may hold line breaks and
// doubled quotes. Calls field(line, index, content) for each field and lineEnd(lineBreak) after
// each line; notes whether a field that is not empty was left unquoted. False at the first field
// that only the card service's form has: one quoted without need, a quote in an unquoted field,
// or text after a closing quote.
template <typename Field, typename LineEnd>
bool walk(QByteArrayView text, bool& unquotedText, const Field& field, const LineEnd& lineEnd) {
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (int line = 0; pos < n; ++line) {
        // An empty line has no fields.
        for (int index = 0; !(index == 0 && isBreak(text[pos])); ++index) {
            if (pos < n && text[pos] == '"') {
                const qsizetype start = ++pos;
                bool needed = false;
                for (;;) {
                    const qsizetype quote = text.indexOf('"', pos);
                    if (quote < 0)
                        return false;
                    pos = quote + 1;
                    if (pos < n && text[pos] == '"') {
                        needed = true;
                        ++pos;
                        continue;
                    }
                    break;
                }
                const QByteArrayView content = text.sliced(start, pos - 1 - start);
                if (!needed && !content.contains(',') && !content.contains('\r') &&
                    !content.contains('\n'))
                    return false;
                field(line, index, content);
            } else {
                const qsizetype start = pos;
                while (pos < n && text[pos] != ',' && !isBreak(text[pos])) {
                    if (text[pos] == '"')
                        return false;
                    ++pos;
                }
                const QByteArrayView content = text.sliced(start, pos - start);
                unquotedText = unquotedText || !content.isEmpty();
                field(line, index, content);
            }
            if (pos < n && text[pos] == ',') {
                ++pos;
                continue;
            }
            if (pos < n && !isBreak(text[pos]))
                return false;
            break;
        }
        // CR LF, a lone CR or a lone LF.
        const qsizetype lineBreak = pos;
        if (pos < n && text[pos] == '\r')
            ++pos;
        if (pos < n && text[pos] == '\n')
            ++pos;
        lineEnd(text.sliced(lineBreak, pos - lineBreak));
    }
    return true;
}

// "2025/1/10" as "2025/01/10", "2024/1" as "2024/01"; any other text as it is.
void writeDate(QByteArrayView text, QByteArray& out) {
    const QByteArrayView date = trimmed(text);
    const qsizetype month = digitsAt(date, 5, 2);
    const qsizetype day = digitsAt(date, 6 + month, 2);
    const bool yearMonth = 5 + month == date.size();
    if (digitsAt(date, 0, 4) != 4 || date.size() < 6 || date[4] != '/' || month == 0 ||
        (!yearMonth && (date[5 + month] != '/' || day == 0 || 6 + month + day != date.size()))) {
        out += text;
        return;
    }
    out += date.first(5);
    if (month == 1)
        out += '0';
    out += date.sliced(5, month);
    if (yearMonth)
        return;
    out += '/';
    if (day == 1)
        out += '0';
    out += date.sliced(6 + month, day);
}

// "89770" as "89,770", "-1234" as "-1,234"; any other text as it is.
void writeAmount(QByteArrayView text, QByteArray& out) {
    const QByteArrayView amount = trimmed(text);
    const qsizetype sign = amount.startsWith('-') ? 1 : 0;
    const qsizetype digits = amount.size() - sign;
    if (digits == 0 || digitsAt(amount, sign, digits) != digits) {
        out += text;
        return;
    }
    out += amount.first(sign);
    for (qsizetype i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0)
            out += ',';
        out += amount[sign + i];
    }
}

// Writes a re-save's fields back in the card service's form. An empty field reads the same
// without its quotes, so a file of empty records keeps about its size; but a line that does not
// end with a quote is joined to a next one that does not begin with one, so a line's last field
// keeps its quotes.
struct CardFormWriter {
    QByteArray out;
    bool inLine = false;
    bool lastEmpty = false;

    void field(int line, int index, QByteArrayView content) {
        if (index > 0)
            out += ',';
        inLine = true;
        lastEmpty = content.isEmpty();
        if (content.isEmpty())
            return;
        out += '"';
        const bool record = line >= firstRecordLine;
        if ((line == payDateLine && index == summaryValue) ||
            (record && index == DetailColumns::date))
            writeDate(content, out);
        else if ((line > payDateLine && line <= lastAmountLine && index == summaryValue) ||
                 (record &&
                  (index == DetailColumns::useAmount || index == DetailColumns::payAmount)))
            writeAmount(content, out);
        else
            out += content; // doubled quotes stay doubled
        out += '"';
    }

    void lineEnd(QByteArrayView lineBreak) {
        if (inLine && lastEmpty)
            out += "\"\"";
        inLine = lastEmpty = false;
        out += lineBreak;
    }
};

} // namespace

std::optional<QByteArray> cardServiceForm(QByteArrayView text) {
    // Most files are in the card service's form, which the first quoted label tells at once.
    bool unquotedText = false;
    if (!walk(
            text, unquotedText, [](int, int, QByteArrayView) {}, [](QByteArrayView) {}) ||
        !unquotedText)
        return std::nullopt;
    CardFormWriter writer;
    // Quotes around each field, and the separators and zeros given back.
    writer.out.reserve(text.size() + text.size() / 2 + 64);
    walk(
        text, unquotedText,
        [&](int line, int index, QByteArrayView content) { writer.field(line, index, content); },
        [&](QByteArrayView lineBreak) { writer.lineEnd(lineBreak); });
    return std::move(writer.out);
}
