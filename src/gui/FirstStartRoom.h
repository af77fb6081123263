#pragma once

#include <QList>
#include <QRect>

class QMainWindow;
class ReportListView;
class QWidget;

// What the window needs at its first start, when no settings file places it: the summary list's
// captions whole with five of its lines, a usual statement's detail columns whole up to its
// payment amount, and five lines of a sheet. The default placement, three fifths of the screen,
// is too small for that on a small screen or at a large scale.
class FirstStartRoom {
public:
    // detailInsets: how much narrower than the window a detail list's client area is.
    FirstStartRoom(const QMainWindow& window, const ReportListView& summary,
                   const QWidget& openButton, const ReportListView& details, int detailInsets);

    // The most lines a summary caption is broken over on a narrow list.
    static constexpr int captionLines = 3;

    // The default placement grown to the room needed, within the work area and centred in it.
    QRect placement(const QRect& standard, const QRect& workArea) const;
    // The summary panel's height: its header and five lines, the header as many lines high as
    // its captions need to fit the list, and a scroll bar below when even that is too wide.
    int summaryHeight(int clientWidth) const;
    // Each column as wide as its caption needs on the fewest lines that fit the list, and its
    // widest text, the rest of the list shared equally.
    QList<int> summaryWidths(int clientWidth) const;

private:
    // How many lines the captions take on a list that wide.
    int linesFor(int clientWidth) const;

    // The columns' widths with the captions on one, two and three lines.
    QList<int> m_widths[captionLines];
    int m_headerHeights[captionLines] = {};
    // Five lines and the frames, without the header.
    int m_summaryHeight = 0;
    int m_scrollBar = 0;
    QSize m_least;
};
