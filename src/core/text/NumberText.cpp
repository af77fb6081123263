#include "core/text/NumberText.h"

QString groupedNumber(qint64 value) {
    // Unsigned so that the most negative value has a magnitude too.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    char16_t buffer[32];
    int pos = 32;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            buffer[--pos] = u',';
        buffer[--pos] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0)
        buffer[--pos] = u'-';
    return QString(reinterpret_cast<const QChar*>(buffer + pos), 32 - pos);
}
