/*
 * Zero-padded, 24-hour, in the time's own zone without conversion.
 */
#include "core/text/ClockText.h"

QString clockText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy/MM/dd  HH:mm:ss"));
}
