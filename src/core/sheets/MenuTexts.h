/*
 * The captions of the shared context menu's items. Each is an inline variable, so every file that
 * includes this one shares a single QString for each caption.
 */
#pragma once

#include <QString>

namespace MenuTexts {
inline const QString loadCsv = QStringLiteral("CSV読込み");
inline const QString widthAdjust = QStringLiteral("⇔列幅調整");
inline const QString toTop = QStringLiteral("↑ 先頭へ");
inline const QString toBottom = QStringLiteral("↓ 末尾へ");
inline const QString monthList = QStringLiteral("月別一覧表示");
inline const QString monthDetails = QStringLiteral("当月明細表示");
inline const QString selectColumns = QStringLiteral("印刷列選択");
inline const QString calculator = QStringLiteral("電卓を起動");
inline const QString sourceCsv = QStringLiteral("元CSV表示");
inline const QString removeItem = QStringLiteral("一覧から削除");
} // namespace MenuTexts
