/*
 * Parses an amount by hand and skips commas anywhere, so "1,2,3" is 123. One sign may follow the
 * leading commas; any other character, no digit at all, or a value beyond int's range gives 0.
 */
#include "core/text/AmountText.h"
#include "core/text/TrimmedText.h"

#include <limits>

int AmountToInt(QStringView text) {
    text = trimmedText(text);
    qsizetype begin = 0;
    const qsizetype end = text.size();

    // Thousands separators go first, so a sign may follow one.
    while (begin < end && text[begin] == u',')
        ++begin;
    bool negative = false;
    if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // Wide enough to hold the magnitude of the most negative value.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    bool anyDigit = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u',')
            continue;
        if (c < u'0' || c > u'9')
            return 0;
        magnitude = magnitude * 10 + (c - u'0');
        // Checked after each digit: "-2,147,483,648" passes the negative limit, which is one
        // larger, while "2,147,483,648" gives 0.
        if (magnitude > limit)
            return 0;
        anyDigit = true;
    }
    if (!anyDigit)
        return 0;
    return int(negative ? -magnitude : magnitude);
}
