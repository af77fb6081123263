#pragma once

#include <QMenu>

// The context menu shared by the summary list, the detail lists and the sheet area, with its
// items named as the window's handlers know them.
class StatementMenu : public QMenu {
    Q_OBJECT
public:
    explicit StatementMenu(QWidget* parent);

    QAction* pmLoadCsv1;
    QAction* pmWidthAdjust1;
    QAction* pmToTop1;
    QAction* pmToBottom1;
    QAction* pmPrintView0;
    QAction* pmPrintView1;
    QAction* pmSelectColumn1;
    QAction* pmCalc1;
    QAction* pmShowCsv1;
    QAction* pmExport1;
    QAction* pmExportAll1;
    QAction* pmDeleteItem1;
};
