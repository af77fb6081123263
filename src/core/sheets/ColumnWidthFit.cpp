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

// The texts of a column that can be the widest: the distinct ones that take the most
// characters on screen, at most this many. Measuring text is slow, and a column of amounts has
// tens of thousands of distinct texts.
constexpr size_t candidateCount = 16;

class WidestTexts {
public:
    void offer(QStringView text) {
        const bool full = m_candidates.size() == candidateCount;
        // Two cells a character at most: many texts are passed over without a look inside.
        if (full && 2 * int(text.size()) <= m_candidates.back().first)
            return;
        const int cells = cellsOf(text);
        if (full && cells <= m_candidates.back().first)
            return;
        const auto same = [&](const Candidate& candidate) { return candidate.second == text; };
        if (std::any_of(m_candidates.cbegin(), m_candidates.cend(), same))
            return;
        if (full)
            m_candidates.pop_back();
        const auto place = std::upper_bound(
            m_candidates.begin(), m_candidates.end(), cells,
            [](int wanted, const Candidate& candidate) { return wanted > candidate.first; });
        m_candidates.insert(place, {cells, text});
    }

    int width(const TextMeasure& measure) const {
        int widest = 0;
        for (const Candidate& candidate : m_candidates)
            widest = std::max(widest, shownWidth(candidate.second, measure));
        return widest;
    }

private:
    using Candidate = std::pair<int, QStringView>; // cells and text
    std::vector<Candidate> m_candidates;           // widest first
};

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
    const int further = std::min(list.row(0).count() - 1, int(list.columns().size()) - 1);
    // One pass over the rows for every column: a row's texts lie together in memory.
    std::vector<WidestTexts> widest(size_t(std::max(further, 0)) + 1);
    for (int row = 0; row < list.rows(); ++row) {
        const ReportRow& texts = list.row(row);
        for (size_t c = 0; c < widest.size(); ++c)
            widest[c].offer(texts.text(int(c)).left(ReportList::shownLength + 1));
    }
    const auto captionWidth = [&](int c) { return shownWidth(list.column(c).caption, measure); };
    setFittedWidth(list, 0, std::max(captionWidth(0), widest[0].width(measure)) + 3 * margin,
                   measure);
    for (int c = 1; c <= further; ++c)
        setFittedWidth(list, c,
                       std::max(captionWidth(c), widest[size_t(c)].width(measure)) + 3 * margin / 2,
                       measure);
}
