#pragma once

#include <QByteArrayView>
#include <QString>

// Code page 932 decoded through a table filled once from Qt's own converter, so the mapping is
// the system's while decoding runs at memory speed.
class Cp932Table {
public:
    static const Cp932Table& instance();

    // 0 when the byte is the lead byte of a pair or maps to no character of its own.
    char16_t single(unsigned char byte) const { return m_single[byte]; }
    // 0 when the pair maps to no character.
    char16_t pair(unsigned char lead, unsigned char trail) const {
        return m_pairs[size_t(lead) * 256 + trail];
    }
    static bool isLead(unsigned char byte) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }

private:
    Cp932Table();
    char16_t m_single[256] = {};
    char16_t m_pairs[256 * 256] = {};
};
