#include "statement/Cp932Table.h"

#include <QStringDecoder>

namespace {

bool isRealCharacter(QStringView decoded) {
    // The converter marks bytes it cannot map with U+FFFD or the substitute control U+001A.
    return decoded.size() == 1 && decoded[0] != u'\uFFFD' && decoded[0] != u'\u001A';
}

} // namespace

const Cp932Table& Cp932Table::instance() {
    static const Cp932Table table;
    return table;
}

Cp932Table::Cp932Table() {
    // Every single byte and every pair, each followed by a line feed, decoded in one call: the
    // line feed can never be a trail byte, so the output splits back into one piece per input.
    QByteArray probe;
    probe.reserve(256 * 2 + 60 * 192 * 3);
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == '\n' || isLead(uchar(byte)))
            continue;
        probe.append(char(byte)).append('\n');
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            probe.append(char(lead)).append(char(trail)).append('\n');
    }
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(probe);
    const QStringView all(decoded);
    qsizetype from = 0;
    auto next = [&] {
        const qsizetype to = all.indexOf(u'\n', from);
        const QStringView piece = all.sliced(from, (to < 0 ? all.size() : to) - from);
        from = to < 0 ? all.size() : to + 1;
        return piece;
    };
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == '\n' || isLead(uchar(byte)))
            continue;
        const QStringView piece = next();
        if (byte == 0x1A || isRealCharacter(piece))
            m_single[byte] = piece.isEmpty() ? 0 : piece[0].unicode();
    }
    m_single[uchar('\n')] = u'\n';
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const QStringView piece = next();
            if (isRealCharacter(piece))
                m_pairs[size_t(lead) * 256 + size_t(trail)] = piece[0].unicode();
        }
    }
    // The NUL byte is a character of its own too; 0 in the table means "no mapping".
    m_single[0] = 0;
}
