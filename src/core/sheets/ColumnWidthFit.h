#pragma once

#include <QStringView>

class ReportList;

// Width in pixels of a text drawn in the window's font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int width(QStringView text) const = 0;
};

// Fits the summary list to its captions and its top row.
void fitSummaryColumns(ReportList& list, const TextMeasure& measure);
// Fits a detail list to its captions and every row.
void fitDetailColumns(ReportList& list, const TextMeasure& measure);
