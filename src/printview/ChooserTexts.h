/*
 * Japanese captions for the column chooser; the %1 in two of them is filled in with arg.
 */
#pragma once

#include <QString>

namespace ChooserTexts {
inline const QString next = QStringLiteral("次へ");
inline const QString cancel = QStringLiteral("キャンセル");
inline const QString allColumns = QStringLiteral("全項目 (%1)");
inline const QString columnCount = QStringLiteral("%1 列");
} // namespace ChooserTexts
