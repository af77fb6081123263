#pragma once

#include <QString>

// The messages about the print view's temporary folder.
namespace SessionTexts {

// %1 the temporary folder, %2 the system's reason.
inline const QString tempFolderFailed =
    QStringLiteral("一時フォルダ「%1」に印刷用のファイルを作れません。\r\n%2");
// %1 the temporary folder.
inline const QString printWithoutTempFolder = QStringLiteral(
    "一時フォルダ「%1」を使えないため、印刷用のページを書けません。\r\n"
    "一時フォルダ（環境変数 TMPDIR）を確かめてから、プログラムを起動し直してください。");

} // namespace SessionTexts
