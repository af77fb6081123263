/*
 * Holds the fixed texts of the help tab and the version dialog as inline constants, so all
 * translation units share one object for each.
 */
#pragma once

#include <QString>

// Texts of the help tab and of the version dialog, exactly as the user sees them.
namespace HelpTexts {
inline const QString helpFileButton = QStringLiteral("ヘルプファイル");
inline const QString versionButton = QStringLiteral("バージョン情報");
inline const QString propertiesButton = QStringLiteral("プロパティ情報");
inline const QString supportButton = QStringLiteral("開発支援");
inline const QString homeButton = QStringLiteral("ホームサイト");
// The CR LF pairs put the file name that helpFileNotFoundText appends after a blank line.
inline const QString helpNotFound = QStringLiteral("HelpFile Not Found.\r\n\r\n");
// versionText fills %1 to %3 with the title, the version and the build text.
inline const QString releaseBuild = QStringLiteral("%1 %2 (%3) Release Build");
// Takes width, height, dpi and the scale percentage; the final % stays literal, because no digit
// follows it.
inline const QString screenLine = QStringLiteral("CurrentScreen %1 x %2 / %3dpi x %4%");
// peace and peaceSummer begin the clock text that GetUkraineTimeText picks for standard time and
// for summer time.
inline const QString peace = QStringLiteral("Peace For Ukraine\r\n");
inline const QString peaceSummer = QStringLiteral("Peace for Ukraine\r\n");
inline const QString ukraineStandard = QStringLiteral(", Ukraine Standard Time");
inline const QString ukraineSummer =
    QStringLiteral(", Ukraine Standard Time (in Daylight Saving Time)");
} // namespace HelpTexts
