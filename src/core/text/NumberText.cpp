#include "core/text/NumberText.h"

GroupedDigits::GroupedDigits(qint64 value) {
    // Unsigned so that the most negative value has a magnitude too.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            m_buffer[--m_begin] = u',';
        m_buffer[--m_begin] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        m_buffer[--m_begin] = u'-';
}

QString groupedNumber(qint64 value) {
    return GroupedDigits(value).view().toString();
}
