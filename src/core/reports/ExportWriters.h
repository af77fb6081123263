#pragma once

#include "core/reports/ExportLines.h"

#include <QByteArray>

#include <optional>

// The first account name the format writes that it refuses; none when it takes them.
std::optional<QString> refusedAccountName(ExportFormat format, const ExportAccounts& accounts);
// What account names the format takes, for a message on a refused one.
QString accountNameRule(ExportFormat format);
// The window's message on a refused account name; empty when the format takes both.
QString accountRefusal(ExportFormat format, const ExportAccounts& accounts);

// The lines as an hledger journal, which ledger reads too.
QByteArray hledgerJournal(const std::vector<ExportLine>& lines, const ExportAccounts& accounts);
// The lines as a Beancount file, opening both accounts on the first date.
QByteArray beancountLedger(const std::vector<ExportLine>& lines, const ExportAccounts& accounts);
// The lines as one OFX 1.0.2 credit card statement; balance: what the statements' payment totals
// add up to, owed on the last payment date (yyyymmdd).
QByteArray ofxStatement(const std::vector<ExportLine>& lines, const ExportAccounts& accounts,
                        qint64 balance, int balanceDate);
