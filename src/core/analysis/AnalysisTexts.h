#pragma once

#include <QString>

// The analysis tab's own texts.
namespace AnalysisTexts {
inline const QString tab = QStringLiteral("分析");
inline const QString otherGroup = QStringLiteral("その他");
inline const QString searchPlaceholder = QStringLiteral("利用先・摘要を検索");
inline const QString payMonthCaption = QStringLiteral("お支払月");
} // namespace AnalysisTexts
