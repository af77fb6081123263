/*
 * Colours a ReportList through an identity proxy: background stripes picked from the palette's
 * list colours by the shared display options, and sort-mark pixmaps for the horizontal header's
 * decorations. Both ask listColours on each call, so a palette change shows at the next query. The
 * three mark images are cached together and drawn again when the mark's edge colour changes.
 */
#include "gui/ReportListDisplay.h"

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/ReportList.h"
#include "gui/ListColours.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygon>

QPixmap sortMarkImage(int imageIndex) {
    const ListColours colours = listColours(QApplication::palette());
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    if (imageIndex == 1 || imageIndex == 2) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colours.sortMarkEdge);
        painter.setBrush(colours.sortMarkFill);
        // Both triangles span x 3 to 13 with the point at x 8; up fills rows 1 to 7 and down rows
        // 9 to 15, so row 8 stays empty between them.
        const QPolygon up({QPoint(3, 7), QPoint(8, 1), QPoint(13, 7)});
        const QPolygon down({QPoint(3, 9), QPoint(8, 15), QPoint(13, 9)});
        painter.drawPolygon(imageIndex == 1 ? up : down);
    }
    return image;
}

ReportListDisplay::ReportListDisplay(const DisplayOptions& options, QObject* parent)
    : QIdentityProxyModel(parent), m_options(options) {}

QVariant ReportListDisplay::data(const QModelIndex& index, int role) const {
    if (role != Qt::BackgroundRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // With neither stripe option set, no background is given and the view paints its own.
    if (!m_options.cbAlterItem1 && !m_options.cbAlterColumn1)
        return {};
    const ListColours colours = listColours(QApplication::palette());
    // Row stripes win when both options are set: row 3 gets rowStripe, row 4 buttonFace.
    if (m_options.cbAlterItem1)
        return index.row() % 2 == 1 ? colours.rowStripe : colours.buttonFace;
    return index.column() % 2 == 0 ? colours.columnStripe : colours.buttonFace;
}

QVariant ReportListDisplay::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto* list = qobject_cast<const ReportList*>(sourceModel());
    if (role != Qt::DecorationRole || orientation != Qt::Horizontal || !list || section < 0 ||
        section >= list->columnCount())
        return QIdentityProxyModel::headerData(section, orientation, role);
    const int imageIndex = list->column(section).imageIndex;
    if (imageIndex < 0)
        return {};
    // Made again when the look changes the mark's colours.
    static QRgb markedFor = 0;
    static QPixmap marks[3];
    const QRgb edge = listColours(QApplication::palette()).sortMarkEdge.rgba();
    // The fill is a fixed silver, so the edge colour alone tells whether the look changed.
    if (marks[0].isNull() || markedFor != edge) {
        for (int i = 0; i < 3; ++i)
            marks[i] = sortMarkImage(i);
        markedFor = edge;
    }
    // Any index above 2 reuses the down mark.
    return marks[std::min(imageIndex, 2)];
}
