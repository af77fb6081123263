#pragma once

#include <QString>
#include <QStringList>

// The window's texts of the export for accounting programs.
namespace ExportTexts {

inline const QString menuItem = QStringLiteral("書き出す...");
inline const QStringList filters = {
    QStringLiteral("hledger / ledger ジャーナル (*.journal *.ledger *.hledger)"),
    QStringLiteral("Beancount (*.beancount *.bean)"), QStringLiteral("OFX (*.ofx *.qfx)")};
// The file name offered: the statement's, or the first and last of several.
inline const QString oneFileName = QStringLiteral("%1.journal");
inline const QString manyFileName = QStringLiteral("%1-%2.journal");
inline const QString historyTip =
    QStringLiteral("選んだ明細を家計簿・会計ソフト用のファイルに書き出します");
inline const QString written = QStringLiteral("%1 か月分の明細を書き出しました: %2");
inline const QString notWritten = QStringLiteral("書き出せませんでした: %1\n%2");

} // namespace ExportTexts
