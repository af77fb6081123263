#pragma once

#include "core/reports/ExportLines.h"
#include "core/sheets/ReportList.h"
#include "library/StoredStatement.h"

#include <memory>
#include <vector>

// Statements the library keeps, each in a list of its own, as the exports take them.
struct StoredExport {
    std::vector<std::unique_ptr<ReportList>> lists;
    std::vector<ExportStatement> statements;
};
StoredExport exportStatementsOf(std::vector<StoredStatement> stored);
