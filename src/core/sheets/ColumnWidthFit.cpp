#include "core/sheets/ColumnWidthFit.h"

#include "core/sheets/ReportList.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int margin = 12;

// Amounts, dates and categories repeat a lot; each distinct text is measured once.
int widestText(const ReportList& list, int column, const TextMeasure& measure) {
    QHash<QStringView, int> seen;
    int widest = 0;
    for (int row = 0; row < list.rows(); ++row) {
        const QStringView text = list.text(row, column);
        auto it = seen.constFind(text);
        if (it == seen.cend())
            it = seen.insert(text, measure.width(text));
        widest = std::max(widest, *it);
    }
    return widest;
}

} // namespace

void fitSummaryColumns(ReportList& list, const TextMeasure& measure) {
    if (list.rows() == 0)
        return;
    const ReportRow& top = list.row(0);
    list.setWidth(0, std::max(measure.width(list.column(0).caption), measure.width(top.text(0))) +
                         2 * margin);
    const int further = std::min(top.count() - 1, int(list.columns().size()) - 1);
    for (int c = 1; c <= further; ++c)
        list.setWidth(
            c, std::max({50, measure.width(list.column(c).caption), measure.width(top.text(c))}) +
                   3 * margin / 2);
}

void fitDetailColumns(ReportList& list, const TextMeasure& measure) {
    if (list.rows() == 0)
        return;
    list.setWidth(0, std::max(measure.width(list.column(0).caption), widestText(list, 0, measure)) +
                         3 * margin);
    const int further = std::min(list.row(0).count() - 1, int(list.columns().size()) - 1);
    for (int c = 1; c <= further; ++c)
        list.setWidth(
            c, std::max(measure.width(list.column(c).caption), widestText(list, c, measure)) +
                   3 * margin / 2);
}
