#include "gui/ReportListDisplay.h"

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/ReportList.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygon>

namespace {

const QColor rowStripe(250, 235, 215);
const QColor columnStripe(255, 233, 233);

} // namespace

QPixmap sortMarkImage(int imageIndex) {
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    if (imageIndex == 1 || imageIndex == 2) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(128, 128, 128));
        painter.setBrush(QColor(192, 192, 192));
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
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    if (m_options.cbAlterItem1)
        return index.row() % 2 == 1 ? rowStripe : buttonFace;
    if (m_options.cbAlterColumn1)
        return index.column() % 2 == 0 ? columnStripe : buttonFace;
    return {};
}

QVariant ReportListDisplay::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto* list = qobject_cast<const ReportList*>(sourceModel());
    if (role != Qt::DecorationRole || orientation != Qt::Horizontal || !list || section < 0 ||
        section >= list->columnCount())
        return QIdentityProxyModel::headerData(section, orientation, role);
    const int imageIndex = list->column(section).imageIndex;
    if (imageIndex < 0)
        return {};
    static const QPixmap marks[] = {sortMarkImage(0), sortMarkImage(1), sortMarkImage(2)};
    return marks[std::min(imageIndex, 2)];
}
