#pragma once

#include "core/sheets/DisplayOptions.h"
#include "core/sheets/ReportList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class TextMeasure;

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
    bool visible = true;
    std::unique_ptr<ReportList> details;
    QString totalsText;
    QString allItemsCaption;
    bool allItemsChecked = false;
    bool allItemsEnabled = false;
    bool printEnabled = false;
};

// Everything the window shows of the statements: the summary list, the sheets, the sort states
// and the status text. Widgets mirror it; the headless run uses it without any window.
class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(QObject* parent = nullptr);
    ~Workspace() override;

    ReportList& summary() { return *m_summary; }
    const ReportList& summary() const { return *m_summary; }

    int pageCount() const { return int(m_sheets.size()); }
    StatementSheet& sheet(int number) { return *m_sheets[size_t(number - 1)]; }
    const StatementSheet& sheet(int number) const { return *m_sheets[size_t(number - 1)]; }
    // Sheet numbers in tab order.
    const std::vector<int>& pageOrder() const { return m_pageOrder; }

    int activeSheet() const { return m_activeSheet; }
    void setActiveSheet(int number);

    // Makes the next sheet, numbered page count + 1, last in the tab order and active.
    int createNewTabSheet1();
    // The sheet a file goes into: the empty design-time sheet when it is the only one, else a new
    // one; it takes the file's name as caption and its path as hint.
    int prepareSheetFor(const QString& path);

    void setAllItems(int number, const QString& caption, bool enabled);
    void setPrintEnabled(int number, bool enabled);
    void setTotalsText(int number, const QString& text);

    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);

    int selectedSummaryRow() const { return m_selectedSummaryRow; }
    void setSelectedSummaryRow(int row);
    void selectLastSummaryRowOfMany();

    void setBusy(bool busy);

    // The tabs in a new order, after the user dragged one.
    void setPageOrder(std::vector<int> order);
    // Hides a removed statement's sheet; the tab taking its place, or the last, becomes active.
    void hideSheet(int number);
    std::vector<int> visibleSheets() const;
    void notifyOptionsChanged() { emit optionsChanged(); }

    // Whether the statements' tab is the one showing.
    bool viewTabShown = true;

    // The merchant column of every detail list, left or centred as the option says.
    void alignMerchantColumns();

    // Fits the columns of the active sheet's list, or of the summary list when the context menu
    // was last opened there; only when the window measures texts for us.
    void adjustColumnWidths();
    bool popupOnSummary = false;
    void setTextMeasure(const TextMeasure* measure) { m_textMeasure = measure; }

    QString CsvFileName1;
    // Where the open dialog starts, and the file name it shows.
    QString openDialogFolder;
    QString openDialogFileName;
    int ListViewSortCol0 = 0;
    int ListViewSortCol1 = 0;
    DisplayOptions options;
    ColumnChoice columnChoice;

signals:
    void sheetCreated(int number);
    void sheetChanged(int number);
    void activeSheetChanged(int number);
    void statusTextChanged(const QString& text);
    void summarySelectionChanged(int row);
    void busyChanged(bool busy);
    void optionsChanged();

private:
    void refreshSummaryCountCaption();

    std::unique_ptr<ReportList> m_summary;
    std::vector<std::unique_ptr<StatementSheet>> m_sheets;
    std::vector<int> m_pageOrder;
    int m_activeSheet = 0;
    int m_selectedSummaryRow = -1;
    QString m_statusText;
    const TextMeasure* m_textMeasure = nullptr;
};

// The file's name without its folder, and without its extension (from the last ".").
QString fileNamePart(const QString& path);
QString fileNameWithoutExtension(const QString& path);
