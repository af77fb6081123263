#include "core/statement/StatementText.h"

#include "core/statement/Cp932Table.h"
#include "core/statement/RecordLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using LineSpans = std::vector<std::pair<qsizetype, qsizetype>>;

enum class Step { Character, End };

// Code page 932 through the table.
struct Cp932Source {
    const unsigned char* p;
    const unsigned char* end;
    const Cp932Table& table;

    // Copies eight printable ASCII characters at once, which need no normalising; false when the
    // next eight bytes are not all such.
    Q_ALWAYS_INLINE bool copyPlainRun(QChar*& out) {
        if (end - p < 8)
            return false;
        quint64 bytes;
        std::memcpy(&bytes, p, 8);
        constexpr quint64 ones = 0x0101010101010101ULL;
        constexpr quint64 highs = 0x8080808080808080ULL;
        // A byte below "!" (blank, control, break) or above "~" (DEL, high half).
        const quint64 below = (bytes - ones * 0x21) & ~bytes & highs;
        const quint64 above = ((bytes + ones) | bytes) & highs;
        if ((below | above) != 0)
            return false;
#ifdef __SSE2__
        const __m128i narrow = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_unpacklo_epi8(narrow, _mm_setzero_si128()));
#else
        for (int i = 0; i < 8; ++i)
            out[i] = QChar(char16_t(p[i]));
#endif
        p += 8;
        out += 8;
        return true;
    }

    Q_ALWAYS_INLINE Step next(char16_t& c) {
        if (p == end)
            return Step::End;
        const unsigned char byte = *p;
        if (!Cp932Table::isLead(byte)) {
            c = table.single(byte);
            ++p;
        } else if (p + 1 < end && Cp932Table::isTrail(p[1])) {
            c = table.pair(byte, p[1]);
            p += 2;
        } else {
            // A lead byte without its second byte: what follows is read on its own, so a comma
            // or a quote after it keeps its meaning.
            c = Cp932Table::unmapped;
            ++p;
        }
        return Step::Character;
    }
};

struct TextSource {
    const QChar* p;
    const QChar* end;

    static bool copyPlainRun(QChar*&) { return false; }

    Q_ALWAYS_INLINE Step next(char16_t& c) {
        if (p == end)
            return Step::End;
        c = (p++)->unicode();
        return Step::Character;
    }
};

// Normalises the text as its characters arrive and cuts it into lines: ideographic spaces become
// spaces and the second space of each pair goes, in one pass from the left; the breaks are cut
// out and each line's place is noted. Writes at begin, never ahead of the character being read.
// Returns the length written.
template <typename Source> qsizetype normaliseInto(Source source, QChar* begin, LineSpans& lines) {
    QChar* out = begin;
    qsizetype lineStart = 0;
    bool openSpace = false;
    bool afterCr = false;
    char16_t c = 0;
    for (;;) {
        if (source.copyPlainRun(out)) {
            openSpace = false;
            afterCr = false;
            continue;
        }
        if (source.next(c) == Step::End)
            break;
        if (c > u' ' && c != u'\u3000') {
            openSpace = false;
            afterCr = false;
            *out++ = QChar(c);
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            const bool secondHalf = c == u'\n' && afterCr;
            afterCr = c == u'\r';
            openSpace = false;
            if (!secondHalf) {
                lines.emplace_back(lineStart, (out - begin) - lineStart);
                lineStart = out - begin;
            }
            continue;
        }
        afterCr = false;
        if (c == u' ' || c == u'\u3000') {
            openSpace = !openSpace;
            if (!openSpace)
                continue;
            c = u' ';
        } else {
            openSpace = false;
        }
        *out++ = QChar(c);
    }
    // A break at the very end makes no empty last line.
    if (out - begin > lineStart)
        lines.emplace_back(lineStart, (out - begin) - lineStart);
    return out - begin;
}

} // namespace

QString StatementLines::decode(QByteArrayView bytes, bool utf8) {
    if (utf8)
        return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Cp932Source source{data, data + bytes.size(), Cp932Table::instance()};
    QChar* out = text.data();
    char16_t c = 0;
    while (source.next(c) == Step::Character)
        *out++ = QChar(c);
    text.truncate(out - text.constData());
    return text;
}

