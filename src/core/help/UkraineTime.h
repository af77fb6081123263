#pragma once

#include <QDateTime>
#include <QString>

// The two-line clock text of the version dialog: the time in Ukraine, on its standard clock
// (UTC+2) or, from the last Sunday of March 03:00 to the last Sunday of October 04:00 on that
// clock, in daylight-saving time.
QString GetUkraineTimeText(const QDateTime& now);
