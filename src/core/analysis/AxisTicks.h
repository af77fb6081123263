#pragma once

#include <QString>

#include <vector>

// An amount axis from its lowest to its highest value in round steps (1, 2 or 5 times a power
// of ten), about five of them, labelled "#,0".
struct AxisTicks {
    qint64 low = 0;
    qint64 high = 0;
    std::vector<qint64> values;
    std::vector<QString> labels;
};

// Covers 0 and both values, in at most steps steps (at least one).
AxisTicks axisTicks(qint64 lowest, qint64 highest, int steps = 5);
