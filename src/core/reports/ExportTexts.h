#pragma once

#include <QString>
#include <QStringList>

// The window's texts of the export for accounting programs.
namespace ExportTexts {

inline const QString menuItem = QStringLiteral("書き出す...");
inline const QString everyMonthMenuItem = QStringLiteral("すべての月を書き出す...");
inline const QStringList filters = {
    QStringLiteral("hledger / ledger ジャーナル (*.journal *.ledger *.hledger)"),
    QStringLiteral("Beancount (*.beancount *.bean)"), QStringLiteral("OFX (*.ofx *.qfx)")};
// The file name offered: the statement's, or the first and last of several; the last export's
// type.
inline const QString oneFileName = QStringLiteral("%1.%2");
inline const QString manyFileName = QStringLiteral("%1-%2.%3");
inline const QString historyTip =
    QStringLiteral("選んだ明細を家計簿・会計ソフト用のファイルに書き出します");
// A file the export must not replace.
inline const QString outIsStatement =
    QStringLiteral("「%1」は書き出す明細のファイルです。別のファイルを選んでください。");
inline const QString outIsCsvFile =
    QStringLiteral("「%1」は CSV ファイルなので置き換えません。別のファイル名を選んでください。");
inline const QString outNotAnExport =
    QStringLiteral("「%1」はクイルマークが書き出したファイルではないので置き換えません。"
                   "別のファイル名を選んでください。");
// A line the export cannot write: the statement's file, the line, the text as written.
inline const QString paymentNotAmount =
    QStringLiteral("%1 の明細 %2 行目のお支払い金額「%3」を金額として読めないため、"
                   "書き出しませんでした。");
inline const QString useDateTooEarly =
    QStringLiteral("%1 の明細 %2 行目のご利用日「%3」が1400年より前で、会計ソフトが読めないため、"
                   "書き出しませんでした。");
inline const QString payDateTooEarly =
    QStringLiteral("%1 のお支払日「%2」が1400年より前で、会計ソフトが読めないため、"
                   "書き出しませんでした。");
inline const QString written = QStringLiteral("%1 か月分の明細を書き出しました: %2");
inline const QString notWritten = QStringLiteral("書き出せませんでした: %1\n%2");
// The save dialog's caption and account names.
inline const QString dialogTitle = QStringLiteral("家計簿・会計ソフトに書き出す");
inline const QString cardAccountLabel = QStringLiteral("カードの勘定科目(&C):");
inline const QString expenseAccountLabel = QStringLiteral("費用の勘定科目(&E):");
inline const QString cardAccountName = QStringLiteral("カードの勘定科目");
inline const QString expenseAccountName = QStringLiteral("費用の勘定科目");
// OFX writes the card's account alone, as the number an importer knows the account by.
inline const QString cardNumberLabel = QStringLiteral("カードの口座番号(&C):");
inline const QString cardNumberName = QStringLiteral("カードの口座番号");
inline const QString cardNumberTip = QStringLiteral(
    "OFX ファイルの口座番号（ACCTID）です。取り込むソフトは、この番号でカードの"
    "口座を見分けます。半角英数字と記号で1〜22文字、空白・「<」・「&」は使えません。");
// A name the chosen file's format refuses: the name, the format, what it takes.
inline const QString accountRefused = QStringLiteral("勘定科目名「%1」は %2 では使えません。\n%3");
inline const QString hledgerName = QStringLiteral("hledger / ledger");
inline const QString hledgerRule = QStringLiteral(
    "空の名前、空白・コロン・「(」・「[」・「*」・「!」で始まる名前、空白やコロンで終わる名前、"
    "2つ続く空白・半角スペース以外の空白（全角の空白など）・タブなどの制御文字・「;」・「::」を"
    "含む名前、UTF-8 で 4,000 バイトを超える名前は使えません。");
inline const QString beancountName = QStringLiteral("Beancount");
inline const QString beancountRule = QStringLiteral(
    "Assets・Liabilities・Equity・Income・Expenses のどれかで始まり、コロンの後に続く各部分が"
    "英大文字か数字で始まって英字・数字・「-」だけからなる名前を使ってください"
    "（例: Liabilities:JCB）。");
inline const QString ofxName = QStringLiteral("OFX");
inline const QString ofxRule = QStringLiteral(
    "カードの勘定科目には、空白・「<」・「&」を含まない半角英数字と記号で1〜22文字の名前を"
    "使ってください。");

} // namespace ExportTexts
