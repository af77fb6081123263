#pragma once

#include <QString>
#include <QStringList>

namespace AppTexts {
inline const QString title = QStringLiteral("クイルマーク");
inline const QString version = QStringLiteral("V1.7");
inline const QString closeQuestion = QStringLiteral("終了してよいですか？");
inline const QString settingsTab = QStringLiteral("設定");
inline const QString viewTab = QStringLiteral("表示");
inline const QString helpTab = QStringLiteral("ヘルプ");
inline const QString openButton = QStringLiteral("CSV\n読込み");
// The settings tab.
inline const QString shortcutGroup = QStringLiteral("起動ショートカットを");
inline const QString styleGroup = QStringLiteral("表示スタイルは");
inline const QString alignmentGroup = QStringLiteral("項目「ご利用先など」の配置は");
inline const QString alignLeft = QStringLiteral("左寄せ");
inline const QString alignCentre = QStringLiteral("中央合わせ");
inline const QString sheetTabGroup = QStringLiteral("明細シートの名前タブ位置は");
inline const QString tabsAtTop = QStringLiteral("上端（ブラウザ風）");
inline const QString tabsAtBottom = QStringLiteral("下端（Excel風）");
inline const QString backgroundGroup = QStringLiteral("当月明細の背景は");
inline const QString rowStripes = QStringLiteral("行切替（横縞）");
inline const QString columnStripes = QStringLiteral("列切替（縦縞）");
inline const QString gridLines = QStringLiteral("枠罫線");
// The program's icon in the desktop's icon theme, and the name of its own desktop entry.
inline const QString iconName = QStringLiteral("example.sorlumen.Quillmark");
inline const QString printGroup = QStringLiteral("印刷時には");
inline const QString halfWidth = QStringLiteral("全角→半角に変換");
inline const QString closeGroup = QStringLiteral("終了時には");
inline const QString closeQuery = QStringLiteral("問い合せ確認する");
inline const QString saveStatus = QStringLiteral("状態を保存する");
// The looks, the first being the one the program starts with.
inline const QStringList styleNames{QStringLiteral("Windows11 Polar Light"),
                                    QStringLiteral("Windows11 Polar Dark"),
                                    QStringLiteral("Windows10"), QStringLiteral("Windows")};
inline const QString styleNotFound = QStringLiteral("表示スタイル「%1」は見つかりません");
// The help tab.
inline const QString supportGroup = QStringLiteral("サポート情報");
// The settings file could not be written at close: the file, then the system's reason.
inline const QString settingsNotSaved = QStringLiteral("設定を保存できませんでした");
// A settings file of the size no settings file has: %1 the file, %2 the limit in MiB.
inline const QString settingsTooLarge =
    QStringLiteral("設定ファイルが大きすぎるため、読み込みませんでした（%2 MiB まで）\r\n%1");
inline const QString tempPagePattern = QStringLiteral("tmpXXXXXX.html");
// The progress bar's own format: the file being read and the number of files.
inline const QString batchProgress = QStringLiteral("%v / %m");
} // namespace AppTexts
