#pragma once

#include <QString>

#include <vector>

class Workspace;

// One loaded statement as the monthly chart shows it.
struct MonthBar {
    QString payDate; // as on the summary list; finds the bar's row there, however sorted
    QString month;   // "yyyy/mm" of the payment date
    qint64 domestic = 0;
    qint64 overseas = 0;
    qint64 total = 0; // the payment total
};

// The summary list's statements in payment-date order.
std::vector<MonthBar> monthlyBars(const Workspace& workspace);
// The payment total of an average month; 0 without statements.
double averageTotal(const std::vector<MonthBar>& bars);
