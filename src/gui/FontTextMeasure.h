#pragma once

#include "core/sheets/ColumnWidthFit.h"
#include "gui/ReportListView.h"

#include <QFontMetrics>

// Widths as a list draws them: its cells in its font, its captions in its header's style.
class FontTextMeasure : public TextMeasure {
public:
    explicit FontTextMeasure(const ReportListView& list)
        : m_list(list), m_metrics(list.fontMetrics()) {}
    int width(QStringView text) const override {
        return m_metrics.horizontalAdvance(text.toString());
    }
    int headerWidth(QStringView caption) const override {
        return m_list.headerWidthFor(caption.toString());
    }

private:
    const ReportListView& m_list;
    QFontMetrics m_metrics;
};
