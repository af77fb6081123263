#pragma once

#include <QString>

// Code page 932 as Windows decodes it, through a table whose double-byte characters come from
// Qt's own converter. Decoding never fails: bytes without a character get Windows' stand-ins.
class Cp932Table {
public:
    static const Cp932Table& instance();

    // 0 for a lead byte, which needs the next byte.
    char16_t single(unsigned char byte) const { return m_single[byte]; }
    // 0 when the pair is no character.
    char16_t pair(unsigned char lead, unsigned char trail) const {
        return m_pairs[size_t(lead) * 256 + trail];
    }
    static bool isLead(unsigned char byte) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    static bool isTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }
    // What stands for a pair, or a lead byte, without a character: "・", Windows' default.
    static constexpr char16_t unmapped = u'\u30FB';

private:
    Cp932Table();
    char16_t m_single[256] = {};
    char16_t m_pairs[256 * 256] = {};
};
