/*
 * Picks an amount axis in round steps. Both ends are extended to take in zero and rounded outwards
 * to whole steps, and every tick gets a grouped-number label.
 */
#include "core/analysis/AxisTicks.h"

#include "core/text/NumberText.h"

#include <algorithm>

namespace {

qint64 roundStep(qint64 span, qint64 steps) {
    // For example, a span of 2345 over 5 steps gives rough 469, so the step is 500. The axis then
    // runs 0, 500, … 2500.
    const qint64 rough = std::max<qint64>(1, (span + steps - 1) / steps);
    for (qint64 power = 1;; power *= 10) {
        for (qint64 factor : {1, 2, 5}) {
            if (factor * power >= rough)
                return factor * power;
        }
    }
}
} // namespace

AxisTicks axisTicks(qint64 lowest, qint64 highest, int steps) {
    lowest = std::min<qint64>(lowest, 0);
    highest = std::max<qint64>(highest, 0);
    const qint64 step = roundStep(highest - lowest, std::max(steps, 1));
    AxisTicks ticks;
    // Round outwards, below zero too.
    ticks.low = lowest < 0 ? -((-lowest + step - 1) / step) * step : 0;
    ticks.high = std::max(step, (highest + step - 1) / step * step);
    for (qint64 value = ticks.low; value <= ticks.high; value += step) {
        ticks.values.push_back(value);
        ticks.labels.push_back(groupedNumber(value));
    }
    return ticks;
}
