#include "core/statement/Cp932Table.h"

#include <QStringDecoder>

const Cp932Table& Cp932Table::instance() {
    static const Cp932Table table;
    return table;
}

Cp932Table::Cp932Table() {
    // The single bytes: ASCII as it is (Qt's converter swaps a few control codes, Windows does
    // not), half-width katakana, and Windows' private-use stand-ins for the bytes left over.
    for (int byte = 0; byte < 0x80; ++byte)
        m_single[byte] = char16_t(byte);
    m_single[0x80] = u'\u0080';
    m_single[0xA0] = u'\uF8F0';
    for (int byte = 0xA1; byte <= 0xDF; ++byte)
        m_single[byte] = char16_t(0xFF61 + byte - 0xA1);
    m_single[0xFD] = u'\uF8F1';
    m_single[0xFE] = u'\uF8F2';
    m_single[0xFF] = u'\uF8F3';

    // Every pair, each followed by a line feed, decoded in one call: a line feed is never a
    // trail byte, so the output splits back into one piece per pair.
    QByteArray probe;
    probe.reserve(60 * 189 * 3);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (isTrail(uchar(trail)))
                probe.append(char(lead)).append(char(trail)).append('\n');
        }
    }
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(probe);
    const QStringView all(decoded);
    qsizetype from = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrail(uchar(trail)))
                continue;
            qsizetype to = all.indexOf(u'\n', from);
            if (to < 0)
                to = all.size();
            const QStringView piece = all.sliced(from, to - from);
            from = std::min(to + 1, all.size());
            // The converter marks a pair without a character with U+FFFD or U+001A.
            const bool character =
                piece.size() == 1 && piece[0] != u'\uFFFD' && piece[0] != u'\u001A';
            m_pairs[size_t(lead) * 256 + size_t(trail)] = character ? piece[0].unicode() : unmapped;
        }
    }
}
