#include "gui/ListColours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

QColor mixed(const QColor& a, const QColor& b, int percentOfA) {
    const auto channel = [&](int x, int y) {
        return (x * percentOfA + y * (100 - percentOfA)) / 100;
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

QColor halfway(const QColor& a, const QColor& b) {
    return mixed(a, b, 50);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

ListColours coloursOf(const QPalette& palette) {
    ListColours c;
    c.text = palette.color(QPalette::Text);
    c.base = palette.color(QPalette::Base);
    c.buttonFace = palette.color(QPalette::Button);
    c.header = c.buttonFace;
    c.selected = palette.color(QPalette::Highlight);
    c.selectedText = palette.color(QPalette::HighlightedText);
    const bool dark = luminance(c.text) > luminance(c.base);
    c.rowStripe = dark ? QColor(74, 58, 38) : QColor(250, 235, 215);
    c.columnStripe = dark ? QColor(76, 46, 46) : QColor(255, 233, 233);
    // Halfway between the text and the list: clear on the list, quieter than the text.
    c.grid = halfway(c.text, c.base);
    c.sortMarkFill = QColor(192, 192, 192);
    // The accent, made lighter on a dark list and darker on a light one until it stands out.
    c.focusMark = c.selected;
    for (int step = 0; step < 20 && contrastRatio(c.focusMark, c.base) < 3.0; ++step)
        c.focusMark = dark ? c.focusMark.lighter(115) : c.focusMark.darker(115);
    // Nearer the text than the grid lines: the stripes and the window lie between the list and
    // the text too.
    c.indicator = mixed(c.text, c.base, 60);
    c.sortMarkEdge = contrastRatio(QColor(128, 128, 128), c.header) >= 3.0
                         ? QColor(128, 128, 128)
                         : halfway(palette.color(QPalette::ButtonText), c.header);
    return c;
}

} // namespace

ListColours listColours(const QPalette& palette) {
    // Asked for each cell a list paints: worked out once per palette and colour group.
    static qint64 cachedKey = 0;
    static QPalette::ColorGroup cachedGroup = QPalette::NColorGroups;
    static ListColours cached;
    if (palette.cacheKey() != cachedKey || palette.currentColorGroup() != cachedGroup) {
        cached = coloursOf(palette);
        cachedKey = palette.cacheKey();
        cachedGroup = palette.currentColorGroup();
    }
    return cached;
}
