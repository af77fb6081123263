#include "gui/FirstStartRoom.h"

#include "core/sheets/ReportList.h"
#include "core/statement/ReaderTexts.h"
#include "gui/ReportListView.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>

#include <numeric>

namespace {

constexpr int linesShown = 5;

} // namespace

FirstStartRoom::FirstStartRoom(const QMainWindow& window, const ReportListView& summary,
                               const QWidget& openButton) {
    const ReportList* list = summary.reportList();
    // The first caption takes the number of statements loaded, up to three digits.
    for (int column = 0; list && column < list->columnCount(); ++column)
        m_captionWidths.append(
            summary.headerWidthFor(list->column(column).caption +
                                   (column == 0 ? ReaderTexts::countSuffix.arg(999) : QString())));
    const int lineHeight = summary.verticalHeader()->defaultSectionSize();
    const int frames = 2 * summary.frameWidth();
    m_summaryHeight =
        summary.horizontalHeader()->sizeHint().height() + linesShown * lineHeight + frames;
    const int windowFrames = 4 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_scrollBar = scrollBar;
    const int captions = std::accumulate(m_captionWidths.cbegin(), m_captionWidths.cend(), 0);
    // The window's least height holds the lists at their least; a sheet's five lines come on
    // top, as do the summary's beyond its least.
    const QSize least = window.minimumSizeHint();
    m_least =
        QSize(captions + frames + scrollBar + openButton.maximumWidth() + windowFrames,
              least.height() + m_summaryHeight - summary.minimumHeight() + linesShown * lineHeight);
}

QRect FirstStartRoom::placement(const QRect& standard, const QRect& workArea) const {
    QRect placed(QPoint(), standard.size().expandedTo(m_least).boundedTo(workArea.size()));
    placed.moveCenter(workArea.center());
    return placed;
}

int FirstStartRoom::summaryHeight(int clientWidth) const {
    const int captions = std::accumulate(m_captionWidths.cbegin(), m_captionWidths.cend(), 0);
    return m_summaryHeight + (captions > clientWidth ? m_scrollBar : 0);
}

QList<int> FirstStartRoom::summaryWidths(int clientWidth) const {
    const int count = int(m_captionWidths.size());
    if (count == 0)
        return {};
    const int captions = std::accumulate(m_captionWidths.cbegin(), m_captionWidths.cend(), 0);
    const int share = std::max(0, clientWidth - captions) / count;
    QList<int> widths;
    for (const int width : m_captionWidths)
        widths.append(width + share);
    return widths;
}
