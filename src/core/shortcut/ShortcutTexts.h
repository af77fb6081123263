/*
 * Holds every text the launcher buttons show, as QString constants; being inline variables, each
 * has one definition shared by every file that includes this header. The messages break their
 * lines with "\r\n" and take their values in order through QString::arg, so a caller must pass as
 * many values as the text has places.
 */
#pragma once

#include <QString>

// Texts of the launcher buttons and of their questions and messages, exactly as the user sees
// them. F is the folder's name, L the launcher's file name, T the program and A its arguments.
namespace ShortcutTexts {
// One caption for each of the four LauncherPlace values; the folder names below are the separate
// short forms used inside the messages.
inline const QString sendToButton = QStringLiteral("「送る」に登録・削除");
inline const QString desktopButton = QStringLiteral("デスクトップに登録・削除");
inline const QString startMenuButton = QStringLiteral("スタートメニューに登録・削除");
inline const QString startupButton = QStringLiteral("スタートアップに登録・削除");
inline const QString sendToFolder = QStringLiteral("「送る」");
inline const QString desktopFolder = QStringLiteral("デスクトップ");
inline const QString startMenuFolder = QStringLiteral("スタートメニュー");
inline const QString startupFolder = QStringLiteral("スタートアップ");

// Takes two values, %1 and %2.
inline const QString exists =
    QStringLiteral("フォルダ %1 に\r\n%2\r\nは既に存在します。更新しますか？\r\n\r\n"
                   "[はい]: 更新する, [いいえ]: 削除する, [キャンセル]: 取消し\r\n");
// Most outcomes come in pairs: a multi-line text and a one-line Status text that take the same
// first two values.
inline const QString updated = QStringLiteral("フォルダ %1 の\r\n%2\r\nを更新しました");
inline const QString updatedStatus = QStringLiteral("%1 の %2 を更新しました");
// Six values. The fifth follows "HRESULT=", so the caller passes the failing call's result code
// there.
inline const QString updateFailed =
    QStringLiteral("フォルダ %1 の\r\n%2\r\n%3\r\n%4\r\nを更新できませんでした HRESULT=%5\r\n%6");
inline const QString deleted = QStringLiteral("フォルダ %1 から\r\n%2\r\nを削除しました");
inline const QString deletedStatus = QStringLiteral("%1 から %2 を削除しました");
inline const QString deleteFailed =
    QStringLiteral("フォルダ %1 から\r\n%2\r\nを削除できませんでした");
inline const QString deleteFailedStatus = QStringLiteral("%1 から %2 を削除できませんでした");
inline const QString created = QStringLiteral("フォルダ %1 に\r\n%2\r\nを作成しました");
inline const QString createdStatus = QStringLiteral("%1 に %2 を作成しました");
inline const QString createFailed =
    QStringLiteral("フォルダ %1 に\r\n%2\r\n%3\r\n%4\r\nを作成できませんでした HRESULT=%5\r\n%6");
inline const QString openFolder = QStringLiteral("フォルダ %1 を開きますか？");
// Three values, filled in order.
inline const QString description = QStringLiteral("%1 Created by %2 %3");
// One value: the path that holds the control character.
inline const QString controlCharacter =
    QStringLiteral("次のパスには制御文字が含まれているため、ショートカットに書き込めません\r\n%1");
} // namespace ShortcutTexts
