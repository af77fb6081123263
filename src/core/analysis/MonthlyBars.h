#pragma once

#include <QString>

#include <vector>

class Workspace;

// One loaded statement as the monthly chart shows it.
struct MonthBar {
    QString payDate; // as on the summary list, which may since have been sorted
    int summaryRow = 0;
    QString month; // "yyyy/mm" of the payment date
    qint64 domestic = 0;
    qint64 overseas = 0;
    qint64 total = 0; // the payment total
};

// The summary list's statements in payment-date order.
std::vector<MonthBar> monthlyBars(const Workspace& workspace);
// The summary row of a bar's statement now; -1 when it was removed.
int summaryRowOf(const Workspace& workspace, const MonthBar& bar);
// The payment total of an average month; 0 without statements.
double averageTotal(const std::vector<MonthBar>& bars);
