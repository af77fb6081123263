#include "gui/FirstStartRoom.h"

#include "core/sheets/ReportList.h"
#include "core/statement/ReaderTexts.h"
#include "gui/ReportListView.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QStyle>

#include <iterator>
#include <numeric>

namespace {

constexpr int linesShown = 5;
// The widest text each summary column shows: a payment date, an amount, a number of lines.
const QString widestTexts[] = {QStringLiteral("0000/00/00(水)"), QStringLiteral("00,000,000"),
                               QStringLiteral("0,000"), QStringLiteral("00,000,000"),
                               QStringLiteral("00,000,000")};

} // namespace

FirstStartRoom::FirstStartRoom(const QMainWindow& window, const ReportListView& summary,
                               const QWidget& openButton) {
    const ReportList* list = summary.reportList();
    // A cell keeps the margins of the focus frame and a pixel on each side of its text.
    const int cellMargins =
        2 * (summary.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &summary) + 1);
    const int character = summary.fontMetrics().horizontalAdvance(u'国');
    for (int column = 0; list && column < list->columnCount(); ++column) {
        // The first caption takes the number of statements loaded, up to three digits.
        const QString captionText = list->column(column).caption +
                                    (column == 0 ? ReaderTexts::countSuffix.arg(999) : QString());
        const int caption = summary.headerWidthFor(captionText);
        // A character to spare: the dates' day names differ in width.
        const int text = column < int(std::size(widestTexts))
                             ? summary.fontMetrics().horizontalAdvance(widestTexts[column]) +
                                   cellMargins + character
                             : 0;
        m_captionWidths.append(caption);
        // Over two lines a caption needs half its text's width and a character (its lines break
        // between characters) besides the header's margins and mark; the column its widest text.
        const int halfText = (summary.fontMetrics().horizontalAdvance(captionText) + 1) / 2;
        m_leastWidths.append(std::max(text, caption - halfText + character));
    }
    const int lineHeight = summary.verticalHeader()->defaultSectionSize();
    const int frames = 2 * summary.frameWidth();
    m_summaryHeight =
        summary.horizontalHeader()->sizeHint().height() + linesShown * lineHeight + frames;
    const int windowFrames = 4 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_scrollBar = scrollBar;
    m_lineSpacing = summary.fontMetrics().lineSpacing();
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
    const int least = std::accumulate(m_leastWidths.cbegin(), m_leastWidths.cend(), 0);
    const int secondLine = captions > clientWidth ? m_lineSpacing : 0;
    return m_summaryHeight + secondLine + (least > clientWidth ? m_scrollBar : 0);
}

QList<int> FirstStartRoom::summaryWidths(int clientWidth) const {
    const int count = int(m_captionWidths.size());
    if (count == 0)
        return {};
    const int captions = std::accumulate(m_captionWidths.cbegin(), m_captionWidths.cend(), 0);
    // Too narrow for the captions on one line, the columns start from what their texts need
    // with the captions over two lines; on a list narrower still the list scrolls.
    const QList<int>& start = captions > clientWidth ? m_leastWidths : m_captionWidths;
    const int used = std::accumulate(start.cbegin(), start.cend(), 0);
    const int share = std::max(0, clientWidth - used) / count;
    QList<int> widths;
    for (const int width : start)
        widths.append(width + share);
    return widths;
}
