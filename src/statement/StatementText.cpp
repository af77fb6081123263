/*
 * Turns the bytes of a statement file into normalised text lines. Bytes with a UTF-8 byte-order
 * mark, or valid UTF-8 with non-ASCII bytes, are decoded as UTF-8. Anything else is decoded as
 * code page 932 through Cp932Table straight into the result while it is normalised; when any byte
 * is unmapped, the text is decoded again with Qt's converter. normaliseInto cuts the text into
 * line spans that takeLines turns into views of m_text, and reassemble joins neighbouring lines
 * that belong together.
 */
#include "statement/StatementText.h"

#include "statement/Cp932Table.h"

#include <QStringDecoder>

namespace {

// Rejects overlong forms, surrogates, code points above U+10FFFF and truncated sequences. Example:
// E3 81 82 gives 0x3042 and is valid; E0 80 80 gives 0 < 0x800 and is rejected. hasNonAscii is set
// at the first byte of 0x80 or more, even when the bytes then fail.
bool isValidUtf8(QByteArrayView bytes, bool& hasNonAscii) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    hasNonAscii = false;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        hasNonAscii = true;
        int extra = 0;
        unsigned minimum = 0;
        unsigned code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, code = c & 0x1F, minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, code = c & 0x0F, minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, code = c & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // The lead byte needs extra continuation bytes after it; a 3-byte lead with only two bytes
        // left fails here.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

using LineSpans = std::vector<std::pair<qsizetype, qsizetype>>;

enum class Step { Character, End, Unmapped };

// Code page 932 through the table; Unmapped when a byte needs the full converter.
struct Cp932Source {
    const unsigned char* p;
    const unsigned char* end;
    const Cp932Table& table;

    // A lead byte has 0 as its single value, so it falls through to the pair lookup. An unmapped
    // byte, a lead byte that ends the data, or a NUL byte (stored as 0) returns Unmapped.
    Q_ALWAYS_INLINE Step next(char16_t& c) {
        if (p == end)
            return Step::End;
        const unsigned char byte = *p;
        if ((c = table.single(byte)) != 0) {
            ++p;
            return Step::Character;
        }
        if (Cp932Table::isLead(byte) && p + 1 < end && (c = table.pair(byte, p[1])) != 0) {
            p += 2;
            return Step::Character;
        }
        return Step::Unmapped;
    }
};

struct TextSource {
    const QChar* p;
    const QChar* end;

    Q_ALWAYS_INLINE Step next(char16_t& c) {
        if (p == end)
            return Step::End;
        c = (p++)->unicode();
        return Step::Character;
    }
};

// Normalises the text as its characters arrive: ideographic spaces become spaces and the second
// space of each pair goes, in one pass from the left. With lines given, the breaks are cut out
// and each line's place is noted; without, the breaks stay in the text. Writes at begin, never
// ahead of the character being read. Returns the length written, or -1 when unmapped.
template <typename Source> qsizetype normaliseInto(Source source, QChar* begin, LineSpans* lines) {
    QChar* out = begin;
    qsizetype lineStart = 0;
    bool openSpace = false;
    bool afterCr = false;
    char16_t c = 0;
    for (;;) {
        const Step step = source.next(c);
        if (step == Step::Unmapped)
            return -1;
        if (step == Step::End)
            break;
        if (c > u' ' && c != u'\u3000') {
            openSpace = false;
            afterCr = false;
            *out++ = QChar(c);
            continue;
        }
        // CR LF counts as one break; a lone CR or LF is a break too. Example: a CR LF CR LF b
        // gives the lines "a", "" and "b".
        if (c == u'\r' || c == u'\n') {
            const bool secondHalf = c == u'\n' && afterCr;
            afterCr = c == u'\r';
            openSpace = false;
            if (!lines) {
                *out++ = QChar(c);
            } else if (!secondHalf) {
                lines->emplace_back(lineStart, (out - begin) - lineStart);
                lineStart = out - begin;
            }
            continue;
        }
        afterCr = false;
        if (c == u' ' || c == u'\u3000') {
            // Spaces and ideographic spaces count alike and alternate kept and dropped. Example:
            // a, three spaces, b becomes a, two spaces, b. A break or any other character resets
            // the run.
            openSpace = !openSpace;
            if (!openSpace)
                continue;
            c = u' ';
        } else {
            // Tabs and other control characters are kept, and they end a run of spaces.
            openSpace = false;
        }
        *out++ = QChar(c);
    }
    // A break at the very end makes no empty last line.
    if (lines && out - begin > lineStart)
        lines->emplace_back(lineStart, (out - begin) - lineStart);
    return out - begin;
}

} // namespace

