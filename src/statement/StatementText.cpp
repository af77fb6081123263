#include "statement/StatementText.h"

#include "statement/Cp932Table.h"

#include <QStringDecoder>

namespace {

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

// Normalises the text and cuts it into lines as the characters arrive. Writes into a buffer
// at least as long as the input, never ahead of the character being read.
class LineCutter {
public:
    enum Breaks { DropBreaks, KeepBreaks };
    explicit LineCutter(QChar* out, Breaks breaks = DropBreaks)
        : m_begin(out), m_out(out), m_keepBreaks(breaks == KeepBreaks) {}

    void put(char16_t c) {
        if (c > u' ' && c != u'\u3000') {
            m_openSpace = false;
            m_afterCr = false;
            *m_out++ = QChar(c);
            return;
        }
        if (c == u'\r' || c == u'\n') {
            const bool secondHalf = c == u'\n' && m_afterCr;
            m_afterCr = c == u'\r';
            m_openSpace = false;
            if (m_keepBreaks)
                *m_out++ = QChar(c);
            else if (!secondHalf)
                endLine();
            return;
        }
        m_afterCr = false;
        if (c == u' ' || c == u'\u3000') {
            // One pass from the left: the second space of each pair goes.
            m_openSpace = !m_openSpace;
            if (!m_openSpace)
                return;
            c = u' ';
        } else {
            m_openSpace = false;
        }
        *m_out++ = QChar(c);
    }

    void finish() {
        if (m_out - m_begin > m_lineStart)
            endLine();
    }

    qsizetype length() const { return m_out - m_begin; }
    const std::vector<std::pair<qsizetype, qsizetype>>& lines() const { return m_lines; }

private:
    void endLine() {
        const qsizetype end = m_out - m_begin;
        m_lines.emplace_back(m_lineStart, end - m_lineStart);
        m_lineStart = end;
    }

    QChar* m_begin;
    QChar* m_out;
    qsizetype m_lineStart = 0;
    bool m_keepBreaks;
    bool m_openSpace = false;
    bool m_afterCr = false;
    std::vector<std::pair<qsizetype, qsizetype>> m_lines;
};

// Decodes code page 932 through the table; false when a byte needs the full converter.
bool decodeCp932Fast(QByteArrayView bytes, LineCutter& cutter) {
    const Cp932Table& table = Cp932Table::instance();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char byte = *p;
        char16_t c = table.single(byte);
        if (c != 0) {
            ++p;
        } else if (Cp932Table::isLead(byte) && p + 1 < end && (c = table.pair(byte, p[1])) != 0) {
            p += 2;
        } else {
            return false;
        }
        cutter.put(c);
    }
    return true;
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
    if (!hasNonAscii)
        return QString::fromLatin1(bytes);
    if (utf8)
        return QString::fromUtf8(bytes);
    QStringDecoder cp932("windows-31j", QStringDecoder::Flag::Stateless);
    return cp932.decode(bytes);
}

void StatementLines::normalise(QString& text) {
    QChar* data = text.data();
    LineCutter cutter(data, LineCutter::KeepBreaks);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        cutter.put(data[i].unicode());
    text.truncate(cutter.length());
}

StatementLines StatementLines::fromBytes(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return fromText(QString::fromUtf8(bytes.sliced(3)));
    bool hasNonAscii = false;
    if (isValidUtf8(bytes, hasNonAscii) && hasNonAscii)
        return fromText(QString::fromUtf8(bytes));
    StatementLines result;
    result.m_text = QString(bytes.size(), Qt::Uninitialized);
    LineCutter cutter(result.m_text.data());
    if (!decodeCp932Fast(bytes, cutter))
        return fromText(decode(bytes));
    cutter.finish();
    result.takeLines(cutter.length(), cutter.lines());
    return result;
}

StatementLines StatementLines::fromText(QString text) {
    StatementLines result;
    result.m_text = std::move(text);
    QChar* data = result.m_text.data();
    LineCutter cutter(data);
    const qsizetype n = result.m_text.size();
    for (qsizetype i = 0; i < n; ++i)
        cutter.put(data[i].unicode());
    cutter.finish();
    result.takeLines(cutter.length(), cutter.lines());
    return result;
}

void StatementLines::takeLines(qsizetype length,
                               const std::vector<std::pair<qsizetype, qsizetype>>& lines) {
    m_text.truncate(length);
    const QStringView all(m_text);
    m_lines.reserve(lines.size());
    for (const auto& [start, size] : lines)
        m_lines.push_back(all.sliced(start, size));
}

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
