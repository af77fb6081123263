#include "gui/ReportListHeader.h"

#include "gui/ReportListDisplay.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeaderV2>

#include <algorithm>

namespace {

// As many characters on each line as it holds (Japanese breaks between any two), the last
// line ending in "…" when the caption needs more lines than it may take.
QStringList brokenCaption(const QFontMetrics& metrics, const QString& caption, int room,
                          int lines) {
    QStringList broken;
    QString rest = caption;
    while (int(broken.size()) + 1 < lines && metrics.horizontalAdvance(rest) > room) {
        qsizetype first = rest.size();
        while (first > 1 && metrics.horizontalAdvance(rest.left(first)) > room)
            --first;
        broken.append(rest.left(first));
        rest = rest.mid(first);
    }
    broken.append(metrics.elidedText(rest, Qt::ElideRight, room));
    return broken;
}

} // namespace

ReportListHeader::ReportListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

int ReportListHeader::sectionWidthFor(const QString& caption) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.text = caption;
    option.icon = QIcon(sortMarkImage(0));
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
}

void ReportListHeader::setMostLines(int lines) {
    m_mostLines = lines;
    updateGeometry();
}

int ReportListHeader::linesNeeded() const {
    int lines = 1;
    for (int section = 0; m_mostLines > 1 && model() && section < count(); ++section) {
        if (isSectionHidden(section))
            continue;
        const QString caption = model()->headerData(section, orientation()).toString();
        const int room = sectionSize(section) - sectionWidthFor(caption) +
                         fontMetrics().horizontalAdvance(caption);
        lines =
            std::max(lines, int(brokenCaption(fontMetrics(), caption, room, m_mostLines).size()));
    }
    return lines;
}

int ReportListHeader::heightFor(int lines) const {
    // As high as the style lays out that many lines, not one line's height times lines.
    const QString text = QStringList(lines, QStringLiteral("国")).join(u'\n');
    return QHeaderView::sizeHint().height() +
           fontMetrics().boundingRect(QRect(), 0, text).height() -
           fontMetrics().boundingRect(QRect(), 0, QStringLiteral("国")).height();
}

QSize ReportListHeader::sizeHint() const {
    return {QHeaderView::sizeHint().width(), heightFor(linesNeeded())};
}

void ReportListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    // The style draws a mark at the label's left edge and the caption in the rest; a label
    // only as wide as mark and caption together keeps the two side by side.
    QStyleOptionHeaderV2 label = option;
    label.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    const int markRoom =
        option.icon.isNull()
            ? 0
            : style()->pixelMetric(QStyle::PM_SmallIconSize, &option, this) + margin;
    const int textRoom = label.rect.width() - markRoom;
    const int linesThatFit =
        std::clamp(label.rect.height() / option.fontMetrics.lineSpacing(), 1, m_mostLines);
    label.text = brokenCaption(option.fontMetrics, option.text, textRoom, linesThatFit).join(u'\n');
    label.textElideMode = Qt::ElideNone;
    if (markRoom > 0) {
        // One pixel more, so that a caption of fractional width is not clipped.
        const int used = std::min(label.rect.width(),
                                  markRoom + option.fontMetrics.horizontalAdvance(label.text) + 1);
        const Qt::Alignment side = QStyle::visualAlignment(option.direction, option.textAlignment) &
                                   Qt::AlignHorizontal_Mask;
        if (side & Qt::AlignRight)
            label.rect.setLeft(label.rect.right() - used + 1);
        else if (side & Qt::AlignHCenter)
            label.rect.adjust((label.rect.width() - used) / 2, 0, 0, 0);
        label.rect.setWidth(used);
    }
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->restore();
}
