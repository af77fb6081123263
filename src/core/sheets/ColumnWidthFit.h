#pragma once

#include <QStringView>

class ReportList;

// Widths in pixels as a list draws its texts.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // A text in the list's cells.
    virtual int width(QStringView text) const = 0;
    // A header section that shows caption whole beside a sort mark, its margins included.
    virtual int headerWidth(QStringView caption) const = 0;
};

// Fits the summary list to its captions and its top row.
void fitSummaryColumns(ReportList& list, const TextMeasure& measure);
// Fits a detail list to its captions and the texts of its rows that can be the widest.
void fitDetailColumns(ReportList& list, const TextMeasure& measure);
