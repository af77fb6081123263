/*
 * Builds the context menu shared by the lists and the sheet area. Each action is made through
 * item, which adds it with its caption and gives it an object name equal to the member that stores
 * it, and the separators get names of their own. Items show on the menu in the order they are
 * added here.
 */
#include "gui/StatementMenu.h"

#include "core/reports/ExportTexts.h"
#include "core/sheets/MenuTexts.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The image for choosing columns, 16 by 16. Fitting their widths has none: its caption starts
// with its arrow.
QIcon columnsImage() {
    QPixmap image(16, 16);
    // The transparent fill leaves only the drawn columns visible.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(40, 70, 140));
    painter.setBrush(QColor(200, 215, 240));
    // Three column outlines, each 4 wide and 12 high from y 2, at x 1, 6 and 11.
    for (int x : {1, 6, 11})
        painter.drawRect(x, 2, 4, 12);
    return QIcon(image);
}

QAction* item(QMenu* menu, const char* name, const QString& text, const QIcon& icon = {}) {
    // The icon defaults to an empty one, so items without an image show only their text.
    QAction* action = menu->addAction(icon, text);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

// The menu's object name and each action's name let other code find them by name.
StatementMenu::StatementMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    pmLoadCsv1 = item(this, "pmLoadCsv1", MenuTexts::loadCsv);
    pmWidthAdjust1 = item(this, "pmWidthAdjust1", MenuTexts::widthAdjust);
    addSeparator()->setObjectName(QStringLiteral("N2"));
    pmToTop1 = item(this, "pmToTop1", MenuTexts::toTop);
    pmToBottom1 = item(this, "pmToBottom1", MenuTexts::toBottom);
    addSeparator()->setObjectName(QStringLiteral("N1"));
    pmPrintView0 = item(this, "pmPrintView0", MenuTexts::monthList);
    addSeparator()->setObjectName(QStringLiteral("N5"));
    pmPrintView1 = item(this, "pmPrintView1", MenuTexts::monthDetails);
    pmSelectColumn1 = item(this, "pmSelectColumn1", MenuTexts::selectColumns, columnsImage());
    addSeparator()->setObjectName(QStringLiteral("N3"));
    pmCalc1 = item(this, "pmCalc1", MenuTexts::calculator);
    pmShowCsv1 = item(this, "pmShowCsv1", MenuTexts::sourceCsv);
    pmExport1 = item(this, "pmExport1", ExportTexts::menuItem);
    pmExportAll1 = item(this, "pmExportAll1", ExportTexts::everyMonthMenuItem);
    addSeparator()->setObjectName(QStringLiteral("N4"));
    pmDeleteItem1 = item(this, "pmDeleteItem1", MenuTexts::removeItem);
}
