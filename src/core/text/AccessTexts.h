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
inline const QString mainTabsName = QStringLiteral("メインのタブ");
inline const QString sheetTabsName = QStringLiteral("明細シート");
inline const QString summaryListName = QStringLiteral("月別一覧");
inline const QString styleListName = QStringLiteral("表示スタイル");
inline const QString totalsName = QStringLiteral("チェックした明細の合計");
inline const QString searchResultsName = QStringLiteral("検索結果");

// "明細一覧 2025年1月" for the payment date "2025/01/10(金)"; without a date, "明細一覧".
inline QString detailListName(const QString& payDate) {
    const int year = payDate.left(4).toInt();
    const int month = payDate.mid(5, 2).toInt();
    if (year <= 0 || month <= 0)
        return QStringLiteral("明細一覧");
    return QStringLiteral("明細一覧 %1年%2月").arg(year).arg(month);
}
} // namespace AccessTexts
