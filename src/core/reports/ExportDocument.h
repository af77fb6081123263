#pragma once

#include "core/reports/ExportLines.h"

#include <functional>

class Workspace;

// The format a file's type asks for: ".beancount" and ".bean" Beancount, ".ofx" and ".qfx" OFX,
// any other an hledger journal.
ExportFormat exportFormatOf(const QString& path);
// The statements read into the sheets, in that order; keyOf gives a sheet's key in the library.
std::vector<ExportStatement> exportStatementsOf(const Workspace& workspace,
                                                const std::vector<int>& sheets,
                                                const std::function<QByteArray(int)>& keyOf);
// The whole file of the statements in the format.
QByteArray exportDocument(ExportFormat format, const std::vector<ExportStatement>& statements,
                          const ExportAccounts& accounts);
