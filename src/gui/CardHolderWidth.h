#pragma once

#include <QFontMetrics>
#include <QString>

// The most a detail list's card holder column takes when fitted: eight characters and the fit's
// margins beside the tick box. A longer name is elided in its middle rather than pushing the
// amounts off the window.
inline int cardHolderColumnWidth(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QString(8, u'国')) + 36;
}
