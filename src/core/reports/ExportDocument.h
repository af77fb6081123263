#pragma once

#include "core/opening/StatementKeeper.h"
#include "core/reports/ExportLines.h"
#include "core/sheets/ReportList.h"

#include <functional>
#include <memory>

class Workspace;

// The format a file's type asks for: ".beancount" and ".bean" Beancount, ".ofx" and ".qfx" OFX,
// any other an hledger journal.
ExportFormat exportFormatOf(const QString& path);
// The statements read into the sheets, in that order, their keys not yet worked out.
std::vector<ExportStatement> exportStatementsOf(const Workspace& workspace,
                                                const std::vector<int>& sheets);
// Statements the library keeps, each in a list of its own, as the exports take them.
struct StoredExport {
    std::vector<std::unique_ptr<ReportList>> lists;
    std::vector<ExportStatement> statements;
};
StoredExport exportStatementsOf(std::vector<StoredStatement> stored);
// Writes the statements' export through write, piece by piece: their keys are worked out by
// keyOf (when given) on a second thread while their lines are prepared, and the transactions are
// made there and here in turn, a piece at a time, and written in order. False when write failed.
bool writeExportDocument(ExportFormat format, std::vector<ExportStatement>& statements,
                         const ExportAccounts& accounts,
                         const std::function<QByteArray(const ExportStatement&)>& keyOf,
                         const std::function<bool(QByteArrayView)>& write);
