#pragma once

// The fields of a statement by position: a detail record's, and the summary each statement
// makes of its first lines. The lists show them as columns in this order.
namespace DetailColumns {
enum : int {
    user,
    category,
    date,
    merchant,
    useAmount,
    payKind,
    instalment,
    correction,
    payAmount,
    region,
    note,
    remarks,
    count
};
} // namespace DetailColumns

namespace SummaryColumns {
enum : int { payDate, total, lineCount, domestic, overseas, count };
} // namespace SummaryColumns
