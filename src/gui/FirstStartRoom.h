#pragma once

#include <QList>
#include <QRect>

class QMainWindow;
class ReportListView;
class QWidget;

// What the window needs at its first start, when no settings file places it: the summary list's
// captions whole with five of its lines, and five lines of a sheet. The default placement, three
// fifths of the screen, is too small for that on a small screen or at a large scale.
class FirstStartRoom {
public:
    FirstStartRoom(const QMainWindow& window, const ReportListView& summary,
                   const QWidget& openButton);

    // The default placement grown to the room needed, within the work area and centred in it.
    QRect placement(const QRect& standard, const QRect& workArea) const;
    // The summary panel's height: its header and five lines, the header two lines high when its
    // captions are wider than the list, and a scroll bar below when even that is too wide.
    int summaryHeight(int clientWidth) const;
    // Each column as wide as its caption needs, the rest of the list shared equally; on a list
    // too narrow, as its widest text and half its caption need.
    QList<int> summaryWidths(int clientWidth) const;

private:
    QList<int> m_captionWidths;
    QList<int> m_leastWidths;
    int m_summaryHeight = 0;
    int m_scrollBar = 0;
    int m_lineSpacing = 0;
    QSize m_least;
};
