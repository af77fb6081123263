#include "core/sheets/ColumnWidthFit.h"

#include "core/sheets/ReportList.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int margin = 12;

// Only what the list shows is measured: a field of megabytes costs no more than its start.
int shownWidth(QStringView text, const TextMeasure& measure) {
    return measure.width(ReportList::shownText(text));
}

// Characters a text takes on screen: a wide (full-width) one counts two, the half of a
// surrogate pair one.
int cellsOf(QStringView text) {
    int cells = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool halfWidthForm = u >= 0xFF61 && u <= 0xFFDC;
        cells += u >= 0x1100 && !halfWidthForm && !c.isSurrogate() ? 2 : 1;
    }
    return cells;
}

// The texts that can be the widest: the distinct ones that take the most characters on
// screen, at most this many. Measuring text is slow, and a column of amounts has tens of
// thousands of distinct texts.
constexpr size_t candidateCount = 16;

int widestText(const ReportList& list, int column, const TextMeasure& measure) {
    std::vector<std::pair<int, QStringView>> candidates; // cells and text, widest first
    for (int row = 0; row < list.rows(); ++row) {
        const QStringView text = list.text(row, column).left(ReportList::shownLength + 1);
        const bool full = candidates.size() == candidateCount;
        // Two cells a character at most: most texts are passed over without a look inside.
        if (full && 2 * int(text.size()) <= candidates.back().first)
            continue;
        const int cells = cellsOf(text);
        if (full && cells <= candidates.back().first)
            continue;
        const auto same = [&](const auto& candidate) { return candidate.second == text; };
        if (std::any_of(candidates.cbegin(), candidates.cend(), same))
            continue;
        if (full)
            candidates.pop_back();
        const auto place = std::upper_bound(
            candidates.begin(), candidates.end(), cells,
            [](int wanted, const auto& candidate) { return wanted > candidate.first; });
        candidates.insert(place, {cells, text});
    }
    int widest = 0;
    for (const auto& candidate : candidates)
        widest = std::max(widest, shownWidth(candidate.second, measure));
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
