#pragma once

#include "core/sheets/ColumnWidthFit.h"

#include <QFontMetrics>

// Text widths in a widget's font, as the lists draw them.
class FontTextMeasure : public TextMeasure {
public:
    explicit FontTextMeasure(const QFont& font) : m_metrics(font) {}
    int width(QStringView text) const override {
        return m_metrics.horizontalAdvance(text.toString());
    }

private:
    QFontMetrics m_metrics;
};
