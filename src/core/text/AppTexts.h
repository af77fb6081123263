#pragma once

#include <QString>

namespace AppTexts {
inline const QString title = QStringLiteral("クイルマーク");
inline const QString version = QStringLiteral("V1.7");
inline const QString closeQuestion = QStringLiteral("終了してよいですか？");
inline const QString settingsTab = QStringLiteral("設定");
inline const QString viewTab = QStringLiteral("表示");
inline const QString helpTab = QStringLiteral("ヘルプ");
inline const QString openButton = QStringLiteral("CSV\n読込み");
inline const QString backgroundGroup = QStringLiteral("当月明細の背景は");
inline const QString rowStripes = QStringLiteral("行切替（横縞）");
inline const QString columnStripes = QStringLiteral("列切替（縦縞）");
inline const QString gridLines = QStringLiteral("枠罫線");
// The program's icon in the desktop's icon theme, and the name of its own desktop entry.
inline const QString iconName = QStringLiteral("example.sorlumen.Quillmark");
inline const QString defaultStyle = QStringLiteral("Windows11 Polar Light");
inline const QString tempPagePattern = QStringLiteral("tmpXXXXXX.html");
// The progress bar's own format: the file being read and the number of files.
inline const QString batchProgress = QStringLiteral("%v / %m");
} // namespace AppTexts
