#include "core/help/UkraineTime.h"

#include "core/help/HelpTexts.h"

#include <QLocale>

namespace {

// The last Sunday of a month at a time of day, on the same clock as the year given.
QDateTime lastSundayOf(int year, int month, QTime time) {
    QDate day(year, month, QDate(year, month, 1).daysInMonth());
    day = day.addDays(-(day.dayOfWeek() % 7));
    return QDateTime(day, time, Qt::UTC);
}

} // namespace

QString GetUkraineTimeText(const QDateTime& now) {
    // The UTC+2 wall clock, kept as a UTC time so that no time zone moves it again.
    QDateTime standard = now.toUTC().addSecs(2 * 3600);
    const int year = standard.date().year();
    const QDateTime start = lastSundayOf(year, 3, QTime(3, 0));
    const QDateTime end = lastSundayOf(year, 10, QTime(4, 0));
    const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);
    const auto format = [&](const QDateTime& time) {
        return ukrainian.toString(time, QStringLiteral("d MMMM yyyy dddd hh:mm"));
    };
    if (start < standard && standard < end)
        return HelpTexts::peaceSummer + format(standard.addSecs(3600)) + HelpTexts::ukraineSummer;
    return HelpTexts::peace + format(standard) + HelpTexts::ukraineStandard;
}
