#pragma once

#include "gui/StatementSheetPage.h"

#include <QObject>

#include <vector>

class QPoint;
class QTabWidget;
class ReportListView;
class ViewState;
class Workspace;

// The pages of the statement sheets: one per sheet of the workspace, made as it is made and
// mirroring its state, the tabs the user picks or drags told back to the workspace, and the
// events of each sheet's controls passed on by sheet number.
class SheetPages : public QObject {
    Q_OBJECT
public:
    // design holds sheet 1's widgets from the form's layout; summary is the summary list.
    SheetPages(ViewState& view, QTabWidget* pageControl, const StatementSheetPage& design,
               ReportListView* summary);

    ReportListView* list(int sheet) const { return m_pages[size_t(sheet - 1)].list; }
    // The summary list and every sheet's list.
    std::vector<ReportListView*> lists() const;
    // Brings up a sheet with one row selected and the focus on its list.
    void showRow(int sheet, int row);
    // The rows selected alone in the sheet's list; shown when focus is true.
    void selectRows(int sheet, const std::vector<int>& rows, bool focus);
    // Destroys the widgets of every sheet but the design-time one.
    void destroyFurtherSheets();

signals:
    void columnClicked(int sheet, int column);
    void rowClicked(int sheet);
    void tickSelectionRequested(int sheet);
    void allItemsClicked(bool checked);
    void printClicked();
    // The user chose to replace the shown statement of the sheet's refused file's date with it.
    void replaceRequested(int sheet);
    void contextMenuRequested(QWidget* list, const QPoint& globalPosition);
    // The user chose another sheet's tab.
    void sheetChosen();

private:
    void bindWorkspace();
    void bindPage(int sheet);
    int sheetNumberOf(const QWidget* page) const;

    ViewState& m_view;
    Workspace& m_workspace;
    QTabWidget* m_pageControl;
    ReportListView* m_summary;
    // Indexed by sheet number - 1.
    std::vector<StatementSheetPage> m_pages;
};
