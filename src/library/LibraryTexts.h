/*
 * Holds the statement library tab's fixed Japanese texts as inline constants, so every file that
 * includes this header shares one object for each. Several texts are templates for QString::arg.
 * askForget, askForgetAll and askForgetOnStop take %1 as a number of months of statements and %2
 * as a number of checks. broken takes %1 as the place where the old file was kept, and cannotStore
 * takes %1 as the reason.
 */
#pragma once

#include <QString>

// The statement library's own texts.
namespace LibraryTexts {

inline const QString tab = QStringLiteral("履歴");
inline const QString keepStatements = QStringLiteral("履歴を保存する");
inline const QString openButton = QStringLiteral("開く");
inline const QString openFolderButton = QStringLiteral("ファイルの場所を開く");
inline const QString forgetButton = QStringLiteral("履歴から削除");
inline const QString forgetAllButton = QStringLiteral("すべて削除");
inline const QString openTip =
    QStringLiteral("選んだ明細をシートに表示します (Enter、ダブルクリック)");
inline const QString forgetTip =
    QStringLiteral("選んだ明細とチェックを履歴から削除します (Delete)");
inline const QString listName = QStringLiteral("保存した明細の一覧");
// Eight headings held in one list in a fixed order, so whatever reads them by position gets them
// in this order.
inline const QStringList captions = {
    QStringLiteral("お支払日"),     QStringLiteral("お支払金額"),       QStringLiteral("明細件数"),
    QStringLiteral("チェック済み"), QStringLiteral("チェック済み金額"), QStringLiteral("ファイル"),
    QStringLiteral("初めて読込み"), QStringLiteral("最後に読込み")};
inline const QString fileGone = QStringLiteral("（ファイルがありません）");
inline const QString replacedMark = QStringLiteral("（置き換え済み）");
inline const QString makeCurrentButton = QStringLiteral("この版を使う");
inline const QString makeCurrentTip =
    QStringLiteral("置き換えられた明細をこのお支払日の現在の版に戻します。集計・点検・書き出しには"
                   "この版が使われます");
// Both counts go in as separate arguments, so a single arg call with two values fills %1 and %2 in
// turn.
inline const QString askForget =
    QStringLiteral("明細 %1 か月分とチェック %2 件を履歴から削除します。よろしいですか?");
inline const QString askForgetAll =
    QStringLiteral("保存した明細 %1 か月分とチェック %2 件をすべて削除します。よろしいですか?\n"
                   "元に戻すことはできません。");
inline const QString askForgetOnStop = QStringLiteral(
    "履歴の保存をやめます。これまでに保存した明細 %1 か月分とチェック %2 件も削除しますか?");
inline const QString broken = QStringLiteral(
    "履歴のファイルが壊れていたため、新しく作り直しました。元のファイルは %1 にあります");
inline const QString newer = QStringLiteral("履歴のファイルはこれより新しい版の Quillmark "
                                            "で書かれています。読むだけにして、保存はしません");
inline const QString cannotStore =
    QStringLiteral("履歴を保存できません（%1）。このあとは保存せずに続けます");

} // namespace LibraryTexts
