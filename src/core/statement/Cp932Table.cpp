#include "core/statement/Cp932Table.h"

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
}
