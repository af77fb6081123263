/*
 * Japanese strings shown on the analysis tab, kept as shared QString constants. The ones
 * containing %1, %2 or %3 are filled in with QString::arg, in the order their comments give.
 */
#pragma once

#include <QString>

// The analysis tab's own texts.
namespace AnalysisTexts {
inline const QString tab = QStringLiteral("分析");
inline const QString otherGroup = QStringLiteral("その他");
inline const QString searchPlaceholder = QStringLiteral("利用先・摘要を検索");
inline const QString payMonthCaption = QStringLiteral("お支払月");
// "2025年1月": a statement's payment month.
inline const QString payMonth = QStringLiteral("%1年%2月");
inline const QString exportFileName = QStringLiteral("利用明細の検索結果.csv");
// %1 and %2 go on separate lines, split by CR LF.
inline const QString exportFailed = QStringLiteral("CSVファイルを書き込めません\r\n%1\r\n%2");
inline const QString exportButton = QStringLiteral("CSVに書き出す...");
inline const QString monthlyTitle = QStringLiteral("月別のお支払い金額");
// The span's first and last month go into %1 and %2.
inline const QString monthlySpanTitle = QStringLiteral("月別のお支払い金額 (%1〜%2)");
inline const QString breakdownTitle = QStringLiteral("お支払い金額の内訳");
inline const QString domesticSeries = QStringLiteral("国内");
inline const QString overseasSeries = QStringLiteral("海外");
inline const QString averageSeries = QStringLiteral("平均 %1");
inline const QString payAmountSeries = QStringLiteral("お支払い金額");
// A breakdown bar's tooltip: the group's whole name, its amount and its number of lines.
inline const QString breakdownTip = QStringLiteral("%1\n%2円 (%3件)");
inline const QString activeScope = QStringLiteral("表示中の明細");
inline const QString allScope = QStringLiteral("読込んだ全明細");
inline const QString libraryScope = QStringLiteral("履歴の全明細");
inline const QString byMerchant = QStringLiteral("利用先");
inline const QString byCategory = QStringLiteral("カテゴリ");
inline const QString byUser = QStringLiteral("利用者");
} // namespace AnalysisTexts
