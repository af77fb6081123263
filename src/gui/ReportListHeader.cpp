#include "gui/ReportListHeader.h"

#include "gui/ReportListDisplay.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionHeaderV2>

#include <algorithm>

ReportListHeader::ReportListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

int ReportListHeader::sectionWidthFor(const QString& caption) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.text = caption;
    option.icon = QIcon(sortMarkImage(0));
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
}

void ReportListHeader::setTwoLines(bool allowed) {
    m_twoLinesAllowed = allowed;
    updateGeometry();
}

bool ReportListHeader::needsTwoLines() const {
    if (!m_twoLinesAllowed || !model())
        return false;
    for (int section = 0; section < count(); ++section) {
        const QString caption = model()->headerData(section, orientation()).toString();
        if (!isSectionHidden(section) && sectionWidthFor(caption) > sectionSize(section))
            return true;
    }
    return false;
}

QSize ReportListHeader::sizeHint() const {
    QSize hint = QHeaderView::sizeHint();
    if (needsTwoLines())
        hint.rheight() += fontMetrics().lineSpacing();
    return hint;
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
    if (m_twoLinesAllowed && option.fontMetrics.horizontalAdvance(option.text) > textRoom &&
        label.rect.height() >= 2 * option.fontMetrics.lineSpacing()) {
        // As many characters as the first line holds, the rest on the second.
        qsizetype first = option.text.size();
        while (first > 1 &&
               option.fontMetrics.horizontalAdvance(option.text.left(first)) > textRoom)
            --first;
        label.text =
            option.text.left(first) + u'\n' +
            option.fontMetrics.elidedText(option.text.mid(first), Qt::ElideRight, textRoom);
    } else {
        label.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, textRoom);
    }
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
