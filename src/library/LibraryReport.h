#pragma once

#include <QByteArray>

#include <vector>

struct StoredMonth;

// The statements the library keeps, as --history prints them: {"months": [{"payDate", "total",
// "lines", "ticked", "tickedPaySum", "path", "sha256", "firstRead", "lastRead"}...], "count": N},
// in the order given.
QByteArray libraryReport(const std::vector<StoredMonth>& months);
