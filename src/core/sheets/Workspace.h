#pragma once

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/ReportList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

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

// The statements open: the summary list, the sheets in their order, the options, and the rules
// that tie them (a summary row finds its sheet, a refused file the sheet it may replace). How
// they are shown is in ViewState; the library and the headless runs use this without a window.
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
    // Sheet numbers in tab order, which the analysis, the checks and the exports follow too.
    const std::vector<int>& pageOrder() const { return m_pageOrder; }

    // Makes the next sheet, numbered page count + 1, last in the tab order.
    int createNewTabSheet1();
    // The sheet a file goes into: the empty design-time sheet when it is the only one, else a new
    // one; it takes the file's name as caption and its path as hint.
    int prepareSheetFor(const QString& path);
    // The two steps of prepareSheetFor, for a view that brings the sheet up between them.
    int sheetForNextFile();
    void nameSheetAfter(int number, const QString& path);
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

    // The tabs in a new order, after the user dragged one.
    void setPageOrder(std::vector<int> order);
    // Removes a statement: its sheet forgets its file and hides, and no refused file may replace
    // it any more.
    void removeSheet(int number);
    std::vector<int> visibleSheets() const;

    const DisplayOptions& options() const { return m_options; }
    // The merchant column of every detail list follows the alignment option.
    void setOptions(const DisplayOptions& options);

    // The file the program works on: the last one opened, or the active sheet's.
    const QString& CsvFileName1() const { return m_csvFileName1; }
    void setCsvFileName1(const QString& path) { m_csvFileName1 = path; }

signals:
    void sheetCreated(int number);
    void sheetChanged(int number);
    // A statement was read into the sheet; its rows are in its list.
    void statementRead(int number);
    void pageOrderChanged();
    void optionsChanged();

private:
    void refreshSummaryCountCaption();
    void alignMerchantColumns();

    std::unique_ptr<ReportList> m_summary;
    std::vector<std::unique_ptr<StatementSheet>> m_sheets;
    std::vector<int> m_pageOrder;
    QString m_csvFileName1;
    DisplayOptions m_options;
};

// The file's name without its folder, and without its extension (from the last ".").
QString fileNamePart(const QString& path);
QString fileNameWithoutExtension(const QString& path);
