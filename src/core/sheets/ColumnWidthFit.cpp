#include "core/sheets/ColumnWidthFit.h"

#include "core/runtime/Parallel.h"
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
        // While there is room, most texts of a column are ones already kept: known before they
        // are counted.
        if (!full && isKept(text))
            return;
        const int cells = cellsOf(text);
        if (full && (cells <= m_candidates.back().first || isKept(text)))
            return;
        if (full)
            m_candidates.pop_back();
        const auto place = std::upper_bound(
            m_candidates.begin(), m_candidates.end(), cells,
            [](int wanted, const Candidate& candidate) { return wanted > candidate.first; });
        m_candidates.insert(place, {cells, text});
    }

    // Another part's texts, as if they had been offered after this part's.
    void take(const WidestTexts& later) {
        for (const Candidate& candidate : later.m_candidates)
            offer(candidate.second);
    }

    int width(const TextMeasure& measure) const {
        int widest = 0;
        for (const Candidate& candidate : m_candidates)
            widest = std::max(widest, shownWidth(candidate.second, measure));
        return widest;
    }

private:
    bool isKept(QStringView text) const {
        return std::any_of(m_candidates.cbegin(), m_candidates.cend(), [&](const Candidate& kept) {
            return kept.second.size() == text.size() && kept.second == text;
        });
    }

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
    const size_t columns = size_t(std::max(further, 0)) + 1;
    // One pass over the rows for every column, as a row's texts lie together in memory; a long
    // list in parts side by side, each part's texts then offered after those of the parts before.
    const int rows = list.rows();
    const int parts = partsFor(rows, 20000);
    const std::vector<WidestTexts> none(columns);
    std::vector<std::vector<WidestTexts>> partWidest(size_t(parts), none);
    runParts(parts, [&](int part) {
        std::vector<WidestTexts>& widest = partWidest[size_t(part)];
        const int end = int(qint64(rows) * (part + 1) / parts);
        for (int row = int(qint64(rows) * part / parts); row < end; ++row) {
            const ReportRow& texts = list.row(row);
            for (size_t c = 0; c < columns; ++c)
                widest[c].offer(texts.text(int(c)).left(ReportList::shownLength + 1));
        }
    });
    std::vector<WidestTexts>& widest = partWidest.front();
    for (size_t part = 1; part < partWidest.size(); ++part) {
        for (size_t c = 0; c < columns; ++c)
            widest[c].take(partWidest[part][c]);
    }
    const auto captionWidth = [&](int c) { return shownWidth(list.column(c).caption, measure); };
    setFittedWidth(list, 0, std::max(captionWidth(0), widest[0].width(measure)) + 3 * margin,
                   measure);
    for (int c = 1; c <= further; ++c)
        setFittedWidth(list, c,
                       std::max(captionWidth(c), widest[size_t(c)].width(measure)) + 3 * margin / 2,
                       measure);
}
