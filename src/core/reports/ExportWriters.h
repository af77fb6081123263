#pragma once

#include "core/reports/ExportLines.h"

#include <QByteArray>

#include <optional>

// Why the format refuses an account name, or none when it takes it.
std::optional<QString> accountNameProblem(ExportFormat format, const QString& name);

// The lines as an hledger journal, which ledger reads too.
QByteArray hledgerJournal(const std::vector<ExportLine>& lines, const ExportAccounts& accounts);
// The lines as a Beancount file, opening both accounts on the first date.
QByteArray beancountLedger(const std::vector<ExportLine>& lines, const ExportAccounts& accounts);
// The lines as one OFX 1.0.2 credit card statement; balance: what the statements' payment totals
// add up to, owed on the last payment date (yyyymmdd).
QByteArray ofxStatement(const std::vector<ExportLine>& lines, const ExportAccounts& accounts,
                        qint64 balance, int balanceDate);
