#pragma once

#include <QStringView>

// Characters of code 32 or lower, which statements and captions are trimmed of.
inline bool isTrimmedAway(QChar c) {
    return c.unicode() <= 32;
}

// The text without its leading and trailing characters of code 32 or lower.
inline QStringView trimmedText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedAway(text[begin]))
        ++begin;
    while (end > begin && isTrimmedAway(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}
