#include "statement/StatementText.h"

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
    QChar* out = text.data();
    const QChar* in = out;
    const QChar* end = in + text.size();
    auto spaceOf = [](QChar c) { return c == u'\u3000' ? QChar(u' ') : c; };
    while (in < end) {
        const QChar c = spaceOf(*in);
        if (c == u' ' && in + 1 < end && spaceOf(in[1]) == u' ') {
            *out++ = c;
            in += 2;
        } else {
            *out++ = c;
            ++in;
        }
    }
    text.truncate(out - text.constData());
}

StatementLines StatementLines::fromBytes(QByteArrayView bytes) {
    return fromText(decode(bytes));
}

StatementLines StatementLines::fromText(QString text) {
    StatementLines result;
    normalise(text);
    result.m_text = std::move(text);
    const QStringView all(result.m_text);
    const qsizetype n = all.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        result.m_lines.push_back(all.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        result.m_lines.push_back(all.sliced(start));
    return result;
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
