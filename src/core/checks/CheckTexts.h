/*
 * Fixed Japanese texts of the checks: reason templates that reasonOf fills with arg-style
 * placeholders, and the captions, buttons and tips of the checks tab.
 */
#pragma once

#include <QString>
#include <QStringList>

// The reasons the checks give, and the kinds' captions in the window.
namespace CheckTexts {

// Filled with the date, merchant, amount, count and months, in that order.
inline const QString repeated = QStringLiteral("%1 の %2（%3円）が%4回請求されています（%5）。");
// Merchant, first month, month count, then the latest monthly amount.
inline const QString recurring =
    QStringLiteral("%1 のお支払いが%2から%3か月続いています（最新は月%4円）。定期購読などの"
                   "続けているお支払いではありませんか。");
// Appended to the recurring reason, old price then new.
inline const QString priceChange = QStringLiteral("%1円から%2円に変わりました。");
inline const QString newMerchant =
    QStringLiteral("%1 は、それより前の%2か月の明細にない、初めてのご利用先です。");
// %4 is the multiple of the usual amount.
inline const QString largeThanUsual =
    QStringLiteral("%1 の %2円は、このご利用先のいつもの金額（%3円）の%4倍を超えています。");
// %3 is the months looked back, %5 the excess in tenths.
inline const QString largeThanAny = QStringLiteral(
    "%1 の %2円は、ここ%3か月のほかのどの明細（最大%4円）よりも%5割を超えて大きい金額"
    "です。");
// %1 is the fee word found.
inline const QString feeWord =
    QStringLiteral("「%1」の明細です。カード会社への手数料や利息などのお支払いです。");
// %1 is the year and month as "yyyy/mm".
inline const QString monthOnly =
    QStringLiteral("ご利用日が年月だけ（%1）の明細です。年会費などカード会社からの請求です。");
// Count of overseas lines, then their payment total.
inline const QString overseas =
    QStringLiteral("海外でのご利用が%1件、お支払い金額の合計%2円です。海外でのご利用には、円に換算"
                   "するときの海外事務手数料がかかります。");
// "2025年1月分": a statement by its payment month.
inline const QString statementMonth = QStringLiteral("%1年%2月分");
// A month with no "分", unlike statementMonth.
inline const QString month = QStringLiteral("%1年%2月");

inline const QString tab = QStringLiteral("点検");
// The tab with the number of open findings.
inline const QString tabWithCount = QStringLiteral("点検 (%1)");
inline const QString listName = QStringLiteral("点検で見つかったもの");
inline const QString scopeName = QStringLiteral("点検する明細");
// Three captions for the findings list's columns.
inline const QStringList captions = {QStringLiteral("内容"), QStringLiteral("金額"),
                                     QStringLiteral("明細")};
// "202501meisai 3行目", and " ほか 2 行" when the finding has more lines.
inline const QString lineAt = QStringLiteral("%1 %2行目");
// Appended after lineAt with the number of further lines.
inline const QString moreLines = QStringLiteral(" ほか %1 行");
inline const QString dismissButton = QStringLiteral("問題なし");
// The tip names the shortcut Ctrl+D.
inline const QString dismissTip =
    QStringLiteral("選んだものを確かめ済みにして、一覧から外します (Ctrl+D)");
inline const QString showLinesButton = QStringLiteral("明細を表示");
// The tip names Enter and double-click.
inline const QString showLinesTip =
    QStringLiteral("選んだものの明細をシートに選んで表示します (Enter、ダブルクリック)");
inline const QString nothingFound = QStringLiteral("見つかったものはありません");
inline const QString offline =
    QStringLiteral("点検はこのコンピューターの中だけで行い、明細をどこにも送りません。");
// Six captions, as many as the kinds reasonOf handles.
inline const QString kindCaptions[] = {
    QStringLiteral("二重の請求"),       QStringLiteral("続いているお支払い"),
    QStringLiteral("初めてのご利用先"), QStringLiteral("いつもより大きな金額"),
    QStringLiteral("手数料・利息"),     QStringLiteral("海外でのご利用"),
};

} // namespace CheckTexts
