#include "gui/FirstStartRoom.h"

#include "core/sheets/ReportList.h"
#include "core/statement/ReaderTexts.h"
#include "gui/CardHolderWidth.h"
#include "gui/ReportListView.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QStyle>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

constexpr int linesShown = 5;
// The widest text each summary column shows: a payment date, an amount, a number of lines.
const QString widestTexts[] = {QStringLiteral("0000/00/00(水)"), QStringLiteral("00,000,000"),
                               QStringLiteral("0,000"), QStringLiteral("00,000,000"),
                               QStringLiteral("00,000,000")};
// A usual statement's detail columns up to its payment amount: their captions and long texts.
const std::pair<QString, QString> usualDetails[] = {
    {QStringLiteral("ご利用者"), QString()},
    {QStringLiteral("カテゴリ"), QStringLiteral("ショッピング")},
    {QStringLiteral("ご利用日"), QStringLiteral("0000/00/00(水)")},
    {QStringLiteral("ご利用先など"), QStringLiteral("ヨドバシカメラ　マルチメディアＡｋｉｂａ")},
    {QStringLiteral("ご利用金額(￥)"), QStringLiteral("0,000,000")},
    {QStringLiteral("支払区分"), QStringLiteral("1回払い")},
    {QStringLiteral("今回回数"), QStringLiteral("00回目")},
    {QStringLiteral("訂正サイン"), QString()},
    {QStringLiteral("お支払い金額(￥)"), QStringLiteral("0,000,000")}};

// Their widths as fitted after a statement is read: a margin on the texts, and room for the tick
// boxes in the first column.
int usualDetailsWidth(const ReportListView& details) {
    const QFontMetrics metrics = details.fontMetrics();
    int width = 0;
    for (const auto& [caption, text] : usualDetails) {
        const bool first = &caption == &usualDetails[0].first;
        width +=
            std::max(details.headerWidthFor(caption),
                     first ? cardHolderColumnWidth(metrics) : metrics.horizontalAdvance(text) + 18);
    }
    return width;
}

} // namespace

FirstStartRoom::FirstStartRoom(const QMainWindow& window, const ReportListView& summary,
                               const QWidget& openButton, const ReportListView& details,
                               int detailInsets) {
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
        // Over more lines a caption needs its share of its text's width and a character (its
        // lines break between characters) besides the header's margins and mark.
        const int textWidth = summary.fontMetrics().horizontalAdvance(captionText);
        m_widths[0].append(std::max(text, caption));
        for (int lines = 2; lines <= captionLines; ++lines) {
            const int share = (textWidth + lines - 1) / lines;
            m_widths[lines - 1].append(std::max(text, caption - textWidth + share + character));
        }
    }
    const int lineHeight = summary.verticalHeader()->defaultSectionSize();
    const int frames = 2 * summary.frameWidth();
    m_summaryHeight = linesShown * lineHeight + frames;
    for (int lines = 1; lines <= captionLines; ++lines)
        m_headerHeights[lines - 1] = summary.headerHeightFor(lines);
    const int windowFrames = 4 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_scrollBar = scrollBar;
    const int captions = std::accumulate(m_widths[0].cbegin(), m_widths[0].cend(), 0);
    // The window's least height holds the lists at their least; a sheet's five lines come on
    // top, as do the summary's beyond its least.
    const QSize least = window.minimumSizeHint();
    const int summaryRoom =
        captions + frames + scrollBar + openButton.maximumWidth() + windowFrames;
    const int detailRoom =
        usualDetailsWidth(details) + 2 * details.frameWidth() + scrollBar + detailInsets;
    m_least = QSize(std::max(summaryRoom, detailRoom),
                    least.height() + m_headerHeights[0] + m_summaryHeight -
                        summary.minimumHeight() + linesShown * lineHeight);
}

QRect FirstStartRoom::placement(const QRect& standard, const QRect& workArea) const {
    QRect placed(QPoint(), standard.size().expandedTo(m_least).boundedTo(workArea.size()));
    placed.moveCenter(workArea.center());
    return placed;
}

int FirstStartRoom::linesFor(int clientWidth) const {
    for (int lines = 1; lines < captionLines; ++lines) {
        const QList<int>& widths = m_widths[lines - 1];
        if (std::accumulate(widths.cbegin(), widths.cend(), 0) <= clientWidth)
            return lines;
    }
    return captionLines;
}

int FirstStartRoom::summaryHeight(int clientWidth) const {
    const int lines = linesFor(clientWidth);
    const QList<int>& widths = m_widths[lines - 1];
    const bool scrolls = std::accumulate(widths.cbegin(), widths.cend(), 0) > clientWidth;
    return m_headerHeights[lines - 1] + m_summaryHeight + (scrolls ? m_scrollBar : 0);
}

QList<int> FirstStartRoom::summaryWidths(int clientWidth) const {
    const QList<int>& start = m_widths[linesFor(clientWidth) - 1];
    if (start.isEmpty())
        return {};
    const int used = std::accumulate(start.cbegin(), start.cend(), 0);
    const int share = std::max(0, clientWidth - used) / int(start.size());
    QList<int> widths;
    for (const int width : start)
        widths.append(width + share);
    return widths;
}
