#pragma once

#include <QString>

// Code page 932 as Windows decodes it. The double-byte characters are a table compiled into the
// program (Cp932Pairs.cpp, made by tools/generate-cp932-table.cpp from Qt's converter).
// Decoding never fails: bytes without a character get Windows' stand-ins.
class Cp932Table {
public:
    static const Cp932Table& instance();

    // 0 for a lead byte, which needs the next byte.
    char16_t single(unsigned char byte) const { return m_single[byte]; }
    // The pair's character, or the stand-in when it has none.
    char16_t pair(unsigned char lead, unsigned char trail) const {
        const char16_t c = pairs[leadIndex(lead) * trailCount + trailIndex(trail)];
        return c != 0 ? c : unmapped;
    }
    static bool isLead(unsigned char byte) {
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    static bool isTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }
    // What stands for a pair, or a lead byte, without a character: "・", Windows' default.
    static constexpr char16_t unmapped = u'\u30FB';

    static constexpr int leadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
    static constexpr int trailCount = 0xFC - 0x40 + 1 - 1;
    static const char16_t pairs[leadCount * trailCount];

private:
    Cp932Table();
    static int leadIndex(unsigned char lead) {
        return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 0x1F;
    }
    static int trailIndex(unsigned char trail) {
        return trail < 0x7F ? trail - 0x40 : trail - 0x41;
    }

    char16_t m_single[256] = {};
};
