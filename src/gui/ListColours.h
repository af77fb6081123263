#pragma once

#include <QColor>

class QPalette;

// The colours a list is drawn in under a look. The stripes are the fixed light colours on a
// light list; on a dark one, dark colours of the same hues, so that the text stays readable.
struct ListColours {
    QColor text, base;
    QColor rowStripe, columnStripe; // odd rows, even columns
    QColor buttonFace;              // the other rows or columns
    QColor selected, selectedText;
    QColor grid;
    QColor header;
    QColor sortMarkEdge, sortMarkFill;
    QColor focusMark;
    // Tick boxes' and radio buttons' edges and scroll bar handles, on the window as on a list.
    QColor indicator;
};

ListColours listColours(const QPalette& palette);

// How far apart two colours are for the eye: the ratio of their relative luminances, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
