#pragma once

#include <QDateTime>
#include <QString>

// The clock of the status bar: "yyyy/mm/dd  HH:NN:SS", two blanks between date and time.
QString clockText(const QDateTime& time);
