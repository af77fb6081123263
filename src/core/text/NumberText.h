#pragma once

#include <QString>
#include <QStringView>

// "#,0" written in place, for texts made by the hundred thousand.
class GroupedDigits {
public:
    explicit GroupedDigits(qint64 value);
    QStringView view() const { return QStringView(m_buffer + m_begin, 32 - m_begin); }
    operator QStringView() const { return view(); }

private:
    char16_t m_buffer[32];
    int m_begin = 32;
};

// "#,0": at least one digit, thousands grouped with commas, a leading "-" when negative.
QString groupedNumber(qint64 value);
