/*
 * The text dialog's close label and line count, with %1 standing for the number.
 */
#pragma once

#include <QString>

namespace TextDialogTexts {
inline const QString close = QStringLiteral("閉じる");
inline const QString lineCount = QStringLiteral("%1 行");
} // namespace TextDialogTexts
