#pragma once

#include "core/reports/ExportLines.h"
#include "core/sheets/ReportList.h"

#include <functional>

class Workspace;

// The format a file's type asks for: ".beancount" and ".bean" Beancount, ".ofx" and ".qfx" OFX,
// any other an hledger journal.
ExportFormat exportFormatOf(const QString& path);
// The statements read into the sheets, in that order, their keys not yet worked out.
std::vector<ExportStatement> exportStatementsOf(const Workspace& workspace,
                                                const std::vector<int>& sheets);
// Writes the statements' export through write, piece by piece: their keys are worked out by
// keyOf (when given) on a second thread while their lines are prepared, and the transactions are
// made there and here in turn, a piece at a time, and written in order. False when write failed.
bool writeExportDocument(ExportFormat format, std::vector<ExportStatement>& statements,
                         const ExportAccounts& accounts,
                         const std::function<QByteArray(const ExportStatement&)>& keyOf,
                         const std::function<bool(QByteArrayView)>& write);
