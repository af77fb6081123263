#pragma once

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/ReportList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The print-column chooser's list, shared by every print: one caption and tick per column,
// filled the first time the chooser opens.
struct ColumnChoice {
    QStringList captions;
    QList<bool> ticks;
    bool allChecked = false;
};

// One statement sheet: a tab of the sheet area with its detail list and totals panel.
struct StatementSheet {
    int number = 0;
    QString caption;
    QString hint; // full path of the statement read into it; empty when removed or never filled
    // The payment date on the summary row of the statement read into it; empty until a
    // statement was read, so a sheet whose read failed stays free for another file.
    QString payDate;
    bool visible = true;
    std::unique_ptr<ReportList> details;
    QString totalsText;
    QString allItemsCaption;
    bool allItemsChecked = false;
    bool allItemsEnabled = false;
    bool printEnabled = false;
    // A file refused for a payment date already shown: the sheet that shows that date, which the
    // user may replace with the file; 0 otherwise.
    int replaces = 0;
};

// Everything the window shows of the statements: the summary list, the sheets, the sort states,
// the options and the status text. Widgets mirror it; the headless runs use it without a window.
class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(QObject* parent = nullptr);
    ~Workspace() override;

    ReportList& summary() { return *m_summary; }
    const ReportList& summary() const { return *m_summary; }

    int pageCount() const { return int(m_sheets.size()); }
    const StatementSheet& sheet(int number) const { return *m_sheets[size_t(number - 1)]; }
    ReportList& details(int number) { return *m_sheets[size_t(number - 1)]->details; }
    // Sheet numbers in tab order.
    const std::vector<int>& pageOrder() const { return m_pageOrder; }

    int activeSheet() const { return m_activeSheet; }
    void setActiveSheet(int number);

    // Makes the next sheet, numbered page count + 1, last in the tab order and active.
    int createNewTabSheet1();
    // The sheet a file goes into: the empty design-time sheet when it is the only one, else a new
    // one; it takes the file's name as caption and its path as hint.
    int prepareSheetFor(const QString& path);
    // Whether a sheet on a tab holds the statement read from path.
    bool holdsStatement(const QString& path) const;
    // A statement was read into the sheet, with this payment date on its summary row.
    void setStatementRead(int number, const QString& payDate);
    // The summary row of the statement read into a sheet, and the shown sheet of a summary row's
    // statement; -1 and 0 when there is none.
    int summaryRowOfStatement(int number) const;
    int summaryRowOfPayDate(QStringView payDate) const;
    int sheetOfSummaryRow(int row) const;

    void setAllItems(int number, const QString& caption, bool enabled);
    void setAllItemsChecked(int number, bool checked);
    void setPrintEnabled(int number, bool enabled);
    void setTotalsText(int number, const QString& text);
    void setReplaces(int number, int shown);

    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);

    int selectedSummaryRow() const { return m_selectedSummaryRow; }
    void setSelectedSummaryRow(int row);
    void selectLastSummaryRowOfMany();

    void setBusy(bool busy);
    // Asks the window to fit the column widths to their texts, as after a statement is read.
    void requestColumnFit() { emit columnFitRequested(); }

    // The tabs in a new order, after the user dragged one.
    void setPageOrder(std::vector<int> order);
    // Removes a statement: its sheet forgets its file and hides; when it was the active one, the
    // tab taking its place, or the last, becomes active.
    void removeSheet(int number);
    std::vector<int> visibleSheets() const;

    const DisplayOptions& options() const { return m_options; }
    // The merchant column of every detail list follows the alignment option.
    void setOptions(const DisplayOptions& options);

    // The file the program works on: the last one opened, or the active sheet's.
    const QString& CsvFileName1() const { return m_csvFileName1; }
    void setCsvFileName1(const QString& path) { m_csvFileName1 = path; }
    // The sort states of the summary list and of the detail lists: 0 none, column + 1 ascending,
    // -(column + 1) descending.
    int ListViewSortCol0() const { return m_listViewSortCol0; }
    int ListViewSortCol1() const { return m_listViewSortCol1; }
    void setListViewSortCol0(int state) { m_listViewSortCol0 = state; }
    void setListViewSortCol1(int state) { m_listViewSortCol1 = state; }
    ColumnChoice& columnChoice() { return m_columnChoice; }

signals:
    void sheetCreated(int number);
    void sheetChanged(int number);
    // A statement was read into the sheet; its rows are in its list.
    void statementRead(int number);
    void pageOrderChanged();
    void activeSheetChanged(int number);
    void statusTextChanged(const QString& text);
    void summarySelectionChanged(int row);
    void busyChanged(bool busy);
    void optionsChanged();
    void columnFitRequested();

private:
    void refreshSummaryCountCaption();
    void alignMerchantColumns();

    std::unique_ptr<ReportList> m_summary;
    std::vector<std::unique_ptr<StatementSheet>> m_sheets;
    std::vector<int> m_pageOrder;
    int m_activeSheet = 0;
    int m_selectedSummaryRow = -1;
    QString m_statusText;
    QString m_csvFileName1;
    int m_listViewSortCol0 = 0;
    int m_listViewSortCol1 = 0;
    DisplayOptions m_options;
    ColumnChoice m_columnChoice;
};

// The file's name without its folder, and without its extension (from the last ".").
QString fileNamePart(const QString& path);
QString fileNameWithoutExtension(const QString& path);
