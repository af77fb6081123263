#include "core/sheets/ColumnWidthFit.h"

#include "core/sheets/ReportList.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int margin = 12;

// Only what the list shows is measured: a field of megabytes costs no more than its start.
int shownWidth(QStringView text, const TextMeasure& measure) {
    return measure.width(ReportList::shownText(text));
}

// Amounts, dates and categories repeat a lot; each distinct text is measured once. Texts alike
// in their first shownLength + 1 characters show alike.
int widestText(const ReportList& list, int column, const TextMeasure& measure) {
    QHash<QStringView, int> seen;
    int widest = 0;
    for (int row = 0; row < list.rows(); ++row) {
        const QStringView text = list.text(row, column).left(ReportList::shownLength + 1);
        auto it = seen.constFind(text);
        if (it == seen.cend())
            it = seen.insert(text, shownWidth(text, measure));
        widest = std::max(widest, *it);
    }
    return widest;
}

// A caption is never cut, whatever the texts below it: a sort mark may come beside it later.
void setFittedWidth(ReportList& list, int column, int width, const TextMeasure& measure) {
    const QString caption = ReportList::shownText(list.column(column).caption);
    list.setWidth(column, std::max(width, measure.headerWidth(caption)));
}

} // namespace

void fitSummaryColumns(ReportList& list, const TextMeasure& measure) {
    if (list.rows() == 0)
        return;
    const ReportRow& top = list.row(0);
    const auto captionWidth = [&](int c) { return shownWidth(list.column(c).caption, measure); };
    setFittedWidth(
        list, 0, std::max(captionWidth(0), shownWidth(top.text(0), measure)) + 2 * margin, measure);
    const int further = std::min(top.count() - 1, int(list.columns().size()) - 1);
    for (int c = 1; c <= further; ++c)
        setFittedWidth(list, c,
                       std::max({50, captionWidth(c), shownWidth(top.text(c), measure)}) +
                           3 * margin / 2,
                       measure);
}

void fitDetailColumns(ReportList& list, const TextMeasure& measure) {
    if (list.rows() == 0)
        return;
    const auto captionWidth = [&](int c) { return shownWidth(list.column(c).caption, measure); };
    setFittedWidth(list, 0, std::max(captionWidth(0), widestText(list, 0, measure)) + 3 * margin,
                   measure);
    const int further = std::min(list.row(0).count() - 1, int(list.columns().size()) - 1);
    for (int c = 1; c <= further; ++c)
        setFittedWidth(list, c,
                       std::max(captionWidth(c), widestText(list, c, measure)) + 3 * margin / 2,
                       measure);
}
