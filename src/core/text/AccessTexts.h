#pragma once

#include <QString>

// What the keyboard and a screen reader are told of the window's controls: the keys of each
// command, named in its control's tooltip, and the names of controls that show no caption.
namespace AccessTexts {
inline const QString openFilesTip = QStringLiteral("CSVファイルを開く (Ctrl+O)");
inline const QString printTip = QStringLiteral("当月明細の印刷用ページを開く (Ctrl+P)");
// %1: the tab's number.
inline const QString mainTabTip = QStringLiteral("Alt+%1");
inline const QString helpTabTip = QStringLiteral("F1 または Alt+%1");
inline const QString sheetTabsTip = QStringLiteral("次のシート: Ctrl+PgDown または Ctrl+Tab\n"
                                                   "前のシート: Ctrl+PgUp または Ctrl+Shift+Tab\n"
                                                   "メニュー: Shift+F10 またはメニューキー");
inline const QString listMenuTip = QStringLiteral("メニュー: Shift+F10 またはメニューキー");
} // namespace AccessTexts