void StatementLines::read(QByteArrayView bytes, bool utf8) {
    m_lines.clear();
    m_spans.clear();
    m_carried = std::exchange(m_heldBack, std::nullopt);
    if (utf8) {
        m_text = QString::fromUtf8(bytes);
        QChar* data = m_text.data();
        takeLines(normaliseInto(TextSource{data, data + m_text.size()}, data, m_spans));
        return;
    }
    // Never more characters than bytes.
    m_text.resize(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    takeLines(normaliseInto(Cp932Source{data, data + bytes.size(), Cp932Table::instance()},
                            m_text.data(), m_spans));
}

void StatementLines::takeLines(qsizetype length) {
    m_text.truncate(length);
    const QStringView all(m_text);
    m_lines.reserve(m_spans.size() + 1);
    if (m_carried)
        m_lines.push_back(*m_carried);
    for (const auto& [start, size] : m_spans)
        m_lines.push_back(all.sliced(start, size));
}

void StatementLines::reassemble(bool more) {
    const size_t n = m_lines.size();
    const auto joins = [&](size_t i) {
        return i + 1 < n && !m_lines[i].endsWith(u'"') && !m_lines[i + 1].startsWith(u'"');
    };
    // The joined lines' room first, so that no line is written twice and views stay put.
    qsizetype room = 0;
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i, ++kept) {
        if (joins(i)) {
            room += m_lines[i].size() + 2 + m_lines[i + 1].size();
            ++i;
        }
    }
    m_joinedText.resize(0);
    m_joinedText.reserve(room);
    std::vector<QStringView> joined;
    joined.reserve(kept);
    bool lastOpen = false;
    for (size_t i = 0; i < n; ++i) {
        const QStringView current = m_lines[i];
        if (joins(i)) {
            const qsizetype start = m_joinedText.size();
            m_joinedText.append(current).append(u"\r\n").append(m_lines[i + 1]);
            joined.push_back(QStringView(m_joinedText).sliced(start));
            lastOpen = false;
            ++i;
        } else {
            joined.push_back(current);
            lastOpen = !current.endsWith(u'"');
        }
    }
    if (more && lastOpen) {
        m_heldBack = joined.back().toString();
        joined.pop_back();
    }
    m_lines = std::move(joined);
}

qsizetype nextPieceCut(QByteArrayView bytes, qsizetype from) {
    qsizetype feed = std::max<qsizetype>(from - 1, 0);
    for (;;) {
        feed = bytes.indexOf('\n', feed);
        if (feed < 0 || feed + 1 >= bytes.size())
            return bytes.size();
        if (bytes[feed + 1] == '"')
            return feed + 1;
        ++feed;
    }
}

qsizetype nextLineEnd(QByteArrayView bytes, qsizetype from) {
    for (qsizetype i = std::max<qsizetype>(from, 1); i < bytes.size(); ++i) {
        const char before = bytes[i - 1];
        if (before == '\n' || (before == '\r' && bytes[i] != '\n'))
            return i;
    }
    return bytes.size();
}

qsizetype maxRecordCount(QByteArrayView bytes) {
    // Line feeds, and carriage returns without a line feed after them; and commas.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype lines = 1;
    qsizetype commas = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time, with the byte after each in view.
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i comma = _mm_set1_epi8(',');
    for (; i + 17 <= n; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        const auto feeds = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, feed)));
        const auto returns = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, carriageReturn)));
        const auto feedsAfter = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(next, feed)));
        commas += std::popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, comma))));
        // Breaks are rare: most masks are empty.
        if (const unsigned breaks = feeds | (returns & ~feedsAfter))
            lines += std::popcount(breaks);
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == '\n' || (p[i] == '\r' && (i + 1 == n || p[i + 1] != '\n')))
            ++lines;
        commas += p[i] == ',';
    }
    return std::min(lines, commas / (DetailColumns::count - 1));
}
