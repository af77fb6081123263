#pragma once

#include <QHeaderView>

// A list's column headers: a caption too long for its section ends in "…" instead of being cut
// in a glyph, and the sort mark sits right beside the caption, on whichever side it keeps to.
class ReportListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ReportListHeader(QWidget* parent);

    // The width a section needs to show caption whole with a sort mark beside it, as the style
    // lays out its margins.
    int sectionWidthFor(const QString& caption) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
