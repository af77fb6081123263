#pragma once

#include <QString>

// Texts of the statement reader and of the sheets, exactly as the user sees them.
namespace ReaderTexts {
inline const QString notCsv = QStringLiteral("110.CSVファイルではありません");
inline const QString notCsvAtStart = QStringLiteral("120.CSVファイルではないので起動できません");
inline const QString duplicateStatement = QStringLiteral("210.既に読み込まれています");
inline const QString summaryLine1 = QStringLiteral("220.概要1行めの項目数が違います");
inline const QString summaryLine2 = QStringLiteral("230.概要2行めの項目数が違います");
inline const QString summaryLine3 = QStringLiteral("240.概要3行めの項目数が違います");
inline const QString summaryLine4 = QStringLiteral("250.概要4行めの項目数が違います");
inline const QString summaryLine5 = QStringLiteral("260.概要5行めの項目数が違います");
inline const QString summaryStage = QStringLiteral("280.CSVファイルの形式・内容が違います");
inline const QString headingEmpty = QStringLiteral("310.明細部の見出し項目数が空白です");
inline const QString headingCount = QStringLiteral("320.明細部の見出し項目数が違います");
inline const QString headingStage = QStringLiteral("340.CSVファイルの形式・内容が違います");
inline const QString recordCount = QStringLiteral("350.明細部レコードの項目数が違います");
inline const QString recordStage = QStringLiteral("CSVファイルの形式・内容が違います");
inline const QString dateForm = QStringLiteral("010.レコード行の取引日形式が違います");
inline const QString dateRange = QStringLiteral("020.レコード行の取引日が違います");
inline const QString dateLength = QStringLiteral("030.レコード行の取引日桁数が違います");
// The system's reason goes in the parentheses; the path follows on a line of its own.
inline const QString cannotOpen = QStringLiteral("ファイルを開けません（%1）");
inline const QString cannotRead = QStringLiteral("ファイルを読み込めません（%1）");
inline const QString notRegularFile = QStringLiteral("通常のファイルではありません");
inline const QString tooLarge = QStringLiteral("ファイルが大きすぎるため開けません（上限 %1 MiB）");
// Followed by the folder, as the name itself cannot be shown.
// The encoding found goes in the place.
inline const QString unmarkedUtf16 =
    QStringLiteral("文字コードが %1（バイト順マークなし）のため読めません");
inline const QString nameNotUtf8 =
    QStringLiteral("このフォルダーの中の名前が UTF-8 として正しくないため、ファイルを開けません");

inline const QString lineBreak = QStringLiteral("\r\n");

inline const QString allItemsCaption = QStringLiteral("全明細 (%1)");
inline const QString designAllItemsCaption = QStringLiteral("全明細");
inline const QString totalsPanel = QStringLiteral("利用金額 (%1) %2  支払金額 (%3) %4");
inline const QString newSheetTotals = QStringLiteral("利用金額 (0)  支払金額 (0)");
inline const QString designSheetCaption = QStringLiteral("ファイル名");
inline const QString printViewCaption = QStringLiteral("印刷用表示");
inline const QString countSuffix = QStringLiteral(" (%1)");
inline const QString notLocalFile = QStringLiteral("ローカルのファイルではないので開けません");
inline const QString alreadyOpen = QStringLiteral("既に読込まれています");
inline const QString batchStatus = QStringLiteral("%1 .. %2 , %3 files");
// After the status text, with the names of the files a spreadsheet program saved again.
inline const QString samePayDateOpen = QStringLiteral("同じお支払日の明細が既に開かれています: %1");
inline const QString replaceOffer =
    QStringLiteral("お支払日 %1 の明細が既に開かれているため、このファイルは開きませんでした。"
                   "訂正された明細なら、開いている明細をこのファイルで置き換えられます"
                   "（変わらない明細のチェックはそのまま残ります）。");
inline const QString replaceButton = QStringLiteral("このファイルで置き換える(&R)");
inline const QString resavedNote = QStringLiteral("表計算ソフトで保存し直されたファイルです: %1");
} // namespace ReaderTexts