bool StatementLines::canDecodeCodePage932() {
    return QStringDecoder("windows-31j").isValid();
}

QString StatementLines::decode(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    bool hasNonAscii = false;
    const bool utf8 = isValidUtf8(bytes, hasNonAscii);
    // Pure ASCII reads the same in Latin-1.
    if (!hasNonAscii)
        return QString::fromLatin1(bytes);
    if (utf8)
        return QString::fromUtf8(bytes);
    QStringDecoder cp932("windows-31j", QStringDecoder::Flag::Stateless);
    return cp932.decode(bytes);
}

void StatementLines::normalise(QString& text) {
    QChar* data = text.data();
    // data() gives this string its own buffer, so writing in place changes no other copy.
    text.truncate(normaliseInto(TextSource{data, data + text.size()}, data, nullptr));
}

StatementLines StatementLines::fromBytes(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return fromText(QString::fromUtf8(bytes.sliced(3)));
    bool hasNonAscii = false;
    // Pure ASCII also takes the table route below.
    if (isValidUtf8(bytes, hasNonAscii) && hasNonAscii)
        return fromText(QString::fromUtf8(bytes));
    StatementLines result;
    // bytes.size() characters are enough, because each character written consumes at least one
    // byte.
    result.m_text = QString(bytes.size(), Qt::Uninitialized);
    LineSpans lines;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype length = normaliseInto(
        Cp932Source{data, data + bytes.size(), Cp932Table::instance()}, result.m_text.data(), &lines);
    if (length < 0)
        return fromText(decode(bytes));
    result.takeLines(length, lines);
    return result;
}

StatementLines StatementLines::fromText(QString text) {
    StatementLines result;
    result.m_text = std::move(text);
    QChar* data = result.m_text.data();
    LineSpans lines;
    const qsizetype length =
        normaliseInto(TextSource{data, data + result.m_text.size()}, data, &lines);
    result.takeLines(length, lines);
    return result;
}

// The lines are views into m_text, so m_text must not change after this.
void StatementLines::takeLines(qsizetype length, const LineSpans& spans) {
    m_text.truncate(length);
    const QStringView all(m_text);
    m_lines.reserve(spans.size());
    for (const auto& [start, size] : spans)
        m_lines.push_back(all.sliced(start, size));
}

// A line that doesn't end with a quote is joined to the next line when that one doesn't start with
// a quote, with CR LF put back between them. Example: "a","b and c" become "a","b CR LF c". At
// most two lines join at a time, since the second is skipped. m_joined owns the joined texts that
// the views point into.
void StatementLines::reassemble() {
    std::vector<QStringView> joined;
    joined.reserve(m_lines.size());
    const size_t n = m_lines.size();
    for (size_t i = 0; i < n; ++i) {
        const QStringView current = m_lines[i];
        if (i + 1 < n && !current.endsWith(u'"') && !m_lines[i + 1].startsWith(u'"')) {
            QString line;
            line.reserve(current.size() + 2 + m_lines[i + 1].size());
            line.append(current).append(u"\r\n").append(m_lines[i + 1]);
            m_joined.push_back(std::move(line));
            joined.push_back(m_joined.back());
            ++i;
        } else {
            joined.push_back(current);
        }
    }
    m_lines = std::move(joined);
}
