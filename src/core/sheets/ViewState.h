#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Workspace;

// The print-column chooser's list, shared by every print: one caption and tick per column,
// filled the first time the chooser opens.
struct ColumnChoice {
    QStringList captions;
    QList<bool> ticks;
    bool allChecked = false;
};

// How the statements of a workspace are shown: the active sheet, the selected summary row, the
// sort states, the print columns chosen, the status text and the busy cursor. Widgets mirror it;
// the headless runs keep one for the sheet they print or sort.
class ViewState : public QObject {
    Q_OBJECT
public:
    explicit ViewState(Workspace& workspace, QObject* parent = nullptr);

    Workspace& workspace() { return m_workspace; }
    const Workspace& workspace() const { return m_workspace; }

    // 0 when no sheet is shown.
    int activeSheet() const { return m_activeSheet; }
    void setActiveSheet(int number);
    // The workspace's sheet for a file, brought up before it takes the file's name.
    int prepareSheetFor(const QString& path);
    // Removes a statement's sheet; when it was the active one, the tab taking its place, or the
    // last, becomes active.
    void removeSheet(int number);

    int selectedSummaryRow() const { return m_selectedSummaryRow; }
    void setSelectedSummaryRow(int row);
    void selectLastSummaryRowOfMany();

    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);
    void setBusy(bool busy) { emit busyChanged(busy); }
    // Asks the window to fit the column widths to their texts, as after a statement is read.
    void requestColumnFit() { emit columnFitRequested(); }

    // The sort states of the summary list and of the detail lists: 0 none, column + 1 ascending,
    // -(column + 1) descending.
    int ListViewSortCol0() const { return m_listViewSortCol0; }
    int ListViewSortCol1() const { return m_listViewSortCol1; }
    void setListViewSortCol0(int state) { m_listViewSortCol0 = state; }
    void setListViewSortCol1(int state) { m_listViewSortCol1 = state; }
    ColumnChoice& columnChoice() { return m_columnChoice; }

signals:
    void activeSheetChanged(int number);
    void summarySelectionChanged(int row);
    void statusTextChanged(const QString& text);
    void busyChanged(bool busy);
    void columnFitRequested();

private:
    Workspace& m_workspace;
    int m_activeSheet = 1; // the design-time sheet
    int m_selectedSummaryRow = -1;
    QString m_statusText;
    int m_listViewSortCol0 = 0;
    int m_listViewSortCol1 = 0;
    ColumnChoice m_columnChoice;
};
