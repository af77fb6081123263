#pragma once

#include "core/reports/ExportLines.h"

#include <QByteArray>
#include <QLatin1StringView>

#include <optional>
#include <span>

class ExportText;

// The first account name the format writes that it refuses; none when it takes them.
std::optional<QString> refusedAccountName(ExportFormat format, const ExportAccounts& accounts);
// What account names the format takes, for a message on a refused one.
QString accountNameRule(ExportFormat format);
// The window's message on a refused account name; empty when the format takes both.
QString accountRefusal(ExportFormat format, const ExportAccounts& accounts);

// What a whole export says besides its transactions: the accounts, the statements' keys in hex
// for the identifiers, the lines' first and last dates (yyyymmdd, 0 without lines), and what the
// statements owe as of the last payment date.
struct ExportFrame {
    ExportAccounts accounts;
    std::vector<QByteArray> keys;
    int firstDate = 0;
    int lastDate = 0;
    qint64 balance = 0;
    int balanceDate = 0;
};

// A format: what comes before the transactions, the transactions of some of the lines (so that
// parts can be written side by side), and what comes after.
struct ExportWriter {
    // What every file of the format begins with, by which one of ours is known again.
    QLatin1StringView mark;
    void (*head)(ExportText& out, const ExportFrame& frame);
    void (*transactions)(ExportText& out, std::span<const ExportLine> lines,
                         const ExportFrame& frame);
    void (*tail)(ExportText& out, const ExportFrame& frame);
};
// An hledger journal, which ledger reads too.
extern const ExportWriter hledgerJournal;
// A Beancount file, opening both accounts on the first date.
extern const ExportWriter beancountLedger;
// One OFX 1.0.2 credit card statement.
extern const ExportWriter ofxStatement;
