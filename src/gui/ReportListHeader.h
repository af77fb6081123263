#pragma once

#include <QHeaderView>

// A list's column headers: a caption too long for its section ends in "…" instead of being cut
// in a glyph, and the sort mark sits right beside the caption, on whichever side it keeps to.
// With more lines allowed, a caption too long for one line goes on over the next ones, and the
// header is as high as its most broken caption needs.
class ReportListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ReportListHeader(QWidget* parent);

    // The width a section needs to show caption whole with a sort mark beside it, as the style
    // lays out its margins.
    int sectionWidthFor(const QString& caption) const;
    void setMostLines(int lines);
    // The header's height with captions of that many lines.
    int heightFor(int lines) const;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int linesNeeded() const;

    int m_mostLines = 1;
};
